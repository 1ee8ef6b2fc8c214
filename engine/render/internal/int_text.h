// Whole numbers as text (log lines, cache keys), the same in every locale.
#pragma once

#include <charconv>
#include <string>

namespace eng::render_internal {

inline std::string IntText(long long v) {
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

}  // namespace eng::render_internal
