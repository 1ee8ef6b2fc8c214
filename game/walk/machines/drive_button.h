// DriveButton: a driving-panel button that acts while it is held: once when
// pressed, every frame while held (the arrows ease the steering), and once
// when let go.
#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/ui/pointer_events.h"

class DriveButton : public eng::Component {
    PG_COMPONENT(DriveButton, eng::Component)
public:
    std::function<void()> onPress, onHeld, onRelease;
    bool IsHeld() const { return held_; }
    void Press();
    void Release();

    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    bool held_ = false;
};
