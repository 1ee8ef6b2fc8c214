/*
 * Reads and writes the pet's saved values through typed getters and setters over the engine's
 * store, and holds the counters and flags that last one app run. Coins, needs, level, experience
 * and the stock count pass a range check when read, and saving any need but intelligence also
 * raises an event. The food stock is a count key plus numbered text keys, read as a list and
 * written back as a whole. The ad pacing tests only compare run counters and never advance them.
 */
#include "game/core/state/player_prefs_key.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "engine/data/number_text.h"
#include "engine/core/system.h"
#include "engine/log/log.h"
#include "engine/store/store.h"
#include "engine/time/clock.h"
#include "engine/time/time.h"
#include "game/core/state/exit_stamp.h"
#include "game/core/state/food_entry.h"
#include "game/core/state/needs_rules.h"
#include "game/core/state/saved_value.h"
#include "game/core/state/state_links.h"
#include "game/build_settings.h"

using eng::Prefs;

PlayerPrefsKey::ValueChange PlayerPrefsKey::PlayerStateChange;

eng::Rect PlayerPrefsKey::SafeArea{0, 0, 480, 800};
float PlayerPrefsKey::BannerHeight = 0;
// PlayerStateManager::SavedRoom() finds no room in -2, so until a room is saved the manager keeps
// its own default.
int PlayerPrefsKey::CurrentRoomNumber = -2;
HomeRoom PlayerPrefsKey::BeforeRoom = HomeRoom::OutDoor;
int PlayerPrefsKey::changeRoomNumber = 0;
int PlayerPrefsKey::changeRoomShowAdsNumber = 0;
int PlayerPrefsKey::changeGameNumber = 0;
int PlayerPrefsKey::changeGameShowAdsNumber = 0;
float PlayerPrefsKey::PreviousTime = 0;
float PlayerPrefsKey::MoreCloseTime = 0;
bool PlayerPrefsKey::IsUpGrade = false;
bool PlayerPrefsKey::PlayerIsSleep = false;
bool PlayerPrefsKey::HaveMoveBall = false;
bool PlayerPrefsKey::IsFirstGameAds = true;
bool PlayerPrefsKey::IsFirstMore = true;
bool PlayerPrefsKey::IsShowNativeMore = false;
PlayerType PlayerPrefsKey::CurrentPlayerType = PlayerType::Monkey;
int PlayerPrefsKey::MaxIndex = 15;

namespace {

// Repeats the initial values given above, so a changed default must be changed in both places.
// Clearing the event drops the listeners of the previous run. MaxIndex is left out because nothing
// in the class writes it.
[[maybe_unused]] const bool g_runStatics = eng::RegisterRunStaticReset([] {
    PlayerPrefsKey::PlayerStateChange.Clear();
    PlayerPrefsKey::SafeArea = eng::Rect{0, 0, 480, 800};
    PlayerPrefsKey::BannerHeight = 0;
    PlayerPrefsKey::CurrentRoomNumber = -2;
    PlayerPrefsKey::BeforeRoom = HomeRoom::OutDoor;
    PlayerPrefsKey::changeRoomNumber = 0;
    PlayerPrefsKey::changeRoomShowAdsNumber = 0;
    PlayerPrefsKey::changeGameNumber = 0;
    PlayerPrefsKey::changeGameShowAdsNumber = 0;
    PlayerPrefsKey::PreviousTime = 0;
    PlayerPrefsKey::MoreCloseTime = 0;
    PlayerPrefsKey::IsUpGrade = false;
    PlayerPrefsKey::PlayerIsSleep = false;
    PlayerPrefsKey::HaveMoveBall = false;
    PlayerPrefsKey::IsFirstGameAds = true;
    PlayerPrefsKey::IsFirstMore = true;
    PlayerPrefsKey::IsShowNativeMore = false;
    PlayerPrefsKey::CurrentPlayerType = PlayerType::Monkey;
});

const char* const kCoins = "GameCoins";
const char* const kHappy = "State_Happy";
const char* const kClean = "State_Clean";
const char* const kHunger = "State_Hunger";
const char* const kSleep = "State_Sleep";
const char* const kIntelligence = "State_Intelligence";
const char* const kIsSleep = "PlayerIsSleep";
const char* const kLevel = "GameCurrentLevel";
const char* const kExp = "GameCurrentExp";
const char* const kExitTime = "GameExitTime";
const char* const kPetName = "GamePetName";
const char* const kDress = "PlayerCurrentDress";
const char* const kFirstInstall = "IsFirstInstall";
const char* const kFoodCount = "CurrentFoodCount";
const char* const kFood = "CurrentFood";
const char* const kChristmas = "IsInChristmas";
const char* const kFireWork = "FireWorkIndex";
const char* const kPlayFire = "IsPlayFire";

// Stores first and raises the event second, so a listener that reads the need back gets the new
// value. Inside an open SavedSet the event goes out before the outermost Commit().
void SaveNeed(const char* key, float value, int state) {
    Prefs::SetFloat(key, value);
    if (PlayerPrefsKey::PlayerStateChange) PlayerPrefsKey::PlayerStateChange.Invoke(state);
}

// Index 0 gives "CurrentFood0". The digits keep these keys apart from "CurrentFoodCount", which
// begins with the same word.
std::string FoodKey(int index) { return kFood + eng::IntText(index); }

// Far above the kinds of food there are, and low enough that a hostile count
// cannot make every stock read walk millions of keys.
constexpr int kMaxFoodEntries = 1024;

float ReadNeed(const char* key, float defaultValue) {
    return ReadSavedFloat(key, defaultValue, needs::kNeedMin, needs::kNeedMax);
}

// Parses a stock entry; an entry that does not parse is logged and skipped
// by the stock's lookups (it is kept in place, never rewritten).
std::optional<FoodEntry> ReadEntry(const std::string& text, int index) {
    auto e = ParseFoodEntry(text);
    if (!e) eng::Log::Warning(FoodKey(index) + ": malformed food entry " + SavedTextForLog(text) + " skipped");
    return e;
}

}  // namespace

