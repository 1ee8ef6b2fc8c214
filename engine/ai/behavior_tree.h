// Behaviour-tree shared variables: the named values a tree's tasks read and
// write, and that game code reaches by name. Only the variables exist so far;
// the tree runtime that ticks tasks joins this component later.
//
// Variables are build data: a builder adds them with their defaults; game code
// looks them up once by name and keeps the pointer, which lives as long as the
// tree component does.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace eng {

enum class SharedVariableType { Float, Bool, Int };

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
    static constexpr SharedVariableType kType = K;
    SharedValue(std::string name, T value) : SharedVariable(std::move(name)), Value(value) {}
    SharedVariableType type() const override { return K; }
    T Value;
};

using SharedFloat = SharedValue<float, SharedVariableType::Float>;
using SharedBool = SharedValue<bool, SharedVariableType::Bool>;
using SharedInt = SharedValue<int, SharedVariableType::Int>;

class BehaviorTree : public Component {
    PG_COMPONENT(BehaviorTree, Component)
public:
    BehaviorTree() { state().ticks = false; }

    // Adds a variable, or resets the value of one of that name and type.
    // A name already used by another type is logged and refused (null).
    SharedFloat* AddFloat(const std::string& name, float value = 0);
    SharedBool* AddBool(const std::string& name, bool value = false);
    SharedInt* AddInt(const std::string& name, int value = 0);

    // Null when the tree has no variable of that name.
    SharedVariable* GetVariable(const std::string& name) const;
    // Null when there is none of that name and type.
    template <class V>
    V* GetVariable(const std::string& name) const {
        SharedVariable* v = GetVariable(name);
        return v && v->type() == V::kType ? static_cast<V*>(v) : nullptr;
    }
    int variableCount() const { return static_cast<int>(variables_.size()); }

private:
    template <class V, class T>
    V* Add(const std::string& name, T value);
    std::vector<std::unique_ptr<SharedVariable>> variables_;
};

}  // namespace eng
