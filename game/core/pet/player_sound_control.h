// The pet's named clips beyond its touch and action clips: stroke, moods,
// head, head star, walking, bounce and steps. Most requests come from
// animation events of the pet's clips; all but the steps play on the
// controller's voice through PlayAudio.
#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ptr.h"
#include "engine/events/event.h"

namespace eng {
class AudioClip;
class AudioSource;
class Transform;
}  // namespace eng

class PlayerAniController;

class PlayerSoundControl : public eng::Component {
    PG_COMPONENT(PlayerSoundControl, eng::Component)

public:
    // (sender, name): the raising component and the code (1: a bird's head sound).
    using EventHandler = eng::Event<eng::Object*, int>;
    using Clip = std::shared_ptr<eng::AudioClip>;

    eng::Ptr<PlayerAniController> PlayerControl;  // else the one on this object
    Clip SlipAudio;
    Clip UnHappyAudio;
    Clip HungryAudio;
    Clip SleepyAudio;
    Clip EatAudio;        // read by the kitchen's mouth zone
    Clip ClickHeadAudio;  // layered over the voice
    Clip HeadAudio1;      // the usual head sound; the cat's sad one
    Clip HeadAudio2;      // the cat's content one; PuppyAndChick's second
    Clip HeadStarAudio;
    Clip Action2Audio;
    Clip MoveAudio;
    Clip MoveEndAudio;
    Clip BounceAudio;
    eng::Ptr<eng::AudioSource> WalkAudioSet;  // the steps' own source
    Clip WalkClip;
    Clip RunClip;
    Clip SwimingClip;
    eng::Ptr<eng::Transform> MoveTarget;  // where the unhappy pet runs to

    EventHandler TouchSoundCall;

    void SlipSound();
    void UnHappySound();
    void HungrySound();
    void SleeppySound();
    void ClickHeadSound();
    void HeadSound(int type);
    void HeadStarSound();
    void MoveSound();
    void MoveEndSound();
    void BounceSound();
    void Action2();
    // 1 walking, 2 running, anything else swimming.
    void OnStepCall(int tyep);
    glm::vec3 GetPos() const;

    void OnStart() override;

private:
    void Play(const Clip& clip, bool actFirst, bool repeat, bool oneShot);
};
