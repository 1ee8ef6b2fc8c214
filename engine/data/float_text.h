// Single-precision numbers as text, the same in every locale: the shortest
// text that reads back to the same float, and a strict reader of it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace eng {

// "12.5", "1000", "0.1", "1e+10"; infinities and NaN as "INF", "-INF", "NaN".
std::string FloatText(float v);

// The whole text (surrounding whitespace allowed) as a float: decimal or
// exponent form with an optional sign, or INF / -INF / NaN. Nothing else.
std::optional<float> ParseFloatText(std::string_view text);

}  // namespace eng