// --- coins --------------------------------------------------------------------

void PlayerPrefsKey::AddGameCoins(int Coins) {
    // Added as long long so that neither a large reward nor a large price can overflow int before
    // the clamp. With 30 coins, adding -50 stores 0 and the missing 20 are forgotten, so a
    // purchase has to compare the price with GetGameCoins() first.
    long long sum = static_cast<long long>(GetGameCoins()) + Coins;
    sum = std::clamp<long long>(sum, 0, std::numeric_limits<int>::max());
    Prefs::SetInt(kCoins, static_cast<int>(sum));
    // Runs after the store holds the new sum, so a HUD that reads GetGameCoins() shows it. Without
    // a HUD only the saved value changes.
    if (HudRefresh* hud = StateLinks::Hud()) hud->ChangeCurrentCoin();
}

int PlayerPrefsKey::GetGameCoins() { return ReadSavedInt(kCoins, 200, 0, std::numeric_limits<int>::max()); }

// --- needs, level, experience -----------------------------------------------------

float PlayerPrefsKey::GetStateHappyData() { return ReadNeed(kHappy, 65); }
float PlayerPrefsKey::GetStateCleanData() { return ReadNeed(kClean, 30); }
float PlayerPrefsKey::GetStateHungerData() { return ReadNeed(kHunger, 30); }
float PlayerPrefsKey::GetStateSleepData() { return ReadNeed(kSleep, 55); }
float PlayerPrefsKey::GetStateIntelligenceData() { return ReadNeed(kIntelligence, 55); }
void PlayerPrefsKey::SetStateHappyData(float value) { SaveNeed(kHappy, value, 0); }
void PlayerPrefsKey::SetStateCleanData(float value) { SaveNeed(kClean, value, 1); }
void PlayerPrefsKey::SetStateHungerData(float value) { SaveNeed(kHunger, value, 2); }
void PlayerPrefsKey::SetStateSleepData(float value) { SaveNeed(kSleep, value, 3); }
void PlayerPrefsKey::SetStateIntelligenceData(float value) { Prefs::SetFloat(kIntelligence, value); }

