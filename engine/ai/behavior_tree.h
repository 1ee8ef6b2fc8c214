// Behaviour trees: a component that ticks a tree of composites, decorators
// and named tasks once a frame, and the named, typed shared variables the
// tasks read and write and that game code reaches by name.
//
// Trees are build data, JSON files under assets/ (LoadTree). The schema:
//
//   {
//     "variables": [ { "name": "IsCanMove", "type": "bool", "value": false }, ... ],
//     "restart": true,                 // run again after the root finishes (default true)
//     "root": NODE
//   }
//
//   variable "type": "float" | "int" | "bool" | "string" | "vector" | "transform" | "object";
//   "value" (optional) is a number, a bool, a string or [x, y, z]; transform and object
//   variables start empty. A variable the component already has keeps its value.
//
//   NODE, by "type":
//     "sequence" | "selector" | "parallel"   "children": [NODE, ...] (at least one),
//                                           "abort": "none" | "self" | "lower" | "both"
//     "repeat"     "child": NODE, "count": N (0 or absent: for ever),
//                  "untilFailure": bool (stop, failing, when the child fails)
//     "inverter"   "child": NODE
//     "task"       "name": a registered task or condition,
//                  "settings": { "field": constant | { "var": "VariableName" } }
//
// Statuses: running, success, failure. A task has four moments: OnTreeStart
// (once, when its tree starts), OnStart (each time it becomes active),
// OnUpdate (each tick while active; returns the status) and OnEnd (after it
// returned success or failure, or when the tree interrupts it). A sequence
// runs its children in order until one fails; a selector until one succeeds;
// a parallel ticks all of them, fails as soon as one fails and succeeds once
// all have. A condition answers on every tick (running counts as failure).
// A sequence or selector with abort "self" re-checks, each tick, the
// conditions among its own children before the running one, and goes on from
// a condition whose answer changed (interrupted tasks get OnEnd); "lower"
// lets it re-check its conditions while a later sibling of its parent runs,
// and take over when one changed. A repeat starts its child's next round on the next tick, so no
// tick loops forever. Switching the component off ends what runs; the tree
// starts over when it is switched on again.
//
// A file that is not valid JSON, breaks the schema, names an unknown task or
// setting, or binds a setting to a variable of another type is logged with
// the file name and what is wrong, and loads as no tree: the component then
// keeps its variables and ticks nothing.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr.h"

namespace eng {

enum class SharedVariableType { Float, Bool, Int, String, Vector, Transform, Object };

class SharedVariable {
public:
    virtual ~SharedVariable() = default;
    const std::string& name() const { return name_; }
    virtual SharedVariableType type() const = 0;

protected:
    explicit SharedVariable(std::string name) : name_(std::move(name)) {}

private:
    std::string name_;
};

template <class T, SharedVariableType K>
class SharedValue final : public SharedVariable {
public:
    using ValueType = T;
    static constexpr SharedVariableType kType = K;
    SharedValue(std::string name, T value) : SharedVariable(std::move(name)), Value(std::move(value)) {}
    SharedVariableType type() const override { return K; }
    T Value;
};

using SharedFloat = SharedValue<float, SharedVariableType::Float>;
using SharedBool = SharedValue<bool, SharedVariableType::Bool>;
using SharedInt = SharedValue<int, SharedVariableType::Int>;
using SharedString = SharedValue<std::string, SharedVariableType::String>;
using SharedVector = SharedValue<glm::vec3, SharedVariableType::Vector>;
using SharedTransform = SharedValue<Ptr<Transform>, SharedVariableType::Transform>;
using SharedObject = SharedValue<Ptr<GameObject>, SharedVariableType::Object>;

enum class TaskStatus { Running, Success, Failure };

class BehaviorTree;

// A task setting: a constant of its own, or bound to a tree variable of the
// same type (then reads and writes go to the variable).
template <class V>
class SharedSetting {
public:
    using T = typename V::ValueType;
    explicit SharedSetting(T value = T{}) : own_("", std::move(value)) {}
    const T& Get() const { return bound_ ? bound_->Value : own_.Value; }
    void Set(T value) { (bound_ ? bound_->Value : own_.Value) = std::move(value); }
    bool isBound() const { return bound_ != nullptr; }
    void Bind(V* variable) { bound_ = variable; }

private:
    V own_;
    V* bound_ = nullptr;
};

// Base of actions and conditions. A task lists its settings in its
// constructor with Setting(), so a tree file can set or bind them by name.
class BehaviorTask {
public:
    virtual ~BehaviorTask() = default;
    virtual void OnTreeStart() {}
    virtual void OnStart() {}
    virtual TaskStatus OnUpdate() = 0;
    virtual void OnEnd() {}

