// InputSystem: the walk scene's driving input on the HUD's object. Getting
// in seats the pet in the machine and turns the follow camera to it;
// getting out puts the pet beside the machine, gives it back its stick and
// the camera. While a machine is driven, every frame turns the keyboard,
// the touch buttons, the on-screen wheel or the device's tilt into four
// values (throttle, steering, hand brake, reverse) and hands them on.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ptr.h"
#include "engine/ui/sprite.h"

namespace eng {
class FollowCamera;
class GameObject;
class Image;
class Transform;
class Vehicle;
}  // namespace eng

class MachineControl;
class PlayerMove;
class SteeringWheel;

class InputSystem : public eng::Component {
    PG_COMPONENT(InputSystem, eng::Component)
public:
    enum class InputType { Keyboard = 0, Mobile = 1 };
    enum class ControlType { Wheel = 0, ArrowKeys = 1, AccelInput = 2 };

    InputType inputType = InputType::Keyboard;
    ControlType controlType = ControlType::ArrowKeys;
    bool autoSwitch = false;
    float motorInput = 0.0f;
    float steerInput = 0.0f;
    bool handBrake = false;
    bool reversing = false;
    eng::Ptr<MachineControl> machine;  // the one being driven
    eng::Ptr<eng::Image> reverseImage;
    eng::SpritePtr reverseOffSprite, reverseOnSprite;
    glm::vec3 FollowOffset{0.0f}, TrackedOffset{0.0f};
    eng::Ptr<SteeringWheel> steeringWheel;
    bool sWheelControl = false;
    eng::Ptr<eng::FollowCamera> CameraSet;
    eng::Ptr<eng::GameObject> CarPanel, HelicopterPanel, sWheel, arrowKeys, mobileControlls;
    float accelSensibility = 10.0f;
    float accelSmooth = 0.5f;
    glm::vec3 curAc{0.0f};
    float GetAxisH = 0.0f;
    bool accelInput = false;

    // On a desktop without touch the keyboard drives; with touch (or when
    // asked to switch) the on-screen controls do.
    static InputType DefaultInputType(bool touchScreen, bool autoSwitchOn);

    void EnterCar(MachineControl* m, eng::Transform* player, PlayerMove* walker);
    void GetOffCar(eng::Transform* player, PlayerMove* walker);
    void EnterMachineMode();
    void ExitMachineMode();
    void EnterSpecialAction(int actionType);
    void ExitSpecialMode(int actionType);
    void Throttle();
    void ThrottleRelease();
    void Steer(bool right);
    void SteerRelease();
    void Brake(bool state);
    void ToggleReversing();
    // Sets the way W drives and shows it on the reverse sign.
    void SetReversing(bool on);
    void NextCamera() {}
    // The desktop's choice of controls: the keys, or the touch panel with
    // its arrows, its wheel or the tilt.
    void ApplyControls(InputType input, ControlType control);

    void OnStart() override;
    void OnUpdate() override;

private:
    void ReadInput(bool carUpdate);
    void SetCameraOffsets(glm::vec3 follow, glm::vec3 tracked);
    eng::Vehicle* PackageVehicle() const;
};
