// A fresh engine (memory store, run statics at their initial values) with a
// recording HUD and pet-upgrade stand-in, a settable local clock, and the
// default edition restored afterwards.
#pragma once

#include <string>
#include <vector>

#include "engine/time/clock.h"
#include "game/core/state/player_prefs_key.h"
#include "game/core/state/state_links.h"
#include "game/build_settings.h"
#include "tests/support/engine_fixture.h"

// Each override appends its own name and drops any flag it was given, so calls shows the order of
// refreshes but not their arguments.
class RecordingHud : public HudRefresh {
public:
    std::vector<std::string> calls;
    void ChangeCurrentCoin() override { calls.push_back("ChangeCurrentCoin"); }
    void ChangeCurrentLevelData() override { calls.push_back("ChangeCurrentLevelData"); }
    void ChangeValueOutDoor(bool) override { calls.push_back("ChangeValueOutDoor"); }
    void ChangevalueInDoor(bool) override { calls.push_back("ChangevalueInDoor"); }
    void ChangevalueBathRoom(bool) override { calls.push_back("ChangevalueBathRoom"); }
    void ChangeValuekithenRoom(bool) override { calls.push_back("ChangeValuekithenRoom"); }
    void ChangeValueBedRoom(bool) override { calls.push_back("ChangeValueBedRoom"); }
    int Count(const std::string& name) const {
        int n = 0;
        for (auto& c : calls) n += c == name;
        return n;
    }
};

// Only the number of upgrades is kept.
class RecordingUpgrade : public PetUpgrade {
public:
    int upgrades = 0;
    void UpGrade() override { ++upgrades; }
};

// The HUD and upgrade recorders exist from construction but stay unconnected until a test attaches
// them, so a test can also run the core without either.
class StateTest : public EngineTest {
protected:
    void SetUp() override {
        // Saved before the base setup runs, so whatever is rewired from here on is undone in
        // TearDown.
        programWiring_ = StateLinks::Save();
        EngineTest::SetUp();
    }
    void TearDown() override {
        // The attached finders capture this fixture and return pointers to its members. Putting
        // the old wiring back keeps them from being called after the fixture is gone.
        StateLinks::Restore(programWiring_);
        BuildSettings::Select("puppy");
        EngineTest::TearDown();
        eng::WallClock::Set({});
    }

    StateLinks::Wiring programWiring_;

    // The HUD of the home exists from now on.
    void AttachHud() {
        StateLinks::SetHudFinder([this]() -> HudRefresh* { return &hud; });
    }
    void AttachUpgrade() {
        StateLinks::SetPetUpgradeFinder([this]() -> PetUpgrade* { return &upgrade; });
    }
    // Records PlayerStateChange codes.
    void RecordStateEvents() {
        // Codes are recorded in order of arrival, starting with the first change after this call.
        PlayerPrefsKey::PlayerStateChange.Add([this](int s) { stateEvents.push_back(s); });
    }

    // The year is fixed, so times from different calls can be compared by month, day and time
    // alone.
    static eng::LocalDateTime At(int month, int day, int hour, int minute = 0, int second = 0) {
        return eng::LocalDateTime{2024, month, day, hour, minute, second};
    }
    static void SetClock(const eng::LocalDateTime& t) { eng::WallClock::SetFixed(t); }

    RecordingHud hud;
    RecordingUpgrade upgrade;
    std::vector<int> stateEvents;
};
