// BallControl: a ball of the walk scene's court or pitch. The pet picks it
// up into a holder on its model, carries it and throws it the way it faces;
// a basketball sounds on the hoop's parts and the floor, and counts as thrown
// until it lands or scores. BallEnterEffect is the hoop's volume that
// celebrates a thrown ball passing through it.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/ptr.h"

namespace eng {
class Animator;
class AudioClip;
class BoxCollider;
class GameObject;
class ParticleSystem;
class Rigidbody;
class SphereCollider;
class Transform;
}  // namespace eng

class BallControl : public eng::Component {
    PG_COMPONENT(BallControl, eng::Component)
public:
    enum class BallType { Basket = 0, Soccer = 1 };

    // --- settings (build data) ---------------------------------------------------
    BallType CurrentBallType = BallType::Basket;
    eng::Ptr<eng::Rigidbody> Rigid;
    eng::Ptr<eng::SphereCollider> Col;
    eng::Ptr<eng::BoxCollider> BoxCol;
    eng::Ptr<eng::Animator> Ani;
    eng::Ptr<eng::Transform> ChildBall;
    eng::Ptr<eng::GameObject> Effect;
    float UpSpeed = 5.0f;
    float FowardSpeed = 5.0f;
    bool IsThrow = false;
    std::shared_ptr<eng::AudioClip> ThrowClip, EffectClip;
    std::shared_ptr<eng::AudioClip> ImpactRingClip, ImpactFloorClip, ImpactSheetClip, ImpactPoleClip, ImpactNetClip;
    float StartTime = 0.0f;

    // Impacts are silent this long after the ball started.
    static constexpr float kQuietSeconds = 2.0f;
    // The throw is the push a force of this strength gives over one standard
    // physics step, handed over as an impulse, so it does not change with
    // the step length.
    static constexpr float kThrowStep = 0.02f;

    void Pick(eng::Transform* Player, eng::Transform* pos);
    void Throw(eng::Transform* Player);
    void ResetPos();
    void PlayRandomClip(const std::shared_ptr<eng::AudioClip>& clip);
    bool IsHeld() const { return held_; }

    void OnStart() override;
    void OnTriggerEnter(eng::Collider* other) override;
    void OnTriggerExit(eng::Collider* other) override;
    void OnCollisionEnter(const eng::Collision& c) override;

private:
    bool held_ = false;
};

class BallEnterEffect : public eng::Component {
    PG_COMPONENT(BallEnterEffect, eng::Component)
public:
    eng::Ptr<eng::ParticleSystem> Par;
    std::shared_ptr<eng::AudioClip> EnterClip;
    float BeforeTime = -1000.0f;
    int celebrations = 0;  // how often it celebrated, for the court's sign

    void OnTriggerEnter(eng::Collider* other) override;
};