bool PlayerPrefsKey::GetStatePLayerIsSleepData() { return Prefs::GetInt(kIsSleep, 0) == 1; }
void PlayerPrefsKey::SetStatePLayerIsSleepData(bool value) { Prefs::SetInt(kIsSleep, value ? 1 : 0); }
int PlayerPrefsKey::GetGameCurrentLevelData() { return ReadSavedInt(kLevel, 1, 1, needs::kMaxLevel); }
void PlayerPrefsKey::SetGameCurrentLevelData(int value) { Prefs::SetInt(kLevel, value); }
// The upper bound depends on the saved level: at level 1 it is 50 + 100 = 150. Level and
// experience therefore belong in one SavedSet when both change.
float PlayerPrefsKey::GetGameCurrentExpData() {
    // What one level can hold: its own need plus the largest single rise.
    return ReadSavedFloat(kExp, 0, 0, needs::LevelExp(GetGameCurrentLevelData()) + needs::kNeedMax);
}
void PlayerPrefsKey::SetGameCurrentExpData(float value) { Prefs::SetFloat(kExp, value); }

// --- exit stamp -------------------------------------------------------------------

std::string PlayerPrefsKey::GetGameExitTimeData() { return Prefs::GetString(kExitTime, ""); }
void PlayerPrefsKey::SetGameExitTimeData(const std::string& value) { Prefs::SetString(kExitTime, value); }
void PlayerPrefsKey::SaveExitTime() { SetGameExitTimeData(ExitStampOf(eng::WallClock::Now())); }
// Reading does not move the stamp. Whoever applies these minutes must call SaveExitTime()
// afterwards, or the next call counts them again.
int PlayerPrefsKey::getSurplusTimeCount() {
    return MinutesSinceStamp(GetGameExitTimeData(), eng::WallClock::Now());
}

// --- pet --------------------------------------------------------------------------

std::string PlayerPrefsKey::GetGamePetNameData() { return Prefs::GetString(kPetName, "Pet"); }
void PlayerPrefsKey::SetGamePetNameData(const std::string& value) { Prefs::SetString(kPetName, value); }
int PlayerPrefsKey::GetPlayerCurrentDress() { return Prefs::GetInt(kDress, 0); }
void PlayerPrefsKey::SetPlayerCurrentDress(int value) { Prefs::SetInt(kDress, value); }

// --- food stock ---------------------------------------------------------------------

std::vector<std::string> PlayerPrefsKey::GetCurrentFood() {
    // The count alone decides which numbered keys belong to the stock; a key at or above it may
    // still hold an old entry and is not read.
    int n = ReadSavedInt(kFoodCount, 0, 0, kMaxFoodEntries);
    std::vector<std::string> entries;
    entries.reserve(static_cast<size_t>(n));
    // Entries stay raw text here, so one that does not parse keeps its place and is written back
    // unchanged.
    for (int i = 0; i < n; ++i) entries.push_back(Prefs::GetString(FoodKey(i), ""));
    return entries;
}

// Loads the whole stock, changes one entry in the copy and writes everything back. The value
// matters only for a new entry: adding 1 Cake of value 7 to "Cake+2+5" gives "Cake+3+5", because
// the stored value text is kept.
void PlayerPrefsKey::AddCurrentFood(const std::string& name, int num, float value) {
    std::vector<std::string> entries = GetCurrentFood();
    bool found = false;
    for (size_t i = 0; i < entries.size(); ++i) {
        auto e = ReadEntry(entries[i], static_cast<int>(i));
        if (!e || e->name != name) continue;  // exact: "Cake2" is not "Cake"
        found = true;
        // Widened so that a full count plus num cannot overflow; a sum above the int range is
        // stored as its maximum.
        long long count = static_cast<long long>(e->count) + num;
        if (count <= 0)
            entries.erase(entries.begin() + static_cast<long>(i));
        else
            entries[i] = FoodEntryText(e->name, static_cast<int>(std::min<long long>(count, std::numeric_limits<int>::max())),
                                       e->valueText);
        break;
    }
    if (!found) {
        // Taking away a food that is not in stock changes nothing and writes nothing.
        if (num <= 0) return;
        // GetCurrentFood() reads at most this many entries, so one more could be saved but never
        // found again.
        if (entries.size() >= static_cast<size_t>(kMaxFoodEntries)) {
            eng::Log::Warning("food stock is full; " + name + " not added");
            return;
        }
        entries.push_back(FoodEntryText(name, num, FoodValueText(value)));
    }
    // Removing an entry shifts the ones after it: a kill half-way must not
    // leave one of them twice.
    SavedSet set;
    // With A, B, C in stock, removing A writes B to key 0, C to key 1 and the count 2. Key 2 still
    // holds C, but the smaller count hides it, which is why entries and count must be committed
    // together.
    for (size_t i = 0; i < entries.size(); ++i) Prefs::SetString(FoodKey(static_cast<int>(i)), entries[i]);
    Prefs::SetInt(kFoodCount, static_cast<int>(entries.size()));
    set.Commit();
}

