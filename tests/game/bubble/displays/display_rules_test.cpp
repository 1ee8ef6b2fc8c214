/*
 * Checks the small calculations behind the level displays: stars and bar fill from a score,
 * counter texts, score digits, what a catcher makes of a falling object, and the tutorial tables.
 * They are plain functions fed with tables of cases, so no scene is loaded. StarToAward names one
 * star per call; its caller passes in the stars already given and has to record the new one before
 * asking again.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/bubble/displays/goal_counters.h"
#include "game/bubble/displays/panel_guide.h"
#include "game/bubble/displays/pots.h"
#include "game/bubble/displays/score_bar.h"

namespace bubble {
namespace {

TEST(ScoreBarAndStars, StarsComeAtTheThirdsAndTheFullBarOnePerChange) {
    struct Case {
        float score;
        bool left, middle, right;
        int star;
    };
    const float max = 900.0f;
    // With 900 for a full bar the limits are 300, 600 and 900, each included: 299.9 gives nothing
    // and 300 gives the first star, unless it was given before.
    for (const Case& c : {Case{299.9f, false, false, false, 0}, Case{300.0f, false, false, false, 1},
                          Case{300.0f, true, false, false, 0}, Case{600.0f, true, false, false, 2},
                          Case{899.0f, true, true, false, 0}, Case{900.0f, true, true, false, 3},
                          Case{950.0f, true, true, true, 0}}) {
        SCOPED_TRACE(c.score);
        EXPECT_EQ(StarToAward(c.score, max, c.left, c.middle, c.right), c.star);
    }
    // A jump to the full bar: the third star first, then the second, then the first.
    bool l = false, m = false, r = false;
    std::vector<int> order;
    for (int i = 0; i < 4; ++i) {
        const int s = StarToAward(1000.0f, max, l, m, r);
        order.push_back(s);
        l = l || s == 1;
        m = m || s == 2;
        r = r || s == 3;
    }
    EXPECT_EQ(order, (std::vector<int>{3, 2, 1, 0}));
}

TEST(ScoreBarAndStars, ALevelWithoutAFullBarScoreShowsAnEmptyBarAndNoStar) {
    EXPECT_FLOAT_EQ(ScoreBarValue(450.0f, 900.0f), 0.5f);
    EXPECT_FLOAT_EQ(ScoreBarValue(2000.0f, 900.0f), 1.0f);
    // NaN is false in every ordered comparison, so a guard written as max <= 0 would let it
    // through.
    for (float max : {0.0f, -50.0f, std::nanf("")}) {
        EXPECT_FLOAT_EQ(ScoreBarValue(100.0f, max), 0.0f);
        EXPECT_EQ(StarToAward(100.0f, max, false, false, false), 0);
    }
}

TEST(GoalCounter, ShowsTwoDigitsAndNumbersOfAHundredInFull) {
    struct Case {
        int reached, goal;
        const char* text;
    };
    // The reached count is held between 0 and the goal, so 9 of 7 reads 07/07 and -2 of 3 reads
    // 00/03.
    for (const Case& c : {Case{9, 7, "07/07"}, Case{3, 12, "03/12"}, Case{0, 0, "00/00"}, Case{5, 120, "05/120"},
                          Case{130, 120, "120/120"}, Case{-2, 3, "00/03"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(GoalCounterText(c.reached, c.goal), c.text);
    }
}

TEST(ScorePop, ThreeDigitsWithLeadingZerosAndOldDigitsAbove999) {
    using D = std::array<int, 3>;
    EXPECT_EQ(ScoreDigits(5, {9, 9, 9}), (D{0, 0, 5}));
    EXPECT_EQ(ScoreDigits(47, {}), (D{0, 4, 7}));
    EXPECT_EQ(ScoreDigits(305, {}), (D{3, 0, 5}));
    EXPECT_EQ(ScoreDigits(1200, {3, 0, 5}), (D{3, 0, 5}));
}

TEST(Catchers, FallingObjectsAreTreatedByTheirNames) {
    struct Case {
        const char* name;
        bool pot;
        Catch kind;
    };
    // The flag tells whether a pot does the catching: Ball_21_26 is ordinary there and ignored
    // elsewhere, while Ball59 is recognised without a pot.
    for (const Case& c : {Case{"ball", true, Catch::Ordinary}, Case{"Ball_21_26", true, Catch::Ordinary},
                          Case{"Ball_21_26", false, Catch::Ignore}, Case{"LeftBounceBall", true, Catch::Bounce},
                          Case{"Ball53", true, Catch::BigMonster}, Case{"Ball59", false, Catch::DropMonster},
                          Case{"monsterAC", true, Catch::Ignore}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CatchKind(c.name, c.pot), c.kind);
    }
}

TEST(TutorialTables, PanelsKeysAndDecorationsByLevel) {
    ASSERT_TRUE(FirstGuidePanel(3));
    EXPECT_EQ(FirstGuidePanel(3)->panel, 8);
    EXPECT_TRUE(FirstGuidePanel(531)->imageThree);
    EXPECT_FALSE(FirstGuidePanel(6));
    EXPECT_EQ(SecondGuidePanel(9), 10);
    EXPECT_FALSE(SecondGuidePanel(2));
    EXPECT_EQ(GuideKey(8), "guide_Panel_8_edit");
    // The keys name saved preferences, so their exact spelling counts, including the missing
    // underscore after 34. A value stored under one spelling is not found under another.
    EXPECT_EQ(GuideKey(34), "guide_Panel_34edit");
}

}  // namespace
}  // namespace bubble
