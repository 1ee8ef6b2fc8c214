// Animator: an animation state machine loaded from a JSON graph.
//
// The machine holds no poses: states have a name, a tag, a clip (name, length,
// loop, events), a speed and transitions on parameters. It is stepped once a
// frame at the animation step, after OnUpdate and the routines, with the
// scaled frame time; parameter writes and Play/CrossFade made before that take
// effect there, so the current state read in OnUpdate is always the one from
// before this frame's writes.
//
// Graph schema (assets/anim/*.json):
// {
//   "parameters": [{"name": "Speak", "type": "bool|int|float|trigger", "default": false}],
//   "layers": [{
//     "name": "Base Layer", "weight": 1, "defaultState": "Standing",
//     "machines": [{"name": "Idles", "parent": "", "defaultState": "Idle1",
//                   "entry": [{"to": "Idle2", "conditions": [...]}],
//                   "behaviours": [{"type": "RandomBehavior", "Range": 3}]}],
//     "states": [{"name": "Standing", "tag": "Idle", "machine": "Idles",
//                 "clip": "idle", "length": 2.0, "loop": true, "speed": 1,
//                 "events": [{"time": 0.5, "function": "IdleCallBack", "int": 2}],
//                 "behaviours": ["UpGradeBehavior"],
//                 "transitions": [{"to": "touchHead" | "toMachine": "Idles",
//                                  "conditions": [{"param": "EnterTouch"},
//                                                 {"param": "TouchType", "op": "equals", "value": 1}],
//                                  "exitTime": 0.9, "duration": 0.1, "fixedDuration": true,
//                                  "offset": 0}]}],
//     "anyState": [{"to": "Sleep", "conditions": [...], "canTransitionToSelf": false}]
//   }]
// }
// Condition ops: bool "equals"/"notEquals" with true/false, or "if"/"ifNot";
// int and float "greater", "less", "equals", "notEquals"; a trigger needs no op.
// "exitTime" present means the transition waits for that normalised time.
//
// A state may also move the objects under the animator's (placeholder art
// stands in for real clips this way):
//   "curves": [{"path": "Head" | "Head/EarLeft" | "", "property":
//               "localPosition" | "localEulerAngles" | "localScale",
//               "keys": [[0, 0, 0, 0], [0.5, 0, 0.1, 0], [1, 0, 0, 0]]}]
// A key is [normalised time, x, y, z]; values are linear between keys and held
// outside them, the time looped or clamped by the state's "loop". Values are
// offsets (degrees for angles) added to the rest value the property had at the
// animator's first step; a write from game code moves the rest, so the two
// compose. In a transition the two states' offsets blend; a state without
// curves shows the rest. A path that names no object is logged once and its
// curves are skipped. Disabling the animator puts the objects back at rest.
#pragma once

#include <cstddef>
#include <limits>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/anim/state_behaviour.h"
#include "engine/core/component.h"

namespace eng {

namespace anim {
struct Graph;
struct TransitionDef;
class ClipMotion;
}  // namespace anim

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };
enum class AnimatorUpdateMode { Normal, UnscaledTime };

// What a layer shows; all zero when there is no such state.
struct AnimatorStateInfo {
    int fullPathHash = 0;   // "Base Layer.Idles.Standing"
    int shortNameHash = 0;  // "Standing"
    int tagHash = 0;
    float normalizedTime = 0;  // whole part: completed loops
    float length = 0;          // seconds at the state's speed
    float speed = 1;
    bool loop = false;

    bool IsName(const std::string& name) const;  // short name or full path
    bool IsTag(const std::string& tag) const;
};

struct AnimatorTransitionInfo {
    float normalizedTime = 0;  // 0..1 through the transition
    float duration = 0;        // seconds
    bool anyState = false;
};

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type;
};

class Animator : public Component {
    PG_COMPONENT(Animator, Component)
public:
    Animator();
    ~Animator() override;

    // Same value for the same text; 0 for the empty text.
    static int StringToHash(const std::string& name);

    // A graph file holds at most some hundred kilobytes; a larger one than
    // this is refused (logged) and gives the empty machine.
    static constexpr std::size_t kMaxGraphFileBytes = 4 * 1024 * 1024;

    // Loads the graph (a path under assets/, or absolute). Takes effect at
    // once; a running machine restarts from its default states.
    void SetController(const std::string& path);
    // Drops the loaded graph files no machine uses any more (after a scene change).
    static void UnloadUnusedControllers();
    void SetControllerFromText(const std::string& json, const std::string& sourceName);
    const std::string& controllerName() const;
    bool hasController() const { return graph_ != nullptr; }

