/*
 * Sells one food item for coins or for a finished rewarded ad, and adds a unit of it to the saved
 * stock. A tap enters through OnClickFood, which filters out syrups and locked pages and then
 * chooses the ad or BuyFood, while the buy button goes straight to BuyFood. Ad results arrive
 * later through OnVideoEnded or RewardAdCall, and both lead to AdsFishedCall, which takes no
 * coins.
 */
#include "game/home/kitchen/shop_food.h"

#include "engine/core/game_object.h"
#include "engine/ui/event_trigger.h"
#include "game/core/state/player_prefs_key.h"
#include "game/home/hud/ui_hud.h"
#include "game/home/kitchen/ui_food_shop.h"
#include "game/home/panels/sounds_manager.h"
#include "game/services/ads/mobile_ads_manager.h"

PG_METHODS(Food) {
    PG_METHOD(Food, ButtonBuy);
    PG_METHOD(Food, OnClickFood);
}

namespace {
UIFoodShop* Shop() { return UIFoodShop::instance.get(); }

void PlayBuy() {
    if (SoundsManager* s = SoundsManager::Instance.get()) s->BuyFoodClick();
}
}  // namespace

void Food::OnCreate() {
    if (FoodName.empty()) FoodName = gameObject()->name;
}

void Food::OnStart() {
    auto* trigger = gameObject()->GetComponent<eng::EventTrigger>();
    if (!trigger) trigger = gameObject()->AddComponent<eng::EventTrigger>();
    // The listener belongs to the trigger, so it holds a checked pointer and does nothing once
    // this component is gone.
    eng::Ptr<Food> self(this);
    trigger->AddListener(eng::EventTriggerType::PointerClick, [self](const eng::PointerEventData&) {
        if (self) self->OnClickFood();
    });
}

void Food::OnDestroy() {
    if (MobileAdsManager* ads = MobileAdsManager::Instance.get()) ads->RewardAdClosed.Remove(this, &Food::RewardAdCall);
}

void Food::OnClickFood() {
    if (IsSpecialFood || PlayerPrefsKey::IsMouseOverUI()) return;
    UIFoodShop* shop = Shop();
    // A food of a locked page is not sold, whether or not the overlay caught the touch.
    if (shop && shop->IsLocked(shop->PageOf(gameObject()))) return;
    // While the marker shows, a free food goes by ad only: the return below is reached even when
    // no ad is ready, so no coins are taken. With the marker hidden it is bought for coins like
    // the rest.
    if (IsFreeFood && shop && shop->AdsFoodPoint && shop->AdsFoodPoint->activeSelf()) {
        MobileAdsManager* ads = MobileAdsManager::Instance.get();
        eng::VideoAdsService* video = eng::AdsServices::Video();
        if (ads && video && ads->IsRewardedVideoReady()) {
            video->Show(eng::kRewardedVideoPlacement,
                        eng::WhileAlive(*this, [this](eng::ShowResult r) { OnVideoEnded(r); }));
        } else if (ads && ads->IsRewardedAdReady()) {
            // Removing before adding keeps a single subscription; two taps could otherwise credit
            // two units when one ad closes.
            ads->RewardAdClosed.Remove(this, &Food::RewardAdCall);
            ads->RewardAdClosed.Add(this, &Food::RewardAdCall);
            ads->ShowRewardedAd();
        }
        return;
    }
    if (BuyFood()) JumpIntoCart();
}

void Food::ButtonBuy() { BuyFood(); }

bool Food::BuyFood() {
    // An exact balance is enough: 50 coins buy a food priced 50 and leave 0.
    if (PlayerPrefsKey::GetGameCoins() < Coin) return false;
    {
        PlayerPrefsKey::SavedSet set;  // the coins and the unit, or neither
        PlayerPrefsKey::AddGameCoins(-Coin);
        PlayerPrefsKey::AddCurrentFood(FoodName, 1, EatValueAdd);
        set.Commit();
    }
    PlayBuy();
    // Runs after the commit because the syrup badges are filled from the saved stock.
    if (IsSpecialFood && UIHUD::instance && UIHUD::instance->FoodShop)
        if (UIFoodShop* shop = Shop()) shop->ChangeSpecialFoodNum();
    return true;
}

void Food::OnVideoEnded(eng::ShowResult result) {
    if (result == eng::ShowResult::Finished) AdsFishedCall();
}

void Food::RewardAdCall() {
    MobileAdsManager* ads = MobileAdsManager::Instance.get();
    if (!ads) return;
    // Unsubscribed before the result is checked, so an ad closed early gives nothing now and a
    // later ad for another food does not credit this one.
    ads->RewardAdClosed.Remove(this, &Food::RewardAdCall);
    if (ads->IsRewardFinished) AdsFishedCall();
}

void Food::AdsFishedCall() {
    JumpIntoCart();
    PlayBuy();
    {
        PlayerPrefsKey::SavedSet set;
        PlayerPrefsKey::AddCurrentFood(FoodName, 1, EatValueAdd);
        set.Commit();
    }
    if (IsSpecialFood)
        if (UIFoodShop* shop = Shop()) shop->ChangeSpecialFoodNum();
}

void Food::JumpIntoCart() {
    if (!UIHUD::instance || !UIHUD::instance->FoodShop) return;
    if (UIFoodShop* shop = Shop()) shop->AddSnapFood(gameObject());
}
