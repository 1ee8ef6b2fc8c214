// Drives started routines (engine internal; game code uses
// Component::StartRoutine and friends).
#pragma once

#include <memory>
#include <vector>

#include "engine/core/ptr.h"
#include "engine/routines/routine.h"

namespace eng {

class Component;
struct TimeState;

class RoutineRunner {
public:
    enum class Phase { Update, Fixed, EndOfFrame };

    explicit RoutineRunner(const TimeState& time) : time_(time) {}
    ~RoutineRunner();

    RoutineHandle Start(Component* host, Routine&& r);
    void Stop(const RoutineHandle& h);
    void StopAll(const Component* host);
    void Step(Phase phase);
    size_t size() const { return slots_.size(); }
    void Clear();

private:
    struct Slot {
        Ptr<Component> host;
        // Only compared by address, so StopAll can still match a host whose weak pointer has gone
        // null.
        const Component* hostRaw = nullptr;
        Routine::Handle top;
        std::shared_ptr<RoutineState> state;
        bool running = false;
        bool stopRequested = false;
    };
    bool Ready(const RoutineWait& w, Phase phase) const;
    void Drive(Slot& s, Phase phase);
    void Kill(Slot& s);
    void Compact();

    // Held by reference, so the TimeState must outlive the runner.
    const TimeState& time_;
    // Held by pointer so that the Slot& in Drive stays valid when a routine starts another and the
    // vector grows.
    std::vector<std::unique_ptr<Slot>> slots_;
    // Nesting count of Step; above zero, Compact leaves slots in place.
    int depth_ = 0;
};

}  // namespace eng
