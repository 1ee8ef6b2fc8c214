// The wheeled work machines on the walk's car model: the forklift, the
// wheel loader and the dump truck. In their work mode stick 0 drives them
// (touch input only; the keyboard drives them otherwise) and the other
// sticks move their work parts through the animator floats "Action_1" and
// "Action_2". Getting in shows the machine's task.
#pragma once

#include <string>

#include "engine/anim/animator.h"
#include "engine/physics3d/joint.h"
#include "engine/core/ptr.h"
#include "game/walk/machines/common_control.h"

class InputSystem;

class WorkCarControl : public CommonControl {
    PG_COMPONENT(WorkCarControl, CommonControl)
public:
    eng::Ptr<InputSystem> inputSet;  // the walk's driving input, found at start
    eng::Ptr<eng::Animator> AniSet;
    float ActionSpeed[2] = {0.005f, 0.005f};
    float ActionValue_1 = 0.0f, ActionValue_2 = 0.0f;

    void JoystickUpdate(float x, float y) override;
    void JoystickEnd() override;
    void ActionChanged_1(float value);
    void ActionChanged_2(float value);

    void OnStart() override;

protected:
    static void ShowTask(const std::string& text);
};

class ForkliftControl : public WorkCarControl {
    PG_COMPONENT(ForkliftControl, WorkCarControl)
public:
    bool IsFirstShow = true;  // once per visit of the walk

    void EnterCar() override;
    void Joystick2Update(float x, float y) override;

protected:
    virtual std::string TaskText() const { return "Put the goods on the shelf"; }
};

class WheelLoaderControl : public ForkliftControl {
    PG_COMPONENT(WheelLoaderControl, ForkliftControl)
protected:
    std::string TaskText() const override { return "Shovel the rock and put it in the truck"; }
};

// The dump truck: its lever lifts the bed.
class TruckControl : public WorkCarControl {
    PG_COMPONENT(TruckControl, WorkCarControl)
public:
    void EnterCar() override;
    void PutterUpdate(float value) override { ActionChanged_1(value); }
};

// The truck's tailgate: held shut while the bed is down, free to swing
// out as the bed rises.
class TruckParts : public eng::Component {
    PG_COMPONENT(TruckParts, eng::Component)
public:
    bool _tailgateLocked = false;
    eng::Ptr<eng::Animator> Ani;
    eng::Ptr<eng::HingeJoint> tailgateJoint;
    eng::Ptr<eng::Transform> tailgateAnchor;

    void UnlockTailgate();
    void LockTailgate();

    void OnUpdate() override;
};
