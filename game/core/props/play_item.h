// What the yard's play items share: the pet they take over (its model,
// controller, animator and walking agent), a countdown shown as progress,
// the arrival test and the walk back to the pet's idle anchor.
#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ptr.h"

namespace eng {
class Animator;
class AudioClip;
class NavMeshAgent;
class Transform;
}  // namespace eng

class PlayerAniController;

class PlayItem : public eng::Component {
    PG_COMPONENT(PlayItem, eng::Component)
public:
    using Clip = std::shared_ptr<eng::AudioClip>;

    eng::Ptr<eng::Transform> Player;      // the pet model (scene)
    eng::Ptr<eng::Transform> PlayerPos;   // the item's own anchor (scene)
    eng::Ptr<PlayerAniController> playerControl;  // taken from Player before the first frame
    eng::Ptr<eng::Animator> PlayerAni;           // likewise
    eng::Ptr<eng::NavMeshAgent> PlayerAgent;     // likewise; on only while the item walks the pet
    bool IsMove = false;
    bool IsBackIdle = false;  // walking back to the idle anchor
    float MaxMoveTime = 40.0f;
    float CurrentTime = 0;

    virtual void StartMove() = 0;
    // Aborts the item when the yard is left.
    virtual void Stop() = 0;

    // One step of the countdown. It counts game time, so an item lasts the
    // seconds MaxMoveTime says however often the step is called.
    void DecreaseTime();
    // The time-out and the player's miss: back to the idle anchor.
    virtual void MoveToIdlePos();

    // Takes over the pet of this controller (a pet rebuilt by the model
    // swap is taken over again).
    virtual void TakePet(PlayerAniController* pet);

    void OnStart() override;
    // Turns the walking pet to face where it goes.
    void OnLateUpdate() override;

protected:
    // Starts the countdown from MaxMoveTime, stepped every `period` seconds.
    void StartCountdown(float period);
    bool CountdownRunning() const;
    virtual void ShowProgress(float v);
    virtual void HideProgress();

    // Sends the pet walking ("Run" on). A point the agent cannot reach
    // leaves it without a path, which the arrival test takes as arrived.
    void WalkTo(const glm::vec3& target);
    // The horizontal squared distance to the agent's destination is at
    // most `bound`, or the agent can go no further.
    bool Arrived(float bound) const;
    void StopAgent();
    void SetRun(bool run);
    void Trigger(const char* name);
    void PlayOneShot(const Clip& clip);
    void PlayOnVoice(const Clip& clip);
    // Turns the pet about the vertical axis so that its face looks at a point.
    void FacePet(const glm::vec3& point);
    // Hands the pet back through the yard's coordinator on this object.
    void EndThroughCoordinator();

private:
    double lastTick_ = 0;
};
