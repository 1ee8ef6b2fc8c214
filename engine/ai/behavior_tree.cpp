#include "engine/ai/behavior_tree.h"

#include "engine/log/log.h"

namespace eng {

template <class V, class T>
V* BehaviorTree::Add(const std::string& name, T value) {
    if (SharedVariable* old = GetVariable(name)) {
        if (old->type() == V::kType) {
            auto* same = static_cast<V*>(old);
            same->Value = value;
            return same;
        }
        Log::Warning("BehaviorTree: variable \"" + name + "\" already exists with another type");
        return nullptr;
    }
    auto v = std::make_unique<V>(name, value);
    V* raw = v.get();
    variables_.push_back(std::move(v));
    return raw;
}

SharedFloat* BehaviorTree::AddFloat(const std::string& name, float value) { return Add<SharedFloat>(name, value); }
SharedBool* BehaviorTree::AddBool(const std::string& name, bool value) { return Add<SharedBool>(name, value); }
SharedInt* BehaviorTree::AddInt(const std::string& name, int value) { return Add<SharedInt>(name, value); }

SharedVariable* BehaviorTree::GetVariable(const std::string& name) const {
    for (const auto& v : variables_)
        if (v->name() == name) return v.get();
    return nullptr;
}

}  // namespace eng
