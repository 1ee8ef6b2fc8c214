// PlayerMove: the pet walker of the walk scene, a third-person controller
// on a rigid body and capsule. The on-screen stick turns the pet (x) and
// walks it forward and back (y); action buttons jump (1) and attack (2, 3).
// Every frame a grid of 15 short line casts under the pet decides whether it
// stands on ground. In water it floats and swims slowly. Two switches serve
// the rest of the scene: in a car (no control, body frozen, collider off)
// and hidden (invisible and frozen while driving or riding).
#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ptr.h"

namespace eng {
class Animator;
class AudioClip;
class AudioSource;
class CapsuleCollider;
class MeshRenderer;
class Rigidbody;
class SkinnedMeshRenderer;
class Transform;
}  // namespace eng

// The ground probe's settings and its last result.
struct DetermineGround {
    // Every layer but 2, 4 and 8 (ignore-raycast, water and the walker itself).
    int CollisionLayers = -277;
    bool currentlyCollision = true;
    float maxGroundedRadius = 0.2f;
    float maxGroundedRadius2 = 0.2f;
    float maxGroundedHeight = 0.2f;
    float maxGroundedDistance = 0.2f;
    float CenterOffset = 0.08f;
    glm::vec3 maxGroundedHeight2{0.0f};
    glm::vec3 maxGroundedDistanceDown{0.0f};

    // The probe grid: forward steps (× radius) and sideways steps (× radius 2), in cast order.
    static constexpr int kProbeCount = 15;
    static constexpr int kProbe[kProbeCount][2] = {{2, 2},  {1, 2},  {0, 2},  {-1, 2},  {-2, 2},
                                                   {2, 0},  {1, 0},  {0, 0},  {-1, 0},  {-2, 0},
                                                   {2, -2}, {1, -2}, {0, -2}, {-1, -2}, {-2, -2}};
};

class PlayerMove : public eng::Component {
    PG_COMPONENT(PlayerMove, eng::Component)
public:
    // --- settings (build data) ---------------------------------------------------
    eng::Ptr<eng::Animator> playerAnimator;  // found among the children when empty
    eng::Ptr<eng::Rigidbody> rig;
    eng::Ptr<eng::CapsuleCollider> col;
    std::vector<eng::Ptr<eng::SkinnedMeshRenderer>> SkinRender;
    std::vector<eng::Ptr<eng::MeshRenderer>> MeshRender;
    eng::Ptr<eng::Transform> BasketBallPos;
    eng::Ptr<eng::Transform> SoccerBallPos;
    float velocity = 10.0f;
    float jumpVelocity = 5.0f;
    float velocityLimitMax = -8.0f;
    float velocityLimitMin = -0.5f;
    // Degrees per second at a full sideways stick.
    float turnRate = 100.0f;
    float waterLevel = 0.0f;
    float floatHeight = 1.0f;
    float bounceDamp = 0.05f;
    glm::vec3 buoyancyCentreOffset{0.0f};
    eng::Ptr<eng::AudioSource> AudioSet;
    std::shared_ptr<eng::AudioClip> JumpClip;
    std::shared_ptr<eng::AudioClip> AttackClip;
    DetermineGround GroundedData;

    // --- state ------------------------------------------------------------------------
    float velocityCurrent = 0.0f;
    float velocityLimit = -8.0f;
    float jumpDecrease = 2.0f;
    float jumpTime = 0.0f;
    bool IsJump = false;
    bool IsInWater = false;  // written by the water
    bool IsForwardCollision = false;
    bool IsInCar = false;
    bool IsCanControl = true;
    glm::vec3 MoveVec{0.0f};
    float m_TurnAmount = 0.0f;
    glm::vec3 actionPoint{0.0f};
    glm::vec3 uplift{0.0f};
    float forceFactor = 0.0f;

    // Seconds after take-off during which the ground under the pet is not a landing.
    static constexpr float kTakeOffGrace = 0.2f;
    static constexpr float kWaterJumpImpulse = 50.0f;
    static constexpr float kWaterSpeedShare = 0.2f;

    void Jump(float speedValue);
    void Attack(int type);
    void SetState(bool isInCar);
    void SetSkinState(bool state);
    bool IsCanJump() const;
    // The 15 line casts; true when one hits ground. Public for tests.
    bool DetermineGroundedState();
    void Move(float h, float v);

    void OnStart() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnCollisionEnter(const eng::Collision&) override { IsForwardCollision = true; }
    void OnCollisionStay(const eng::Collision&) override { IsForwardCollision = true; }
    void OnCollisionExit(const eng::Collision&) override { IsForwardCollision = false; }

private:
    void JumpSpeed();
    void SetMoveAni(float speed);
    bool StateTagged(const char* tag, bool includeNext) const;
    bool StateNamed(const char* name) const;
    void Trigger(const char* name);
    void PlayClip(const std::shared_ptr<eng::AudioClip>& clip);
};
