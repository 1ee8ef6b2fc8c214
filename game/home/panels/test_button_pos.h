// Pins the yard's action buttons and the rate button to fixed heights every
// frame, whatever a layout did to them; x and z stay.
#pragma once

#include <string>

#include "engine/core/component.h"

class TestButtonPos : public eng::Component {
    PG_COMPONENT(TestButtonPos, eng::Component)
public:
    // The pinned height of a direct child by name, or false for one left alone.
    static bool PinnedHeight(const std::string& name, float& y);
    void OnUpdate() override;
};
