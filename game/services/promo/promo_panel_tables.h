// The compiled-in app tables of the fixed promotion panels. Scene builders
// read them too, to give every icon name its placeholder.
#pragma once

#include <string>
#include <vector>

namespace promo_tables {

struct AppRow {
    std::string pkg;
    std::string title;
    std::string icon;  // sprite name
    std::string description = {};  // only the second detail panel has one
};

const std::vector<AppRow>& MoreApps();
const std::vector<std::string>& GridApps();
const std::vector<AppRow>& DownLoadApps();
const std::vector<std::string>& MoreGamesApps();

}  // namespace promo_tables
