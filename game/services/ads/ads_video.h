// A small ads component with three uses, chosen per object:
// - gift box (IsLoad): a box in a room, shown while a rewarded ad can be
//   shown; touching it opens the HUD's coins-for-a-video panel. With no
//   reward at first it checks again at 1, 3, 5 and 7 seconds.
// - reward button (IsReward): plays a rewarded ad itself and pays 50 coins
//   when it was watched to the end; removes itself when no reward can be shown.
// - plain (neither): shows the skippable video at start when IsShowImmediately.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr.h"
#include "engine/services/ads_provider.h"

namespace eng {
class UILabel;
}

class AdsVideo : public eng::Component {
    PG_COMPONENT(AdsVideo, eng::Component)

public:
    // --- settings (build data) ---------------------------------------------------
    eng::Ptr<eng::GameObject> GiveCoinAni;  // shown on a paid reward instead of adding coins here
    eng::Ptr<eng::UILabel> CoinText;        // shows the coin count
    bool IsReward = false;
    bool IsLoad = false;  // wins over IsReward
    bool IsShowImmediately = true;
    eng::Ptr<eng::GameObject> ChildBox;  // the visible box, with "Enter" and a "Move" state

    // Readiness checks made since the checking started.
    int LoadNumber = 0;
    static constexpr int kRewardCoins = 50;
    static constexpr int kLastCheck = 3;  // checks beyond this stop the repeating call

    void OnClickBox();
    void RewardedAdCall();
    void AdFinishedCall();
    void LoadDelay();
    void SetAni();

    void OnEnable() override;
    void OnStart() override;
    void OnMouseDown() override;
    void OnDestroy() override;

private:
    void ShowBox(bool shown);
    bool BoxShown() const;
    void OnRewardedVideoEnded(eng::ShowResult result);
};
