/*
 * Turns level text into bubble kinds and chooses new shot colours. Text is parsed strictly to an
 * int, folded into the kind range and cast, without asking the kind table whether the number has a
 * name. The picker works in two stages, first avoiding a third repeat and then favouring kinds
 * absent from its last four picks, and its memory lives in one shared object that each engine run
 * resets.
 */
#include "game/bubble/board/model/bubble_type.h"

#include <algorithm>
#include <charconv>

#include "engine/core/system.h"
#include "engine/time/random.h"

namespace bubble {

namespace {

// Must follow the enum by hand: the ranges are inclusive, and gaps such as 9, 29 and 79 stay
// false. The size 209 makes 208 the last valid index.
constexpr std::array<bool, 209> MakeKindTable() {
    std::array<bool, 209> t{};
    auto mark = [&t](int from, int to) {
        for (int n = from; n <= to; ++n) t[static_cast<size_t>(n)] = true;
    };
    mark(0, 8);
    mark(11, 15);
    mark(21, 28);
    mark(30, 78);
    mark(80, 88);
    mark(91, 99);
    mark(201, 208);
    return t;
}
constexpr std::array<bool, 209> kKinds = MakeKindTable();

// White space as the number parser of the level files knows it.
bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The bool exists only so that the registration runs during static initialisation. The reset
// assigns into the shared object, so references to it stay valid.
const bool g_resetPicker = eng::RegisterRunStaticReset([] { ColorPicker::Shared() = ColorPicker(); });

}  // namespace

bool HasBubbleKind(int n) { return n >= 0 && n < static_cast<int>(kKinds.size()) && kKinds[static_cast<size_t>(n)]; }

std::optional<int> ParseDecimal(std::string_view text) {
    size_t b = 0, e = text.size();
    while (b < e && IsSpace(text[b])) ++b;
    while (e > b && IsSpace(text[e - 1])) --e;
    std::string_view s = text.substr(b, e - b);
    bool negative = false;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        negative = s[0] == '-';
        s.remove_prefix(1);
    }
    // Only one sign is taken off, so "+-5" and "1 2" both give empty.
    if (s.empty() || !std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
    // Parse the magnitude wide so that the most negative int still fits.
    long long magnitude = 0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), magnitude);
    if (ec != std::errc() || ptr != s.data() + s.size()) return std::nullopt;
    long long value = negative ? -magnitude : magnitude;
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<int>(value);
}

std::optional<BubbleType> CharToType(std::string_view text) {
    std::optional<int> n = ParseDecimal(text);
    if (!n) return std::nullopt;
    // 138 becomes 38 and 200 becomes 0, while 100 and 201 pass through unchanged.
    if (*n >= 101 && *n <= 200) return ToType(*n % 100);
    return ToType(*n);
}

ColorPicker& ColorPicker::Shared() {
    static ColorPicker picker;
    return picker;
}

bool ColorPicker::InRing(BubbleType t) const { return std::find(ballType.begin(), ballType.end(), t) != ballType.end(); }

BubbleType ColorPicker::GetRandomColorFromList(const std::vector<BubbleType>& candidates, eng::RandomSource& random) {
    if (candidates.empty()) return BubbleType::None;
    // Neither early return draws a random number or touches the memory.
    if (candidates.size() == 1) return candidates[0];

    const int count = static_cast<int>(candidates.size());
    int index = random.Range(0, count);
    // Two in a row already: step on to the next different kind. Lists are
    // normally distinct, where this is a single step.
    if (candidates[static_cast<size_t>(index)] == _lastTwo && candidates[static_cast<size_t>(index)] == _lastOne) {
        // With {2, 2, 3} after two 2s, index 0 steps past the second 2 to 3. If all candidates are
        // equal, the index stays.
        for (int step = 1; step < count; ++step) {
            int next = (index + step) % count;
            if (candidates[static_cast<size_t>(next)] != _lastOne) {
                index = next;
                break;
            }
        }
    }
    BubbleType chosen = candidates[static_cast<size_t>(index)];

    if (!TypeJudge && indexType <= 3) {
        ballType.push_back(chosen);
        // The fourth pick wraps the index to 0, the oldest slot, which the fifth pick overwrites.
        if (++indexType == 4) {
            TypeJudge = true;
            indexType = 0;
        }
    } else {
        // With 1, 2, 3, 4 remembered and candidates 1 to 5, any draw ends as 5. With candidates 1
        // to 4 the draw stands.
        if (InRing(chosen)) {
            for (BubbleType c : candidates) {
                if (!InRing(c)) {
                    chosen = c;
                    break;
                }
            }
        }
        ballType[static_cast<size_t>(indexType)] = chosen;
        indexType = (indexType + 1) % 4;
    }

    // Shift before storing, or both would hold the new pick.
    _lastTwo = _lastOne;
    _lastOne = chosen;
    return chosen;
}

}  // namespace bubble
