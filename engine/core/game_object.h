// GameObject and Transform.
//
// Objects live in the engine's world: the active scene's objects and those
// kept across scene loads. Finds by name, path and tag see active objects
// only; Transform::Find sees inactive children too.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/calls/method_table.h"
#include "engine/core/component.h"
#include "engine/core/ptr.h"

namespace eng {

class World;

// An object's tag. Reads like a string; every change moves the activity
// stamp, so lookups by tag that run every frame can keep their answer.
class ObjectTag {
public:
    ObjectTag(std::string value) : value_(std::move(value)) {}
    ObjectTag(const char* value) : value_(value) {}
    ObjectTag(const ObjectTag&) = default;
    ObjectTag& operator=(const ObjectTag& other) {
        Set(other.value_);
        return *this;
    }
    ObjectTag& operator=(std::string value) {
        Set(std::move(value));
        return *this;
    }
    ObjectTag& operator=(const char* value) {
        Set(value);
        return *this;
    }

    operator const std::string&() const { return value_; }
    const std::string& str() const { return value_; }
    const char* c_str() const { return value_.c_str(); }
    bool empty() const { return value_.empty(); }

    friend bool operator==(const ObjectTag& a, const ObjectTag& b) { return a.value_ == b.value_; }
    friend bool operator==(const ObjectTag& a, const std::string& b) { return a.value_ == b; }
    friend bool operator==(const ObjectTag& a, const char* b) { return a.value_ == b; }
    friend std::ostream& operator<<(std::ostream& os, const ObjectTag& t);

private:
    void Set(std::string value);
    std::string value_;
};

class Transform : public Component {
public:
    Transform() { state().ticks = false; }
    const char* TypeName() const override { return "Transform"; }

    // Local frame.
    glm::vec3 localPosition() const { return localPosition_; }
    glm::quat localRotation() const { return localRotation_; }
    glm::vec3 localScale() const { return localScale_; }
    void SetLocalPosition(const glm::vec3& p);
    void SetLocalRotation(const glm::quat& q);
    void SetLocalScale(const glm::vec3& s);
    glm::vec3 localEulerAngles() const;  // degrees
    void SetLocalEulerAngles(const glm::vec3& degrees);

    // World frame.
    glm::vec3 position() const;
    void SetPosition(const glm::vec3& p);
    glm::quat rotation() const;
    void SetRotation(const glm::quat& q);
    glm::vec3 eulerAngles() const;  // degrees
    void SetEulerAngles(const glm::vec3& degrees);
    glm::vec3 lossyScale() const;
    const glm::mat4& localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }
    glm::vec3 TransformPoint(const glm::vec3& p) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& p) const;
    glm::vec3 TransformDirection(const glm::vec3& d) const { return rotation() * d; }
    glm::vec3 InverseTransformDirection(const glm::vec3& d) const { return glm::inverse(rotation()) * d; }

    void Translate(const glm::vec3& d, bool worldSpace = false);
    void Rotate(const glm::vec3& eulerDegrees, bool worldSpace = false);
    void RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees);
    void LookAt(const glm::vec3& target, const glm::vec3& worldUp = glm::vec3(0, 1, 0));

    // Hierarchy.
    Transform* parent() const { return parent_; }
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    // nullptr (and a warning) when out of range.
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    Transform* root() const;
    bool IsChildOf(const Transform* other) const;
    // Child by name or path "a/b/c", inactive children included.
    Transform* Find(const std::string& path) const;
    void DetachChildren();

    // Bumped on every change of this transform or a parent (renderers cache by it).
    unsigned version() const { return version_; }

private:
    friend class GameObject;
    friend class World;
    void MarkDirty();

    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    mutable glm::mat4 world_{1.0f};
    mutable bool dirty_ = true;
    unsigned version_ = 1;
};

class GameObject : public Object {
public:
    // Creates an object in the world (under a parent when given). Inside a
    // scene or template build it is activated when the build ends; otherwise
    // at once.
    static GameObject* Create(const std::string& name = "GameObject", Transform* parent = nullptr);
    ~GameObject() override;

    std::string name;
    ObjectTag tag{"Untagged"};

    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    void SetLayer(const std::string& layerName);

    Transform* transform() const { return transform_; }
    GameObject* gameObject() { return this; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);
    bool CompareTag(const std::string& t) const { return tag == t; }

