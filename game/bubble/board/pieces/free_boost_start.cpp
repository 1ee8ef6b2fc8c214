/*
 * Shows or hides the reward button at each enable; without an ads manager it is hidden.
 */
#include "game/bubble/board/pieces/free_boost_start.h"

#include "game/services/ads/mobile_ads_manager.h"

namespace bubble {

void FreeBoostStart::OnEnable() {
    if (!rewardButton) return;
    MobileAdsManager* ads = MobileAdsManager::Instance.get();
    rewardButton->SetActive(ads && ads->IsCanShowReward());
}

}  // namespace bubble
