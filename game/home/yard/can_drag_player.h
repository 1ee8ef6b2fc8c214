// The yard's drag button with its touch guide, the row of action buttons
// the play items hide and show, and the timed play items' progress bar.
// Holding the button and touching the pet drags it (DragPlayerAni); on the
// desktop a held key stands in for the button, so one mouse can drag. The
// first watch of the skippable video unlocks dragging for good, whatever
// its result ("HaveBuyBall", shared with the ball button and the skills).
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/ptr.h"
#include "engine/input/input.h"
#include "engine/services/ads_provider.h"
#include "engine/tween/tween.h"
#include "game/core/pet/pet_room_links.h"
#include "game/core/props/yard_action_buttons.h"

namespace eng {
class GameObject;
class UISprite;
class UIRoot;
}  // namespace eng
class DragPlayerAni;
class PlayerAniController;

class CanDragPlayer : public YardActionButtons, public PetModelHolder {
    PG_COMPONENT(CanDragPlayer, YardActionButtons)
public:
    static eng::Ptr<CanDragPlayer> instance;

    eng::Ptr<eng::GameObject> Button;  // the drag button: press and release go to ButtonPress
    eng::Ptr<eng::GameObject> ButtonPoint;
    eng::Ptr<eng::GameObject> UpgradeLight;
    bool IsDrag = false;
    eng::Ptr<DragPlayerAni> DragPlayerSet;
    std::vector<eng::Ptr<eng::GameObject>> ActionButtons;  // index 4: the fifth
    eng::Ptr<eng::GameObject> AdsIcon;                     // on the fourth action button
    eng::Ptr<eng::GameObject> Progress;
    eng::Ptr<eng::UISprite> ProgressFill;
    eng::Ptr<eng::GameObject> TouchGuide;
    eng::Ptr<eng::GameObject> UnLockPanel;
    eng::Ptr<PlayerAniController> Pet;  // the yard's pet, where the guide points
    glm::vec3 GuideStartPos{0.0f};
    // The desktop's stand-in for holding the button.
    eng::KeyCode HoldKey = eng::KeyCode::Space;

    static constexpr float kGuideTime = 1.5f;
    static constexpr float kRayLength = 800.0f;
    static constexpr const char* kPetLayer = "PlayerAni";

    void ButtonPress(eng::GameObject* button, bool pressed);
    void ClickButton();
    void WatchVideoAds();
    void AdsFishedCall();
    void Cancel();
    void HideLight();

    void HideButton(const std::string& name) override;
    void ShowButton(const std::string& name) override;
    void ShowProgerss() override;
    void HideProgerss() override;
    void SetProgress(float v) override;

    void HoldPet(const PetRoomModel& pet) override;

    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool Works() const;
    void StartGuide();
    void StopGuide();
    bool PointerOnPet() const;

    eng::Tween guide_;
};
