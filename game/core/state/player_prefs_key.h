// The one facade of the pet core over the persistent store: every saved key
// of the pet and the home with its default, the coin count every part pays
// into, the food stock, the exit stamp, the counters of one app run, the two
// pointer-over tests of world-touch handlers and the build's pet kind.
//
// All static. A key never written reads its default. The run statics start at
// their initial values with every engine run and survive scene loads.
//
// Saving: a single setter commits its key at once. A game action that changes
// more than one saved key (a purchase: coins and stock; a snack: stock, need
// and experience) must make all of them one committed set, so a kill or a
// failed write between two of them can neither take coins without the goods
// nor hand out goods twice:
//
//     PlayerPrefsKey::SavedSet set;      // opens the set
//     PlayerPrefsKey::AddGameCoins(-price);
//     PlayerPrefsKey::AddCurrentFood(name, 1, value);
//     set.Commit();                      // saves both, or neither
//
// Returning before Commit() rolls every write of the set back, the values in
// memory included, so a check that refuses the action may sit anywhere in it.
// Sets nest: helpers that open their own set (AddCurrentFood, the needs
// model's changes) join the caller's, and only the outermost Commit() saves.
// Open the set where the action starts (the button handler, the reward
// callback), not in each setter. Tests check an action with a store that is
// killed or fails between writes (tests/support/killable_store.h).
//
// Saved values are checked when read: a value outside its range (a need
// outside 0..100 or not a number, a level outside the level table, a stock
// beyond its cap) is logged once and read as the nearest sound value.
#pragma once

#include <string>
#include <vector>

#include "engine/events/event.h"
#include "engine/input/input.h"
#include "engine/store/store.h"
#include "game/core/pet/player_type.h"
#include "game/core/state/home_room.h"

class PlayerPrefsKey {
public:
    PlayerPrefsKey() = delete;

    // One game action's saved changes, committed together (see above).
    using SavedSet = eng::StoreTransaction;

    // Raised right after a need is saved: 0 happy, 1 clean, 2 hunger, 3 sleep.
    using ValueChange = eng::Event<int>;
    static ValueChange PlayerStateChange;

    // --- coins ---------------------------------------------------------------
    // Adds a signed amount, never going below 0; then refreshes the HUD's coins.
    static void AddGameCoins(int Coins);
    static int GetGameCoins();

    // --- needs, level, experience -----------------------------------------------
    static float GetStateHappyData();
    static float GetStateCleanData();
    static float GetStateHungerData();
    static float GetStateSleepData();
    static float GetStateIntelligenceData();
    static void SetStateHappyData(float value);
    static void SetStateCleanData(float value);
    static void SetStateHungerData(float value);
    static void SetStateSleepData(float value);
    static void SetStateIntelligenceData(float value);  // raises no event
    static bool GetStatePLayerIsSleepData();
    static void SetStatePLayerIsSleepData(bool value);
    static int GetGameCurrentLevelData();
    static void SetGameCurrentLevelData(int value);
    static float GetGameCurrentExpData();
    static void SetGameCurrentExpData(float value);

    // --- exit stamp ------------------------------------------------------------
    static std::string GetGameExitTimeData();
    static void SetGameExitTimeData(const std::string& value);
    // Stamps the current local time.
    static void SaveExitTime();
    // Whole minutes since the saved stamp (see MinutesSinceStamp).
    static int getSurplusTimeCount();

    // --- pet -------------------------------------------------------------------
    static std::string GetGamePetNameData();
    static void SetGamePetNameData(const std::string& value);
    static int GetPlayerCurrentDress();
    static void SetPlayerCurrentDress(int value);

    // --- food stock ------------------------------------------------------------
    static std::vector<std::string> GetCurrentFood();
    // Changes the count of the first entry whose name the given name contains
    // (removing it at 0 or less), or appends a new entry for a positive count.
    static void AddCurrentFood(const std::string& name, int num, float value);
    // The count of the first entry whose name contains the given name; 0 when none does.
    static int GetCurrentFoodNum(const std::string& name);

    // --- flags -----------------------------------------------------------------
    static bool IsFirstInstall();             // true while the stored value is 0
    static void SetIsFirstInstall(bool value);  // stores 1 whatever the value
    static bool IsInChristmas();
    static void SetIsInChristmas(bool value);
    static int FireWorkIndex();  // 1 when the stored number is above MaxIndex
    static void SetFireWorkIndex(int value);
    static bool IsPlayFire();
    static void SetIsPlayFire(bool value);

    // --- build -----------------------------------------------------------------
    // The build's pet kind; also kept in CurrentPlayerType.
    static PlayerType GetPlayerType();
    // The animal word of the HUD's sprite names.
    static std::string GetPlayerkeyWords();

    // --- ad pacing ---------------------------------------------------------------
    // Room changes: true at once before the first ad, then after 3, 6, 10 ...
    // changes (6, 10, 15 ... with the build's extra step).
    static bool CanShowAds();
    // Mini-game trips: after 1, 3, 6, 10 ... trips.
    static bool CanShowGameAds();

    // --- pointer tests of world-touch handlers -----------------------------------
    // Within 0.5 s of a promotion panel closing, or the first touch is over a canvas widget.
    static bool IsMouseOverUGUI();
    // The pointer is over a widget of the retained-mode interface.
    static bool IsMouseOverUI();

    // --- run statics (never saved) ------------------------------------------------
    static eng::Rect SafeArea;
    static float BannerHeight;
    static int CurrentRoomNumber;  // -2 none yet, 0..5 a room, -1 the room map
    static HomeRoom BeforeRoom;
    static int changeRoomNumber;
    static int changeRoomShowAdsNumber;
    static int changeGameNumber;
    static int changeGameShowAdsNumber;
    static float PreviousTime;   // seconds since app start
    // Real seconds since app start: the guard must outlast a stretch at time
    // scale 0, so it is written and read on the clock that keeps running.
    static float MoreCloseTime;
    static void MarkPromotionClosed();
    static bool IsUpGrade;
    static bool PlayerIsSleep;
    static bool HaveMoveBall;
    static bool IsFirstGameAds;
    static bool IsFirstMore;
    static bool IsShowNativeMore;
    static PlayerType CurrentPlayerType;

private:
    static int MaxIndex;
};
