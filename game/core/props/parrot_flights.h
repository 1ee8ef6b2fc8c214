// The parrot flies: two idle flights started by its idle clips, and five
// action props that fly it along their paths during actions 1 to 5,
// switching its animation bools, playing its clips and showing effects at
// numbered waypoints (0 is where the flight starts, 1 the path's first point).
//
// Flights run on a Catmull-Rom curve, looking 0.01 of the path ahead with the
// rotation about X locked, at linear speed; MoveSpeed is in units per second.
// Every stop ends the prop's own flight where the pet is (some stop every
// tween on the pet), so no waypoint step or end runs after a stop.
#pragma once

#include <memory>

#include "engine/tween/tween.h"
#include "game/core/props/action_prop.h"

namespace eng {
class AudioClip;
}

// What the five action flights share: the start at the idle anchor, the
// flight tween and its waypoint steps.
class ParrotFlightProp : public ActionProp {
    PG_COMPONENT(ParrotFlightProp, ActionProp)
public:
    using Clip = std::shared_ptr<eng::AudioClip>;

    eng::Ptr<PathPoints> Path;
    eng::Tween PlayerTween;  // the running flight
    float MoveSpeed = 1;

    void HandleMoveComplete(eng::Object* sender, int code) override;
    void OnDrag(eng::Object* sender, int code) override;
    // A waypoint of the flight reached.
    virtual void WayPointChanged(int point) { (void)point; }
    // A stop.
    virtual void HideCall() {}

protected:
    ParrotFlightProp();
    // The flight of this action, started after the pet is back at its anchor.
    virtual void StartFlight() = 0;
    virtual void OnWalk() { HideCall(); }        // code -2
    virtual void OnEnterRoom() { HideCall(); }   // code -1
    virtual void OnOtherAction() = 0;            // any other code
    virtual void OnDragged() { HideCall(); }     // drag begins
    // Flies Path at MoveSpeed after `delay`; waypoints go to WayPointChanged,
    // the end to HideChildItem.
    void Fly(float delay, eng::Axis lock = eng::Axis::X);
    // Playing on the pet's voice: plain (unless already playing), repeat
    // (restarts) and one-shot (over the current sound).
    void Plain(const Clip& c) const;
    void Repeat(const Clip& c) const;
    void OneShot(const Clip& c) const;
    void SetSpeed(float times) { PlayerTween.SetTimeScale(times); }
    void Halt();  // kill the pet's tweens, IsMove false, cancel

private:
    void EndFlight();
};

// Lightning: a run, a lightning strike and a flight.
class MoveParrotOne : public ParrotFlightProp {
    PG_COMPONENT(MoveParrotOne, ParrotFlightProp)
public:
    eng::Ptr<eng::GameObject> Effect, EffectCollision;
    Clip MoveAudio1, MoveAudio2, MoveAudio3, LightningLoop, LightningImpact;

    void WayPointChanged(int point) override;
    void HideChildItem() override;
    void HideCall() override;
    void InvokeShowEffect();
    void DelayAudio();
    void DelayMove();
    void DelayAudio2();

protected:
    void StartFlight() override;
    void OnOtherAction() override;
};

// Two circles drawn in the air.
class MoveParrotTwo : public ParrotFlightProp {
    PG_COMPONENT(MoveParrotTwo, ParrotFlightProp)
public:
    eng::Ptr<eng::GameObject> CircleOne, CircleTwo;
    Clip MoveAudio, MoveAudio2;

    void WayPointChanged(int point) override;
    void HideChildItem() override;
    void HideCall() override;

protected:
    void StartFlight() override;
    void OnWalk() override;
    void OnOtherAction() override;
    void OnDragged() override { Halt(); }
};

// A tornado and two wing trails.
class MoveParrotThree : public ParrotFlightProp {
    PG_COMPONENT(MoveParrotThree, ParrotFlightProp)
public:
    eng::Ptr<eng::GameObject> Tornado, LeftTrail, RightTrail;
    Clip MoveAudio;

    void WayPointChanged(int point) override;
    void HideChildItem() override;
    void HideCall() override;

protected:
    void StartFlight() override;
    void OnOtherAction() override;
};

// A flight, a stop of 2 s, and a walk at twice the speed.
class MoveParrotFour : public ParrotFlightProp {
    PG_COMPONENT(MoveParrotFour, ParrotFlightProp)
public:
    Clip MoveAudio1, MoveAudio2, MoveAudio3;

    void WayPointChanged(int point) override;
    void HideChildItem() override;
    void DelayAudio();
    void DelayResume();

protected:
    void StartFlight() override;
    void OnWalk() override { Halt(); }
    void OnEnterRoom() override;
    void OnOtherAction() override;
    void OnDragged() override { Halt(); }
};

// Four legs, each started by the end of the one before. The last leg ends
// the action (idle at the anchor, ready to play again); a stop ends the
// running leg, so no leg flies on after it.
class MoveParrotFive : public ParrotFlightProp {
    PG_COMPONENT(MoveParrotFive, ParrotFlightProp)
public:
    eng::Ptr<PathPoints> Path1, Path2, Path3;
    eng::Ptr<eng::GameObject> CollisionPar1, CollisionPar2;
    Clip MoveAudio1, MoveAudio2, MoveAudio3, MoveAudio4;

    void HideChildItem() override;
    void HideCall() override;
    void firstComplete();
    void secondComplete();
    void thirdComplete();
    void endComplete();
    void startCall1();
    void startCall();

protected:
    void StartFlight() override;
    void OnOtherAction() override;

private:
    void Leg(const PathPoints* path, float speed, float delay, bool free, void (MoveParrotFive::*onStart)(),
             void (MoveParrotFive::*onEnd)());
    void HideEffects();
};

// The idle flights, bound by the parrot's idle clips: FlyCall flies Path in
// MoveSpeed seconds, FlyCall2 flies Path2 at 3 units per second. Any event
// of the pet while flying ends the flight at the idle anchor; a touch stops
// it at once.
class ParrotIdleMoveCall : public eng::Component {
    PG_COMPONENT(ParrotIdleMoveCall, eng::Component)
public:
    eng::Ptr<PlayerAniController> playerControl;  // set in the scene
    eng::Ptr<PathPoints> Path, Path2;
    float MoveSpeed = 1;  // seconds of the first flight
    bool IsMove = false;

    void FlyCall();
    void FlyCall2();
    // For MoveComplete, DragEvent and ListenCall alike.
    void HandleMoveComplete(eng::Object* sender, int code);
    void HandleTouch(eng::Object* sender, int code);
    void OnComplete();
    void OnComplete2();
    void OnWayPintChange(int point);

    void OnStart() override;
    void OnDestroy() override;

private:
    void KillPetTweens() const;
    void ClearIdleBools() const;
    eng::Tween Fly(const PathPoints* path, float duration, bool speedBased, void (ParrotIdleMoveCall::*done)());
    eng::Ptr<PlayerAniController> subscribedTo_;
};
