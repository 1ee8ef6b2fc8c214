/*
 * Moves between named states when a named trigger arrives, running the callbacks of each matching
 * transition. States are owned by a map of unique pointers and are never removed, so the raw
 * pointers in transitions_ and currentState_ stay valid as long as the machine does. Triggers and
 * updates do nothing until SetCurrentState has picked a first state.
 */
#include "game/minigames/action/rocket/state_machine.h"

#include "engine/log/log.h"

namespace Rocket {

bool StateMachine::CreateState(const std::string& name, SMDelegate onUpdateDelegate) {
    if (states_.count(name)) {
        eng::Log::Warning("StateMachine: a state named \"" + name + "\" exists already");
        return false;
    }
    auto state = std::make_unique<State>(State{name, std::move(onUpdateDelegate)});
    transitions_[state.get()];
    states_.emplace(name, std::move(state));
    return true;
}

bool StateMachine::CreateTransition(const std::string& source, const std::string& target,
                                    const std::string& triggerEvent, SMDelegate onTransiteOut,
                                    SMDelegate onTransiteIn) {
    auto s = states_.find(source);
    auto t = states_.find(target);
    if (s == states_.end() || t == states_.end()) {
        eng::Log::Warning("StateMachine: no transition " + source + " -> " + target + ": unknown state");
        return false;
    }
    transitions_[s->second.get()].push_back(
        Transition{s->second.get(), t->second.get(), triggerEvent, std::move(onTransiteOut), std::move(onTransiteIn)});
    return true;
}

// An unknown name leaves the current state as it was. No transition callback runs on this direct
// move.
void StateMachine::SetCurrentState(const std::string& name) {
    auto it = states_.find(name);
    if (it != states_.end()) currentState_ = it->second.get();
}

void StateMachine::ProcessTriggerEvent(const std::string& triggerName) {
    if (!currentState_) return;
    // A copy: a callback may add transitions, and the scan runs over the
    // list as it stood.
    const std::vector<Transition> list = transitions_[currentState_];
    for (const Transition& t : list) {
        if (t.triggerAction != triggerName) continue;
        t.Execute();
        // Set after both callbacks, so a SetCurrentState made inside one is overwritten here. If A
        // leads to B and then to C on the same trigger, both run and the machine ends in C.
        currentState_ = t.target;
    }
}

void StateMachine::Update() const {
    if (currentState_) currentState_->Update();
}

}  // namespace Rocket
