/*
 * Keeps each non-empty link in a list for the run, then passes it to the installed handler or,
 * with none set, to the log.
 */
#include "engine/services/url_opener.h"

#include "engine/core/system.h"
#include "engine/log/log.h"

namespace eng {

namespace {
std::vector<std::string>& OpenedLinks() {
    static std::vector<std::string> links;
    return links;
}
UrlOpener::Handler& TheHandler() {
    static UrlOpener::Handler h;
    return h;
}
// Each run starts with no links; the handler is platform wiring and stays.
const bool g_reset = RegisterRunStaticReset([] { OpenedLinks().clear(); });
}  // namespace

void UrlOpener::OpenURL(const std::string& url) {
    if (url.empty()) {
        Log::Warning("OpenURL: empty link ignored");
        return;
    }
    // Recorded before the handler is called, so Opened() already holds the link while the handler
    // runs.
    OpenedLinks().push_back(url);
    if (TheHandler()) TheHandler()(url);
    else Log::Info("Open URL: " + url);
}

void UrlOpener::SetHandler(Handler handler) { TheHandler() = std::move(handler); }

const std::vector<std::string>& UrlOpener::Opened() { return OpenedLinks(); }

}  // namespace eng
