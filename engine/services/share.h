// The platform's share sheet: a text with its subject, or an image file with
// its texts, offered to the apps the player picks under a chooser title.
//
// A platform registers a handler; without one (the desktop) a shared image
// is copied into the "Shared" folder of the data folder with its texts
// beside it, and the log says where. Every share of the run is kept, oldest
// first, for tests.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace eng {

struct ShareRequest {
    std::string subject;
    std::string text;
    std::string chooserTitle;
    std::string imagePath;  // empty: a text share
};

class ShareService {
public:
    static void ShareText(const std::string& subject, const std::string& text, const std::string& chooserTitle);
    // `imagePath` must name an existing file; a missing one shares nothing.
    static void ShareImage(const std::string& imagePath, const std::string& subject, const std::string& text,
                           const std::string& chooserTitle);

    using Handler = std::function<void(const ShareRequest&)>;
    // Platform wiring and tests; returns the handler it replaces.
    static Handler SetHandler(Handler handler);
    static const std::vector<ShareRequest>& Shared();
};

}  // namespace eng
