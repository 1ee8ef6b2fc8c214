// The animation graph as loaded from JSON: shared, read-only, by index.
// Private to engine/anim.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/anim/animator.h"
#include "engine/anim/clip.h"
#include "engine/anim/state_behaviour.h"

namespace eng::anim {

struct ParamDef {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class CondOp { If, IfNot, Greater, Less, Equals, NotEqual };

struct Condition {
    int param = -1;
    CondOp op = CondOp::If;
    float threshold = 0;
};

struct TransitionDef {
    int destState = -1;    // a state of the layer, or
    int destMachine = -1;  // a sub-machine, entered through its entry choice
    std::vector<Condition> conditions;
    bool hasExitTime = false;
    float exitTime = 0.75f;
    float duration = 0;        // seconds, or a fraction of the source length
    bool fixedDuration = true;
    float offset = 0;          // normalised start time of the destination
    bool canTransitionToSelf = true;  // any-state transitions only
};

struct BehaviourRef {
    std::string type;
    BehaviourSettings settings;
};

enum class CurveProperty { LocalPosition, LocalEulerAngles, LocalScale };

// One transform property of one object under the animator's; shared by every
// curve that moves it.
struct CurveTarget {
    std::string path;  // "" is the animator's own object
    CurveProperty property = CurveProperty::LocalPosition;
};

struct CurveKey {
    float time = 0;  // normalised state time
    glm::vec3 value{0.0f};
};

// An offset from the target's rest value over the state's normalised time:
// linear between keys, held outside them. Keys sorted, at least one.
struct TransformCurve {
    int target = -1;  // index into Graph::curveTargets
    std::vector<CurveKey> keys;
    glm::vec3 Evaluate(float t) const;
};

struct StateDef {
    std::string name, tag, fullPath;
    int nameHash = 0, fullPathHash = 0, tagHash = 0;
    AnimationClip clip;
    std::vector<TransformCurve> curves;
    float speed = 1;
    std::vector<TransitionDef> transitions;
    std::vector<BehaviourRef> behaviours;
    std::vector<int> machines;  // enclosing sub-machines, outermost first
};

struct MachineDef {
    std::string name, fullPath;
    int pathHash = 0;
    int parent = -1;
    int defaultState = -1;
    std::vector<TransitionDef> entry;  // conditions only; first match wins
    std::vector<BehaviourRef> behaviours;
};

struct LayerDef {
    std::string name;
    float weight = 1;
    int defaultState = -1;
    std::vector<StateDef> states;
    std::vector<MachineDef> machines;
    std::vector<TransitionDef> anyState;
};

struct Graph {
    std::string source;
    std::vector<ParamDef> params;
    std::unordered_map<std::string, int> paramIndex;
    std::vector<LayerDef> layers;
    std::vector<CurveTarget> curveTargets;
};

// Never null: a missing or malformed file is logged with its name and gives
// an empty graph (malformed entries are logged and skipped).
std::shared_ptr<const Graph> LoadGraphFile(const std::string& path);
// Drops cached graph files that no machine holds.
void UnloadUnusedGraphs();
std::shared_ptr<const Graph> LoadGraphText(const std::string& text, const std::string& sourceName);
std::shared_ptr<const Graph> EmptyGraph(const std::string& sourceName);

// Fires the clip's events crossed while its normalised time went from `from`
// to `to` (including `from` itself when `inclusiveStart`).
void FireClipEvents(GameObject* go, const AnimationClip& clip, double from, double to, bool inclusiveStart);

}  // namespace eng::anim
