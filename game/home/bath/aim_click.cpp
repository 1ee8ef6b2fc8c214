/*
 * Turns a tap on a named part of the room into a sound and a look of the pet. Press casts the ray,
 * picks the clip, stores a clamped TargetPos and switches the solver on; OnUpdate then glides this
 * object to that point, waits there, glides back to the pin and switches the solver off. IsAim
 * says a look is running and IsBack which half of it, so both glides share one code path. The
 * flags of BathRoomControl decide whether a tap counts at all.
 */
#include "game/home/bath/aim_click.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/physics3d/physics.h"
#include "engine/render/camera.h"
#include "engine/rig/aim_ik.h"
#include "engine/time/time.h"
#include "game/core/pet/player_ani_controller.h"
#include "game/core/state/player_prefs_key.h"
#include "game/core/voice/repeat_state_machine.h"
#include "game/home/bath/bath_room_control.h"

namespace {

constexpr float kRayLength = 50.0f;
constexpr float kArrived = 0.01f;

}  // namespace

void AimClick::HoldPet(const PetRoomModel& pet) {
    aimIK = pet.model ? pet.model->GetComponentInChildren<eng::AimIK>(true) : nullptr;
    PlayerAniControl = pet.controller;
    pin = pet.Child("PunchPin");
    AudioSet = pet.ChildAudio("PlayerAudio");
}

void AimClick::SetSolver(bool on) {
    if (eng::AimIK* ik = aimIK.get()) {
        ik->solver.aimFaces = pin;
        ik->SetEnabled(on);
    }
}

void AimClick::OnEnable() {
    IsBack = false;
    IsAim = false;
    SetSolver(false);
    // A look starts from wherever this object stands, so it is parked on the pin before the first
    // tap.
    if (pin) transform()->SetPosition(pin->position());
}

void AimClick::OnDisable() {
    IsAim = false;
    SetSolver(false);
}

void AimClick::Press(glm::vec2 screen) {
    BathRoomControl* bath = BathControl.get();
    if (bath && (bath->IsUseShower || bath->IsUseSponge || bath->IsMove || bath->IsPee)) return;
    eng::Camera* cam = eng::Camera::main();
    if (!cam) return;
    eng::RaycastHit hit;
    if (!eng::Physics::Raycast(cam->ScreenPointToRay(screen), hit, kRayLength,
                               eng::Layers::GetMask({"Wash", "PlayerAni"})))
        return;
    // The pet's layer is in the mask so that a tap on the pet ends here and does not pass through
    // to a wall behind it.
    if (hit.layer == eng::Layers::NameToLayer("PlayerAni")) return;
    eng::AudioSource* source = AudioSet.get();
    if (hit.name == "Wall" || hit.name == "Floor" || hit.name == "Door") {
        const Clip& clip = hit.name == "Wall" ? ClickWallClip : hit.name == "Floor" ? ClickFloorClip : ClickDoorClip;
        if (source && clip) source->PlayOneShot(clip);
    } else if (hit.name == "Toilet") {
        // Not restarted while it still plays.
        if (source && ClickToiletClip && !(source->isPlaying() && source->clip() == ClickToiletClip)) {
            source->SetClip(ClickToiletClip);
            source->Play();
        }
    } else {
        return;
    }
    if (PlayerAniController* pet = PlayerAniControl.get())
        if (pet->repeatSet) pet->repeatSet->SetCurrentState(RepeatStateMachine::RepeatStates::PlayAction);
    // x stays on this object's own plane; only y and z follow the tap. With the default ranges a
    // hit at y 3.1, z 230 becomes y 2.6, z 232.
    TargetPos = {transform()->position().x, std::clamp(hit.point.y, TargetYRange.x, TargetYRange.y),
                 std::clamp(hit.point.z, TargetZRange.x, TargetZRange.y)};
    IsBack = false;
    SetSolver(true);
    // A tap during the wait or the way back starts a full new look, so the waited time must go
    // back to zero.
    AimTime = 0;
    IsAim = true;
}

void AimClick::OnUpdate() {
    if (PlayerPrefsKey::IsMouseOverUGUI()) return;
    const bool down = eng::Input::GetMouseButtonDown(0);
    if ((down || eng::Input::GetMouseButtonUp(0)) && PlayerPrefsKey::IsMouseOverUI()) return;
    if (down) Press(glm::vec2(eng::Input::mousePosition()));

    if (!IsAim) return;
    // A share of the way each frame (straight: for points this far from the
    // world origin a spherical step about it is the same, with worse rounding).
    const float step = std::clamp(5.0f * eng::Time::deltaTime(), 0.0f, 1.0f);
    if (!IsBack) {
        // The gap shrinks by a share and never quite closes, hence the kArrived test. At 60 frames
        // a second the share is 5/60, so a gap of 2 falls below 0.01 after about 61 frames.
        transform()->SetPosition(glm::mix(transform()->position(), TargetPos, step));
        if (glm::distance(transform()->position(), TargetPos) <= kArrived) {
            AimTime += eng::Time::deltaTime();
            if (AimTime >= DelayBackTime) IsBack = true;
        }
    } else if (pin) {
        transform()->SetPosition(glm::mix(transform()->position(), pin->position(), step));
        if (glm::distance(transform()->position(), pin->position()) <= kArrived) {
            IsAim = false;
            SetSolver(false);
        }
    } else {
        IsAim = false;
        SetSolver(false);
    }
    if (eng::AimIK* ik = aimIK.get()) ik->solver.SetIKPosition(transform()->position());
}
