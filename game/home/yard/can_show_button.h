// The yard's ball button: puts the pet's ball in front of it once a
// rewarded ad unlocked it for good ("HaveBuyBall"). In the Christmas theme
// it gives way to the fireworks button.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ptr.h"

namespace eng {
class GameObject;
}
class ChristmasSet;

class CanShowButton : public eng::Component {
    PG_COMPONENT(CanShowButton, eng::Component)
public:
    eng::Ptr<eng::GameObject> Button, ButtonPoint, UpgradeLight, UnLockPanel;
    eng::Ptr<ChristmasSet> ChrisSet;
    eng::Ptr<eng::GameObject> ButtonFire;

    void Show();
    void Hide();
    void ClickButton();
    void WatchVideoAds();
    void Cancel();
    void ClickFireButton();
    void AdsFinishedCall();
    void HideLight();

    void OnStart() override;
    void OnEnable() override;
};
