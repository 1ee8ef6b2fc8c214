/*
 * Drives the car's audio sources and adds the axle force of AntiRoll. VehicleAudio reads Revs from
 * the VehicleController each frame, while the horn, gear and crash sounds wait for a call or a
 * collision. AntiRoll works apart from it in the physics step and needs a Rigidbody on its own
 * object.
 */
#include "game/walk/vehicle/vehicle_audio.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics3d/rigidbody.h"
#include "game/walk/vehicle/vehicle_controller.h"

namespace walk {

void VehicleAudio::OnEnable() {
    if (audioSource) audioSource->Play();
    if (specialSound && IsPlaySirenSound) specialSound->Play();
    if (gearSource) gearSource->SetVolume(gearVolume);
}

void VehicleAudio::OnDisable() {
    if (audioSource) audioSource->Stop();
    if (specialSound && specialSound->isPlaying()) specialSound->Stop();
    if (gearSource) gearSource->Stop();
}

void VehicleAudio::OnUpdate() {
    if (!audioSource || !m_TruckController) return;
    // With the default range, Revs of 0.5 gives 0.4343 + 1.2657 * 0.5, about 1.067. The cap
    // applies before pitchMultiplier, so a multiplier above 1 can still pass PitchMax.
    const float pitch = std::min(PitchMax, PitchMin + (PitchMax - PitchMin) * m_TruckController->Revs);
    audioSource->SetPitch(pitch * pitchMultiplier);
}

void VehicleAudio::OnCollisionEnter(const eng::Collision& c) {
    // A crash sound still running is not restarted, so a scraping car does not stutter.
    if (crashSound && glm::length(c.relativeVelocity) > crashVelocity && !crashSound->isPlaying()) crashSound->Play();
}

void VehicleAudio::HornOn() {
    if (!hornSource) return;
    hornSource->SetClip(horn);
    hornSource->SetLoop(true);
    hornSource->Play();
}

void VehicleAudio::HornOff() {
    if (!hornSource) return;
    if (IsAirBrake) {
        // Horn and air brake share one source; without clearing the loop the air brake would
        // repeat until the next horn.
        hornSource->SetLoop(false);
        hornSource->SetClip(airBrake);
        hornSource->Play();
    } else {
        hornSource->Stop();
    }
}

void VehicleAudio::ChangeGear() {
    if (gearSource && gearShiftClip) gearSource->PlayOneShot(gearShiftClip);
}

// --- AntiRoll ------------------------------------------------------------------

float AntiRoll::Travel(const eng::WheelCollider& w) {
    eng::WheelHit hit;
    // A suspension without length would divide by zero below, so it counts as a wheel in the air.
    if (!w.GetGroundHit(hit) || !(w.suspensionDistance > 0.0f)) return 1.0f;
    const glm::vec3 local = w.transform()->InverseTransformPoint(hit.point);
    // A contact 0.5 below the wheel's origin with radius 0.4 and suspension 0.2 gives 0.1 / 0.2 =
    // 0.5.
    return (-local.y - w.radius) / w.suspensionDistance;
}

void AntiRoll::OnFixedUpdate() {
    if (!WheelL || !WheelR) return;
    auto* body = GetComponent<eng::Rigidbody>();
    if (!body) return;
    const float push = Push(Travel(*WheelL), Travel(*WheelR), AntiRollValue);
    // A wheel in the air gets no force itself, yet its travel of 1 still enters the difference
    // that sets the push for the other wheel.
    if (WheelL->isGrounded()) body->AddForceAtPosition(WheelL->transform()->up() * push, WheelL->transform()->position());
    if (WheelR->isGrounded()) body->AddForceAtPosition(WheelR->transform()->up() * push, WheelR->transform()->position());
}

}  // namespace walk
