/*
 * Tests the static facade through which the game reads and writes its saved values and run-wide
 * state. Saved values live under plain string keys in eng::Prefs, so many tests write through one
 * side and read through the other, which pins both the key names and the stored form. The helpers
 * for exit stamps and food entries are tested on their own and also through the facade. Ad
 * counters, room number and edition are shared by the whole run, so a test sets them before it
 * asks a question. HUD and UI toolkit links are optional, and calls must work without them.
 */
#include "game/core/state/player_prefs_key.h"

#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/runner.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/store/store.h"
#include "engine/time/time.h"
#include "game/core/state/exit_stamp.h"
#include "game/core/state/food_entry.h"
#include "tests/game/core/state/state_fixture.h"

namespace {

using eng::Prefs;
using P = PlayerPrefsKey;

// The getters supply these defaults themselves when a key is absent. Other tests start from the
// same numbers, such as the 200 coins.
TEST_F(StateTest, FirstRunReadsTheDefaults) {
    EXPECT_EQ(P::GetGameCoins(), 200);
    EXPECT_FLOAT_EQ(P::GetStateHappyData(), 65);
    EXPECT_FLOAT_EQ(P::GetStateCleanData(), 30);
    EXPECT_FLOAT_EQ(P::GetStateHungerData(), 30);
    EXPECT_FLOAT_EQ(P::GetStateSleepData(), 55);
    EXPECT_FLOAT_EQ(P::GetStateIntelligenceData(), 55);
    EXPECT_FALSE(P::GetStatePLayerIsSleepData());
    EXPECT_EQ(P::GetGameCurrentLevelData(), 1);
    EXPECT_FLOAT_EQ(P::GetGameCurrentExpData(), 0);
    EXPECT_EQ(P::GetGameExitTimeData(), "");
    EXPECT_EQ(P::getSurplusTimeCount(), 0);
    EXPECT_EQ(P::GetGamePetNameData(), "Pet");
    EXPECT_EQ(P::GetPlayerCurrentDress(), 0);
    EXPECT_TRUE(P::GetCurrentFood().empty());
    EXPECT_TRUE(P::IsFirstInstall());
    EXPECT_FALSE(P::IsInChristmas());
    EXPECT_EQ(P::FireWorkIndex(), 1);
    EXPECT_FALSE(P::IsPlayFire());
    EXPECT_EQ(Prefs::GetStore()->HasKey("GameCoins"), false);  // reading writes nothing
}

// Dirties several statics, restarts the engine and expects start values again. A static left out
// of the reset would carry one run's state into the next.
TEST_F(StateTest, RunStaticsStartAtTheirInitialValuesWithEveryRun) {
    P::CurrentRoomNumber = 3;
    P::changeRoomNumber = 7;
    P::IsFirstGameAds = false;
    P::IsUpGrade = true;
    P::SafeArea = eng::Rect{1, 2, 3, 4};
    P::PlayerStateChange.Add([](int) {});
    // The old engine is destroyed before the new one is built. Assigning directly would construct
    // the new engine while the old one was alive and run the old destructor last.
    engine.reset();
    engine = std::make_unique<eng::Engine>();

    EXPECT_EQ(P::SafeArea.x, 0);
    EXPECT_EQ(P::SafeArea.width, 480);
    EXPECT_EQ(P::SafeArea.height, 800);
    EXPECT_EQ(P::BannerHeight, 0);
    // -2 matches no room: while it stands, PlayerStateManager keeps reporting the room it holds
    // itself.
    EXPECT_EQ(P::CurrentRoomNumber, -2);
    EXPECT_EQ(P::BeforeRoom, HomeRoom::OutDoor);
    EXPECT_EQ(P::changeRoomNumber, 0);
    EXPECT_EQ(P::changeRoomShowAdsNumber, 0);
    EXPECT_EQ(P::changeGameNumber, 0);
    EXPECT_EQ(P::changeGameShowAdsNumber, 0);
    EXPECT_EQ(P::PreviousTime, 0);
    EXPECT_EQ(P::MoreCloseTime, 0);
    EXPECT_FALSE(P::IsUpGrade);
    EXPECT_FALSE(P::PlayerIsSleep);
    EXPECT_FALSE(P::HaveMoveBall);
    EXPECT_TRUE(P::IsFirstGameAds);
    EXPECT_TRUE(P::IsFirstMore);
    EXPECT_FALSE(P::IsShowNativeMore);
    EXPECT_EQ(P::CurrentPlayerType, PlayerType::Monkey);
    // The handler added before the restart must be gone, or the new run would call into code it
    // never attached.
    EXPECT_EQ(P::PlayerStateChange.Count(), 0);
}

// --- coins ------------------------------------------------------------------

TEST_F(StateTest, CoinsNeverGoBelowZeroNorWrapAround) {
    struct Step {
        int add;
        int expect;
    };
    Prefs::SetInt("GameCoins", 120);
    // The steps build on each other, so their order matters. 120 - 500 would be -380 and becomes
    // 0; INT_MAX + 1 stays at INT_MAX; INT_MAX + INT_MIN is -1 and becomes 0 again.
    const Step steps[] = {{-500, 0}, {30, 30}, {-30, 0}, {0, 0}, {INT_MAX, INT_MAX}, {1, INT_MAX}, {INT_MIN, 0}};
    for (const Step& s : steps) {
        P::AddGameCoins(s.add);
        EXPECT_EQ(P::GetGameCoins(), s.expect) << "after adding " << s.add;
    }
}

TEST_F(StateTest, CoinChangesRefreshTheHudOnlyWhenOneExists) {
    P::AddGameCoins(5);  // no HUD: nothing to call
    AttachHud();
    P::AddGameCoins(5);
    P::AddGameCoins(-1);
    // Three changes but two calls, because the first came before the HUD was attached. All three
    // still count: 200 + 5 + 5 - 1 = 209.
    EXPECT_EQ(hud.calls, (std::vector<std::string>{"ChangeCurrentCoin", "ChangeCurrentCoin"}));
    EXPECT_EQ(P::GetGameCoins(), 209);
}

// --- needs setters and the event ----------------------------------------------

TEST_F(StateTest, SavingANeedRaisesItsStateCodeButIntelligenceRaisesNone) {
    // This save also precedes the recorder, so it must not show up in the recorded list.
    P::SetStateHappyData(1);  // no handler attached: skipped quietly
    RecordStateEvents();
    P::SetStateHappyData(10);
    P::SetStateCleanData(11);
    P::SetStateHungerData(12);
    P::SetStateSleepData(13);
    P::SetStateIntelligenceData(14);
    // The codes are 0 for happy, 1 for clean, 2 for hunger and 3 for sleep. Intelligence is saved
    // like the rest but adds no fifth entry.
    EXPECT_EQ(stateEvents, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_FLOAT_EQ(P::GetStateHappyData(), 10);
    EXPECT_FLOAT_EQ(P::GetStateSleepData(), 13);
    EXPECT_FLOAT_EQ(P::GetStateIntelligenceData(), 14);
}

// --- flags --------------------------------------------------------------------

TEST_F(StateTest, FlagsAreStoredAsOneAndZero) {
    P::SetStatePLayerIsSleepData(true);
    EXPECT_EQ(Prefs::GetInt("PlayerIsSleep"), 1);
    P::SetIsInChristmas(true);
    P::SetIsPlayFire(true);
    EXPECT_TRUE(P::IsInChristmas() && P::IsPlayFire() && P::GetStatePLayerIsSleepData());
    P::SetIsPlayFire(false);
    // The default of -1 tells a stored 0 apart from a key that was never written.
    EXPECT_EQ(Prefs::GetInt("IsPlayFire", -1), 0);
    // Only 1 reads as true.
    Prefs::SetInt("IsInChristmas", 2);
    EXPECT_FALSE(P::IsInChristmas());

    P::SetIsFirstInstall(false);
    // This flag is stored inverted: 1 means the first install is over, so an absent key reads as a
    // first install.
    EXPECT_EQ(Prefs::GetInt("IsFirstInstall"), 1);
    EXPECT_FALSE(P::IsFirstInstall());
}

// The limit applies on reading only. The setter stores 16 as it is, and the getter turns it into
// 1.
TEST_F(StateTest, FireWorkIndexAboveFifteenReadsOne) {
    const std::pair<int, int> cases[] = {{16, 1}, {15, 15}, {1, 1}, {100, 1}};
    for (auto [stored, read] : cases) {
        P::SetFireWorkIndex(stored);
        EXPECT_EQ(Prefs::GetInt("FireWorkIndex"), stored);
        EXPECT_EQ(P::FireWorkIndex(), read) << "stored " << stored;
    }
}

// --- exit stamp -------------------------------------------------------------------

TEST(ExitStamp, IsTheMonthAndTheSecondsWithinIt) {
    // Day 6 counts as six full days: 6 * 86400 + 7 * 3600 = 543600. The day is not reduced by one,
    // so the last second of a 31-day month gives 31 * 86400 + 86399 = 2764799.
    EXPECT_EQ(ExitStampOf({2024, 3, 6, 7, 0, 0}), "3-543600");
    EXPECT_EQ(ExitStampOf({2024, 12, 31, 23, 59, 59}), "12-2764799");
}

// Within one month the result is the difference in seconds divided by 60 and cut to whole minutes.
// A different month gives a flat 10000, since the stamp alone does not tell how long ago it was. A
// negative difference or an unreadable stamp gives 0.
TEST(ExitStamp, ElapsedMinutes) {
    struct Case {
        const char* what;
        std::string stamp;
        eng::LocalDateTime now;
        int minutes;
    };
    // Midnight on the 6th is "3-518400". At 07:00 the same day the difference is 543600 - 518400 =
    // 25200 seconds, or 420 minutes. The 5th at 23:00 is 514800, which lies before the stamp and
    // so counts as 0.
    const std::string sixthMidnight = ExitStampOf({2024, 3, 6, 0, 0, 0});
    const Case cases[] = {
        {"same day", sixthMidnight, {2024, 3, 6, 7, 0, 0}, 420},
        {"next month", sixthMidnight, {2024, 4, 1, 7, 0, 0}, 10000},
        {"over a year end", ExitStampOf({2023, 12, 31, 23, 0, 0}), {2024, 1, 1, 0, 0, 0}, 10000},
        {"clock set back", sixthMidnight, {2024, 3, 5, 23, 0, 0}, 0},
        {"over midnight", ExitStampOf({2024, 3, 5, 22, 0, 0}), {2024, 3, 6, 7, 0, 0}, 540},
        {"truncated", sixthMidnight, {2024, 3, 6, 0, 1, 59}, 1},
        {"under a minute", sixthMidnight, {2024, 3, 6, 0, 0, 59}, 0},
        {"no stamp", "", {2024, 3, 6, 7, 0, 0}, 0},
        {"no dash", "3543600", {2024, 3, 6, 7, 0, 0}, 0},
        {"not a number", "3-abc", {2024, 3, 6, 7, 0, 0}, 0},
        {"empty month", "-543600", {2024, 3, 6, 7, 0, 0}, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(MinutesSinceStamp(c.stamp, c.now), c.minutes) << c.what;
}

TEST(ExitStamp, AnUnreadableStampIsLogged) {
    eng::LogCapture log;
    EXPECT_EQ(MinutesSinceStamp("3-x1", {2024, 3, 6, 7, 0, 0}), 0);
    // The message has to name the preference key, so that a bad value in a player's file can be
    // found from the log.
    EXPECT_TRUE(log.Contains("GameExitTime"));
}

TEST_F(StateTest, SaveExitTimeStampsTheWallClock) {
    SetClock(At(3, 6, 7));
    P::SaveExitTime();
    EXPECT_EQ(P::GetGameExitTimeData(), "3-543600");
    SetClock(At(3, 6, 8, 30));
    // The stored stamp is compared with the clock at the moment of the call, so moving the clock
    // from 7:00 to 8:30 is enough to give 90.
    EXPECT_EQ(P::getSurplusTimeCount(), 90);
}

// --- food stock ---------------------------------------------------------------------

TEST(FoodEntryText, ValueTextReadsBackTheSameNumber) {
    // An entry has the form name+count+value, so the value text must be short and must parse back
    // to the very same float. That is why the value is compared with EXPECT_EQ and not with a
    // tolerance.
    const std::pair<float, const char*> cases[] = {{5.0f, "5"}, {2.5f, "2.5"}, {0.1f, "0.1"}, {-3.0f, "-3"}};
    for (auto [value, text] : cases) {
        EXPECT_EQ(FoodValueText(value), text);
        auto e = ParseFoodEntry(FoodEntryText("Cake", 1, FoodValueText(value)));
        ASSERT_TRUE(e.has_value()) << text;
        EXPECT_EQ(e->value, value);
    }
    // No exponent, which would bring a "+" into the entry.
    std::string big = FoodValueText(1e20f);
    EXPECT_EQ(big.find('+'), std::string::npos);
    auto e = ParseFoodEntry(FoodEntryText("Cake", 1, big));
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->value, 1e20f);
}

// A good entry has exactly three fields, a non-empty name, a whole number as count and a value
// with a decimal point. Each bad string breaks one of these rules; for example "Cake+2.5+5" has a
// fractional count and "Cake+2+2,5" a comma.
TEST(FoodEntryText, ParsesOnlyWellFormedEntries) {
    auto ok = ParseFoodEntry("Chocolatecake+4+2.5");
    ASSERT_TRUE(ok.has_value());
    EXPECT_EQ(ok->name, "Chocolatecake");
    EXPECT_EQ(ok->count, 4);
    EXPECT_EQ(ok->valueText, "2.5");
    EXPECT_FLOAT_EQ(ok->value, 2.5f);
    for (const char* bad : {"", "Cake", "Cake+2", "Cake+x+5", "Cake+2+", "+2+5", "Cake+2+5+1", "Cake+2+2,5", "Cake+2.5+5"})
        EXPECT_FALSE(ParseFoodEntry(bad).has_value()) << '"' << bad << '"';
}

// Adds a way to lay out a food stock directly in the preferences, so that the facade is tested
// against stored data it did not write itself.
class FoodStockTest : public StateTest {
protected:
    // Entry i goes under "CurrentFood" plus i, and the count says how many are valid. Keys of an
    // earlier, longer list are not erased here, so a caller that loops over cases has to clear the
    // store first.
    void Store(const std::vector<std::string>& entries) {
        for (size_t i = 0; i < entries.size(); ++i) Prefs::SetString("CurrentFood" + std::to_string(i), entries[i]);
        Prefs::SetInt("CurrentFoodCount", static_cast<int>(entries.size()));
    }
};

TEST_F(FoodStockTest, AddCurrentFood) {
    struct Add {
        std::string name;
        int num;
        float value;
    };
    struct Case {
        const char* what;
        std::vector<std::string> stored;
        std::vector<Add> adds;
        std::vector<std::string> expect;
        // The raw CurrentFoodCount expected after all adds, checked separately from the list the
        // getter returns.
        int countKey;
    };
    // Taking a food to zero or below removes its entry and closes the gap: from A, B, C, using up
    // A leaves B under key 0, C under key 1 and a count of 2. The value argument matters only for
    // a new entry; an existing one keeps its text, so adding 2 at value 9 to "Cake+1+5" gives
    // "Cake+3+5".
    const Case cases[] = {
        {"first entry", {}, {{"Cake", 1, 5}}, {"Cake+1+5"}, 1},
        {"added and taken again", {}, {{"Cake", 1, 5}, {"Cake", -1, 5}}, {}, 0},
        {"case differs: appended", {"Cake+2+5"}, {{"Chocolatecake", 1, 5}}, {"Cake+2+5", "Chocolatecake+1+5"}, 2},
        {"stored name inside the given one: a food of its own", {"cake+2+5"}, {{"Chocolatecake", 1, 5}},
         {"cake+2+5", "Chocolatecake+1+5"}, 2},
        {"given name inside the stored one", {"Cake2+2+5"}, {{"Cake", -1, 5}}, {"Cake2+2+5"}, 1},
        {"the stored value text stays", {"Cake+1+5"}, {{"Cake", 2, 9}}, {"Cake+3+5"}, 1},
        {"a spend larger than the count removes", {"Cake+2+5"}, {{"Cake", -5, 5}}, {}, 0},
        {"later entries move up", {"A+1+1", "B+2+2", "C+3+3"}, {{"A", -1, 1}}, {"B+2+2", "C+3+3"}, 2},
        {"negative for a food not in stock", {"Cake+2+5"}, {{"Burrito", -1, 5}}, {"Cake+2+5"}, 1},
        {"zero for a food not in stock", {}, {{"Burrito", 0, 5}}, {}, 0},
        {"fractional value", {}, {{"SyrupEnergy", 2, 2.5f}}, {"SyrupEnergy+2+2.5"}, 1},
    };
    for (const Case& c : cases) {
        // Without this, the foods and the count of the case before would still be in the store.
        Prefs::DeleteAll();
        Store(c.stored);
        for (const Add& a : c.adds) P::AddCurrentFood(a.name, a.num, a.value);
        EXPECT_EQ(P::GetCurrentFood(), c.expect) << c.what;
        EXPECT_EQ(Prefs::GetInt("CurrentFoodCount", -1), c.countKey) << c.what;
        for (size_t i = 0; i < c.expect.size(); ++i)
            EXPECT_EQ(Prefs::GetString("CurrentFood" + std::to_string(i)), c.expect[i]) << c.what;
    }
}

// A spend on a food that is not there must not even create the count key. Store is not called
// here, because it would write that key.
TEST_F(FoodStockTest, AddingNothingWritesNothing) {
    P::AddCurrentFood("Burrito", -1, 5);
    EXPECT_FALSE(Prefs::HasKey("CurrentFoodCount"));
    EXPECT_FALSE(Prefs::HasKey("CurrentFood0"));
}

// Names match exactly: a name inside another one is another food.
TEST_F(FoodStockTest, GetCurrentFoodNumFindsTheEntryOfExactlyThatName) {
    // The longer name comes first on purpose: a search for "cake" as part of a name would stop
    // there and return 4 instead of 2.
    Store({"Chocolatecake+4+5", "cake+2+5"});
    EXPECT_EQ(P::GetCurrentFoodNum("cake"), 2);
    EXPECT_EQ(P::GetCurrentFoodNum("Burrito"), 0);
    EXPECT_EQ(P::GetCurrentFoodNum("Chocolatecake"), 4);
}

TEST_F(FoodStockTest, KeysBeyondTheCountAreNotRead) {
    Store({"Cake+1+5", "Burrito+3+5"});
    // The second entry is still in the store, but the count alone decides where the list ends.
    Prefs::SetInt("CurrentFoodCount", 1);
    EXPECT_EQ(P::GetCurrentFood(), (std::vector<std::string>{"Cake+1+5"}));
    EXPECT_EQ(P::GetCurrentFoodNum("Burrito"), 0);
}

TEST_F(FoodStockTest, AMalformedEntryIsLoggedSkippedAndKept) {
    // Count 3 but the middle key was never written, and the last is garbage.
    Prefs::SetString("CurrentFood0", "Cake+1+5");
    Prefs::SetString("CurrentFood2", "Burrito+x+5");
    Prefs::SetInt("CurrentFoodCount", 3);
    eng::LogCapture log;
    P::AddCurrentFood("Cake", 1, 5);
    P::AddCurrentFood("Burrito", 1, 5);
    // Cake is found at index 0 and goes to 2. The unreadable Burrito entry cannot be matched, so a
    // new one is appended at index 3. The missing key reads as an empty string and keeps its
    // place, so no other entry changes its index.
    EXPECT_EQ(P::GetCurrentFood(), (std::vector<std::string>{"Cake+2+5", "", "Burrito+x+5", "Burrito+1+5"}));
    EXPECT_EQ(P::GetCurrentFoodNum("Burrito"), 1);
    EXPECT_TRUE(log.Contains("CurrentFood1"));
    EXPECT_TRUE(log.Contains("CurrentFood2"));
}

// --- build ---------------------------------------------------------------------------

TEST_F(StateTest, PetKindAndHudWordComeFromTheEdition) {
    // What one edition name is expected to select: the pet kind, the HUD word and whether room ads
    // take the extra step.
    struct Case {
        const char* edition;
        PlayerType kind;
        const char* word;
        bool extraStep;
    };
    const Case cases[] = {
        {"puppy", PlayerType::Puppy, "Dog", false},    {"bird", PlayerType::Bird, "Dog", true},
        {"cat", PlayerType::Cat, "Mouse", false},      {"monkey", PlayerType::Monkey, "Monkey", false},
        {"unicorn", PlayerType::Unicorn, "Dog", false}, {"tiger", PlayerType::Tiger, "Tiger", false},
    };
    EXPECT_EQ(P::GetPlayerType(), PlayerType::Puppy);  // a build that names none
    for (const Case& c : cases) {
        ASSERT_TRUE(BuildSettings::Select(c.edition)) << c.edition;
        EXPECT_EQ(P::GetPlayerType(), c.kind) << c.edition;
        // A run starts with this static at Monkey, so finding the edition's kind here shows that
        // it was updated.
        EXPECT_EQ(P::CurrentPlayerType, c.kind) << c.edition;
        EXPECT_EQ(P::GetPlayerkeyWords(), c.word) << c.edition;
        EXPECT_EQ(BuildSettings::Current().RoomAdsExtraStep, c.extraStep) << c.edition;
    }
    // An unknown name returns false and leaves the last good selection, Tiger from the end of the
    // loop, in force.
    EXPECT_FALSE(BuildSettings::Select("no-such-pet"));
    EXPECT_EQ(P::GetPlayerType(), PlayerType::Tiger);  // unchanged
}

TEST_F(StateTest, TheProgramSelectsTheEditionThroughItsHook) {
    auto& select = eng::GetProgramHooks().selectEdition;
    ASSERT_TRUE(select);
    EXPECT_TRUE(select("bird"));
    EXPECT_EQ(BuildSettings::Current().BuildPetKind, PlayerType::Bird);
    // The name has to match exactly; the hook passes the refusal on to its caller.
    EXPECT_FALSE(select("Bird?"));
}

// --- ad pacing --------------------------------------------------------------------------

// The HUD's room-change loop: count a change, show an ad when allowed.
std::vector<int> RoomAdsAt(int changes, int shownBefore) {
    P::changeRoomNumber = 0;
    P::changeRoomShowAdsNumber = shownBefore;
    std::vector<int> at;
    for (int i = 1; i <= changes; ++i) {
        ++P::changeRoomNumber;
        if (P::CanShowAds()) {
            at.push_back(i);
            // Changes are counted from the last ad, not from the start, so the thresholds are gaps
            // that add up.
            P::changeRoomNumber = 0;
            ++P::changeRoomShowAdsNumber;
        }
    }
    return at;
}

TEST_F(StateTest, RoomChangeAdPacing) {
    // The gaps are 1, 3, 6, 10 and 15 changes, which puts the ads at 1, 4, 10, 20 and 35.
    EXPECT_EQ(RoomAdsAt(35, 0), (std::vector<int>{1, 4, 10, 20, 35}));
    // After the loading screen's interstitial the first room ad needs 3 changes.
    EXPECT_EQ(RoomAdsAt(20, 1), (std::vector<int>{3, 9, 19}));
    ASSERT_TRUE(BuildSettings::Select("bird"));
    // The extra step skips the gap of 3 after the first ad: 1, then 6, 10 and 15 more give 1, 7,
    // 17 and 32.
    EXPECT_EQ(RoomAdsAt(35, 0), (std::vector<int>{1, 7, 17, 32}));
}

TEST_F(StateTest, RoomChangeAdGate) {
    struct Case {
        bool extraStep;
        int shown, changes;
        bool can;
    };
    // With no ad shown yet, zero changes already pass. After that the count must reach the
    // threshold: with one ad shown, 2 changes are refused and 3 allowed, or 5 and 6 with the extra
    // step.
    const Case cases[] = {
        {false, 0, 0, true}, {false, 1, 2, false}, {false, 1, 3, true},  {false, 2, 5, false},
        {false, 2, 6, true}, {true, 0, 0, true},   {true, 1, 5, false},  {true, 1, 6, true},
        {true, 2, 10, true}, {true, 2, 9, false},
    };
    for (const Case& c : cases) {
        BuildSettings::Select(c.extraStep ? "bird" : "puppy");
        P::changeRoomShowAdsNumber = c.shown;
        P::changeRoomNumber = c.changes;
        EXPECT_EQ(P::CanShowAds(), c.can) << c.extraStep << " " << c.shown << " " << c.changes;
    }
}

// Tests each threshold one trip below and exactly at it. Unlike the room gate, this one refuses at
// zero trips even when no ad has been shown.
TEST_F(StateTest, MiniGameTripAdPacing) {
    const std::pair<int, int> thresholds[] = {{0, 1}, {1, 3}, {2, 6}, {3, 10}};
    for (auto [shown, trips] : thresholds) {
        P::changeGameShowAdsNumber = shown;
        P::changeGameNumber = trips - 1;
        EXPECT_FALSE(P::CanShowGameAds()) << shown;
        P::changeGameNumber = trips;
        EXPECT_TRUE(P::CanShowGameAds()) << shown;
    }
}

// --- pointer tests -------------------------------------------------------------------------

TEST_F(StateTest, OverCanvasForHalfASecondAfterAPromotionPanelClosed) {
    EXPECT_TRUE(P::IsMouseOverUGUI());  // 0.5 s from app start, with MoreCloseTime still 0
    engine->RunSeconds(1);
    EXPECT_FALSE(P::IsMouseOverUGUI());

    P::MoreCloseTime = eng::Time::realtimeSinceStartup();
    // 0.4 s is inside the half second and the next 0.2 s leads out of it, so both sides of the
    // limit are checked.
    engine->RunSeconds(0.4);
    EXPECT_TRUE(P::IsMouseOverUGUI());  // no finger on the screen
    engine->RunSeconds(0.2);
    EXPECT_FALSE(P::IsMouseOverUGUI());
}

TEST_F(StateTest, OverCanvasAsksTheToolkitAboutTheFirstFinger) {
    // Gets past the half second after app start, during which the answer is true without asking a
    // toolkit.
    engine->RunSeconds(1);
    // Finger id 7 differs from its index 0, so the later check can tell which of the two reaches
    // the toolkit.
    eng::ScriptedInput::TouchDown(7, {10, 10});
    engine->Step();
    ASSERT_EQ(eng::Input::touchCount(), 1);
    EXPECT_FALSE(P::IsMouseOverUGUI());  // no toolkit registered

    int askedFinger = -1;
    StateLinks::SetCanvasPointerTest([&](int finger) {
        askedFinger = finger;
        return true;
    });
    EXPECT_TRUE(P::IsMouseOverUGUI());
    EXPECT_EQ(askedFinger, 7);
    StateLinks::SetCanvasPointerTest([](int) { return false; });
    EXPECT_FALSE(P::IsMouseOverUGUI());
}

TEST_F(StateTest, OverRetainedUiAsksTheToolkitAboutThePointer) {
    EXPECT_FALSE(P::IsMouseOverUI());
    eng::ScriptedInput::MouseMove({120, 300});
    engine->Step();
    glm::vec2 asked{-1};
    StateLinks::SetRetainedPointerTest([&](glm::vec2 p) {
        asked = p;
        return p.y > 200;
    });
    EXPECT_TRUE(P::IsMouseOverUI());
    // The point must arrive unchanged. The y > 200 test alone would not notice a flipped y,
    // because 800 - 300 = 500 passes it too.
    EXPECT_EQ(asked, glm::vec2(120, 300));
}

}  // namespace
