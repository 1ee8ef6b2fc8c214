/*
 * Turns failed checks into log lines that carry a shortened source location, as an error for
 * assertions and as a warning for bad data.
 */
#include "engine/core/check.h"

#include <string>

#include "engine/log/log.h"

namespace eng {

namespace {
std::string Where(const CodeLocation& w) {
    std::string file = w.file;
    // From the source tree's top folder on: shorter, and the same on every machine.
    std::size_t cut = std::string::npos;
    // The leftmost match among the folders wins, so nested names keep the outer one:
    // "/w/game/tests/a.cpp" gives "game/tests/a.cpp". With no match the path stays whole.
    for (const char* top : {"/engine/", "/game/", "/scenes/", "/app/", "/tests/"})
        if (auto at = file.rfind(top); at != std::string::npos && (cut == std::string::npos || at < cut)) cut = at;
    if (cut != std::string::npos) file = file.substr(cut + 1);
    return file + ":" + std::to_string(w.line);
}
}  // namespace

void AssertFailed(const char* condition, std::string_view message, CodeLocation where) {
    Log::Error("assertion failed at " + Where(where) + ": " + std::string(message) + " (" + condition + ")");
    if constexpr (kAssertsTrap) __builtin_trap();
}

bool BadData(std::string_view message, CodeLocation where) {
    Log::Warning(std::string(message) + " [" + Where(where) + "]");
    return false;
}

}  // namespace eng
