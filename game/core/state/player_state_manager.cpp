/*
 * Keeps the pet's needs, level and experience in memory and applies the change that real time
 * brings. Creation loads the saved values and counts the time away; updates then repeat the count
 * about once a minute. Each count takes its minutes from the saved exit stamp and sends them
 * through ChangeValue, which also turns a rise into experience. The current room is held both here
 * and in a run static, which lets it outlast this object.
 */
#include "game/core/state/player_state_manager.h"

#include "engine/core/system.h"
#include "engine/scenes/scenes.h"
#include "engine/time/time.h"
#include "game/core/state/needs_rules.h"
#include "game/core/state/player_prefs_key.h"
#include "game/core/state/state_links.h"

eng::Ptr<PlayerStateManager> PlayerStateManager::instance;

namespace {
[[maybe_unused]] const bool g_runStatics =
    eng::RegisterRunStaticReset([] { PlayerStateManager::instance = nullptr; });

// The stamp counts whole minutes and is renewed at each count. A step of 30 seconds would find 0
// minutes, restamp and lose them, so the needs would hardly move.
constexpr float kStepSeconds = 60;
}  // namespace

void PlayerStateManager::OnCreate() {
    instance = this;
    // Waking the pet, the sleep flag with the fall it decides, is one saved change.
    PlayerPrefsKey::SavedSet set;
    // Must come before the count: it loads the needs and the sleep flag that the count works on.
    InitPlayerState();
    // The fall for the time away; the HUD draws every bar itself when it starts.
    CountPlayerStateValue(false);
    set.Commit();
    // Awake from here on: the needs' flag and the look of this run with the saved one.
    is_sleep = PlayerPrefsKey::GetStatePLayerIsSleepData();
    // Only the waking side is copied. If the saved flag still says asleep, as it can in the
    // bedroom scene, PlayerIsSleep keeps its value.
    if (!is_sleep) PlayerPrefsKey::PlayerIsSleep = false;
    CurrentRoom = Room::OutDoor;
}

void PlayerStateManager::OnUpdate() {
    // Frame time only decides when to count; how many minutes are applied comes from the wall
    // clock.
    _time_add += eng::Time::deltaTime();
    if (_time_add >= kStepSeconds) {
        _time_add = 0;
        CountPlayerStateValue(true);
    }
}

void PlayerStateManager::InitPlayerState() {
    _playervalue_happy = PlayerPrefsKey::GetStateHappyData();
    _playervalue_clean = PlayerPrefsKey::GetStateCleanData();
    _playervalue_hunger = PlayerPrefsKey::GetStateHungerData();
    _playervalue_sleep = PlayerPrefsKey::GetStateSleepData();
    _playervalue_intelligence = PlayerPrefsKey::GetStateIntelligenceData();
    current_level = PlayerPrefsKey::GetGameCurrentLevelData();
    current_exp = PlayerPrefsKey::GetGameCurrentExpData();
    // Read before the flag is cleared below. A pet left asleep for 30 minutes gains 30 sleep
    // points; read afterwards, the flag would cost it 90.
    is_sleep = PlayerPrefsKey::GetStatePLayerIsSleepData();
    // The home wakes the pet; the fall for the time away still uses the flag as saved.
    if (eng::SceneManager::GetActiveScene().name != "SceneBedRoom") PlayerPrefsKey::SetStatePLayerIsSleepData(false);
}

void PlayerStateManager::CountPlayerStateValue(bool _ischange_ui) {
    // Every need, the experience and the new stamp together: a kill half-way
    // must not count the same minutes twice at the next start.
    PlayerPrefsKey::SavedSet set;
    // Ten minutes awake take 3 from each need but sleep, which loses 30. The 10,000 minutes of a
    // month change take 3,000, which empties any need.
    float m = static_cast<float>(PlayerPrefsKey::getSurplusTimeCount());
    ChangeValueClean(-needs::kCleanReduce * m, _ischange_ui);
    ChangeValueHappy(-needs::kHappyReduce * m, _ischange_ui);
    ChangeValueHunger(-needs::kHungerReduce * m, _ischange_ui);
    ChangeValueIntelligence(-needs::kIntelligenceReduce * m, _ischange_ui);
    ChangeValueSleep(is_sleep ? needs::kSleepAdd * m : -needs::kSleepReduce * m, _ischange_ui);
    // Has to follow the reading of the minutes, since it restarts the count from now. It is
    // written even for 0 minutes, which gives a first start its stamp.
    PlayerPrefsKey::SaveExitTime();
    set.Commit();
}

void PlayerStateManager::ChangeValueHappy(float v, bool ui) { ChangeValue(Need::Happy, v, ui); }
void PlayerStateManager::ChangeValueClean(float v, bool ui) { ChangeValue(Need::Clean, v, ui); }
void PlayerStateManager::ChangeValueHunger(float v, bool ui) { ChangeValue(Need::Hunger, v, ui); }
void PlayerStateManager::ChangeValueSleep(float v, bool ui) { ChangeValue(Need::Sleep, v, ui); }
void PlayerStateManager::ChangeValueIntelligence(float v, bool ui) { ChangeValue(Need::Intelligence, v, ui); }

