// What the HUD needs of the ride and the ball games: entering and leaving
// the ferris wheel, picking up and throwing a ball, and the trigger volumes
// that report the pet to the HUD. The ride here only takes the pet out of
// sight while it rides; the wheel's turn, the hoop and the pitch build on
// these classes.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ptr.h"

namespace eng {
class Transform;
}

class PlayerMove;

class ThemeEnterControl : public eng::Component {
    PG_COMPONENT(ThemeEnterControl, eng::Component)
public:
    eng::Ptr<PlayerMove> Rider;  // while it rides
    bool IsRiding() const { return riding_; }

    virtual void Enter();
    virtual void Exit();

    void OnTriggerEnter(eng::Collider* other) override;
    void OnTriggerExit(eng::Collider* other) override;

private:
    bool riding_ = false;
};

class BallControl : public eng::Component {
    PG_COMPONENT(BallControl, eng::Component)
public:
    enum class BallType { Basket = 0, Soccer = 1 };
    BallType CurrentBallType = BallType::Basket;
    float throwSpeed = 8.0f;

    bool IsHeld() const { return held_; }
    virtual void Pick(eng::Transform* player, eng::Transform* holder);
    virtual void Throw(eng::Transform* player);

    void OnTriggerEnter(eng::Collider* other) override;
    void OnTriggerExit(eng::Collider* other) override;

private:
    bool held_ = false;
};

// The soccer pitch; the HUD finds it at start.
class SoccerControl : public eng::Component {
    PG_COMPONENT(SoccerControl, eng::Component)
};
