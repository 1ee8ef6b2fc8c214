// The walk scene's two small tasks, trigger volumes that pay coins once per
// visit through a coin pop-up.
// DumpsterControl pays 150 once rocks (objects whose name holds "Rock") have
// fallen in ten times: entries are counted, so a rock that bounces out and
// back in counts again. PlaceControl pays 50 when an object tagged "GameTag1" enters
// it, then switches its own object off.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ptr.h"

namespace eng {
class GameObject;
}

class DumpsterControl : public eng::Component {
    PG_COMPONENT(DumpsterControl, eng::Component)
public:
    static constexpr int kRocksNeeded = 10;
    static constexpr int kReward = 150;

    int RockNumber = 0;  // rock entries counted
    bool HaveEnter = false;

    void OnTriggerEnter(eng::Collider* other) override;
};

class PlaceControl : public eng::Component {
    PG_COMPONENT(PlaceControl, eng::Component)
public:
    static constexpr int kReward = 50;
    bool HaveEnter = false;

    void OnTriggerEnter(eng::Collider* other) override;
};
