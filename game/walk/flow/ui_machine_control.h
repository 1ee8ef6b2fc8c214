// UIMachineControl: passes the on-screen sticks' values to the machine being
// driven. Stick 0 steers, stick 1 is the one-axis lever, stick 2 the second
// work stick; any other id does nothing.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ptr.h"

class MachineControl;

class UIMachineControl : public eng::Component {
    PG_COMPONENT(UIMachineControl, eng::Component)
public:
    eng::Ptr<MachineControl> machineControl;

    void JoyStick(int id, glm::vec2 value);
    void JoyStickEnd(int id);
};
