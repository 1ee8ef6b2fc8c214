/*
 * Keeps the player's bubble progress in the saved preferences: coins, ball stocks, stars, highest
 * level, hearts and task counters. Coins go through PlayerPrefsKey, the other values are written
 * with eng::Prefs. Ball stocks also have a mirror in CommonDataBubble, refreshed on each read or
 * change here. Buying balls and booking a win group their writes in a SavedSet, which is committed
 * last.
 */
#include "game/bubble/board/model/saved_progress.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/store/store.h"
#include "game/bubble/board/model/constants.h"
#include "game/bubble/board/model/game_state.h"
#include "game/core/state/player_prefs_key.h"
#include "game/core/state/saved_value.h"

namespace bubble {

namespace {

int PetCoins() { return PlayerPrefsKey::GetGameCoins(); }
void AddPetCoins(int amount) { PlayerPrefsKey::AddGameCoins(amount); }

constexpr int kIntMax = std::numeric_limits<int>::max();

// A task counter stops at the largest int rather than wrapping negative.
void AddOne(const char* key) {
    int n = ReadSavedInt(key, 0, 0, kIntMax);
    if (n < kIntMax) eng::Prefs::SetInt(key, n + 1);
}

// Reads the saved stock rather than the mirror, so a change made before any
// read still adds to what is saved.
bool ChangeStock(const char* key, int& mirror, int n, int price) {
    // A negative price is a cost, a positive one adds coins. With 40 coins a price of -50 fails
    // here before anything is changed, while -40 passes.
    if (price < 0 && PetCoins() < -price) return false;
    GameDataManager::SavedSet set;  // the coins paid and the balls bought
    if (price != 0) AddPetCoins(price);
    // Added as long long so the sum cannot overflow before it is clamped: a stock of 2 with n = -5
    // ends at 0.
    long long stock = static_cast<long long>(ReadSavedInt(key, 0, 0, kIntMax)) + n;
    mirror = static_cast<int>(std::clamp<long long>(stock, 0, kIntMax));
    eng::Prefs::SetInt(key, mirror);
    set.Commit();
    return true;
}

}  // namespace


int GameDataManager::getCoinCountNumber() const { return PetCoins(); }
void GameDataManager::AddCoinNumber(int amount) { AddPetCoins(amount); }

int GameDataManager::getLevelStar(int level) const {
    return ReadSavedInt(G::level_star + std::to_string(level), 0, 0, 3);
}
void GameDataManager::setLevelStar(int level, int stars) {
    eng::Prefs::SetInt(G::level_star + std::to_string(level), stars);
}

int GameDataManager::getLevelNumber() const { return ReadSavedInt(G::level_name, 0, 0, G::GameMaxLevel); }
void GameDataManager::setLevelNumber(int level) {
    // The saved level only goes up; a lower or equal level, or one past G::GameMaxLevel, is
    // ignored.
    if (level > getLevelNumber() && level <= G::GameMaxLevel) eng::Prefs::SetInt(G::level_name, level);
}

// Pays only for stars gained over the earlier result, so earning them one at a time gives 20 + 10
// + 20 = 50, the same as three at once. Star counts outside 0 to 3 earn 0.
int GameDataManager::getCanAddCoin(int newStars, int oldStars) {
    if (oldStars >= newStars) return 0;
    // The differences of the star values 20, 30 and 50.
    if (oldStars == 0 && newStars == 1) return 20;
    if (oldStars == 0 && newStars == 2) return 30;
    if (oldStars == 0 && newStars == 3) return 50;
    if (oldStars == 1 && newStars == 2) return 10;
    if (oldStars == 1 && newStars == 3) return 30;
    if (oldStars == 2 && newStars == 3) return 20;
    return 0;
}

int GameDataManager::getNumClourBull() const {
    return CommonDataBubble::current_clourbull_num = ReadSavedInt(G::bull_clour_num, 0, 0, kIntMax);
}
int GameDataManager::getNumCleanBull() const {
    return CommonDataBubble::current_cleanbull_num = ReadSavedInt(G::bull_clean_num, 0, 0, kIntMax);
}
bool GameDataManager::setNumClourBull(int n, int price) {
    return ChangeStock(G::bull_clour_num, CommonDataBubble::current_clourbull_num, n, price);
}
bool GameDataManager::setNumCleanBull(int n, int price) {
    return ChangeStock(G::bull_clean_num, CommonDataBubble::current_cleanbull_num, n, price);
}

void GameDataManager::AddHeartNumber(int n) {
    int m = getHeartNumber() + n;
    // A sum outside 0 to 5 is dropped, not clamped: 4 hearts plus 2 stay at 4, and a win at 5 adds
    // none.
    if (m >= 0 && m <= 5) setHeartNumber(m);
}
void GameDataManager::setHeartNumber(int count) { eng::Prefs::SetInt(G::count_heart_number, count); }

GameDataManager::WinBooking GameDataManager::BookWin(int level, int stars) {
    SavedSet set;  // lives, level, stars and coins of one win, or none of them
    WinBooking b;
    AddHeartNumber(1);
    // Must be read before setLevelStar below, or the new stars would be compared with themselves
    // and earn nothing.
    b.oldStars = getLevelStar(level);
    b.starCoins = getCanAddCoin(stars, b.oldStars);
    if (level > getLevelNumber()) setLevelNumber(level);
    if (stars > b.oldStars) {
        AddCoinNumber(b.starCoins);
        setLevelStar(level, stars);
    }
    // Paid on every win, including a replay without new stars, and not counted in starCoins.
    AddPetCoins(kWinCoins);
    set.Commit();
    return b;
}

void GameDataManager::setRainbowNumber() { AddOne(G::taskRainbowNumber); }
void GameDataManager::setCleanNumber() { AddOne(G::taskCleanNumber); }
void GameDataManager::setShootNumber() { AddOne(G::taskShootNumber); }
void GameDataManager::setExchangeNumber() { AddOne(G::taskExchangeNumber); }
void GameDataManager::setBatterNumber() { AddOne(G::taskBatterNumber); }

}  // namespace bubble