// The first entry that parses and has exactly this name decides; a later one with the same name is
// not added to it.
int PlayerPrefsKey::GetCurrentFoodNum(const std::string& name) {
    std::vector<std::string> entries = GetCurrentFood();
    for (size_t i = 0; i < entries.size(); ++i) {
        auto e = ReadEntry(entries[i], static_cast<int>(i));
        if (e && e->name == name) return e->count;
    }
    return 0;
}

// --- flags --------------------------------------------------------------------------

bool PlayerPrefsKey::IsFirstInstall() { return Prefs::GetInt(kFirstInstall, 0) == 0; }
void PlayerPrefsKey::SetIsFirstInstall(bool) { Prefs::SetInt(kFirstInstall, 1); }
bool PlayerPrefsKey::IsInChristmas() { return Prefs::GetInt(kChristmas, 0) == 1; }
void PlayerPrefsKey::SetIsInChristmas(bool value) { Prefs::SetInt(kChristmas, value ? 1 : 0); }
int PlayerPrefsKey::FireWorkIndex() {
    int index = Prefs::GetInt(kFireWork, 1);
    // With MaxIndex 15, a stored 16 reads as 1 and 15 stays 15. The stored number itself is not
    // changed, so a caller may save index + 1 without wrapping it.
    return index > MaxIndex ? 1 : index;
}
void PlayerPrefsKey::SetFireWorkIndex(int value) { Prefs::SetInt(kFireWork, value); }
bool PlayerPrefsKey::IsPlayFire() { return Prefs::GetInt(kPlayFire, 0) == 1; }
void PlayerPrefsKey::SetIsPlayFire(bool value) { Prefs::SetInt(kPlayFire, value ? 1 : 0); }

// --- build --------------------------------------------------------------------------

PlayerType PlayerPrefsKey::GetPlayerType() {
    // Until this has run once, CurrentPlayerType holds its initial Monkey whatever the build says,
    // so code that reads the static directly depends on an earlier call.
    CurrentPlayerType = BuildSettings::Current().BuildPetKind;
    return CurrentPlayerType;
}

std::string PlayerPrefsKey::GetPlayerkeyWords() { return BuildSettings::Current().BuildHudWord; }

// --- ad pacing ----------------------------------------------------------------------

bool PlayerPrefsKey::CanShowAds() {
    // Widened so that the product below cannot overflow for large counters.
    long long n = changeRoomShowAdsNumber;
    if (n == 0) return true;
    long long k = BuildSettings::Current().RoomAdsExtraStep ? 1 : 0;
    // Compares the total of room changes in this run with a triangular number. After one ad, n = 1
    // needs 2 * 3 / 2 = 3 changes, or 3 * 4 / 2 = 6 with the extra step. The caller must raise
    // changeRoomShowAdsNumber after an ad, otherwise the same threshold stays passed and each
    // further call returns true.
    return changeRoomNumber >= (n + k + 1) * (n + k + 2) / 2;
}

bool PlayerPrefsKey::CanShowGameAds() {
    long long m = changeGameShowAdsNumber;
    // There is no shortcut for zero ads here: m = 0 needs 1 trip, m = 1 needs 3 and m = 2 needs 6,
    // counted from the start of the run.
    return changeGameNumber >= (m + 1) * (m + 2) / 2;
}

// --- pointer tests ------------------------------------------------------------------

void PlayerPrefsKey::MarkPromotionClosed() { MoreCloseTime = eng::Time::realtimeSinceStartup(); }

bool PlayerPrefsKey::IsMouseOverUGUI() {
    // MoreCloseTime starts at 0, so this also returns true during the first half second after
    // startup, before any panel has closed.
    if (eng::Time::realtimeSinceStartup() - MoreCloseTime <= 0.5f) return true;
    // GetTouch(0) needs a touch to exist. With a mouse alone the answer is false.
    if (eng::Input::touchCount() <= 0) return false;
    return StateLinks::IsFingerOverCanvas(eng::Input::GetTouch(0).fingerId);
}

bool PlayerPrefsKey::IsMouseOverUI() {
    glm::vec3 p = eng::Input::mousePosition();
    return StateLinks::IsPointOverRetainedUi(glm::vec2(p.x, p.y));
}
