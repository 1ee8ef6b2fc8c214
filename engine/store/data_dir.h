// Where the program keeps its saved data by default.
#pragma once

#include <string>

namespace eng {

// $XDG_DATA_HOME/<appName> when that variable holds an absolute path, else
// $HOME/.local/share/<appName>.
std::string DefaultDataDir(const std::string& appName);

}  // namespace eng
