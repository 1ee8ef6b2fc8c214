/*
 * Converts floats to and from text with the charconv functions, which ignore the locale.
 * Infinities and NaN are handled by name on both sides, so ParseFloatText reads back what
 * FloatText writes; other text must be consumed whole as a number.
 */
#include "engine/data/float_text.h"

#include <charconv>
#include <cctype>
#include <cmath>
#include <limits>

namespace eng {

std::string FloatText(float v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "INF" : "-INF";
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

std::optional<float> ParseFloatText(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const auto first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(kSpace) - first + 1);
    if (text == "INF" || text == "+INF") return std::numeric_limits<float>::infinity();
    if (text == "-INF") return -std::numeric_limits<float>::infinity();
    if (text == "NaN") return std::numeric_limits<float>::quiet_NaN();
    // from_chars accepts a leading minus but no plus.
    if (text.front() == '+') text.remove_prefix(1);
    // from_chars would also take "inf", "nan" and their spellings.
    const std::size_t lead = !text.empty() && text.front() == '-' ? 1 : 0;
    // A lone sign ends here: "+" is empty by now and "-" has nothing after it.
    if (text.size() <= lead) return std::nullopt;
    const char c = text[lead];
    if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.')) return std::nullopt;
    float v = 0.0f;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), v, std::chars_format::general);
    // "1.5x" stops before the x and "1e99" is out of range for a float; both give none.
    if (r.ec != std::errc() || r.ptr != text.data() + text.size()) return std::nullopt;
    return v;
}

}  // namespace eng
