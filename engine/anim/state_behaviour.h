// State-machine behaviours: code that runs when an animator enters, stays in
// or leaves a state. A graph attaches them by registered type name to states
// or to sub-machines; each animator gets its own instances.
//
//   class UpGradeBehavior : public eng::StateMachineBehaviour { ... };
//   PG_STATE_BEHAVIOUR(UpGradeBehavior);   // in the .cpp, at namespace scope
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace eng {

class Animator;
struct AnimatorStateInfo;

// The settings a graph gives an attached behaviour: {"type": "RandomBehavior", "Range": 3}.
class BehaviourSettings {
public:
    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0) const;
    bool GetBool(const std::string& key, bool fallback = false) const;
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    bool Has(const std::string& key) const { return numbers_.count(key) || texts_.count(key); }

    void SetNumber(const std::string& key, double v) { numbers_[key] = v; }
    void SetText(const std::string& key, const std::string& v) { texts_[key] = v; }

private:
    std::map<std::string, double> numbers_;
    std::map<std::string, std::string> texts_;
};

class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    // Called once when the instance is made, with the graph's settings.
    virtual void OnLoad(const BehaviourSettings&) {}
    // Enter runs when a transition into the state starts (or Play jumps there),
    // exit when the state is left for good, update every step in between.
    // Behaviours of a sub-machine get these for every state inside it.
    virtual void OnStateEnter(Animator&, const AnimatorStateInfo&, int /*layerIndex*/) {}
    virtual void OnStateUpdate(Animator&, const AnimatorStateInfo&, int /*layerIndex*/) {}
    virtual void OnStateExit(Animator&, const AnimatorStateInfo&, int /*layerIndex*/) {}
    // The animator moved into the sub-machine from outside it (before the
    // entry choice, so parameters set here pick the entry state).
    virtual void OnStateMachineEnter(Animator&, int /*stateMachinePathHash*/) {}
    virtual void OnStateMachineExit(Animator&, int /*stateMachinePathHash*/) {}
};

using StateBehaviourFactory = std::function<std::unique_ptr<StateMachineBehaviour>()>;
bool RegisterStateBehaviour(const std::string& typeName, StateBehaviourFactory factory);
// nullptr when nothing is registered under the name.
std::unique_ptr<StateMachineBehaviour> CreateStateBehaviour(const std::string& typeName);

}  // namespace eng

#define PG_STATE_BEHAVIOUR(Class)                                                  \
    static const bool pgStateBehaviourRegistered_##Class = ::eng::RegisterStateBehaviour( \
        #Class, [] { return std::unique_ptr<::eng::StateMachineBehaviour>(new Class()); })
