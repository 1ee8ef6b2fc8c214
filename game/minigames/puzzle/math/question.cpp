/*
 * Builds one arithmetic question for a level and spreads its numbers over the answer buttons.
 * Generate picks the operation and operands and hands them to Make, which writes the text and
 * lists the candidates with the right answer first. Place relies on that order: it takes the front
 * candidate as the answer and scatters the rest around it. Randomness comes only from the source
 * passed in, so Make gives the same question for the same input.
 */
#include "game/minigames/puzzle/math/question.h"

#include <algorithm>
#include <cmath>

#include "engine/data/number_text.h"

namespace GameMath {
namespace {

// Both ends included.
float Draw(eng::RandomSource& random, int min, int max) { return static_cast<float>(random.Range(min, max + 1)); }

bool Has(const std::vector<float>& list, float v) { return std::find(list.begin(), list.end(), v) != list.end(); }

}  // namespace

Question Make(Operation operation, float x, float y) {
    Question q;
    q.operation = operation;
    auto& c = q.candidates;
    switch (operation) {
        case Operation::Add: {
            const float answer = x + y;
            q.first = x;
            q.second = y;
            q.text = NumberText(x) + "+" + NumberText(y);
            c.push_back(answer);
            // The difference is offered as a positive number, so 3 and 8 give 5. With x at 0 it
            // would equal the answer, so the double stands in: 0+5 offers 10.
            if (x - y >= 0) {
                c.push_back(x - y);
            } else {
                c.push_back(y - x == answer ? 2 * answer : y - x);
            }
            // For 0+1 the list already holds 1 and 2, so this adds 3 instead of a second 2.
            c.push_back(Has(c, answer + 1) ? answer + 2 : answer + 1);
            c.push_back(answer - 1);
            break;
        }
        case Operation::Subtract: {
            const float answer = x - y;
            q.first = x;
            q.second = y;
            q.text = NumberText(x) + "-" + NumberText(y);
            c = {answer, answer + 1, answer - 1, x + y};
            break;
        }
        case Operation::Multiply: {
            const float answer = x * y;
            q.first = x;
            q.second = y;
            q.text = NumberText(x) + "\u00D7" + NumberText(y);
            c = {answer, answer + y, answer - 1, answer + 1};
            break;
        }
        case Operation::Divide: {
            // x is the quotient q, y the divisor d.
            const float dividend = x * y;
            // Built backwards from the quotient so the division comes out whole: x 3 and y 4 show
            // 12 divided by 4.
            q.first = dividend;
            q.second = y;
            q.text = NumberText(dividend) + "\u00F7" + NumberText(y);
            c.push_back(x);
            // For x 2 and y 2 the dividend is 4, and 4 - 2 would repeat the answer, so 6 is
            // offered.
            c.push_back(dividend - y == x ? dividend + y : dividend - y);
            c.push_back(x + 1);
            c.push_back(dividend * y == x ? 2 * x : dividend * y);
            break;
        }
    }
    return q;
}

Question Generate(int level, eng::RandomSource& random) {
    const int l = std::max(1, level);
    // Range leaves out its upper end, so the draw of 0 to 3 covers the enum in its declared order.
    const Operation op = l == 1 ? Operation::Add : static_cast<Operation>(random.Range(0, 4));
    // Level 1 draws 0 to 9, level 2 draws 5 to 14. A division ignores this number but still uses
    // up the draw.
    const float x = Draw(random, 5 * l - 5, 5 * l + 4);
    switch (op) {
        case Operation::Add:
            return Make(op, x, Draw(random, 1, 5 * l + 4));
        case Operation::Subtract:
            // x is at least 5 from level 2 on, so 1 … x is never empty.
            return Make(op, x, Draw(random, 1, std::max(1, static_cast<int>(x))));
        case Operation::Multiply:
            return Make(op, x, Draw(random, 1, 2 * l));
        case Operation::Divide: {
            const float quotient = Draw(random, 1, 2 * l);
            return Make(op, quotient, Draw(random, 1, 2 * l));
        }
    }
    return Make(Operation::Add, x, 1);
}

Placement Place(const Question& q, eng::RandomSource& random) {
    Placement p;
    std::vector<float> left = q.candidates;
    p.trueID = random.Range(0, kAnswerCount);
    // Without candidates the buttons keep their 0 values.
    if (left.empty()) return p;
    p.values[static_cast<std::size_t>(p.trueID)] = left.front();
    left.erase(left.begin());
    for (int i = 0; i < kAnswerCount; ++i) {
        if (i == p.trueID || left.empty()) continue;
        const int pick = random.Range(0, static_cast<int>(left.size()));
        p.values[static_cast<std::size_t>(i)] = left[static_cast<std::size_t>(pick)];
        left.erase(left.begin() + pick);
    }
    return p;
}

std::string NumberText(float v) { return eng::IntText(static_cast<long long>(std::llround(v))); }

int AnswerFontSize(const std::string& text) {
    switch (text.size()) {
        case 1: return 210;
        case 2: return 200;
        case 3: return 140;
        case 4: return 100;
        default: return 75;
    }
}

}  // namespace GameMath