void PlayerStateManager::ChangeValue(Need need, float _addvalue, bool _ischange_ui) {
    float* field = nullptr;
    switch (need) {
        case Need::Happy: field = &_playervalue_happy; break;
        case Need::Clean: field = &_playervalue_clean; break;
        case Need::Hunger: field = &_playervalue_hunger; break;
        case Need::Sleep: field = &_playervalue_sleep; break;
        case Need::Intelligence: field = &_playervalue_intelligence; break;
    }
    // Adding 20 to a need of 90 gives 100 with a rise of 10, so 10 experience points are earned. A
    // fall gives a negative rise and leaves the experience alone.
    needs::NeedChange change = needs::ChangeNeed(*field, _addvalue);
    *field = change.value;
    // The need and the experience it earns are one saved change.
    PlayerPrefsKey::SavedSet set;
    // Only the rise that happened counts, never the amount asked for.
    if (change.rise > 0) ChangeCurrentExp(change.rise);

    // The experience is updated first, so listeners of the need's event already find the new level
    // and experience.
    switch (need) {
        case Need::Happy: PlayerPrefsKey::SetStateHappyData(change.value); break;
        case Need::Clean: PlayerPrefsKey::SetStateCleanData(change.value); break;
        case Need::Hunger: PlayerPrefsKey::SetStateHungerData(change.value); break;
        case Need::Sleep: PlayerPrefsKey::SetStateSleepData(change.value); break;
        case Need::Intelligence: PlayerPrefsKey::SetStateIntelligenceData(change.value); break;
    }
    set.Commit();

    // The flag holds back only the redraw of the need's bar. The event and the level refresh above
    // do not depend on it.
    if (!_ischange_ui) return;
    HudRefresh* hud = StateLinks::Hud();
    if (!hud) return;
    switch (need) {
        case Need::Happy: hud->ChangeValueOutDoor(false); break;
        case Need::Clean: hud->ChangevalueBathRoom(false); break;
        case Need::Hunger: hud->ChangeValuekithenRoom(false); break;
        case Need::Sleep: hud->ChangeValueBedRoom(false); break;
        case Need::Intelligence: hud->ChangevalueInDoor(false); break;
    }
}

void PlayerStateManager::ChangeCurrentExp(float rise) {
    // At level 1 with 45 points, a rise of 10 makes 55, above the 50 needed, so the result is
    // level 2 with 5 points. Reaching exactly 50 does not yet level up.
    needs::ExpChange change = needs::AddExperience(current_level, current_exp, rise);
    current_level = change.level;
    current_exp = change.exp;
    if (change.levelUp) {
        // The new level saved without the new experience would leave 45 points at level 2 instead
        // of 5.
        PlayerPrefsKey::SavedSet set;
        PlayerPrefsKey::SetGameCurrentLevelData(current_level);
        PlayerPrefsKey::SetGameCurrentExpData(current_exp);
        set.Commit();
        // Set before UpGrade() so that code run from there already sees it.
        PlayerPrefsKey::IsUpGrade = true;
        if (PetUpgrade* upgrade = StateLinks::PetUpgrader()) upgrade->UpGrade();
    } else {
        PlayerPrefsKey::SetGameCurrentExpData(current_exp);
    }
    if (HudRefresh* hud = StateLinks::Hud()) hud->ChangeCurrentLevelData();
}

float PlayerStateManager::GetLevelExp() const { return needs::LevelExp(current_level); }

int PlayerStateManager::GetLevelReward(int level) const { return needs::LevelReward(level); }

// Reads the run static back as a room. The room map is 6 in the enum but -1 in the static, and any
// other number outside 0..5 means no room is known.
std::optional<PlayerStateManager::Room> PlayerStateManager::SavedRoom() {
    const int n = PlayerPrefsKey::CurrentRoomNumber;
    if (n >= 0 && n <= 5) return static_cast<Room>(n);
    if (n == -1) return Room::SelectRoom;
    return std::nullopt;
}

// The reverse of SavedRoom(). A value that is not a room of the enum leaves the last saved number
// in place.
void PlayerStateManager::SaveRoom(Room room) {
    const int n = static_cast<int>(room);
    if (n >= 0 && n <= 5)
        PlayerPrefsKey::CurrentRoomNumber = n;
    else if (room == Room::SelectRoom)
        PlayerPrefsKey::CurrentRoomNumber = -1;
}

PlayerStateManager::Room PlayerStateManager::GetCurrentRoom() {
    // The static wins over the member, so a manager created with OutDoor returns to the room saved
    // earlier in the run.
    if (std::optional<Room> saved = SavedRoom()) CurrentRoom = *saved;
    return CurrentRoom;
}

// Both copies must change together; with the member alone, the next GetCurrentRoom() would bring
// the old room back.
void PlayerStateManager::SetCurrentRoom(Room _room) {
    CurrentRoom = _room;
    SaveRoom(_room);
}

// Copies the saved flag rather than flipping it, so SetStatePLayerIsSleepData() must be called
// first. The next count uses the copy to choose between rise and fall.
void PlayerStateManager::ChangePlayerIsSleep() { is_sleep = PlayerPrefsKey::GetStatePLayerIsSleepData(); }
