// The needs model of the home: the pet's five needs, its level and its
// experience, loaded from the saved state and saved at every change.
//
// At wake it applies the fall for the minutes since the saved exit stamp,
// then steps once a minute of game time (each step counts wall-clock minutes
// from the stamp and stamps again, so time paused or spent elsewhere is
// caught up at the next step). Every rise of a need earns the same amount of
// experience. Changes are pushed into the HUD when one exists.
#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/ptr.h"
#include "game/core/state/home_room.h"

class PlayerStateManager : public eng::Component {
    PG_COMPONENT(PlayerStateManager, eng::Component)

public:
    using Room = HomeRoom;

    // The needs model of the home scene; set when it wakes.
    static eng::Ptr<PlayerStateManager> instance;

    // Change one need by a signed amount, clamped to 0..100; _ischange_ui
    // refreshes that need's HUD bar.
    void ChangeValueHappy(float _addvalue, bool _ischange_ui);
    void ChangeValueClean(float _addvalue, bool _ischange_ui);
    void ChangeValueHunger(float _addvalue, bool _ischange_ui);
    void ChangeValueSleep(float _addvalue, bool _ischange_ui);
    void ChangeValueIntelligence(float _addvalue, bool _ischange_ui);

    float PlayerValueHappy() const { return _playervalue_happy; }
    float PlayerValueClean() const { return _playervalue_clean; }
    float PlayerValueHunger() const { return _playervalue_hunger; }
    float PlayerValueSleep() const { return _playervalue_sleep; }
    float PlayerValueIntelligence() const { return _playervalue_intelligence; }
    float CurrentExp() const { return current_exp; }
    int CurrentLevel() const { return current_level; }

    // Experience needed to leave the current level.
    float GetLevelExp() const;
    // Coins paid for reaching a level.
    int GetLevelReward(int level) const;

    // The room of this run (the run-wide room number when one is set).
    Room GetCurrentRoom();
    void SetCurrentRoom(Room _room);

    // The room the run-wide PlayerPrefsKey::CurrentRoomNumber names (0..5 a
    // room, -1 the map); none while it names no room (-2 at first).
    static std::optional<Room> SavedRoom();
    // Writes a room's run-wide number; a value outside the rooms writes nothing.
    static void SaveRoom(Room room);

    // Reloads the sleep flag after the sleep reaction toggled the saved one.
    void ChangePlayerIsSleep();

    void OnCreate() override;
    void OnUpdate() override;

private:
    enum class Need { Happy, Clean, Hunger, Sleep, Intelligence };
    void ChangeValue(Need need, float _addvalue, bool _ischange_ui);
    void InitPlayerState();
    void ChangeCurrentExp(float rise);
    void CountPlayerStateValue(bool _ischange_ui);

    Room CurrentRoom = Room::OutDoor;
    float _playervalue_happy = 0;
    float _playervalue_intelligence = 0;
    float _playervalue_hunger = 0;
    float _playervalue_clean = 0;
    float _playervalue_sleep = 0;
    float current_exp = 0;
    int current_level = 1;
    bool is_sleep = false;
    float _time_add = 0;  // seconds since the last need step
};