    BehaviorTree* tree() const { return tree_; }
    GameObject* owner() const;
    // Seconds of this tick.
    float deltaTime() const;

    struct SettingSlot {
        std::string name;
        SharedVariableType type;
        void* setting;  // SharedSetting<V>* of that type
    };
    const std::vector<SettingSlot>& settings() const { return settings_; }

protected:
    template <class V>
    void Setting(const std::string& name, SharedSetting<V>& s) {
        settings_.push_back({name, V::kType, &s});
    }

private:
    friend class BehaviorTree;
    BehaviorTree* tree_ = nullptr;
    std::vector<SettingSlot> settings_;
};

// Tasks by name. A condition answers success or failure and is what aborts
// re-check. Register from a .cpp with PG_BEHAVIOR_TASK / PG_BEHAVIOR_CONDITION.
class BehaviorTaskTable {
public:
    using Make = std::function<std::unique_ptr<BehaviorTask>()>;
    static bool Add(const std::string& name, Make make, bool condition);
    struct Entry {
        Make make;
        bool condition = false;
    };
    static const Entry* Find(const std::string& name);
};

namespace bt_internal {
struct Node;
}

class BehaviorTree : public Component {
    PG_COMPONENT(BehaviorTree, Component)
public:
    // A tree file holds a few kilobytes; a larger one than this is refused.
    static constexpr std::size_t kMaxTreeFileBytes = 1024 * 1024;
    BehaviorTree();
    ~BehaviorTree() override;

    // Adds a variable, or resets the value of one of that name and type.
    // A name already used by another type is logged and refused (null).
    SharedFloat* AddFloat(const std::string& name, float value = 0);
    SharedBool* AddBool(const std::string& name, bool value = false);
    SharedInt* AddInt(const std::string& name, int value = 0);
    SharedString* AddString(const std::string& name, std::string value = {});
    SharedVector* AddVector(const std::string& name, glm::vec3 value = {});
    SharedTransform* AddTransform(const std::string& name, Ptr<Transform> value = nullptr);
    SharedObject* AddObject(const std::string& name, Ptr<GameObject> value = nullptr);

    // Null when the tree has no variable of that name.
    SharedVariable* GetVariable(const std::string& name) const;
    // Null when there is none of that name and type.
    template <class V>
    V* GetVariable(const std::string& name) const {
        SharedVariable* v = GetVariable(name);
        return v && v->type() == V::kType ? static_cast<V*>(v) : nullptr;
    }
    int variableCount() const { return static_cast<int>(variables_.size()); }

    // Loads a tree file (a path under assets/, or absolute); false, logged,
    // and no tree when it is missing or malformed. Replaces the tree in use.
    bool LoadTree(const std::string& path);
    bool LoadTreeFromText(const std::string& json, const std::string& sourceName);
    bool hasTree() const { return root_ != nullptr; }
    const std::string& treeSource() const { return source_; }

    // One tick with the given frame time (the frame hook passes the frame's).
    TaskStatus Tick(float dt);
    // Ends whatever runs (each active task gets OnEnd) and starts over on the next tick.
    void Restart();
    // Status of the last tick; success or failure when the root finished.
    TaskStatus lastStatus() const { return lastStatus_; }
    float deltaTime() const { return dt_; }

protected:
    void OnUpdate() override;
    void OnDisable() override;

private:
    template <class V>
    V* Add(const std::string& name, typename V::ValueType value);

    std::vector<std::unique_ptr<SharedVariable>> variables_;
    std::unique_ptr<bt_internal::Node> root_;
    std::vector<BehaviorTask*> tasks_;
    std::string source_;
    bool restartWhenDone_ = true;
    bool treeStarted_ = false;
    bool finished_ = false;
    TaskStatus lastStatus_ = TaskStatus::Running;
    float dt_ = 0;
};

}  // namespace eng

#define PG_BT_CAT2(a, b) a##b
#define PG_BT_CAT(a, b) PG_BT_CAT2(a, b)
#define PG_BEHAVIOR_TASK(Class)                                        \
    static const bool PG_BT_CAT(pgBehaviorTaskRegistered_, Class) =    \
        ::eng::BehaviorTaskTable::Add(                                 \
            #Class, [] { return std::make_unique<Class>(); }, false)
#define PG_BEHAVIOR_CONDITION(Class)                                   \
    static const bool PG_BT_CAT(pgBehaviorTaskRegistered_, Class) =    \
        ::eng::BehaviorTaskTable::Add(                                 \
            #Class, [] { return std::make_unique<Class>(); }, true)
