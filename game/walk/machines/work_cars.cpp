/*
 * Passes stick input to the shared driving input and to two animator floats that move the work
 * parts, and shows task texts on entry. The tailgate is coupled only through the animator: it
 * reads "Action_1" back and widens or closes its hinge limits to match.
 */
#include "game/walk/machines/work_cars.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/physics3d/joint.h"
#include "engine/time/time.h"
#include "game/walk/flow/ui_walk_scene.h"
#include "game/walk/machines/input_system.h"
#include "game/walk/machines/work_value.h"
#include "game/walk/tasks/spawn_manager.h"

void WorkCarControl::OnStart() {
    if (!inputSet && UIWalkScene::Instance) inputSet = UIWalkScene::Instance->GetComponent<InputSystem>();
}

void WorkCarControl::JoystickUpdate(float x, float y) {
    InputSystem* input = inputSet.get();
    if (!input || input->inputType != InputSystem::InputType::Mobile) return;
    // Uses the motor value that stood before this call, so it must come before the next line
    // overwrites it.
    input->SetReversing(input->motorInput < 0.0f);
    input->motorInput = y * 0.3f;
    input->steerInput = x;
}

void WorkCarControl::JoystickEnd() {
    InputSystem* input = inputSet.get();
    if (!input) return;
    input->SetReversing(false);
    input->motorInput = 0.0f;
    input->steerInput = 0.0f;
}

void WorkCarControl::ActionChanged_1(float value) {
    // The step is per call, not per second: a full stick at speed 0.005 needs about 200 calls to
    // go from 0 to 1.
    ActionValue_1 = StepWorkValue(value, ActionValue_1, ActionSpeed[0]);
    if (AniSet) AniSet->SetFloat("Action_1", ActionValue_1);
}

void WorkCarControl::ActionChanged_2(float value) {
    ActionValue_2 = StepWorkValue(value, ActionValue_2, ActionSpeed[1]);
    if (AniSet) AniSet->SetFloat("Action_2", ActionValue_2);
}

void WorkCarControl::ShowTask(const std::string& text) { SpawnManager::Show(3.0f, "Task", "", text, ""); }

void ForkliftControl::EnterCar() {
    CommonControl::EnterCar();
    // The text appears on the first entry only. TaskText is virtual, so a derived machine shows
    // its own text through this same path.
    if (!IsFirstShow) return;
    IsFirstShow = false;
    ShowTask(TaskText());
}

void ForkliftControl::Joystick2Update(float x, float y) {
    ActionChanged_1(y);
    ActionChanged_2(x);
}

void TruckControl::EnterCar() {
    CommonControl::EnterCar();
    ShowTask("Unload the stones in the iron box marked on the map");
}

void TruckParts::UnlockTailgate() {
    _tailgateLocked = false;
    if (tailgateJoint) tailgateJoint->limits.max = 90.0f;
}

void TruckParts::LockTailgate() {
    _tailgateLocked = true;
    // Equal limits leave the hinge no travel, and OnUpdate skips a locked gate, so they stay at
    // zero until it is unlocked.
    if (tailgateJoint) tailgateJoint->limits = {0.0f, 0.0f};
}

void TruckParts::OnUpdate() {
    eng::HingeJoint* joint = tailgateJoint.get();
    if (_tailgateLocked || !joint || !tailgateAnchor) return;
    // The hinge point rides on the bed; the joint holds it in its own frame.
    // Rewriting an unchanged anchor would re-join the hinge: only a real move counts.
    const glm::vec3 anchor = joint->transform()->InverseTransformPoint(tailgateAnchor->position());
    if (glm::distance(anchor, joint->anchor) > 1e-3f) joint->anchor = anchor;
    const float a = Ani ? Ani->GetFloat("Action_1") : 0.0f;
    // Capped at 1 so that a long frame lands on the target instead of passing it.
    const float t = std::min(1.0f, eng::Time::deltaTime());
    // Both limits ease towards the lever: at 0.5 the targets are -22.5 and 45 degrees, at 0 both
    // return to 0.
    joint->limits.min += (-45.0f * a - joint->limits.min) * t;
    joint->limits.max += (90.0f * a - joint->limits.max) * t;
}