    // Machine made and in its default states (from the first enable on).
    bool isInitialized() const { return initialized_; }
    float speed() const { return speed_; }
    void SetSpeed(float s) { speed_ = s; }
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    // false: re-enabling starts again from the default states and parameter values.
    bool keepStateOnDisable = false;

    // --- parameters (a missing name or a wrong type logs once and does nothing) ---
    void SetBool(const std::string& name, bool value);
    void SetInteger(const std::string& name, int value);
    void SetFloat(const std::string& name, float value);
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool GetBool(const std::string& name) const;
    int GetInteger(const std::string& name) const;
    float GetFloat(const std::string& name) const;
    bool HasParameter(const std::string& name) const;
    int parameterCount() const;
    AnimatorControllerParameter GetParameter(int index) const;

    // --- states ---------------------------------------------------------------
    // Jumps to the state at the next animation step. layer -1: the first layer
    // holding the name. normalizedTime -inf: a state already playing goes on.
    void Play(const std::string& stateName, int layer = -1,
              float normalizedTime = -std::numeric_limits<float>::infinity());
    void CrossFade(const std::string& stateName, float normalizedDuration, int layer = -1,
                   float normalizedTimeOffset = 0);
    void CrossFadeInFixedTime(const std::string& stateName, float seconds, int layer = -1,
                              float normalizedTimeOffset = 0);
    bool HasState(int layer, int stateHash) const;

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    AnimatorTransitionInfo GetAnimatorTransitionInfo(int layer) const;
    bool IsInTransition(int layer) const;

    int layerCount() const;
    std::string GetLayerName(int layer) const;
    int GetLayerIndex(const std::string& name) const;  // -1 when absent
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    template <class T>
    T* GetBehaviour() const {
        for (auto& b : behaviours_)
            if (auto* t = dynamic_cast<T*>(b.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetBehaviours() const {
        std::vector<T*> out;
        for (auto& b : behaviours_)
            if (auto* t = dynamic_cast<T*>(b.get())) out.push_back(t);
        return out;
    }

    // Advances the machine by dt seconds (times speed). The animation step
    // calls it; tests may too.
    void Update(float dt);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Layer;
    void Initialize();
    void ApplyGraph(std::shared_ptr<const anim::Graph> g);
    int ParamFor(const std::string& name, AnimatorControllerParameterType type) const;
    void WarnOnce(const std::string& key, const std::string& message) const;
    int FindState(int layer, const std::string& name) const;
    // The first layer (every layer when `layer` < 0) that has the state, with
    // it set as the layer's pending state; null, warned once, when none has it
    // or the machine is not initialised. `call` names the caller in the warning.
    Layer* RequestState(const char* call, const std::string& stateName, int layer);
    AnimatorStateInfo InfoFor(int layer, int state, double time) const;
    void StepLayer(int li, double dt);
    bool Conditions(const anim::TransitionDef& t) const;
    void Consume(const anim::TransitionDef& t);
    // Fills `entered` with the sub-machines whose enter hooks already ran.
    int ResolveDestination(int li, const anim::TransitionDef& t, int fromState, std::vector<int>& entered);
    void StartTransition(int li, int dest, double offset, double durationSeconds, bool anyState,
                         const std::vector<int>& entered = {});
    void FinishTransition(int li);
    void EnterState(int li, int state, int fromState, const std::vector<int>& entered = {});
    void ExitState(int li, int state, int toState);
    template <class F>
    void ForBehaviours(int li, int state, F&& f);
    void ApplyMotion();

    std::shared_ptr<const anim::Graph> graph_;
    std::shared_ptr<const anim::Graph> pendingGraph_;
    std::unique_ptr<anim::ClipMotion> motion_;  // null when no state has curves
    std::vector<float> floats_;
    std::vector<int> ints_;  // bools and triggers as 0/1
    std::vector<Layer> layers_;
    // Instances per attachment: [layer][state] and [layer][machine] index into behaviours_.
    std::vector<std::vector<std::vector<int>>> stateBehaviours_, machineBehaviours_;
    std::vector<std::unique_ptr<StateMachineBehaviour>> behaviours_;
    mutable std::vector<std::string> warned_;
    float speed_ = 1;
    bool initialized_ = false;
    bool needsReset_ = false;
    bool stepping_ = false;
};

}  // namespace eng
