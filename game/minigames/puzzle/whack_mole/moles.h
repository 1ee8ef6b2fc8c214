// The moles: each rises from its hole, waits and sinks again (rises and
// falls go by frames, the wait by time); the mole manager raises them in
// waves whose size follows a curve over the round.
#pragma once

#include <vector>

#include "engine/anim/curve.h"
#include "engine/core/component.h"
#include "engine/core/ptr.h"

namespace WhackMole {

class MoleController : public eng::Component {
    PG_COMPONENT(MoleController, eng::Component)
public:
    enum class State { UNDER_GROUND = 0, UP = 1, ON_GROUND = 2, DOWN = 3, HIT = 4 };

    static constexpr float TOP = -0.1f;
    static constexpr float BOTTOM = -1.65f;

    float moveSpeed = 0.1f;  // world units per frame
    float waitTime = 1.0f;   // seconds above ground
    float tmpTime = 0.0f;
    State state = State::UNDER_GROUND;

    // An under-ground mole starts rising; any other ignores it.
    void Up();
    // False for a mole under ground; otherwise it is knocked to the bottom.
    bool Hit();

    void OnStart() override { state = State::UNDER_GROUND; }
    void OnUpdate() override;

private:
    void SetHeight(float y);
};

class MoleManager : public eng::Component {
    PG_COMPONENT(MoleManager, eng::Component)
public:
    static constexpr const char* kMoleTag = "Mole";
    static constexpr float kWaveGap = 1.0f;  // seconds before each wave
    static constexpr float kRiseGap = 0.3f;  // seconds between two moles of a wave

    std::vector<eng::Ptr<MoleController>> moles;
    bool generate = false;
    // Moles per wave by the fraction of the round played.
    eng::AnimationCurve maxMoles;

    void StartGenerate();
    void StopGenerate() { generate = false; }
    eng::Routine Generate();

    void OnStart() override;
};

}  // namespace WhackMole
