// Small readers for the game's own text files: a whole word as an int, a
// line split into words.
#pragma once

#include <charconv>
#include <sstream>
#include <string>
#include <vector>

namespace GameDrawLine {

inline bool ParseInt(const std::string& word, int& out) {
    const char* end = word.data() + word.size();
    auto [p, ec] = std::from_chars(word.data(), end, out);
    return ec == std::errc() && p == end;
}

inline std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// The number after the first "-" of an object name ("Level-3" gives 3).
inline bool NumberAfterDash(const std::string& name, int& out) {
    const std::size_t dash = name.find('-');
    return dash != std::string::npos && ParseInt(name.substr(dash + 1), out);
}

}  // namespace GameDrawLine
