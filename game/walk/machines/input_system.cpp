/*
 * Carries one driving session from boarding to getting off. EnterCar stores the machine that the
 * later calls act on, and GetOffCar clears it again once special action and work mode have ended.
 * In between, OnUpdate reads keyboard, wheel or tilt into motorInput, steerInput, handBrake and
 * reversing, which the touch methods also write, and passes them to the car's controller or the
 * work machine's vehicle. OnStart has to run before the first boarding, because it saves the
 * walking camera offsets that GetOffCar puts back.
 */
#include "game/walk/machines/input_system.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/physics3d/vehicle.h"
#include "engine/rig/follow_camera.h"
#include "engine/rig/navigation_markers.h"
#include "engine/time/time.h"
#include "engine/ui/graphic.h"
#include "game/walk/flow/ui_walk_scene.h"
#include "game/walk/machines/machine_control.h"
#include "game/walk/machines/steering_wheel.h"
#include "game/walk/pet/audio_manager.h"
#include "game/walk/pet/player_move.h"
#include "game/walk/vehicle/vehicle_audio.h"
#include "game/walk/vehicle/vehicle_controller.h"

namespace {
using MachineType = MachineControl::MachineType;

void Show(eng::GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

void PointMarkersAt(eng::Transform* t) {
    if (eng::NavigationMarkers* markers = eng::FindObjectOfType<eng::NavigationMarkers>()) markers->player = t;
}
}  // namespace

InputSystem::InputType InputSystem::DefaultInputType(bool touchScreen, bool autoSwitchOn) {
    return touchScreen || autoSwitchOn ? InputType::Mobile : InputType::Keyboard;
}

// Null when nothing is being driven or the machine has no eng::Vehicle, so callers test the result
// before using it.
eng::Vehicle* InputSystem::PackageVehicle() const {
    return machine ? machine->GetComponent<eng::Vehicle>() : nullptr;
}

void InputSystem::OnStart() {
    if (CameraSet) {
        FollowOffset = CameraSet->followOffset;
        TrackedOffset = CameraSet->lookAtOffset;
    }
    // autoSwitch overrides the configured input type, so this has to come before ApplyControls.
    if (autoSwitch) inputType = InputType::Mobile;
    ApplyControls(inputType, controlType);
    Show(mobileControlls.get(), true);
}

void InputSystem::ApplyControls(InputType input, ControlType control) {
    inputType = input;
    controlType = control;
    // Both steering flags derive from one choice, so at most one is on. ArrowKeys leaves both off,
    // and steering then comes from Steer or the keyboard.
    sWheelControl = control == ControlType::Wheel;
    accelInput = control == ControlType::AccelInput;
    Show(sWheel.get(), sWheelControl);
    Show(arrowKeys.get(), control == ControlType::ArrowKeys);
}

void InputSystem::OnUpdate() {
    if (!machine) return;
    // The helicopter takes none of these values; its stick and lift slider reach it through
    // HeliControl's joystick and putter hooks.
    if (machine->CurrentType == MachineType::Helicopter) return;
    ReadInput(machine->CurrentType == MachineType::CommonCar);
    if (machine->CurrentType == MachineType::CommonCar) {
        if (auto* car = machine->GetComponent<walk::VehicleController>())
            car->Move(motorInput, steerInput, handBrake, reversing);
    } else if (eng::Vehicle* v = PackageVehicle()) {
        // At work the machine stands braked whatever the keys say: the
        // keyboard rewrites the brake every frame.
        const bool braked = handBrake || machine->InMachineMode;
        v->steerInput = steerInput;
        v->handBrake = braked;
        v->throttleInput = braked ? 0.0f : motorInput;
    }
}

void InputSystem::ReadInput(bool carUpdate) {
    if (accelInput) {
        const float dt = eng::Time::deltaTime();
        // Each frame closes dt / accelSmooth of the gap to the sensor: at 0.5 and a 0.02 s frame
        // that is 4 percent. The cap at 1 keeps a long frame from overshooting, and an accelSmooth
        // of 0 or less follows the sensor directly instead of dividing by it.
        curAc += (eng::Input::acceleration() - curAc) * std::min(1.0f, accelSmooth > 0 ? dt / accelSmooth : 1.0f);
        // With the default sensibility of 10, a smoothed x of 0.05 steers 0.5, and 0.1 or more
        // steers fully.
        GetAxisH = std::clamp(accelSensibility * curAc.x, -1.0f, 1.0f);
        steerInput = GetAxisH;
    }
    if (sWheelControl && steeringWheel) steerInput = steeringWheel->GetClampedValue();
    // In Mobile mode the throttle and brake keep what the touch buttons last set. In Keyboard mode
    // the lines below overwrite them every frame, along with any steering from wheel or tilt.
    if (inputType != InputType::Keyboard) return;
    const float vertical = eng::Input::GetAxis("Vertical");
    // The throttle is all or nothing: a vertical of 0.3 gives 1, or -1 in reverse. A negative
    // vertical gives 0 and, for a common car, sets the hand brake.
    motorInput = vertical > 0.0f ? (reversing ? -1.0f : 1.0f) : 0.0f;
    steerInput = eng::Input::GetAxis("Horizontal");
    handBrake = eng::Input::GetKey("space") || (carUpdate && vertical < 0.0f);
    if (eng::Input::GetKeyDown("r")) ToggleReversing();
    if (auto* audio = machine->GetComponent<walk::VehicleAudio>()) {
        if (eng::Input::GetKey("h")) audio->HornOn();
        if (eng::Input::GetKeyUp("h") || eng::Input::GetKeyUp("space")) audio->HornOff();
    }
}

void InputSystem::SetCameraOffsets(glm::vec3 follow, glm::vec3 tracked) {
    if (!CameraSet) return;
    CameraSet->followOffset = follow;
    CameraSet->lookAtOffset = tracked;
}

void InputSystem::EnterCar(MachineControl* m, eng::Transform* player, PlayerMove* walker) {
    if (!m) return;
    AudioManager::Click();
    machine = m;
    const bool heli = m->CurrentType == MachineType::Helicopter;
    Show(CarPanel.get(), !heli);
    Show(mobileControlls.get(), !heli);
    Show(HelicopterPanel.get(), heli);
    if (player) {
        player->SetPosition(m->SeatPoint ? m->SeatPoint->position() : m->transform()->position());
        player->SetParent(m->SeatPoint ? m->SeatPoint.get() : m->transform(), true);
    }
    if (walker) walker->SetState(true);
    if (CameraSet) {
        CameraSet->Follow = m->transform();
        CameraSet->LookAt = m->transform();
        CameraSet->ignoreTags = {"Car"};
    }
    SetCameraOffsets(m->CamFollowOffset, m->CamTrackedOffset);
    if (m->CurrentType == MachineType::SpecialCar) {
        if (eng::Vehicle* v = PackageVehicle()) v->SetEnabled(true);
        // A work machine goes straight into work mode, which hides the touch controls shown above
        // and replaces the driving camera offsets with the second pair.
        EnterMachineMode();
    } else if (m->CurrentType == MachineType::CommonCar) {
        if (auto* car = m->GetComponent<walk::VehicleController>()) car->SetState(true);
    }
    PointMarkersAt(m->transform());
}

void InputSystem::EnterMachineMode() {
    MachineControl* m = machine.get();
    if (!m) return;
    AudioManager::Click();
    Show(mobileControlls.get(), false);
    if (m->CurrentType == MachineType::SpecialCar)
        if (eng::Vehicle* v = PackageVehicle()) v->handBrake = true;
    handBrake = m->CurrentType == MachineType::SpecialCar ? true : handBrake;
    SetCameraOffsets(m->CamFollowOffset2, m->CamTrackedOffset2);
    m->InMachineMode = true;
    if (UIWalkScene* hud = UIWalkScene::Instance.get()) {
        // The button starts at 1 for a machine with a special action; EnterSpecialAction moves it
        // to 2 and ExitSpecialMode back to 1.
        hud->SetActionButtonState(m->HaveSpecialAction ? 1 : 0);
        hud->SetMachineUIState(true);
        hud->ShowJoyStick(m->JoyStickNames);
    }
    m->EnterMachine();
}

void InputSystem::ExitMachineMode() {
    MachineControl* m = machine.get();
    if (!m) return;
    AudioManager::Click();
    Show(mobileControlls.get(), true);
    if (m->CurrentType == MachineType::SpecialCar) {
        if (eng::Vehicle* v = PackageVehicle()) v->handBrake = false;
        handBrake = false;
    }
    SetCameraOffsets(m->CamFollowOffset, m->CamTrackedOffset);
    m->ExitMachine();
    // Cleared after the hook, so ExitMachine still sees InMachineMode as true.
    m->InMachineMode = false;
    // Has to run before the HUD block: ExitSpecialMode can set the action button to 1, and the 0
    // below must win.
    if (m->SpecialActionMode) ExitSpecialMode(0);
    if (UIWalkScene* hud = UIWalkScene::Instance.get()) {
        hud->SetMachineUIState(false);
        hud->SetActionButtonState(0);
        hud->ShowJoyStick({""});
    }
}

void InputSystem::EnterSpecialAction(int actionType) {
    MachineControl* m = machine.get();
    if (!m) return;
    m->EnterSpecialAction(actionType);
    if (m->CurrentType != MachineType::Helicopter)
        if (UIWalkScene* hud = UIWalkScene::Instance.get()) hud->SetActionButtonState(2);
}

void InputSystem::ExitSpecialMode(int actionType) {
    MachineControl* m = machine.get();
    if (!m) return;
    m->ExitSpecialAction(actionType);
    if (m->CurrentType != MachineType::Helicopter)
        if (UIWalkScene* hud = UIWalkScene::Instance.get()) hud->SetActionButtonState(1);
}

void InputSystem::GetOffCar(eng::Transform* player, PlayerMove* walker) {
    AudioManager::Click();
    MachineControl* m = machine.get();
    // However the pet leaves, the machine's special action and work mode end
    // first, so no spray, arm or camera is left running behind it.
    if (m && m->SpecialActionMode) ExitSpecialMode(0);
    if (m && m->InMachineMode) ExitMachineMode();
    if (player) {
        player->SetParent(nullptr, true);
        if (m) {
            const float side = m->CurrentType == MachineType::CommonCar ? 0.8f : 1.6f;
            // Steps out on the machine's left: with right() along +x and a common car at x 10, the
            // pet lands at x 9.2. ExitPoint supplies only the height here.
            glm::vec3 at = m->transform()->position() - m->transform()->right() * side;
            at.y = m->ExitPoint ? m->ExitPoint->position().y : at.y;
            player->SetPosition(at);
            // Only the yaw is copied, so the pet stands upright even beside a tilted machine.
            player->SetEulerAngles({0.0f, m->transform()->eulerAngles().y, 0.0f});
        }
    }
    if (m && m->CurrentType == MachineType::CommonCar) {
        if (auto* car = m->GetComponent<walk::VehicleController>()) car->SetState(false);
    } else if (m && m->CurrentType == MachineType::SpecialCar) {
        if (eng::Vehicle* v = PackageVehicle()) v->SetEnabled(false);
    }
    // Cleared only now because ExitSpecialMode, ExitMachineMode and PackageVehicle above all read
    // it.
    machine = nullptr;
    Show(CarPanel.get(), false);
    Show(HelicopterPanel.get(), false);
    if (walker) walker->SetState(false);
    if (CameraSet && player) {
        CameraSet->Follow = player;
        CameraSet->LookAt = player;
        CameraSet->ignoreTags = {"Player"};
    }
    SetCameraOffsets(FollowOffset, TrackedOffset);
    if (player) PointMarkersAt(player);
    // Reset so the next machine does not start with the old throttle, steering or reverse.
    motorInput = 0.0f;
    steerInput = 0.0f;
    SetReversing(false);
}

void InputSystem::Throttle() { motorInput = reversing ? -1.0f : 1.0f; }

void InputSystem::ThrottleRelease() {
    // Keyboard mode needs no release, since ReadInput rewrites motorInput every frame.
    if (inputType == InputType::Mobile) motorInput = 0.0f;
}

void InputSystem::Steer(bool right) {
    const float target = right ? 1.0f : -1.0f;
    // Closes 34 * deltaTime of the gap per call: at 0.02 s, steering right from 0 gives 0.68, then
    // about 0.90. The cap at 1 prevents overshoot on frames longer than about 0.03 s.
    steerInput += (target - steerInput) * std::min(1.0f, 34.0f * eng::Time::deltaTime());
}

void InputSystem::SteerRelease() {
    if (inputType == InputType::Mobile) steerInput = 0.0f;
}

void InputSystem::Brake(bool state) { handBrake = state; }

void InputSystem::ToggleReversing() { SetReversing(!reversing); }

void InputSystem::SetReversing(bool on) {
    reversing = on;
    if (reverseImage) reverseImage->sprite = reversing ? reverseOnSprite : reverseOffSprite;
}
