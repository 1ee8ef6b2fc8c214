/*
 * Checks the quiz's rules without a scene: how questions and their answer choices are made and
 * placed, and how a round keeps score, level, coins and the time bar. Questions come either from
 * Make with fixed operands, where exact results are known, or from Generate and Place with a
 * seeded source, where many draws are checked against ranges. The round tests call Begin first and
 * then feed answers and elapsed time by hand, so no clock is involved.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "game/minigames/puzzle/math/question.h"
#include "game/minigames/puzzle/math/quiz_round.h"

namespace GameMath {
namespace {

using Floats = std::vector<float>;

TEST(QuizQuestionTest, CandidatesByOperation) {
    struct Case {
        const char* name;
        Operation op;
        float x, y;
        const char* text;
        Floats candidates;
    };
    // The right answer comes first and must not recur among the other three, though those may
    // repeat each other, as the two 10s for 9×1 do. For 12+7 the wrong ones are the difference 5
    // and the neighbours 20 and 18; for 0+3 the difference would be 3, the answer itself, so 6
    // stands there. For division x is the quotient and y the divisor: 3 and 4 give 12÷4.
    const Case cases[] = {
        {"addition", Operation::Add, 12, 7, "12+7", {19, 5, 20, 18}},
        {"addition from 0", Operation::Add, 0, 3, "0+3", {3, 6, 4, 2}},
        {"addition 0+1: answer + 1 is taken", Operation::Add, 0, 1, "0+1", {1, 2, 3, 0}},
        {"addition with y over x", Operation::Add, 2, 5, "2+5", {7, 3, 8, 6}},
        {"subtraction to 0", Operation::Subtract, 6, 6, "6-6", {0, 1, -1, 12}},
        {"multiplication by 1", Operation::Multiply, 9, 1, "9\u00D71", {9, 10, 8, 10}},
        {"multiplication", Operation::Multiply, 7, 3, "7\u00D73", {21, 24, 20, 22}},
        {"division by 1", Operation::Divide, 5, 1, "5\u00F71", {5, 4, 6, 10}},
        {"division where q·d − d is q", Operation::Divide, 2, 2, "4\u00F72", {2, 6, 3, 8}},
        {"division", Operation::Divide, 3, 4, "12\u00F74", {3, 8, 4, 48}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Question q = Make(c.op, c.x, c.y);
        EXPECT_EQ(q.text, c.text);
        EXPECT_EQ(q.candidates, c.candidates);
    }
}

TEST(QuizQuestionTest, LevelOneIsAlwaysASmallAdditionAndLaterLevelsMixAll) {
    eng::RandomSource random(11);
    for (int i = 0; i < 500; ++i) {
        const Question q = Generate(1, random);
        ASSERT_EQ(q.operation, Operation::Add);
        EXPECT_GE(q.first, 0);
        EXPECT_LE(q.first, 9);
        EXPECT_GE(q.second, 1);
        EXPECT_LE(q.second, 9);
    }
    std::set<Operation> seen;
    for (int i = 0; i < 200; ++i) {
        const Question q = Generate(3, random);
        seen.insert(q.operation);
        if (q.operation == Operation::Subtract) EXPECT_GE(q.answer(), 0);
        if (q.operation == Operation::Divide) {
            EXPECT_LE(q.second, 6);
            // Division must come out whole, since the answers are shown as plain numbers.
            EXPECT_EQ(q.first, q.answer() * q.second);
        }
    }
    EXPECT_EQ(seen.size(), 4u);
}

TEST(QuizQuestionTest, TheAnswerGoesToItsButtonAndTheRestAreShuffledIn) {
    eng::RandomSource random(5);
    const Question q = Make(Operation::Add, 12, 7);
    std::set<int> ids;
    for (int i = 0; i < 50; ++i) {
        const Placement p = Place(q, random);
        ids.insert(p.trueID);
        EXPECT_EQ(p.values[static_cast<std::size_t>(p.trueID)], 19.0f);
        Floats rest;
        for (int b = 0; b < kAnswerCount; ++b)
            if (b != p.trueID) rest.push_back(p.values[static_cast<std::size_t>(b)]);
        // The order of the wrong answers is free, but none may be lost or doubled. This form of
        // is_permutation takes its length from rest, so the list beside it needs at least as many
        // values.
        EXPECT_TRUE(std::is_permutation(rest.begin(), rest.end(), Floats{5, 20, 18}.begin()));
    }
    EXPECT_EQ(ids.size(), 4u);
}

TEST(QuizQuestionTest, NumbersAndTheirFontSizes) {
    EXPECT_EQ(NumberText(17), "17");
    EXPECT_EQ(NumberText(-1), "-1");
    EXPECT_EQ(NumberText(0), "0");
    EXPECT_EQ(AnswerFontSize("7"), 210);
    EXPECT_EQ(AnswerFontSize("-1"), 200);
    EXPECT_EQ(AnswerFontSize("120"), 140);
    EXPECT_EQ(AnswerFontSize("1024"), 100);
    EXPECT_EQ(AnswerFontSize("10000"), 75);
}

TEST(QuizRoundTest, LevelThresholds) {
    EXPECT_EQ(LevelUpScore(1), 50);
    EXPECT_EQ(LevelUpScore(2), 300);
    EXPECT_EQ(LevelUpScore(3), 500);
    EXPECT_EQ(LevelUpScore(4), 800);
    EXPECT_EQ(LevelUpScore(5), 1500);
    EXPECT_EQ(LevelUpScore(7), 3500);
    EXPECT_FLOAT_EQ(RightRefill(1), 0.17f);
    // The refill shrinks by 0.007 a level: 0.17 - 9 * 0.007 = 0.107. At level 26 it is 0.17 - 25 *
    // 0.007 = -0.005, below zero.
    EXPECT_FLOAT_EQ(RightRefill(10), 0.107f);
    EXPECT_LT(RightRefill(26), 0.0f);
}

TEST(QuizRoundTest, FiveRightAnswersReachLevelTwoAndTheNextScoresTwenty) {
    QuizRound r;
    r.Begin(0);
    for (int i = 0; i < 5; ++i) {
        const QuizRound::Right right = r.GotRight();
        EXPECT_TRUE(right.newBest) << "the record is cheered on every answer once reached";
        EXPECT_EQ(right.levelUp, i == 4);
    }
    EXPECT_EQ(r.score, 50);
    EXPECT_EQ(r.coin, 5);
    EXPECT_EQ(r.currentLevel, 2);
    r.GotRight();
    // At level 2 an answer is worth 20 points but still one coin.
    EXPECT_EQ(r.score, 70);
    EXPECT_EQ(r.coin, 6);

    // One level per answer at most, and the best only when reached.
    QuizRound s;
    s.Begin(1000);
    // One more answer makes 1000, past the thresholds of levels 1 to 4, yet the level rises only
    // to 2.
    s.score = 990;
    const QuizRound::Right big = s.GotRight();
    EXPECT_TRUE(big.levelUp);
    EXPECT_EQ(s.currentLevel, 2);
    EXPECT_TRUE(big.newBest);  // 1000 is at least 1000
    s.Begin(5000);
    EXPECT_FALSE(s.GotRight().newBest);
    EXPECT_EQ(s.bestScore, 5000);
}

TEST(QuizRoundTest, TheBarRefillsDrainsAndEmpties) {
    QuizRound r;
    r.Begin(0);
    EXPECT_FALSE(r.Drain(5.0f));
    EXPECT_FLOAT_EQ(r.bar, 0.5f);
    r.GotRight();
    EXPECT_FLOAT_EQ(r.bar, 0.67f);
    r.GotWrong();
    EXPECT_FLOAT_EQ(r.bar, 0.595f);
    // 0.595 + 3 * 0.17 would be 1.105, so the cap applies. Four right answers make 40 points,
    // which keeps the round on level 1 and its rates.
    for (int i = 0; i < 3; ++i) r.GotRight();
    EXPECT_FLOAT_EQ(r.bar, 1.0f) << "a full bar holds no more";
    EXPECT_FALSE(r.Drain(9.9f));
    // About 0.01 is left after 9.9 s and 0.2 s would take 0.02, so the bar stops at exactly 0 and
    // Drain reports it empty.
    EXPECT_TRUE(r.Drain(0.2f));
    EXPECT_EQ(r.bar, 0.0f);
}

TEST(QuizRoundTest, ATapWithinAFifthOfASecondCountsWrong) {
    QuizRound r;
    r.Begin(0);
    EXPECT_TRUE(r.Judge(true, 1.0f));
    EXPECT_FALSE(r.Judge(true, 1.1f));
    // 0.25 s after the accepted tap but only 0.15 s after the rejected one: a rejected tap
    // restarts the wait as well.
    EXPECT_FALSE(r.Judge(true, 1.25f)) << "measured from the previous tap";
    EXPECT_TRUE(r.Judge(true, 1.5f));
    EXPECT_FALSE(r.Judge(false, 3.0f));
}

}  // namespace
}  // namespace GameMath
