// Colours as game code sets them: floats 0..1 with straight alpha, and the
// 4-byte form textures store.
#pragma once

#include <algorithm>
#include <cstdint>

namespace eng {

// Declared ahead because Color's converting constructor names it; that constructor's body has to
// wait until Color32 is complete.
struct Color32;

struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr Color(const Color32& c);  // NOLINT: converts like the 4-byte form does

    static const Color white, black, red, green, blue, yellow, cyan, magenta, gray, grey, clear;

    friend constexpr bool operator==(const Color&, const Color&) = default;
    friend constexpr Color operator*(const Color& x, const Color& y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
    friend constexpr Color operator*(const Color& x, float s) { return {x.r * s, x.g * s, x.b * s, x.a * s}; }
    // Sums are not clamped: white + white holds 2 in its channels until a conversion to Color32
    // limits them to 255.
    friend constexpr Color operator+(const Color& x, const Color& y) {
        return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
    }
    // Alpha is subtracted like the other channels, so white - black has an alpha of 0, not 1.
    friend constexpr Color operator-(const Color& x, const Color& y) {
        return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
    }
    // t clamped to 0..1.
    static constexpr Color Lerp(const Color& x, const Color& y, float t) {
        t = std::clamp(t, 0.0f, 1.0f);
        return LerpUnclamped(x, y, t);
    }
    // A t outside 0..1 extrapolates: from 0.2 to 0.6 with t = 2, a channel becomes 1.0.
    static constexpr Color LerpUnclamped(const Color& x, const Color& y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
};

struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_ = 255)
        : r(r_), g(g_), b(b_), a(a_) {}
    // Rounds and clamps each channel.
    constexpr Color32(const Color& c)  // NOLINT
        : r(Byte(c.r)), g(Byte(c.g)), b(Byte(c.b)), a(Byte(c.a)) {}
    friend constexpr bool operator==(const Color32&, const Color32&) = default;

private:
    static constexpr std::uint8_t Byte(float v) {
        // NaN reads as 0.
        if (!(v > 0.0f)) return 0;
        // Catches infinity too. With the test above it keeps the cast below within a byte's range,
        // outside which the conversion is undefined.
        if (v >= 1.0f) return 255;
        // Adding 0.5 turns truncation into rounding: 0.5 * 255 + 0.5 gives 128.
        return static_cast<std::uint8_t>(v * 255.0f + 0.5f);
    }
};

constexpr Color::Color(const Color32& c) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}

// The constants are defined out here because Color is still incomplete inside its own body;
// `inline` lets several sources include the header.
inline constexpr Color Color::white{1, 1, 1, 1};
inline constexpr Color Color::black{0, 0, 0, 1};
inline constexpr Color Color::red{1, 0, 0, 1};
inline constexpr Color Color::green{0, 1, 0, 1};
inline constexpr Color Color::blue{0, 0, 1, 1};
inline constexpr Color Color::yellow{1, 0.92f, 0.016f, 1};
inline constexpr Color Color::cyan{0, 1, 1, 1};
inline constexpr Color Color::magenta{1, 0, 1, 1};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color Color::grey{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color Color::clear{0, 0, 0, 0};

}  // namespace eng
