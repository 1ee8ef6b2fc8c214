/*
 * Records a share and passes it to the handler, or to the desktop's own way when none is set. Both
 * ways in end in Deliver, but ShareImage first refuses a path that is not a regular file, and such
 * a share is not recorded.
 */
#include "engine/services/share.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/core/system.h"
#include "engine/log/log.h"
#include "engine/services/data_folder.h"

namespace eng {

namespace fs = std::filesystem;

namespace {
std::vector<ShareRequest>& SharedList() {
    static std::vector<ShareRequest> list;
    return list;
}
ShareService::Handler& TheHandler() {
    static ShareService::Handler h;
    return h;
}
// Only the list is cleared between runs; the handler stays.
const bool g_reset = RegisterRunStaticReset([] { SharedList().clear(); });

std::string Texts(const ShareRequest& r) {
    return "Subject: " + r.subject + "\nChooser: " + r.chooserTitle + "\n\n" + r.text + "\n";
}

// The desktop's share: a copy the player can pick up, and a log line saying where.
void ShareOnDesktop(const ShareRequest& r) {
    if (r.imagePath.empty()) {
        Log::Info("Share (" + r.chooserTitle + "): " + r.subject + ": " + r.text);
        return;
    }
    const std::string dir = DataFolder::Combine("Shared");
    std::error_code ec;
    fs::create_directories(dir, ec);
    // Only the file name is kept: "a/cat.png" becomes "Shared/cat.png", its texts go to
    // "Shared/cat.png.txt", and a later picture of that name replaces both.
    const std::string copy = dir + "/" + fs::path(r.imagePath).filename().string();
    fs::copy_file(r.imagePath, copy, fs::copy_options::overwrite_existing, ec);
    // A folder that could not be made shows up here too, as the copy into it then fails.
    if (ec) {
        Log::Warning("Share: cannot copy " + r.imagePath + ": " + ec.message());
        return;
    }
    WriteFileAtomic(copy + ".txt", Texts(r));
    Log::Info("Share: picture written to " + copy);
}

void Deliver(ShareRequest r) {
    // Recorded first, so a handler already finds its share in Shared().
    SharedList().push_back(r);
    if (TheHandler()) TheHandler()(r);
    else ShareOnDesktop(r);
}
}  // namespace

void ShareService::ShareText(const std::string& subject, const std::string& text, const std::string& chooserTitle) {
    Deliver({subject, text, chooserTitle, {}});
}

void ShareService::ShareImage(const std::string& imagePath, const std::string& subject, const std::string& text,
                              const std::string& chooserTitle) {
    std::error_code ec;
    if (imagePath.empty() || !fs::is_regular_file(imagePath, ec)) {
        Log::Warning("Share: no picture at " + imagePath);
        return;
    }
    Deliver({subject, text, chooserTitle, imagePath});
}

ShareService::Handler ShareService::SetHandler(Handler handler) {
    // Passing an empty handler brings back the desktop's way.
    return std::exchange(TheHandler(), std::move(handler));
}

const std::vector<ShareRequest>& ShareService::Shared() { return SharedList(); }

}  // namespace eng
