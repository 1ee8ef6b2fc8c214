// Sleep: the bedroom's toggle and the sleep look of a pet model.
//
// PlayerSleepReaction flips the saved "PlayerIsSleep" when the bedroom's sleep
// trigger runs its collection and shows the result on the bedroom pet (the
// animator's "Sleep", closed eyes, no blinking, the two sleep-scene objects,
// a sound). PlayerSleepControl and PlayerSleepCat put the look last applied
// (the run flag PlayerPrefsKey::PlayerIsSleep) on a model whenever it is
// enabled, in any room.
#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ptr.h"
#include "game/core/pet/player_reaction.h"
#include "game/core/pet/player_type.h"

namespace eng {
class Animator;
class AudioClip;
class EyeBlinkRandomizer;
class GameObject;
class Renderer;
class SkinnedMeshRenderer;
}  // namespace eng
class PlayerExpressCat;

class PlayerSleepReaction : public PlayerReaction {
public:
    using Clip = std::shared_ptr<eng::AudioClip>;

    eng::Ptr<eng::SkinnedMeshRenderer> skinnedmeshrender;   // the closed-eye shape
    eng::Ptr<eng::SkinnedMeshRenderer> skinnedmeshrender2;  // the second pet of two-pet kinds
    eng::Ptr<eng::Animator> PlayerAni;
    eng::Ptr<eng::Animator> PlayerAni2;
    eng::Ptr<eng::EyeBlinkRandomizer> eyeRandomiser;
    eng::Ptr<eng::EyeBlinkRandomizer> eyeRandomiser2;
    PlayerType CurrentType = PlayerType::Puppy;
    eng::Ptr<eng::GameObject> hidebg;  // shown only while the pet sleeps
    eng::Ptr<eng::GameObject> zzzz;
    Clip _clip;       // every toggle
    Clip _clipsleep;  // falling asleep

    void SpecificInit() override { PlayerSleepChange(); }
    // The toggle.
    void ImmediateReaction(const PlayerReactionRun& run) override;
    // Shows the saved state.
    void PlayerSleepChange(eng::AudioSource* source = nullptr);
    void SleepSet(bool EnterSleep);

    // Does a dog model's name name one of the breeds with a closed-eye shape?
    static bool DogHasClosedEyes(const std::string& modelName);
};

class PlayerSleepControl : public eng::Component {
    PG_COMPONENT(PlayerSleepControl, eng::Component)
public:
    eng::Ptr<eng::Animator> playerAni;
    eng::Ptr<eng::SkinnedMeshRenderer> EyeRender;
    ::PlayerType PlayerType = ::PlayerType::Puppy;
    eng::Ptr<eng::EyeBlinkRandomizer> EyeRandomiserSet;

    // The eye material of the run flag.
    void SetRenderState();
    // The animator's "Sleep" = the run flag.
    void SetState();

    void OnEnable() override;

private:
    bool IsSleep = false;
};

class PlayerSleepCat : public eng::Component {
    PG_COMPONENT(PlayerSleepCat, eng::Component)
public:
    eng::Ptr<eng::Renderer> meshRender;  // the body
    eng::Ptr<PlayerExpressCat> CatExpress;

    // The skin of the run flag, and the face back when awake.
    void SetState();

    void OnEnable() override { SetState(); }
};
