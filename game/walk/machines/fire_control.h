// The walk scene's fires: each wears down under the fire machines' water
// and pays 50 coins once when it goes out; the scene's fire display shows
// the fires still burning only while a fire machine is driven.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ptr.h"

namespace eng {
class GameObject;
}

class FireControl : public eng::Component {
    PG_COMPONENT(FireControl, eng::Component)
public:
    static constexpr int kReward = 50;
    static constexpr float kHitInterval = 0.3f;  // a steady ray counts one hit per this

    float CurrentHealth = 100.0f;
    float CurrentTime = 0.0f;
    eng::Ptr<eng::GameObject> WaterPar;  // the spray shown on a wetted fire

    bool IsOut() const { return CurrentHealth <= 0.0f; }
    // One water hit from a hose or a helicopter's drop.
    void OnWaterCollider();

    void OnEnable() override;

private:
    bool paid_ = false;
};

class FireShowControl : public eng::Component {
    PG_COMPONENT(FireShowControl, eng::Component)
public:
    static eng::Ptr<FireShowControl> Instance;
    std::vector<eng::Ptr<FireControl>> FireControls;

    void SetFiresState(bool show);

    void OnCreate() override { Instance = this; }
};
