#include "engine/data/utf8_text.h"

namespace eng {

namespace {
bool StartsChar(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }
}  // namespace

std::size_t Utf8CharCount(std::string_view s) {
    std::size_t n = 0;
    for (char c : s)
        if (StartsChar(c)) ++n;
    return n;
}

std::size_t Utf8PrefixBytes(std::string_view s, std::size_t maxChars) {
    std::size_t chars = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // A leading run of continuation bytes belongs to no character; keep it
        // with the first one, as the count above does.
        if (StartsChar(s[i]) && chars++ == maxChars) return i;
    }
    return s.size();
}

bool Utf8Truncate(std::string& s, std::size_t maxChars) {
    const std::size_t keep = Utf8PrefixBytes(s, maxChars);
    if (keep == s.size()) return false;
    s.resize(keep);
    return true;
}

}  // namespace eng
