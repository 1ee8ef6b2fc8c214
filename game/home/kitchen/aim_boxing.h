// The kitchen's look target: the point the pet's aim solvers and eyes
// follow. It eases toward the watched food and, when let go, back to its
// rest place, where it switches itself and the solvers off.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ptr.h"
#include "game/core/pet/pet_room_links.h"

namespace eng {
class AimIK;
class Transform;
}  // namespace eng

class AimBoxing : public eng::Component, public PetModelHolder {
    PG_COMPONENT(AimBoxing, eng::Component)
public:
    eng::Ptr<eng::AimIK> aimIK, aimIK2;  // the first is rewritten by the model swap
    eng::Ptr<eng::Transform> pin;        // "PunchPin" of the pet model
    eng::Ptr<eng::Transform> TargetPos;  // what to follow, or none
    glm::vec3 DefaultPos{0};
    bool IsBack = false;

    // Both solvers and the look target off.
    void Hide();
    void HoldPet(const PetRoomModel& pet) override;

    void OnUpdate() override;
    void OnLateUpdate() override;
};
