// The character shop: one button per character with its price or its
// unlocked state, the chosen one highlighted; a press buys a locked
// character when the money covers it and chooses an unlocked one. The
// road-crossing shop pays with the pet's coins, its zigzag twin with its
// own saved money; the purchase and the choice are saved as one set.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr.h"
#include "engine/render/color.h"
#include "game/minigames/action/road/types.h"

namespace RoadCrossing {

class CharacterShop : public eng::Component {
    PG_COMPONENT(CharacterShop, eng::Component)
public:
    eng::Ptr<eng::GameObject> coinsText;
    std::vector<Types::ShopItem> shopItems;
    int currentItem = 0;
    std::string playerPrefsName = "CurrentPlayer";
    eng::Color unselectedColor{0.6f, 0.6f, 0.6f, 1.0f};
    eng::Color selectedColor{1.0f, 1.0f, 1.0f, 1.0f};

    // The money as read when the shop started, less what it spent since.
    int money() const { return money_; }

    void BuyItem(int index);
    void SelectItem(int index);
    void UpdateItems();

    void OnStart() override;

protected:
    virtual int ReadMoney() const = 0;
    // Takes `price` from the saved money (inside the purchase's saved set).
    virtual void Spend(int price) = 0;
    virtual std::string MoneyText(int amount) const;

    int money_ = 0;

private:
    void ShowMoney();
};

// The road-crossing shop, paid with the pet's coins.
class RCGShop : public CharacterShop {
    PG_COMPONENT(RCGShop, CharacterShop)
public:
    int coinsLeft() const { return money_; }

protected:
    int ReadMoney() const override;
    void Spend(int price) override;
};

}  // namespace RoadCrossing
