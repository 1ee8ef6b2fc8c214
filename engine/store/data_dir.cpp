#include "engine/store/data_dir.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace eng {
namespace {

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

std::string HomeDir() {
    std::string home = Env("HOME");
    if (!home.empty()) return home;
    // HOME can be unset under service managers; the password entry still knows.
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return ".";
}

}  // namespace

std::string DefaultDataDir(const std::string& appName) {
    namespace fs = std::filesystem;
    // A relative XDG_DATA_HOME is invalid and is ignored, as the XDG rules say.
    fs::path xdg = Env("XDG_DATA_HOME");
    if (xdg.is_absolute()) return (xdg / appName).string();
    return (fs::path(HomeDir()) / ".local" / "share" / appName).string();
}

}  // namespace eng
