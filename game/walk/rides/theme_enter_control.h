// ThemeEnterControl: a ride of the walk scene on the trigger volume at its
// entrance. Riding hides the pet, switches from the main camera to the
// ride's own camera and plays the ride's animation and sounds; it ends by
// the leave button or by itself when the animation has played once. The pet
// comes back one second after leaving, one time in three after an ad.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/ptr.h"

namespace eng {
class Animation;
class AudioClip;
class Camera;
class GameObject;
enum class ShowResult;
}  // namespace eng

class PlayerMove;

class ThemeEnterControl : public eng::Component {
    PG_COMPONENT(ThemeEnterControl, eng::Component)
public:
    // --- settings (build data) ---------------------------------------------------
    bool IsAutoExit = false;
    bool IsPlay = false;
    eng::Ptr<eng::Animation> AniSet;
    eng::Ptr<eng::GameObject> Sounds;
    eng::Ptr<eng::GameObject> PlayCamera;
    eng::Ptr<eng::GameObject> Effect;
    std::shared_ptr<eng::AudioClip> ClickClip, EffectClip;
    // --- remembered while riding ------------------------------------------------------
    eng::Ptr<eng::Camera> MainCamera;
    eng::Ptr<PlayerMove> MoveSet;

    // An interstitial whose close never comes ends the ride after this long.
    static constexpr float kAdWaitLimit = 90.0f;

    void Enter();
    void Exit();
    void DelayExit();
    // The after-leave step for a given draw of 0..2; 1 tries an ad.
    void DelayExitWith(int draw);
    void ExitCall();
    void AdsCall();
    bool IsLeaving() const { return leaving_; }
    bool IsRiding() const { return IsPlay; }

    void OnTriggerEnter(eng::Collider* other) override;
    void OnTriggerExit(eng::Collider* other) override;
    void OnDestroy() override;

private:
    void OnVideo(eng::ShowResult r);
    void Restore();
    bool leaving_ = false;
};
