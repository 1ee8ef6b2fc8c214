/*
 * Checks the round clock, its time text and the saving of a result apart from the scene. The clock
 * is driven by hand with chosen time steps, and its return values mark the single moments when a
 * round begins and ends. Saving works on the stored best score and the shared coin balance, which
 * must change together.
 */
#include <gtest/gtest.h>

#include "engine/store/store.h"
#include "game/core/state/player_prefs_key.h"
#include "game/minigames/puzzle/whack_mole/round.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/killable_store.h"

namespace WhackMole {
namespace {

TEST(WhackMoleClockTest, RunsOnlyInPlayAndEndsOnceWhenTheTimeIsUp) {
    RoundClock clock;
    EXPECT_FALSE(clock.Advance(1.0f)) << "ran before the first tap";
    EXPECT_EQ(clock.timer, 0.0f);
    EXPECT_TRUE(clock.Begin());
    EXPECT_FALSE(clock.Begin());
    EXPECT_EQ(clock.state, RoundClock::State::PLAY);

    EXPECT_FALSE(clock.Advance(0.5f));
    EXPECT_EQ(RemainingTimeText(clock.SecondsLeft()), "Time: 29");
    EXPECT_FALSE(clock.Advance(29.1f));
    // Fractions of a second are dropped: 0.4 s left shows as 00, as 29.5 s left showed as 29.
    EXPECT_EQ(RemainingTimeText(clock.SecondsLeft()), "Time: 00");  // 29.6 s played
    EXPECT_FALSE(clock.Advance(0.4f)) << "30 s exactly is not over";
    EXPECT_TRUE(clock.Advance(0.01f));
    EXPECT_EQ(clock.state, RoundClock::State::GAMEOVER);
    EXPECT_EQ(RemainingTimeText(clock.SecondsLeft()), "Time: 00");
    EXPECT_FALSE(clock.Advance(1.0f));
    // The fraction is not capped at 1, since the timer keeps its overshoot: about 30.01 / 30 here.
    EXPECT_GT(clock.Fraction(), 1.0f);
}

TEST(WhackMoleClockTest, TimeTextHasAtLeastTwoDigits) {
    EXPECT_EQ(RemainingTimeText(7), "Time: 07");
    EXPECT_EQ(RemainingTimeText(0), "Time: 00");
    EXPECT_EQ(RemainingTimeText(30), "Time: 30");
    EXPECT_EQ(RemainingTimeText(120), "Time: 120");
}

class WhackMoleResultTest : public EngineTest {};

// The best is replaced by a score at least as high; the coins are paid either way.
TEST_F(WhackMoleResultTest, TheBestIsKeptAtLeastAndTheCoinsPaid) {
    EXPECT_EQ(SaveResult(0, 0), 0);
    EXPECT_TRUE(eng::Prefs::HasKey(kBestScoreKey)) << "a first round of 0 is saved";
    EXPECT_EQ(SaveResult(120, 12), 120);
    EXPECT_EQ(SaveResult(90, 9), 120);
    EXPECT_EQ(eng::Prefs::GetInt(kBestScoreKey), 120);
    EXPECT_EQ(SaveResult(120, 1), 120);
    EXPECT_EQ(eng::Prefs::GetInt(kBestScoreKey), 120);
    // The starting 200 plus each payment, including the 9 coins of the round that missed the best.
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 200 + 12 + 9 + 1);
}

TEST_F(WhackMoleResultTest, ANewBestAndItsCoinsAreSavedAsOneSet) {
    // Seeding 50 makes 120 a new best, so both values have to be written and a half-saved result
    // would show.
    ExpectAllOrNothing([](KillableStore& s) { s.Seed(kBestScoreKey, 50); }, [] { SaveResult(120, 12); });
}

}  // namespace
}  // namespace WhackMole
