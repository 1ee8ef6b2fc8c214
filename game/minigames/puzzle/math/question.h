// The quiz's questions as plain values: a sum for the level with its answer
// and three wrong candidates, placed on the four answer buttons.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/time/random.h"

namespace GameMath {

inline constexpr int kAnswerCount = 4;

enum class Operation { Add, Subtract, Multiply, Divide };

struct Question {
    Operation operation = Operation::Add;
    float first = 0, second = 0;  // the numbers shown
    std::string text;             // e.g. "12+7"
    std::vector<float> candidates;  // the answer first, then the wrong ones in order
    float answer() const { return candidates.empty() ? 0.0f : candidates.front(); }
};

// The operation and numbers are drawn from `random` for level `level` (from 1).
Question Generate(int level, eng::RandomSource& random);
// The sum of `operation` on the drawn numbers: x and y, or q and d for a division.
Question Make(Operation operation, float x, float y);

// The four buttons' numbers: the answer on button `trueID`, the wrong
// candidates in random order on the others.
struct Placement {
    int trueID = 0;
    std::array<float, kAnswerCount> values{};
};
Placement Place(const Question& q, eng::RandomSource& random);

// A whole number in its shortest text: 17, -1.
std::string NumberText(float v);
// The font size of an answer's text by its length.
int AnswerFontSize(const std::string& text);

}  // namespace GameMath
