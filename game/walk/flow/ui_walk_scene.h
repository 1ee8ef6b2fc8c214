// UIWalkScene: the walk scene's HUD and hub. Every button of the scene
// calls it: getting into and out of a machine, the siren and horn,
// repairing a burnt car, riding the ferris wheel, picking up and throwing a
// ball, pause, and leaving for the home. It owns the ad-unlock panel by
// which a machine, the wheel, the basketball and the soccer ball are
// unlocked for good, and the repair and pause panels. Trigger volumes of
// the machines, the ride and the balls report the pet to it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ptr.h"
#include "engine/ui/sprite.h"

namespace eng {
class Animator;
class GameObject;
class Image;
class Transform;
enum class ShowResult;
}  // namespace eng

class BallControl;
class InputSystem;
class MachineControl;
class PlayerMove;
class SoccerControl;
class ThemeEnterControl;
class UIMachineControl;

class UIWalkScene : public eng::Component {
    PG_COMPONENT(UIWalkScene, eng::Component)
public:
    static eng::Ptr<UIWalkScene> Instance;

    // --- settings (build data) ---------------------------------------------------
    eng::Ptr<eng::GameObject> PausePanel, AdsPanel, RepairPanel, Machine_UI;
    eng::Ptr<eng::GameObject> PuseButton, CarButton, GetOffButton, WhellButton, ExitWhellButton;
    eng::Ptr<eng::GameObject> PickButton, ThrowButton, ExitSoccerButton, EnterActionButton, ExitActionButton;
    eng::Ptr<eng::Image> MachineButton;
    eng::Ptr<eng::Image> SirenButton;
    std::vector<eng::Ptr<eng::GameObject>> JoySticks;
    std::array<eng::SpritePtr, 2> SirenSprites;  // 0 siren on, 1 off

    // --- found at start, and what the pet is near ---------------------------------
    eng::Ptr<eng::Transform> PlayerTrans;
    std::string ActionName;
    eng::Ptr<MachineControl> machineTemp;
    eng::Ptr<InputSystem> InputSet;
    eng::Ptr<ThemeEnterControl> ThemeControl;
    eng::Ptr<PlayerMove> PlayerSet;
    eng::Ptr<eng::Animator> PlayerAni;
    eng::Ptr<BallControl> BallSet;
    eng::Ptr<SoccerControl> SoccerSet;
    eng::Ptr<UIMachineControl> UIMachineSet;

    static constexpr const char* kHomeScene = "GameScene";
    static constexpr float kExitDelay = 0.5f;

    // --- buttons ----------------------------------------------------------------------
    void EnterCar();
    void GetOffCar();
    void SetSirenState();
    void RepairCar();
    void HideRepairPanel();
    void EnterWheel();
    void GetOffWheel();
    void PickBall();
    void ThrowBall();
    void PauseGame();
    void ResumeGame();
    void ExitGame();
    void WatchAds();
    void HideAdsPanel();
    void HornOn();
    void HornOff();

    // --- called by the scene's other components -----------------------------------------
    void ShowEnterButton(MachineControl* machine);
    void HideEnterButton();
    void GetOffCarWater();
    void ShowEnterWheel(ThemeEnterControl* theme);
    void HideEnterWheel();
    void HideExitWheel();
    void ShowPauseButton();
    void ShowPickBall(BallControl* ball);
    void HidePickBall();
    void HideThrowButton();
    void ShowExitSoccer();
    void HideExitSoccer();
    void ShowJoyStick(const std::vector<std::string>& names);
    void SetActionButtonState(int state);
    void SetMachineUIState(bool isShow);

    // --- ad handlers and the delayed exit ---------------------------------------------
    void DelayRepair();
    void DelayAction();
    void RepairAdCall();
    void RewardAdCall();
    void DelayExit();
    // The exit for a given draw of 0..2: 1 leaves through an interstitial.
    void ExitWith(int draw);

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    bool WalkerJumping() const;
    void LandWalker();
    void PickHeldBall();
    void StartRide();
    bool AnyRewardReady() const;
    void OnRepairVideo(eng::ShowResult r);
    void OnUnlockVideo(eng::ShowResult r);

    // What the ad panel offered, kept while the ad plays: the pet may leave
    // the machine's or the ride's reach before the ad closes.
    eng::Ptr<MachineControl> offeredMachine_;
};
