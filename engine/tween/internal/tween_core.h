// The tween engine's inner parts: the timeline every tween shares, the
// sequence, and the system that advances them in the animation step.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/world.h"
#include "engine/core/ptr.h"
#include "engine/tween/tween.h"

namespace eng::tween_internal {

// Which callbacks a move along the timeline may fire.
enum class Fire {
    All,           // a normal advance
    CompleteOnly,  // jumps (Goto, Complete)
    None,          // rewinds and backward passes of sequences
};

class Core {
public:
    virtual ~Core() = default;

    // --- settings --------------------------------------------------------
    std::uint64_t id = 0;
    Ptr<Object> target;
    bool hasTarget = false;
    // The object a component target sits on (kill by object finds its
    // tweens); read only while target is alive.
    const Object* targetOwner = nullptr;
    bool isSequence = false;
    std::string stringId;
    Ease ease = Ease::OutQuad;
    double delay = 0;
    int loops = 1;  // -1: endless
    LoopType loopType = LoopType::Restart;
    bool speedBased = false;
    bool ignoreTimeScale = false;
    bool relative = false;
    bool snapping = false;
    bool autoKill = true;
    double timeScale = 1;
    double duration = 0;  // one pass; the speed of a speed-based tween until it starts
    float lookAhead = 0;
    Axis lockRotation = Axis::None;
    Axis lockPosition = Axis::None;
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;
    std::function<void(int)> onWaypoint;

    // --- state -----------------------------------------------------------
    double total = 0;  // seconds from the start, delay included
    bool startedUp = false;
    bool startFired = false;
    bool complete = false;
    bool killed = false;
    bool playing = true;
    int completedLoops = 0;
    long long createdFrame = 0;
    Core* parent = nullptr;  // the sequence driving it

    void SetTarget(Object* o);
    bool TargetGone() const { return hasTarget && !target; }
    bool Endless() const { return loops < 0; }
    // Length of the whole timeline after the delay (endless: infinity).
    double FullSpan() const {
        return Endless() ? std::numeric_limits<double>::infinity() : duration * loops;
    }
    // Reads start values; false when there is nothing to drive (killed silently).
    bool EnsureStartup();
    void SetTotal(double t, Fire fire);
    void Complete();
    void Kill(bool complete);
    void KillSilently();
    void Restart(bool includeDelay);
    void Goto(double seconds, bool andPlay);

protected:
    virtual bool Startup() = 0;
    // raw: the pass fraction 0..1 (mirrored on backward yoyo passes);
    // eased: raw through the ease; loop: the pass index.
    virtual void Apply(double raw, float eased, int loop, Fire fire) = 0;
    virtual void OnKilled(bool /*silent*/) {}
    virtual void OnRewound() {}
};

class SequenceCore : public Core {
public:
    SequenceCore() { isSequence = true; }
    struct Item {
        double at = 0;
        Core* tween = nullptr;
        std::function<void()> callback;
        bool fired = false;
    };
    std::vector<Item> items;
    double length = 0;
    double lastAt = 0;

    static double SpanOf(const Core* c) { return c->delay + c->duration * (c->loops < 1 ? 1 : c->loops); }

protected:
    bool Startup() override;
    void Apply(double raw, float eased, int loop, Fire fire) override;
    void OnKilled(bool silent) override;
    void OnRewound() override;

private:
    void Drive(double pos, Fire fire);
    double lastPos_ = 0;
    int lastLoop_ = 0;
};

class TweenSystem : public System {
public:
    explicit TweenSystem(World& world);
    ~TweenSystem() override;

    // The system of the current engine, or nullptr (logged) when there is none.
    static TweenSystem* Get();

    // Takes a new tween: gives it its id and creation frame.
    Tween Add(std::unique_ptr<Core> core);
    // The live tween of a handle; a tween whose target is gone is dropped here.
    Core* Live(std::uint64_t id);
    // Every live tween (children of sequences included), in creation order.
    std::vector<Core*> LiveTweens();

    void OnAnimate() override;

private:
    void Sweep();

    World& world_;
    std::vector<std::unique_ptr<Core>> tweens_;
    std::unordered_map<std::uint64_t, Core*> byId_;
};

}  // namespace eng::tween_internal
