// Bubble kinds by number, the level-cell decoder and the shot colour picker.
// None of this needs a scene; the Bubble component re-exports it as
// Bubble::Type, Bubble::CharToType and Bubble::GetRandomColorFromList.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace eng {
class RandomSource;
}

namespace bubble {

// The number is what level files, comparisons and saved data use. A number
// without a name is still stored and compared as a plain integer.
enum class BubbleType : int32_t {
    None = 0,
    Color1 = 1, Color2 = 2, Color3 = 3, Color4 = 4, Color5 = 5, Color6 = 6, Color7 = 7, Color8 = 8,
    Color11 = 11, Color12 = 12, Color13 = 13, Color14 = 14, Color15 = 15,
    Color21 = 21, Color22 = 22, Color23 = 23, Color24 = 24, Color25 = 25, Color26 = 26,
    Color27 = 27, Color28 = 28,
    Color30 = 30, Color31 = 31, Color32 = 32, Color33 = 33, Color34 = 34, Color35 = 35,
    Color36 = 36, Color37 = 37, Color38 = 38, Color39 = 39, Color40 = 40,
    Color41 = 41, Color42 = 42, Color43 = 43, Color44 = 44, Color45 = 45, Color46 = 46,
    Color47 = 47, Color48 = 48, Color49 = 49, Color50 = 50, Color51 = 51, Color52 = 52,
    Color53 = 53, Color54 = 54, Color55 = 55, Color56 = 56, Color57 = 57, Color58 = 58,
    Color59 = 59, Color60 = 60,
    Color61 = 61, Color62 = 62, Color63 = 63, Color64 = 64, Color65 = 65, Color66 = 66,
    Color67 = 67, Color68 = 68, Color69 = 69, Color70 = 70, Color71 = 71, Color72 = 72,
    Color73 = 73, Color74 = 74, Color75 = 75, Color76 = 76, Color77 = 77, Color78 = 78,
    Color80 = 80,
    Color81 = 81, Color82 = 82, Color83 = 83, Color84 = 84, Color85 = 85, Color86 = 86,
    Color87 = 87, Color88 = 88,
    Color91 = 91, Color92 = 92, Color93 = 93, Color94 = 94, Color95 = 95, Color96 = 96,
    Color97 = 97, Color98 = 98, Color99 = 99,
    Color201 = 201, Color202 = 202, Color203 = 203, Color204 = 204, Color205 = 205,
    Color206 = 206, Color207 = 207, Color208 = 208,
};

inline constexpr int maxNormalColorType = 8;

constexpr int ToInt(BubbleType t) { return static_cast<int>(t); }
constexpr BubbleType ToType(int n) { return static_cast<BubbleType>(n); }

// True when the number is one of the named kinds above (None included).
bool HasBubbleKind(int n);

// Decodes a level cell: the decimal integer n, or n mod 100 for 101..200
// (200 gives None). Empty when the text is not a decimal integer.
std::optional<BubbleType> CharToType(std::string_view text);

// Parses a decimal integer with an optional sign; blanks, tabs and line
// breaks around the digits are allowed. Empty on anything else or overflow.
std::optional<int> ParseDecimal(std::string_view text);

// The anti-repeat picker for new shot colours. One shared picker serves the
// whole run (Shared()); its memory is kept across levels on purpose, so a new
// level does not start with a fresh pattern.
class ColorPicker {
public:
    // One of the candidates, None for an empty list. No kind comes three
    // times in a row while another candidate exists, and once four picks are
    // remembered a pick among the last four is swapped for a candidate that is
    // not among them, when there is one.
    BubbleType GetRandomColorFromList(const std::vector<BubbleType>& candidates, eng::RandomSource& random);

    BubbleType lastOne() const { return _lastOne; }
    BubbleType lastTwo() const { return _lastTwo; }
    const std::vector<BubbleType>& ring() const { return ballType; }
    bool ringFull() const { return TypeJudge; }

    // The run's picker (reset when an engine starts).
    static ColorPicker& Shared();

private:
    bool InRing(BubbleType t) const;

    BubbleType _lastOne = BubbleType::None;
    BubbleType _lastTwo = BubbleType::None;
    std::vector<BubbleType> ballType;  // up to four recent picks, a ring once full
    int indexType = 0;                 // next write position in the ring
    bool TypeJudge = false;            // the ring holds four picks
};

}  // namespace bubble
