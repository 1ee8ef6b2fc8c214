// The thrown frisbee of the fetch game: two pushes launch it, it stops
// where it meets the ground ("MoveLand"), and it can be dropped from the
// pet's mouth to fall freely.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ptr.h"

namespace eng {
class Rigidbody;
class Transform;
}  // namespace eng

class FrisBeeMove : public eng::Component {
    PG_COMPONENT(FrisBeeMove, eng::Component)
public:
    eng::Ptr<eng::Component> FrisBeeAni;  // the spin; on in flight
    eng::Ptr<eng::Rigidbody> FrisBeeRigid;
    glm::vec3 FrisBeePos{0.0f};     // local start position
    glm::vec3 FrisBeeForce{0.0f};   // launch impulse; z drawn at each throw
    glm::vec3 FrisBeeForce2{0.0f};  // second push; x drawn at each throw
    bool IsMove = false;

    void StartMove();
    void DelayMove();
    // Puts the frisbee at the pose and lets it fall.
    void ShowWithGravity(const eng::Transform& pose);

    void OnFixedUpdate() override;
    void OnCollisionEnter(const eng::Collision& collision) override;
    void OnDisable() override;

private:
    bool pushPending_ = false;
};
