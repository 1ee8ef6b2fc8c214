// Copying a live object: CloneObject makes a new object with the name, tag,
// layer, active flag and local placement of the original, a copy of each of
// its components, and the same for every child, in order.
//
// A component is copied by the copier its class registered (modules register
// theirs beside the class, see RegisterCopier). A class without one is left
// out of the copy and logged once per class: copying an unknown component
// byte for byte would share its engine handles (bodies, caches) with the
// original. A copier copies settings only; a reference to an object inside
// the copied tree can be pointed at its copy through the CloneMap.
//
// The copy is built switched off, so no hook runs before every setting is
// copied; it is then switched on (or left off) as the original was.
#pragma once

#include <functional>
#include <typeindex>
#include <unordered_map>

#include "engine/core/game_object.h"

namespace eng {

// Original object or component -> its copy, for the tree being copied.
class CloneMap {
public:
    void Add(const Object* original, Object* copy) { map_[original] = copy; }
    // The copy of `original` when it is part of the copied tree, else `original`.
    template <class T>
    T* Remap(T* original) const {
        auto it = map_.find(original);
        return it == map_.end() ? original : static_cast<T*>(it->second);
    }

private:
    std::unordered_map<const Object*, Object*> map_;
};

using ComponentCopier = std::function<void(const Component& original, GameObject& copy, const CloneMap& map)>;

// Registers the copier of one component class; the last registration wins.
void RegisterComponentCopier(std::type_index type, ComponentCopier copier);
bool HasComponentCopier(std::type_index type);

// A copier for T: `copy` receives the original and the new component, added
// to the copy's object before any of its hooks run.
template <class T>
bool RegisterCopier(std::function<void(const T& original, T& copy, const CloneMap& map)> copy) {
    RegisterComponentCopier(typeid(T), [copy](const Component& from, GameObject& to, const CloneMap& map) {
        copy(static_cast<const T&>(from), *to.AddComponent<T>(), map);
    });
    return true;
}

// Which components a copy leaves out on purpose (no log line for them).
using CloneFilter = std::function<bool(const Component&)>;

// A copy of `original` and its subtree under `parent` (a root when null),
// keeping its local placement. Null when there is no original or no world.
GameObject* CloneObject(const GameObject* original, Transform* parent = nullptr, const CloneFilter& leaveOut = {});

}  // namespace eng
