/*
 * Copies an object tree in two passes. CopyTree first creates the objects and fills in their
 * names, tags, layers and transforms, parents before children, and CloneObject then runs the
 * registered copiers on the components. The map built along the way lets a copier turn a reference
 * into the original tree into one into the copy. The root stays inactive until the end, when it is
 * put under its parent and given the original's own active flag.
 */
#include "engine/core/clone.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/log/log.h"

namespace eng {

namespace {

// A function-local static is built on first use, so registrations made during static
// initialization find a ready map whatever the order of the source files.
std::unordered_map<std::type_index, ComponentCopier>& Copiers() {
    static std::unordered_map<std::type_index, ComponentCopier> copiers;
    return copiers;
}

void WarnUncopied(const Component& c) {
    static std::set<std::string> warned;
    if (warned.insert(c.TypeName()).second)
        Log::Warning(std::string("CloneObject: no copier for ") + c.TypeName() + "; left out of copies");
}

// The objects first, so every copier can find the copies of the whole tree.
GameObject* CopyTree(const GameObject* from, Transform* parent, CloneMap& map,
                     std::vector<std::pair<const GameObject*, GameObject*>>& pairs) {
    GameObject* to = GameObject::Create(from->name, parent);
    if (!to) return nullptr;
    if (!parent) to->SetActive(false);  // the root stays off until every setting is copied
    else to->SetActive(from->activeSelf());
    to->tag = from->tag;
    to->SetLayer(from->layer());
    Transform* t = to->transform();
    t->SetLocalPosition(from->transform()->localPosition());
    t->SetLocalRotation(from->transform()->localRotation());
    t->SetLocalScale(from->transform()->localScale());
    map.Add(from, to);
    map.Add(from->transform(), t);
    pairs.emplace_back(from, to);
    for (Transform* child : from->transform()->children()) CopyTree(child->gameObject(), t, map, pairs);
    return to;
}

}  // namespace

void RegisterComponentCopier(std::type_index type, ComponentCopier copier) { Copiers()[type] = std::move(copier); }

bool HasComponentCopier(std::type_index type) { return Copiers().count(type) > 0; }

GameObject* CloneObject(const GameObject* original, Transform* parent, const CloneFilter& leaveOut) {
    if (!original) return nullptr;
    CloneMap map;
    std::vector<std::pair<const GameObject*, GameObject*>> pairs;
    // Built as a root so the copy is off while it fills; placed under the parent after.
    GameObject* root = CopyTree(original, nullptr, map, pairs);
    if (!root) return nullptr;
    for (auto& [from, to] : pairs) {
        for (const auto& c : from->components()) {
            // CopyTree has already copied the transform, so it needs no copier.
            if (c->state().destroyed || c.get() == from->transform()) continue;
            if (leaveOut && leaveOut(*c)) continue;
            auto it = Copiers().find(typeid(*c));
            if (it == Copiers().end()) {
                WarnUncopied(*c);
                continue;
            }
            it->second(*c, *to, map);
            // The copier has to leave its new component last in the list, because it is picked up
            // from there.
            Component* made = to->components().back().get();
            made->SetEnabled(c->enabled());
            map.Add(c.get(), made);
        }
    }
    if (parent) root->transform()->SetParent(parent, false);
    root->SetActive(original->activeSelf());
    return root;
}

}  // namespace eng
