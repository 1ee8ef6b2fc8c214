// InputSystem: the walk scene's driving input on the HUD's object. Getting
// in seats the pet in the machine and turns the follow camera to it;
// getting out puts the pet beside the machine, gives it back its stick and
// the camera. The machines' own driving (motor, steering, work modes)
// plugs into the same object later.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ptr.h"

namespace eng {
class FollowCamera;
class Transform;
}  // namespace eng

class MachineControl;
class PlayerMove;

class InputSystem : public eng::Component {
    PG_COMPONENT(InputSystem, eng::Component)
public:
    eng::Ptr<eng::FollowCamera> CameraSet;
    eng::Ptr<MachineControl> machine;  // the one being driven

    void EnterCar(MachineControl* m, eng::Transform* player, PlayerMove* walker);
    void GetOffCar(eng::Transform* player, PlayerMove* walker);
};
