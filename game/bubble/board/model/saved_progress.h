// GameDataManager: the bubble shooter's saved progress (stars per level, the
// highest level, the clean- and colour-ball stocks, lives and task counters)
// over the persistent store. Coins are the pet's: they are charged and paid
// through the pet's coin count. Saved values are range-checked when read.
//
// A game action that changes more than one of these keys, or one of them and
// the coins (a purchase, a level's result: stars, highest level and star
// coins), saves them as one committed set: open a SavedSet where the action
// starts and Commit() it at the end (see PlayerPrefsKey for the rules).
#pragma once

#include "engine/store/store.h"
#include "game/bubble/board/model/singleton.h"

namespace bubble {

class GameDataManager : public Singleton<GameDataManager> {
    PG_COMPONENT(GameDataManager, Singleton<GameDataManager>)

public:
    using SavedSet = eng::StoreTransaction;

    int getCoinCountNumber() const;
    // Signed; the count never goes below 0.
    void AddCoinNumber(int amount);

    // 0 to 3; 0 when never saved.
    int getLevelStar(int level) const;
    void setLevelStar(int level, int stars);
    // The highest level completed, 0 at first.
    int getLevelNumber() const;
    // Saved only when above the saved value and at most G::GameMaxLevel.
    void setLevelNumber(int level);
    // Coins for improving a level's stars from oldStars to newStars.
    static int getCanAddCoin(int newStars, int oldStars);

    // The saved stock, also copied to its CommonDataBubble mirror.
    int getNumClourBull() const;
    int getNumCleanBull() const;
    // Changes the stock by n (never below 0) and pays price coins (0, or
    // minus the price of a purchase). A purchase the coins do not cover
    // changes nothing and answers false.
    bool setNumClourBull(int n, int price);
    bool setNumCleanBull(int n, int price);

    // Lives never block play: always 1.
    int getHeartNumber() const { return 1; }
    void AddHeartNumber(int n);
    void setHeartNumber(int count);

    // The saved part of a won level, written together in one place: the
    // lives, the highest level, the stars when they beat the saved ones with
    // their star coins, and the 10 coins of every win.
    struct WinBooking {
        int oldStars = 0;
        int starCoins = 0;  // paid only when the stars beat the saved ones
    };
    WinBooking BookWin(int level, int stars);
    static constexpr int kWinCoins = 10;

    void setRainbowNumber();
    void setCleanNumber();
    void setShootNumber();
    void setExchangeNumber();
    void setBatterNumber();
};

}  // namespace bubble
