// One food of the food shop's pages: bought for coins on a tap, or for a
// finished rewarded ad when it is free and the shop shows its ad marker;
// a syrup is sold only through its buy button. Every purchase adds one unit
// to the saved food stock, together with the coins it costs, in one saved set.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/services/ads_provider.h"

class Food : public eng::Component {
    PG_COMPONENT(Food, eng::Component)
public:
    std::string FoodName;      // the food's template name (the object's name when empty)
    int Coin = 0;              // price
    float EatValueAdd = 5.0f;  // hunger one unit gives
    bool IsSpecialFood = false;  // a syrup: bought through its buy button only
    bool IsFreeFood = false;     // may be had for a rewarded ad

    void ButtonBuy();
    // A tap on the food (its click entry, bound before the first frame).
    void OnClickFood();
    // For coins; false (and nothing changed) when the coins are short.
    bool BuyFood();
    // The free purchase after a finished ad.
    void AdsFishedCall();

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void RewardAdCall();
    void OnVideoEnded(eng::ShowResult result);
    void JumpIntoCart();
};
