#include "game/home/kitchen/aim_boxing.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/rig/aim_ik.h"
#include "engine/time/time.h"

namespace {
constexpr float kArrived = 0.01f;
}  // namespace

void AimBoxing::HoldPet(const PetRoomModel& pet) {
    aimIK = pet.model ? pet.model->GetComponentInChildren<eng::AimIK>(true) : nullptr;
    pin = pet.Child("PunchPin");
}

void AimBoxing::Hide() {
    for (eng::AimIK* ik : {aimIK.get(), aimIK2.get()})
        if (ik) ik->SetEnabled(false);
    SetEnabled(false);
}

void AimBoxing::OnUpdate() {
    // A share of the way each frame (straight: for points this far from the
    // world origin a spherical step about it is the same, with worse rounding).
    const float share = std::clamp(5.0f * eng::Time::deltaTime(), 0.0f, 1.0f);
    eng::Transform* t = transform();
    if (IsBack) {
        t->SetPosition(glm::mix(t->position(), DefaultPos, share));
        if (glm::distance(t->position(), DefaultPos) <= kArrived) Hide();
    } else if (TargetPos) {
        t->SetPosition(glm::mix(t->position(), TargetPos->position(), share));
    }
}

void AimBoxing::OnLateUpdate() {
    for (eng::AimIK* ik : {aimIK.get(), aimIK2.get()}) {
        if (!ik) continue;
        ik->solver.aimFaces = pin;
        ik->solver.SetIKPosition(transform()->position());
    }
}
