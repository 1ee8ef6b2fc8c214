// FireTruck: a drivable car whose work mode turns its turntable and lifts
// its two arm joints, and whose special action turns on the hose: while it
// runs, the hose's view replaces the main camera and a ray from the nozzle
// wears down the fire it meets. Leaving the work mode brings the arm back to
// rest for five seconds. Getting in shows the fires still burning; getting
// out hides them.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr.h"
#include "engine/routines/routine.h"
#include "game/walk/machines/common_control.h"

// The horn, the siren and the car model come from the plain car.
class FireTruck : public CommonControl {
    PG_COMPONENT(FireTruck, CommonControl)
public:
    static constexpr float kHoseReach = 20.0f;
    static constexpr float kResetSeconds = 5.0f;

    eng::Ptr<eng::Animator> AniSet;
    eng::Ptr<eng::GameObject> Fire_Hose;  // the water and the view, shown while it sprays
    eng::Ptr<eng::Transform> Hose_Trans;  // the nozzle: the water ray leaves along its forward axis
    eng::Ptr<eng::GameObject> CameraObj;  // the main camera's object, off while spraying
    // The arm joints shown by the placeholder build: turned about x by their
    // value times their swing.
    eng::Ptr<eng::Transform> Arm1, Arm2;
    float ArmSwing1 = 60.0f, ArmSwing2 = 70.0f;
    float TwistSpeed = 0.4f;
    float ActionSpeed[2] = {0.005f, 0.005f};
    float ActionValue_1 = 0.0f, ActionValue_2 = 0.0f;
    float ActionNormal_1 = 0.0f, ActionNormal_2 = 0.0f;

    void JoystickUpdate(float x, float y) override;
    void PutterUpdate(float y) override;
    void EnterCar() override;
    void ExitCar() override;
    void EnterMachine() override;
    void ExitMachine() override;
    void EnterSpecialAction(int type) override;
    void ExitSpecialAction(int type) override;

    void TwistChanged(float value);
    void ActionChanged_1(float value) { ActionChanged(value, ActionValue_1, 0, "Action_1"); }
    void ActionChanged_2(float value) { ActionChanged(value, ActionValue_2, 1, "Action_2"); }
    bool IsResetRunning() const { return reset_.IsRunning(); }

    void OnUpdate() override;

private:
    void ActionChanged(float value, float& current, int speed, const std::string& parameter);
    void ShowArms();
    // Sets the return under way and the component on; after its time it ends
    // the return and switches the component off.
    eng::Routine ResetMachine();
    void StopReset();

    eng::RoutineHandle reset_;
};
