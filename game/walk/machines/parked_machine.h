// ParkedMachine: a machine that stands on its parking place until its own
// driving is built: the pet gets in and out, a burnt one waits for its
// repair, and its look shows whether it burns.
#pragma once

#include "engine/core/ptr.h"
#include "game/walk/machines/machine_control.h"

namespace eng {
class GameObject;
}

class ParkedMachine : public MachineControl {
    PG_COMPONENT(ParkedMachine, MachineControl)
public:
    bool hasDamage = false;  // a car that can burn and be repaired
    bool onFire = false;
    eng::Ptr<eng::GameObject> FireLook;  // shown while it burns

    bool HasDamageEffect() const override { return hasDamage; }
    bool IsOnFire() const override { return onFire; }
    void ResetDeformation() override;

    void OnStart() override;
};
