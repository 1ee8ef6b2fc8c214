/*
 * Converts one food stock entry between its saved text and its fields. ParseFoodEntry cuts at the
 * plus signs and checks each field, while FoodEntryText joins them again and FoodValueText
 * supplies the value text for a new entry.
 */
#include "game/core/state/food_entry.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "engine/data/number_text.h"

std::optional<FoodEntry> ParseFoodEntry(const std::string& text) {
    std::string_view s = text;
    size_t a = s.find('+');
    if (a == std::string_view::npos) return std::nullopt;
    size_t b = s.find('+', a + 1);
    // Exactly two plus signs are accepted. "Cake+2+5" has them at 4 and 6, giving "Cake", "2" and
    // "5".
    if (b == std::string_view::npos || s.find('+', b + 1) != std::string_view::npos) return std::nullopt;
    std::string_view name = s.substr(0, a), count = s.substr(a + 1, b - a - 1), value = s.substr(b + 1);
    if (name.empty() || count.empty() || value.empty()) return std::nullopt;

    FoodEntry e;
    auto c = std::from_chars(count.data(), count.data() + count.size(), e.count);
    if (c.ec != std::errc{} || c.ptr != count.data() + count.size()) return std::nullopt;
    auto v = std::from_chars(value.data(), value.data() + value.size(), e.value);
    // from_chars also reads "inf" and "nan" as floats, so the finite check below is still needed.
    if (v.ec != std::errc{} || v.ptr != value.data() + value.size()) return std::nullopt;
    // A saved entry holds at least one portion of a real number of points.
    if (e.count < 1 || !std::isfinite(e.value)) return std::nullopt;
    e.name = name;
    e.valueText = value;
    return e;
}

// The name must hold no plus sign: "A+B" would make four fields, which ParseFoodEntry refuses.
std::string FoodEntryText(const std::string& name, int count, const std::string& valueText) {
    return name + "+" + eng::IntText(count) + "+" + valueText;
}

std::string FoodValueText(float value) {
    // Fixed notation: an exponent would bring a "+" into the entry.
    char buf[128];
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    if (r.ec != std::errc{}) return "0";
    return std::string(buf, r.ptr);
}
