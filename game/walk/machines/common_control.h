// CommonControl: the machine part of a plain car. Getting in readies its
// car model; the horn sounds through the car's own audio.
#pragma once

#include "engine/core/ptr.h"
#include "game/walk/machines/machine_control.h"

namespace walk {
class VehicleController;
}

class CommonControl : public MachineControl {
    PG_COMPONENT(CommonControl, MachineControl)
public:
    eng::Ptr<walk::VehicleController> mainControl;

    void EnterCar() override;
    void HornOn() override;
    void HornOff() override;
    bool HasSirenSound() const override;
    bool IsPlaySirenSound() const override;
    void SetSirenPlaying(bool on) override;
};