    template <class T, class... A>
    T* AddComponent(A&&... args) {
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = c.get();
        Component::State& st = static_cast<Component*>(raw)->state();
        if (st.ticks) st.hooks = core_internal::HooksDefinedBy<T>();
        AdoptComponent(std::move(c));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->state().destroyed) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->state().destroyed) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (Transform* ch : transform_->children())
            if (auto* t = ch->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* g = this; g; g = g->transform_->parent() ? g->transform_->parent()->gameObject() : nullptr)
            if (auto* t = g->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Every component of this object with an operation of that name runs it;
    // nothing answering does nothing. Inactive objects receive nothing.
    void SendMessage(const std::string& method, const Arg& arg = {});
    // The same for this object and all its active descendants.
    void BroadcastMessage(const std::string& method, const Arg& arg = {});
    // The same for this object and its ancestors.
    void SendMessageUpwards(const std::string& method, const Arg& arg = {});

    // Finds an active object by name, or by path "a/b/c" from a root.
    static GameObject* Find(const std::string& nameOrPath);
    static GameObject* FindWithTag(const std::string& tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

    // --- engine bookkeeping ---------------------------------------------------
    bool live() const { return live_; }
    bool destroyQueued() const { return destroyQueued_; }
    bool kept() const { return kept_; }
    long long serial() const { return serial_; }

private:
    friend class World;
    friend class Transform;
    GameObject() = default;
    void AdoptComponent(std::unique_ptr<Component> c);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto* t : GetComponents<T>()) out.push_back(t);
        for (Transform* ch : transform_->children())
            ch->gameObject()->CollectInChildren<T>(out, includeInactive);
    }

    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool live_ = false;
    bool destroyQueued_ = false;
    bool kept_ = false;
    long long serial_ = 0;
};

template <class T>
T* Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}

// Destroys an object or a component at the end of the frame (after delay seconds of scaled time).
void Destroy(GameObject* obj, float delay = 0.0f);
void Destroy(Component* c, float delay = 0.0f);
// Keeps a root object (and its children) across scene loads.
void DontDestroyOnLoad(GameObject* obj);

// Every live object, active or not, in creation order.
std::vector<GameObject*> AllObjects();

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    for (GameObject* g : AllObjects()) {
        if (g->destroyQueued() || (!includeInactive && !g->activeInHierarchy())) continue;
        for (T* t : g->GetComponents<T>()) out.push_back(t);
    }
    return out;
}
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    for (GameObject* g : AllObjects()) {
        if (g->destroyQueued() || (!includeInactive && !g->activeInHierarchy())) continue;
        if (T* t = g->GetComponent<T>()) return t;
    }
    return nullptr;
}

// What GetComponent and parent() answer can change only when this stamp
// moves: it moves whenever a component is added to or destroyed on any
// object and whenever a parent changes. Per-frame code keeps a lookup (a
// typed pointer, a walk up the parents) and repeats it only when the stamp
// moved. It never goes back, across worlds too.
namespace core_internal {
inline std::uint64_t g_structureStamp = 1;
}
inline std::uint64_t StructureStamp() { return core_internal::g_structureStamp; }
inline void StructureChanged() { ++core_internal::g_structureStamp; }

// What activeInHierarchy, isActiveAndEnabled, destroyQueued and tags answer
// can change only when this stamp or the structure stamp moves: it moves
// whenever an object's activeInHierarchy or tag changes, a component's
// enabled flag is set or an object is queued for destruction. It never
// goes back, across worlds too.
namespace core_internal {
inline std::uint64_t g_activityStamp = 1;
}
inline std::uint64_t ActivityStamp() { return core_internal::g_activityStamp; }
inline void ActivityChanged() { ++core_internal::g_activityStamp; }

// GetComponent<T> on one object, looked up again only when the object or
// the structure stamp changed.
template <class T>
class CachedComponent {
public:
    T* Get(const GameObject* go) {
        if (go != go_ || stamp_ != StructureStamp()) {
            go_ = go;
            stamp_ = StructureStamp();
            found_ = go ? go->GetComponent<T>() : nullptr;
        }
        return found_;
    }

private:
    const GameObject* go_ = nullptr;
    std::uint64_t stamp_ = 0;
    T* found_ = nullptr;
};

// GetComponentInParent<T> from an object (itself first, then its parents),
// looked up again only when the object or the structure stamp changed.
template <class T>
class CachedInParent {
public:
    T* Get(const GameObject* go) {
        if (go != go_ || stamp_ != StructureStamp()) {
            go_ = go;
            stamp_ = StructureStamp();
            found_ = go ? go->GetComponentInParent<T>() : nullptr;
        }
        return found_;
    }

private:
    const GameObject* go_ = nullptr;
    std::uint64_t stamp_ = 0;
    T* found_ = nullptr;
};

// Layers and tags by name. Layer names map to numbers 0..31 (registered on first use).
class Layers {
public:
    static int NameToLayer(const std::string& name);
    static std::string LayerToName(int layer);
    static int GetMask(std::initializer_list<std::string> names);
    static void Define(int layer, const std::string& name);
};

}  // namespace eng
