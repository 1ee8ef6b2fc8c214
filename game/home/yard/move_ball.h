// The ball toy: the player lifts it (it floats up over its shadow and the
// pet stops answering touches), moves it over the lawn and drops it; the
// pet's next kick of a lifted ball rewards it. A fast ball hitting a wall
// bounces with the pet's bounce sound.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ptr.h"

namespace eng {
class Rigidbody;
class Transform;
}  // namespace eng
class PlayerAniController;
class PlayerSoundControl;

class MoveBall : public eng::Component {
    PG_COMPONENT(MoveBall, eng::Component)
public:
    eng::Ptr<eng::Rigidbody> BallRigid;
    // The yard's pet and its sounds.
    eng::Ptr<PlayerAniController> playerAni;
    eng::Ptr<PlayerSoundControl> SoundControl;
    float DefaultHigh = 0, TargetHigh = 1;
    float MoveTime = 0.5f;
    eng::Ptr<eng::Transform> Shadow;
    glm::vec3 ShadowVec{0.0f};

    static constexpr float kBounceSpeed = 8;

    void StartDrag();
    void EndDrag();

    // The scene's drag set-up: held by the pointer, the ball follows it over the ground.
    void OnMouseDown() override { StartDrag(); }
    void OnMouseDrag() override;
    void OnMouseUp() override { EndDrag(); }
    void OnCollisionEnter(const eng::Collision& c) override;
    void OnUpdate() override;

private:
    bool held_ = false;
};
