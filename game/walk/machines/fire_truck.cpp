/*
 * Runs the fire truck's turntable, arm and hose. Stick and lever input step the two action values,
 * which set both the animator and the visible joints. The frame update does two jobs, casting the
 * water ray and easing the arm back to rest, so the component must stay enabled for either.
 * Leaving the work mode starts a timed routine that ends by disabling the component; entering the
 * work mode or turning on the hose cancels it.
 */
#include "game/walk/machines/fire_truck.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/physics3d/physics.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "game/walk/machines/fire_control.h"
#include "game/walk/machines/work_value.h"
#include "game/walk/tasks/spawn_manager.h"

namespace {
void ShowFires(bool on) {
    if (FireShowControl* fires = FireShowControl::Instance.get()) fires->SetFiresState(on);
}
}  // namespace

void FireTruck::JoystickUpdate(float x, float y) {
    if (y != 0.0f) ActionChanged_1(y);
    if (x != 0.0f) TwistChanged(x);
}

void FireTruck::PutterUpdate(float y) { ActionChanged_2(y); }

void FireTruck::TwistChanged(float value) {
    if (!Twist) return;
    // Only the y angle is carried over; x and z are set to 0. The turn has no end stop.
    glm::vec3 e = Twist->localEulerAngles();
    if (value != 0.0f) e.y += TwistSpeed * value;
    Twist->SetLocalEulerAngles({0.0f, e.y, 0.0f});
}

void FireTruck::ActionChanged(float value, float& current, int speed, const std::string& parameter) {
    current = StepWorkValue(value, current, ActionSpeed[speed]);
    if (AniSet) AniSet->SetFloat(parameter, current);
    ShowArms();
}

void FireTruck::ShowArms() {
    // The swing is the angle at a value of 1: with ArmSwing1 at 60, a value of 0.5 turns the first
    // joint to -30 degrees about x.
    if (Arm1) Arm1->SetLocalEulerAngles({-ArmSwing1 * ActionValue_1, 0.0f, 0.0f});
    if (Arm2) Arm2->SetLocalEulerAngles({-ArmSwing2 * ActionValue_2, 0.0f, 0.0f});
}

void FireTruck::EnterCar() {
    CommonControl::EnterCar();
    if (HaveSpecialAction) SpawnManager::Show(3.0f, "Task", "", "Putting out all the fire on the map", "");
    ShowFires(true);
}

void FireTruck::ExitCar() { ShowFires(false); }

void FireTruck::EnterMachine() {
    if (!HaveResetMachine) return;
    // A stopped routine never reaches its closing lines, so the flag has to be cleared here or the
    // easing would go on against the driver's input.
    IsResetMachine = false;
    StopReset();
}

void FireTruck::ExitMachine() {
    if (!HaveResetMachine) return;
    // An earlier return is stopped first; otherwise its timer could disable the component partway
    // through the new one.
    StopReset();
    reset_ = StartRoutine(ResetMachine());
}

eng::Routine FireTruck::ResetMachine() {
    IsResetMachine = true;
    // The easing itself happens in OnUpdate, which needs the component enabled. This routine only
    // opens and closes the five-second window.
    SetEnabled(true);
    co_await eng::WaitForSeconds(kResetSeconds);
    IsResetMachine = false;
    SetEnabled(false);
}

void FireTruck::StopReset() {
    if (reset_) StopRoutine(reset_);
    reset_ = {};
}

void FireTruck::EnterSpecialAction(int) {
    // The camera object is looked up once and kept, so ExitSpecialAction can switch the same
    // object back on.
    if (!CameraObj)
        if (eng::Camera* main = eng::Camera::main()) CameraObj = main->gameObject();
    if (CameraObj) CameraObj->SetActive(false);
    if (Fire_Hose) Fire_Hose->SetActive(true);
    SpecialActionMode = true;
    // A return still under way would disable the component when its time ran out and so end the
    // water ray. It is cancelled here and the component is switched on.
    if (HaveResetMachine) {
        IsResetMachine = false;
        SetEnabled(true);
        StopReset();
    }
}

void FireTruck::ExitSpecialAction(int) {
    if (CameraObj) CameraObj->SetActive(true);
    if (Fire_Hose) Fire_Hose->SetActive(false);
    SpecialActionMode = false;
}

void FireTruck::OnUpdate() {
    if (SpecialActionMode && Hose_Trans) {
        eng::RaycastHit hit;
        const eng::Ray ray{Hose_Trans->position(), Hose_Trans->forward()};
        // Trigger colliders count as hits, and the fire may sit on a parent of the object struck.
        // Calling this every frame is fine because the fire limits its own hit rate.
        if (eng::Physics::Raycast(ray, hit, kHoseReach, eng::Layers::GetMask({"TransparentFX"}),
                                  eng::QueryTriggerInteraction::Collide) &&
            hit.gameObject)
            if (auto* fire = hit.gameObject->GetComponentInParent<FireControl>()) fire->OnWaterCollider();
    }
    if (IsResetMachine) {
        const float t = std::min(1.0f, eng::Time::deltaTime());
        // Each frame closes a share of the remaining angle equal to the frame time: 2 percent at
        // 0.02 seconds. After five seconds less than 1 percent of the turn is left.
        if (Twist) Twist->SetLocalRotation(glm::slerp(Twist->localRotation(), glm::quat(1, 0, 0, 0), t));
        ActionValue_1 += (ActionNormal_1 - ActionValue_1) * t;
        ActionChanged_1(ActionValue_1);
        ActionValue_2 += (ActionNormal_2 - ActionValue_2) * t;
        ActionChanged_2(ActionValue_2);
    }
}
