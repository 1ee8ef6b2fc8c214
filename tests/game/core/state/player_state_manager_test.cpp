/*
 * Tests the component that holds the pet's five needs, its level and its experience, and lets them
 * fall with time. On waking it loads the saved values, applies the time since the exit stamp and
 * writes a new stamp; later it repeats this for each minute of game time. Changes are clamped to 0
 * to 100, saved at once and reported through the state event and, on request, the HUD. What a need
 * really rises by becomes experience, which can raise the level. Preferences and clock therefore
 * have to be set before the component is created.
 */
#include "game/core/state/player_state_manager.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/store/store.h"
#include "engine/time/time.h"
#include "game/core/state/exit_stamp.h"
#include "game/core/state/needs_rules.h"
#include "tests/game/core/state/state_fixture.h"

namespace {

using eng::Prefs;
using P = PlayerPrefsKey;
using Room = PlayerStateManager::Room;

// The field order is the order of the brace lists in the tests: happy, clean, hunger, sleep,
// intelligence.
struct Needs {
    float happy, clean, hunger, sleep, intelligence;
};

// Supplies what the needs tests share: creating the component, preparing saved needs, checking
// them and a base time for the clock.
class NeedsTest : public StateTest {
protected:
    // Adding the component is what loads the saved state, so anything a test wants loaded must be
    // stored before this call. The returned pointer does not own the component.
    PlayerStateManager* Wake() {
        return eng::GameObject::Create("PlayerState")->AddComponent<PlayerStateManager>();
    }
    // Writes the keys directly instead of using the facade's setters, which would raise state
    // events.
    static void SaveNeeds(const Needs& n) {
        Prefs::SetFloat("State_Happy", n.happy);
        Prefs::SetFloat("State_Clean", n.clean);
        Prefs::SetFloat("State_Hunger", n.hunger);
        Prefs::SetFloat("State_Sleep", n.sleep);
        Prefs::SetFloat("State_Intelligence", n.intelligence);
    }
    // Compares the component and the store with the same numbers, so a change that was applied but
    // not saved fails too. The tolerance absorbs float error from repeated steps of 0.3.
    static void ExpectNeeds(const PlayerStateManager& m, const Needs& n, const std::string& what) {
        EXPECT_NEAR(m.PlayerValueHappy(), n.happy, 1e-3) << what;
        EXPECT_NEAR(m.PlayerValueClean(), n.clean, 1e-3) << what;
        EXPECT_NEAR(m.PlayerValueHunger(), n.hunger, 1e-3) << what;
        EXPECT_NEAR(m.PlayerValueSleep(), n.sleep, 1e-3) << what;
        EXPECT_NEAR(m.PlayerValueIntelligence(), n.intelligence, 1e-3) << what;
        // Every value is saved as it changes.
        EXPECT_NEAR(P::GetStateHappyData(), n.happy, 1e-3) << what;
        EXPECT_NEAR(P::GetStateCleanData(), n.clean, 1e-3) << what;
        EXPECT_NEAR(P::GetStateHungerData(), n.hunger, 1e-3) << what;
        EXPECT_NEAR(P::GetStateSleepData(), n.sleep, 1e-3) << what;
        EXPECT_NEAR(P::GetStateIntelligenceData(), n.intelligence, 1e-3) << what;
    }
    // 10:00:00 on the 6th of March, plus seconds.
    static eng::LocalDateTime Base(long long plusSeconds = 0) {
        // The day is fixed, so the sum has to stay within one day. Base(-6000) gives 30000
        // seconds, which is 08:20:00.
        long long s = 10 * 3600 + plusSeconds;
        return eng::LocalDateTime{2024, 3, 6, static_cast<int>(s / 3600), static_cast<int>(s / 60 % 60),
                                  static_cast<int>(s % 60)};
    }
};

TEST_F(NeedsTest, AFreshStartShowsTheFirstInstallValues) {
    // The clock is set before the wake, because the wake writes the stamp that is checked below.
    SetClock(Base());
    AttachHud();
    RecordStateEvents();
    PlayerStateManager* m = Wake();

    EXPECT_EQ(PlayerStateManager::instance.get(), m);
    ExpectNeeds(*m, {65, 30, 30, 55, 55}, "first run");
    EXPECT_EQ(m->CurrentLevel(), 1);
    EXPECT_FLOAT_EQ(m->CurrentExp(), 0);
    EXPECT_FLOAT_EQ(m->GetLevelExp(), 50);
    EXPECT_EQ(m->GetCurrentRoom(), Room::OutDoor);
    EXPECT_EQ(P::GetGameCoins(), 200);
    EXPECT_EQ(P::GetGamePetNameData(), "Pet");
    // No stamp yet, so no fall; the wake leaves one behind.
    EXPECT_EQ(P::GetGameExitTimeData(), ExitStampOf(Base()));
    // The wake saves every need (clean, happy, hunger, sleep) but draws no bar.
    EXPECT_EQ(stateEvents, (std::vector<int>{1, 0, 2, 3}));
    EXPECT_TRUE(hud.calls.empty());
}

TEST_F(NeedsTest, FallForTheTimeAway) {
    struct Case {
        const char* what;
        std::string stamp;
        bool asleep;
        Needs expect;
        float exp;
    };
    const std::string hundredMinutesAgo = ExitStampOf(Base(-100 * 60));
    const std::string lastMonth = ExitStampOf({2024, 2, 27, 10, 0, 0});
    // Awake, sleep falls by 3 a minute and the other needs by 0.3, so 100 minutes take happy from
    // 65 to 35 and sleep from 55 to 0. Asleep, sleep rises by 1 a minute instead. Another month
    // counts as 10000 minutes, enough to reach the limits from any value.
    const Case cases[] = {
        {"100 minutes awake", hundredMinutesAgo, false, {35, 0, 0, 0, 25}, 0},
        // Sleep rises by 100 but stops at 100: only the 45 it rose count.
        {"100 minutes asleep", hundredMinutesAgo, true, {35, 0, 0, 100, 25}, 45},
        {"another month awake", lastMonth, false, {0, 0, 0, 0, 0}, 0},
        {"another month asleep", lastMonth, true, {0, 0, 0, 100, 0}, 45},
        {"no time away", ExitStampOf(Base()), false, {65, 30, 30, 55, 55}, 0},
        // A clock set back an hour counts as no time: nothing refills, no experience.
        {"clock set back, awake", ExitStampOf(Base(3600)), false, {65, 30, 30, 55, 55}, 0},
        {"clock set back, asleep", ExitStampOf(Base(3600)), true, {65, 30, 30, 55, 55}, 0},
    };
    for (const Case& c : cases) {
        // The wake saves the fallen needs, so each case needs a new run to start from the default
        // values again.
        engine.reset();
        engine = std::make_unique<eng::Engine>();
        SetClock(Base());
        // Both the stamp and the sleep flag are read during the wake and would have no effect on
        // it if set afterwards.
        P::SetGameExitTimeData(c.stamp);
        P::SetStatePLayerIsSleepData(c.asleep);
        PlayerStateManager* m = Wake();
        ExpectNeeds(*m, c.expect, c.what);
        EXPECT_EQ(m->CurrentLevel(), 1) << c.what;
        EXPECT_NEAR(m->CurrentExp(), c.exp, 1e-3) << c.what;
        EXPECT_NEAR(P::GetGameCurrentExpData(), c.exp, 1e-3) << c.what;
        // The home wakes the pet: the saved flag is cleared at once.
        EXPECT_FALSE(P::GetStatePLayerIsSleepData()) << c.what;
        EXPECT_EQ(P::GetGameExitTimeData(), ExitStampOf(Base())) << c.what;
    }
}

TEST_F(NeedsTest, ChangesAreClampedAndOnlyTheRiseEarnsExperience) {
    // The order must match the slot, change and out arrays below, which are indexed with these
    // values.
    enum Which { Happy, Clean, Hunger, Sleep, Intelligence };
    struct Case {
        const char* what;
        Which need;
        float start, add, expect, exp;
        int event;  // -1: none
        const char* hudCall;
    };
    // Only the part of a rise that fits counts: 95 + 10 stops at 100 and earns 5, while a full
    // need earns nothing. The state event comes even when the value stays the same; intelligence
    // has none.
    const Case cases[] = {
        {"happy 95 + 10", Happy, 95, 10, 100, 5, 0, "ChangeValueOutDoor"},
        {"hunger - 100", Hunger, 30, -100, 0, 0, 2, "ChangeValuekithenRoom"},
        {"clean + 20", Clean, 30, 20, 50, 20, 1, "ChangevalueBathRoom"},
        {"sleep + 100", Sleep, 55, 100, 100, 45, 3, "ChangeValueBedRoom"},
        {"intelligence - 5", Intelligence, 55, -5, 50, 0, -1, "ChangevalueInDoor"},
        {"full happy + 1", Happy, 100, 1, 100, 0, 0, "ChangeValueOutDoor"},
    };
    for (const Case& c : cases) {
        engine.reset();
        engine = std::make_unique<eng::Engine>();
        Needs start{65, 30, 30, 55, 55};
        float* slot[] = {&start.happy, &start.clean, &start.hunger, &start.sleep, &start.intelligence};
        *slot[c.need] = c.start;
        // A new run has no exit stamp, so the wake takes nothing off these values.
        SaveNeeds(start);
        PlayerStateManager* m = Wake();
        // HUD and recorder are attached after the wake, so that only the changes made below are
        // counted.
        AttachHud();
        stateEvents.clear();
        hud.calls.clear();
        RecordStateEvents();

        void (PlayerStateManager::*change[])(float, bool) = {
            &PlayerStateManager::ChangeValueHappy, &PlayerStateManager::ChangeValueClean,
            &PlayerStateManager::ChangeValueHunger, &PlayerStateManager::ChangeValueSleep,
            &PlayerStateManager::ChangeValueIntelligence};
        (m->*change[c.need])(c.add, false);
        EXPECT_TRUE(hud.Count(c.hudCall) == 0) << c.what << ": no bar refresh unless asked";
        (m->*change[c.need])(0, true);
        // The second call changes nothing and asks only for the bar, so the single refresh must
        // come from its flag.
        EXPECT_EQ(hud.Count(c.hudCall), 1) << c.what;

        Needs expect = start;
        float* out[] = {&expect.happy, &expect.clean, &expect.hunger, &expect.sleep, &expect.intelligence};
        *out[c.need] = c.expect;
        ExpectNeeds(*m, expect, c.what);
        EXPECT_FLOAT_EQ(m->CurrentExp(), c.exp) << c.what;
        EXPECT_EQ(hud.Count("ChangeCurrentLevelData"), c.exp > 0 ? 1 : 0) << c.what;
        std::vector<int> events;
        // Two entries for two calls: adding 0 saves the need again and raises its event again.
        if (c.event >= 0) events = {c.event, c.event};
        EXPECT_EQ(stateEvents, events) << c.what;
        // Takes the HUD away again, so that the next case does not wake with it.
        StateLinks::SetHudFinder({});
    }
}

TEST_F(NeedsTest, LevelUps) {
    struct Case {
        const char* what;
        int level;
        float exp, rise;
        int expectLevel;
        float expectExp;
        bool up;
    };
    // A level is gained only when the experience exceeds the need, and the need is then
    // subtracted: 50 + 1 = 51 gives level 2 with 1 left, while exactly 50 stays at level 1. One
    // rise gives one level at most, with the rest carried over.
    const Case cases[] = {
        {"reaching the threshold is not enough", 1, 45, 5, 1, 50, false},
        {"passing it", 1, 50, 1, 2, 1, true},
        {"one level per rise", 1, 0, 100, 2, 50, true},
        {"level 7 needs 500", 7, 450, 51, 8, 1, true},
        {"level 40 needs 4000", 40, 3999, 1, 40, 4000, false},
        {"level 40 passes 4000", 40, 4000, 1, 41, 1, true},
    };
    for (const Case& c : cases) {
        engine.reset();
        engine = std::make_unique<eng::Engine>();
        // Happy starts at 0, so that even the rise of 100 fits under the limit and counts in full.
        SaveNeeds({0, 30, 30, 55, 55});
        P::SetGameCurrentLevelData(c.level);
        P::SetGameCurrentExpData(c.exp);
        PlayerStateManager* m = Wake();
        AttachHud();
        AttachUpgrade();
        upgrade.upgrades = 0;
        hud.calls.clear();

        m->ChangeValueHappy(c.rise, false);
        EXPECT_EQ(m->CurrentLevel(), c.expectLevel) << c.what;
        EXPECT_FLOAT_EQ(m->CurrentExp(), c.expectExp) << c.what;
        EXPECT_EQ(P::GetGameCurrentLevelData(), c.expectLevel) << c.what;
        EXPECT_FLOAT_EQ(P::GetGameCurrentExpData(), c.expectExp) << c.what;
        EXPECT_EQ(P::IsUpGrade, c.up) << c.what;
        EXPECT_EQ(upgrade.upgrades, c.up ? 1 : 0) << c.what;
        // The level display is refreshed once per rise in experience, whether or not the level
        // went up.
        EXPECT_EQ(hud.calls, (std::vector<std::string>{"ChangeCurrentLevelData"})) << c.what;
    }
}

TEST_F(NeedsTest, ALevelUpWithNoPetModelSwapOrHudStillSaves) {
    SaveNeeds({0, 30, 30, 55, 55});
    PlayerStateManager* m = Wake();
    // 60 points pass the need of 50 and leave 10. The bar refresh is asked for as well, to show
    // that a missing HUD is tolerated there too.
    m->ChangeValueHappy(60, true);
    EXPECT_EQ(P::GetGameCurrentLevelData(), 2);
    EXPECT_FLOAT_EQ(P::GetGameCurrentExpData(), 10);
    EXPECT_TRUE(P::IsUpGrade);
}

TEST(NeedsRules, LevelTables) {
    // Levels outside the table take the nearest end: 0 and below need 50 like level 1, and 26 and
    // above need 4000.
    const std::pair<int, float> exp[] = {{1, 50},   {2, 80},   {6, 200},   {7, 500},  {10, 900},
                                         {25, 3400}, {26, 4000}, {40, 4000}, {0, 50},   {-5, 50}};
    for (auto [level, need] : exp) EXPECT_FLOAT_EQ(needs::LevelExp(level), need) << level;
    // The reward starts at 50 and grows by 5 a level: 50 + 5 * 25 = 175 at level 26, where it
    // stops growing.
    const std::pair<int, int> reward[] = {{0, 50}, {-3, 50}, {1, 50}, {2, 55}, {26, 175}, {30, 175}};
    for (auto [level, coins] : reward) EXPECT_EQ(needs::LevelReward(level), coins) << level;
}

TEST_F(NeedsTest, CurrentRoomFollowsTheRunWideRoomNumber) {
    PlayerStateManager* m = Wake();
    EXPECT_EQ(P::CurrentRoomNumber, -2);
    EXPECT_EQ(m->GetCurrentRoom(), Room::OutDoor);  // -2: unchanged

    // Setting a room also writes its number to the run-wide static, which other code reads and may
    // change.
    const std::pair<Room, int> rooms[] = {{Room::Kitchenroom, 2}, {Room::BathRoom, 5}, {Room::SelectRoom, -1},
                                          {Room::OutDoor, 0},     {Room::DressRoom, 4}};
    for (auto [room, number] : rooms) {
        m->SetCurrentRoom(room);
        EXPECT_EQ(P::CurrentRoomNumber, number);
        EXPECT_EQ(m->GetCurrentRoom(), room);
    }
    // A value outside the rooms changes only the component's own room.
    m->SetCurrentRoom(static_cast<Room>(9));
    EXPECT_EQ(P::CurrentRoomNumber, 4);
    P::CurrentRoomNumber = -1;
    EXPECT_EQ(m->GetCurrentRoom(), Room::SelectRoom);
    P::CurrentRoomNumber = 3;
    EXPECT_EQ(m->GetCurrentRoom(), Room::BedRoom);
    // An unknown number is ignored, so the answer remains the last valid room, BedRoom from the 3
    // above.
    P::CurrentRoomNumber = 17;
    EXPECT_EQ(m->GetCurrentRoom(), Room::BedRoom);
}

// The home's needs model run headless: a step every minute of game time,
// each leaving the exit stamp of its wall-clock time.
TEST_F(NeedsTest, ThreeMinutesOfGameTime) {
    // The wall clock follows game time here, because a step takes its length from the exit stamp
    // and the wall clock. With a fixed clock the steps would find no time to apply.
    eng::WallClock::Set([] { return Base(std::llround(eng::Time::unscaledTimeAsDouble())); });
    AttachHud();
    PlayerStateManager* m = Wake();
    RecordStateEvents();
    EXPECT_EQ(P::GetGameExitTimeData(), ExitStampOf(Base()));

    engine->RunSeconds(59);
    EXPECT_TRUE(hud.calls.empty()) << "no step before a minute";
    EXPECT_TRUE(stateEvents.empty());
    // Stops half a second after the first step is due. The later runs of 60 s keep that margin, so
    // no check falls on the very moment of a step.
    engine->RunSeconds(1.5);
    for (int minute = 1; minute <= 3; ++minute) {
        std::string what = "after minute " + std::to_string(minute);
        float k = static_cast<float>(minute);
        // After minute 3 happy is 65 - 0.9 = 64.1 and sleep 55 - 9 = 46.
        ExpectNeeds(*m, {65 - 0.3f * k, 30 - 0.3f * k, 30 - 0.3f * k, 55 - 3 * k, 55 - 0.3f * k}, what);
        EXPECT_EQ(P::GetGameExitTimeData(), ExitStampOf(Base(60 * minute))) << what;
        // Four events a step, as intelligence raises none, but five bar refreshes, as each need
        // has a bar.
        EXPECT_EQ(stateEvents.size(), 4u * minute) << what;
        EXPECT_EQ(hud.calls.size(), 5u * minute) << what;
        if (minute < 3) engine->RunSeconds(60);
    }
    // Pins the order within a step: clean, happy, hunger, intelligence, sleep.
    EXPECT_EQ(hud.calls, (std::vector<std::string>{
                             "ChangevalueBathRoom", "ChangeValueOutDoor", "ChangeValuekithenRoom",
                             "ChangevalueInDoor", "ChangeValueBedRoom", "ChangevalueBathRoom", "ChangeValueOutDoor",
                             "ChangeValuekithenRoom", "ChangevalueInDoor", "ChangeValueBedRoom",
                             "ChangevalueBathRoom", "ChangeValueOutDoor", "ChangeValuekithenRoom",
                             "ChangevalueInDoor", "ChangeValueBedRoom"}));
    EXPECT_EQ(m->CurrentLevel(), 1);
    EXPECT_FLOAT_EQ(m->CurrentExp(), 0);
}

TEST_F(NeedsTest, TheNextStepCatchesUpTimeSpentElsewhereAndFollowsTheSleepFlag) {
    SetClock(Base());
    PlayerStateManager* m = Wake();
    // Ten minutes pass on the wall clock in the background, then the pet is put to bed.
    SetClock(Base(10 * 60));
    // The saved flag is set before ChangePlayerIsSleep is called, so that the component finds the
    // new state.
    P::SetStatePLayerIsSleepData(true);
    m->ChangePlayerIsSleep();
    engine->RunSeconds(60.5);
    // One step covers all ten minutes, and the flag at the time of the step decides for the whole
    // span: sleep gains 10 and earns 10 experience, the others lose 10 * 0.3 = 3.
    ExpectNeeds(*m, {62, 27, 27, 65, 52}, "ten minutes asleep");
    EXPECT_FLOAT_EQ(m->CurrentExp(), 10);
    EXPECT_EQ(P::GetGameExitTimeData(), ExitStampOf(Base(10 * 60)));
}

TEST_F(NeedsTest, ANewHomeReplacesTheInstance) {
    PlayerStateManager* first = Wake();
    eng::Destroy(first->gameObject());
    // The destroyed component must clear the static instance itself. It is checked after a step,
    // and first must not be used any more.
    engine->Step();
    EXPECT_EQ(PlayerStateManager::instance.get(), nullptr);
    PlayerStateManager* second = Wake();
    EXPECT_EQ(PlayerStateManager::instance.get(), second);
}

}  // namespace
