// Opens web and store links outside the game. The platform decides how: the
// desktop window hands a link to the system's browser; headless runs only log
// it. Every link asked for in this run is kept, oldest first, for tests.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace eng {

class UrlOpener {
public:
    static void OpenURL(const std::string& url);

    using Handler = std::function<void(const std::string& url)>;
    // Platform wiring; an empty handler logs the link instead.
    static void SetHandler(Handler handler);
    static const std::vector<std::string>& Opened();
};

}  // namespace eng
