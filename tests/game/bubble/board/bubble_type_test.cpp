#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/time/random.h"
#include "game/bubble/board/model/bubble_type.h"

namespace bubble {
namespace {

using T = BubbleType;

TEST(BubbleCharToType, DecodesLevelCells) {
    struct Case {
        const char* text;
        std::optional<int> kind;
    };
    const Case cases[] = {
        {"200", 0},  {"105", 5}, {"100", 100}, {"7", 7},    {"101", 1},     {"199", 99},
        {"201", 201}, {"0", 0},  {"-3", -3},   {"+12", 12}, {" 5\t", 5},    {"x", std::nullopt},
        {"", std::nullopt}, {"-", std::nullopt}, {"1 2", std::nullopt}, {"99999999999", std::nullopt},
        {"12a", std::nullopt}, {"--1", std::nullopt},
    };
    for (const Case& c : cases) {
        std::optional<T> got = CharToType(c.text);
        ASSERT_EQ(got.has_value(), c.kind.has_value()) << '"' << c.text << '"';
        if (got) {
            EXPECT_EQ(ToInt(*got), *c.kind) << '"' << c.text << '"';
        }
    }
}

TEST(BubbleKinds, NamedNumbersOnly) {
    for (int n : {0, 1, 8, 11, 15, 21, 28, 30, 78, 80, 88, 91, 99, 201, 208}) EXPECT_TRUE(HasBubbleKind(n)) << n;
    for (int n : {-1, 9, 10, 16, 20, 29, 79, 89, 90, 100, 150, 200, 209}) EXPECT_FALSE(HasBubbleKind(n)) << n;
}

TEST(ColorPicker, OneElementListChangesNothing) {
    ColorPicker p;
    eng::RandomSource rng(1);
    EXPECT_EQ(p.GetRandomColorFromList({}, rng), T::None);
    EXPECT_EQ(p.GetRandomColorFromList({T::Color4}, rng), T::Color4);
    EXPECT_EQ(p.lastOne(), T::None);
    EXPECT_EQ(p.lastTwo(), T::None);
    EXPECT_TRUE(p.ring().empty());
}

TEST(ColorPicker, NeverThreeInARowWithTwoCandidates) {
    // With the last two picks both 1, a draw of 1 becomes 2.
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        ColorPicker p;
        eng::RandomSource rng(seed);
        std::vector<T> picks;
        for (int i = 0; i < 300; ++i) picks.push_back(p.GetRandomColorFromList({T::Color1, T::Color2}, rng));
        for (size_t i = 2; i < picks.size(); ++i)
            ASSERT_FALSE(picks[i] == picks[i - 1] && picks[i] == picks[i - 2]) << "seed " << seed << " at " << i;
    }
}

TEST(ColorPicker, FullRingSwapsARecentColourForAnUnusedOne) {
    // Six candidates: after four picks the ring is full, and every later pick
    // that repeats one of the last four is replaced by the first candidate
    // outside them, so each window of five picks holds five colours.
    const std::vector<T> six = {T::Color1, T::Color2, T::Color3, T::Color4, T::Color5, T::Color6};
    ColorPicker p;
    eng::RandomSource rng(42);
    std::vector<T> picks;
    for (int i = 0; i < 4; ++i) picks.push_back(p.GetRandomColorFromList(six, rng));
    EXPECT_TRUE(p.ringFull());
    EXPECT_EQ(p.ring(), picks);
    for (int i = 0; i < 200; ++i) {
        T got = p.GetRandomColorFromList(six, rng);
        std::vector<T> lastFour(picks.end() - 4, picks.end());
        EXPECT_EQ(std::count(lastFour.begin(), lastFour.end(), got), 0) << "pick " << i;
        picks.push_back(got);
    }
}

TEST(ColorPicker, SeededSourceGivesTheSameSequence) {
    const std::vector<T> three = {T::Color1, T::Color3, T::Color5};
    auto run = [&](uint32_t seed) {
        ColorPicker p;
        eng::RandomSource rng(seed);
        std::vector<T> out;
        for (int i = 0; i < 50; ++i) out.push_back(p.GetRandomColorFromList(three, rng));
        return out;
    };
    EXPECT_EQ(run(7), run(7));
    // Every pick is a candidate; with three colours the ring never blocks, so
    // the sequence still avoids triples.
    for (T t : run(7)) EXPECT_NE(std::find(three.begin(), three.end(), t), three.end());
}

TEST(ColorPicker, ThirdRepeatIsMovedToTheNextCandidate) {
    ColorPicker p;
    eng::RandomSource rng(5);
    // Reach a state whose last two picks are both 1.
    while (!(p.lastOne() == T::Color1 && p.lastTwo() == T::Color1)) p.GetRandomColorFromList({T::Color1, T::Color3}, rng);
    // Advance the source until its next draw over two candidates is index 0.
    for (;;) {
        eng::RandomSource preview = rng;
        if (preview.Range(0, 2) == 0) break;
        rng.Range(0, 2);
    }
    EXPECT_EQ(p.GetRandomColorFromList({T::Color1, T::Color2}, rng), T::Color2);
}

}  // namespace
}  // namespace bubble
