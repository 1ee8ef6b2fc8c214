// A small machine of named states, each with an optional per-frame update,
// and named triggers whose transitions run an exit and then an entry callback.
// Used by the rocket's round and by the shop's display ship.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Rocket {

using SMDelegate = std::function<void()>;

struct State {
    std::string name;
    SMDelegate onUpdate;
    void Update() const {
        if (onUpdate) onUpdate();
    }
};

struct Transition {
    State* source = nullptr;
    State* target = nullptr;
    std::string triggerAction;
    SMDelegate onTransiteOut, onTransiteIn;
    void Execute() const {
        if (onTransiteOut) onTransiteOut();
        if (onTransiteIn) onTransiteIn();
    }
};

class StateMachine {
public:
    // False (and nothing made) when a state of that name exists already.
    bool CreateState(const std::string& name, SMDelegate onUpdateDelegate = {});
    // False (and nothing made) unless both states exist.
    bool CreateTransition(const std::string& source, const std::string& target, const std::string& triggerEvent,
                          SMDelegate onTransiteOut = {}, SMDelegate onTransiteIn = {});
    void SetCurrentState(const std::string& name);
    // Runs every transition of the current state that the trigger names, in
    // creation order, each followed by the move to its target; callbacks see
    // the source state as current.
    void ProcessTriggerEvent(const std::string& triggerName);
    void Update() const;

    const State* CurrentState() const { return currentState_; }
    // The current state's name, or "" before one is set.
    std::string CurrentStateName() const { return currentState_ ? currentState_->name : std::string(); }

private:
    std::map<std::string, std::unique_ptr<State>> states_;
    std::map<const State*, std::vector<Transition>> transitions_;
    State* currentState_ = nullptr;
};

}  // namespace Rocket
