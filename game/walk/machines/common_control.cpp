/*
 * Passes the driver's actions to two parts of the car: getting in goes to the controller held in
 * mainControl, while horn and siren go to the VehicleAudio beside this component. The audio is
 * looked up on each call, so a car without one stays silent and answers no to both siren
 * questions.
 */
#include "game/walk/machines/common_control.h"

#include "engine/core/game_object.h"
#include "game/walk/vehicle/vehicle_audio.h"
#include "game/walk/vehicle/vehicle_controller.h"

namespace {
walk::VehicleAudio* AudioOf(const eng::Component& c) { return c.GetComponent<walk::VehicleAudio>(); }
}  // namespace

void CommonControl::EnterCar() {
    if (mainControl) mainControl->InitData();
}

void CommonControl::HornOn() {
    if (walk::VehicleAudio* a = AudioOf(*this)) a->HornOn();
}

void CommonControl::HornOff() {
    if (walk::VehicleAudio* a = AudioOf(*this)) a->HornOff();
}

bool CommonControl::HasSirenSound() const {
    const walk::VehicleAudio* a = AudioOf(*this);
    return a && a->specialSound;
}

bool CommonControl::IsPlaySirenSound() const {
    const walk::VehicleAudio* a = AudioOf(*this);
    return a && a->IsPlaySirenSound;
}

void CommonControl::SetSirenPlaying(bool on) {
    walk::VehicleAudio* a = AudioOf(*this);
    if (!a) return;
    // The flag is set before the siren source is checked, so it records the wish even when nothing
    // can sound. Starting needs an enabled audio component; stopping does not.
    a->IsPlaySirenSound = on;
    if (!a->specialSound) return;
    if (on && a->isActiveAndEnabled()) a->specialSound->Play();
    if (!on) a->specialSound->Stop();
}
