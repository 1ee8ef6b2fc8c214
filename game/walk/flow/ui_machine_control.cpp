/*
 * Routes a stick's id and deflection, or its release, to the matching call on the current machine,
 * and drops it when no machine is set.
 */
#include "game/walk/flow/ui_machine_control.h"

#include "game/walk/machines/machine_control.h"

void UIMachineControl::JoyStick(int id, glm::vec2 value) {
    MachineControl* m = machineControl.get();
    if (!m) return;
    switch (id) {
        case 0: m->JoystickUpdate(value.x, value.y); break;
        // Only the vertical part reaches the lever; sideways movement is dropped.
        case 1: m->PutterUpdate(value.y); break;
        case 2: m->Joystick2Update(value.x, value.y); break;
        default: break;
    }
}

void UIMachineControl::JoyStickEnd(int id) {
    MachineControl* m = machineControl.get();
    if (!m) return;
    switch (id) {
        case 0: m->JoystickEnd(); break;
        case 1: m->PutterEnd(); break;
        case 2: m->Joystick2End(); break;
        default: break;
    }
}
