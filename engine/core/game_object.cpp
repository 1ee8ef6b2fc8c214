/*
 * Holds the transform tree, the objects with their components and messages, lookup by name or tag,
 * and the layer names. Transform setters store local values and mark the subtree dirty; the world
 * matrix is rebuilt when it is next read, and world-space setters convert to local values through
 * the parent. Creating, activating and destroying objects is handed to the current world, which
 * also supplies the object list that lookups scan. Messages work from snapshots, because a handler
 * may change the tree. Layer names form one table for the whole process, guarded by a mutex.
 */
#include "engine/core/game_object.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <ostream>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>

#include "engine/core/check.h"
#include "engine/core/world.h"
#include "engine/log/log.h"

namespace eng {

// --- Transform ---------------------------------------------------------------

void Transform::MarkDirty() {
    // Goes through the whole subtree even where it is already dirty, so version_ also advances on
    // descendants, whose world placement changes with this one.
    dirty_ = true;
    ++version_;
    for (Transform* c : children_) c->MarkDirty();
}

void Transform::SetLocalPosition(const glm::vec3& p) {
    localPosition_ = p;
    MarkDirty();
}
void Transform::SetLocalRotation(const glm::quat& q) {
    localRotation_ = glm::normalize(q);
    MarkDirty();
}
void Transform::SetLocalScale(const glm::vec3& s) {
    localScale_ = s;
    MarkDirty();
}

namespace {
// Z, then X, then Y, as the usual engine convention for Euler angles.
glm::quat EulerToQuat(const glm::vec3& deg) {
    glm::vec3 r = glm::radians(deg);
    glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return qy * qx * qz;
}
// Brings an angle into the range from 0 to below 360: -90 becomes 270 and 725 becomes 5. Results
// from 359.9995 on become 0, so rounding noise around zero does not read as nearly a full turn.
float Wrap360(float a) {
    a = std::fmod(a, 360.0f);
    if (a < 0) a += 360.0f;
    if (a >= 359.9995f) a = 0;
    return a;
}
glm::vec3 QuatToEuler(const glm::quat& q) {
    glm::mat4 m = glm::mat4_cast(q);
    float x, y, z;
    // The order has to match EulerToQuat, which is why the outputs are passed as y, x, z.
    glm::extractEulerAngleYXZ(m, y, x, z);
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}
}  // namespace

glm::vec3 Transform::localEulerAngles() const { return QuatToEuler(localRotation_); }
void Transform::SetLocalEulerAngles(const glm::vec3& d) { SetLocalRotation(EulerToQuat(d)); }

const glm::mat4& Transform::localToWorldMatrix() const {
    // Recomputes no further up than the nearest clean ancestor, as the parent's matrix is fetched
    // the same way. The product applies scale, rotation, translation and then the parent.
    if (dirty_) {
        glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                          glm::scale(glm::mat4(1.0f), localScale_);
        world_ = parent_ ? parent_->localToWorldMatrix() * local : local;
        dirty_ = false;
    }
    return world_;
}

glm::vec3 Transform::position() const { return glm::vec3(localToWorldMatrix()[3]); }
void Transform::SetPosition(const glm::vec3& p) {
    SetLocalPosition(parent_ ? glm::vec3(glm::inverse(parent_->localToWorldMatrix()) * glm::vec4(p, 1.0f)) : p);
}
glm::quat Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }
void Transform::SetRotation(const glm::quat& q) {
    SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}
glm::vec3 Transform::eulerAngles() const { return QuatToEuler(rotation()); }
void Transform::SetEulerAngles(const glm::vec3& d) { SetRotation(EulerToQuat(d)); }
// Multiplies axis by axis and ignores rotations in between, so under a rotated, unevenly scaled
// parent this is an approximation.
glm::vec3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(p, 1.0f));
}
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
    return glm::vec3(glm::inverse(localToWorldMatrix()) * glm::vec4(p, 1.0f));
}

void Transform::Translate(const glm::vec3& d, bool worldSpace) {
    // A local offset is turned by the rotation but not scaled: an object of scale 2 still moves by
    // the length of d.
    SetPosition(position() + (worldSpace ? d : rotation() * d));
}
void Transform::Rotate(const glm::vec3& eulerDegrees, bool worldSpace) {
    glm::quat q = EulerToQuat(eulerDegrees);
    // Multiplying on the left turns about world axes, on the right about the object's own axes.
    if (worldSpace) SetRotation(q * rotation());
    else SetLocalRotation(localRotation_ * q);
}
void Transform::RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees) {
    glm::quat q = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    // Swings the offset from the point, then turns the object by the same rotation: around the
    // origin, 90 degrees about Y takes (1, 0, 0) to (0, 0, -1).
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}
void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    glm::vec3 dir = target - position();
    if (glm::length(dir) < 1e-6f) return;
    dir = glm::normalize(dir);
    glm::vec3 up = worldUp;
    // With up almost parallel to the view direction the cross product below would be close to
    // zero, so another up is used: looking straight up with worldUp (0, 1, 0) takes +Z.
    if (std::abs(glm::dot(dir, glm::normalize(up))) > 0.9999f) up = glm::vec3(0, 0, 1);
    // Forward is +Z: build the basis directly.
    glm::vec3 right = glm::normalize(glm::cross(up, dir));
    glm::vec3 newUp = glm::cross(dir, right);
    glm::mat3 m(right, newUp, dir);
    SetRotation(glm::quat_cast(m));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // Starts at the new parent itself, so making a transform its own parent is refused too; a loop
    // would make walks through the tree endless.
    for (Transform* p = parent; p; p = p->parent_)
        if (p == this) {
            Log::Warning("SetParent: \"" + name() + "\" cannot become a child of its own descendant");
            return;
        }
    // Read before the links change, since afterwards these would be computed from the new parent.
    glm::vec3 wp = position();
    glm::quat wr = rotation();
    glm::vec3 ws = lossyScale();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    StructureChanged();
    if (worldPositionStays) {
        if (parent_) {
            localPosition_ = glm::vec3(glm::inverse(parent_->localToWorldMatrix()) * glm::vec4(wp, 1.0f));
            localRotation_ = glm::inverse(parent_->rotation()) * wr;
            glm::vec3 ps = parent_->lossyScale();
            // A parent axis of scale 0 cannot be divided out, so the world value is kept: world 6
            // under parent 2 gives 3, under parent 0 it stays 6.
            localScale_ = glm::vec3(ps.x ? ws.x / ps.x : ws.x, ps.y ? ws.y / ps.y : ws.y, ps.z ? ws.z / ps.z : ws.z);
        } else {
            localPosition_ = wp;
            localRotation_ = wr;
            localScale_ = ws;
        }
    }
    // The fields above were written directly, and even with unchanged local values the new parent
    // changes the world matrix.
    MarkDirty();
    // The subtree follows its new parent chain, whether it is live or still
    // being built (an instantiated template under a switched-off room).
    if (World* w = World::Current())
        if (GameObject* go = gameObject()) w->RefreshActive(go);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        BadData("GetChild: index " + std::to_string(index) + " out of range on \"" + name() + "\"");
        return nullptr;
    }
    return children_[index];
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    std::erase(s, this);
    // Counted with this transform already taken out: moving A to 2 in A, B, C inserts into B, C
    // and gives B, C, A. Too large an index means last, a negative one first.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform* other) const {
    // Starts at this transform, so it counts as a child of itself.
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

// Follows the path one name at a time through direct children: "Room/Bed" is the child Room and
// then its child Bed. The first child with a matching name is taken without trying later ones of
// the same name, and children queued for destruction are passed over.
Transform* Transform::Find(const std::string& path) const {
    const Transform* cur = this;
    size_t start = 0;
    while (cur && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Transform* next = nullptr;
        for (Transform* c : cur->children_)
            if (c->gameObject() && !c->gameObject()->destroyQueued() && c->name() == part) {
                next = c;
                break;
            }
        cur = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Transform*>(cur);
}

void Transform::DetachChildren() {
    // A copy, because SetParent removes each child from children_ during the loop.
    auto kids = children_;
    for (Transform* c : kids) c->SetParent(nullptr);
}

// --- GameObject --------------------------------------------------------------

GameObject* GameObject::Create(const std::string& name, Transform* parent) {
    World* e = World::Current();
    if (!e) {
        Log::Error("GameObject::Create(\"" + name + "\") with no world running");
        return nullptr;
    }
    return e->NewObject(name, parent);
}

void ObjectTag::Set(std::string value) {
    if (value == value_) return;
    value_ = std::move(value);
    ActivityChanged();
}

std::ostream& operator<<(std::ostream& os, const ObjectTag& t) { return os << t.value_; }

GameObject::~GameObject() = default;

void GameObject::SetLayer(const std::string& layerName) { layer_ = Layers::NameToLayer(layerName); }

void GameObject::SetActive(bool value) {
    if (World* e = World::Current()) e->SetObjectActive(this, value);
    else activeSelf_ = value;
}

void GameObject::AdoptComponent(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->AttachTo(this);
    components_.push_back(std::move(c));
    StructureChanged();
    if (World* e = World::Current()) e->OnComponentAdded(this, raw);
}

void GameObject::SendMessage(const std::string& method, const Arg& arg) {
    if (!activeInHierarchy_ || destroyQueued_) return;
    // Handlers may add or destroy components, which would upset a loop over components_. Ones
    // added meanwhile are not called, ones gone are skipped, and ones without the method are
    // passed over silently, unlike in CallByName.
    std::vector<Ptr<Component>> snapshot;
    for (auto& c : components_) snapshot.emplace_back(c.get());
    for (auto& p : snapshot) {
        Component* c = p.get();
        if (!c || c->state().destroyed) continue;
        if (const MethodFn* fn = c->Methods()->Find(method)) (*fn)(*c, arg);
    }
}

void GameObject::BroadcastMessage(const std::string& method, const Arg& arg) {
    if (!activeInHierarchy_) return;
    // Filled before the first call. Children are pushed in reverse so the stack yields them in
    // order: this, A, A's children, then B. Inactive descendants are listed too, but SendMessage
    // skips them.
    std::vector<Ptr<GameObject>> all;
    std::vector<GameObject*> stack{this};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        all.emplace_back(g);
        auto& kids = g->transform_->children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back((*it)->gameObject());
    }
    for (auto& p : all)
        if (GameObject* g = p.get()) g->SendMessage(method, arg);
}

void GameObject::SendMessageUpwards(const std::string& method, const Arg& arg) {
    std::vector<Ptr<GameObject>> chain;
    for (Transform* t = transform_; t; t = t->parent()) chain.emplace_back(t->gameObject());
    for (auto& p : chain)
        if (GameObject* g = p.get()) g->SendMessage(method, arg);
}

GameObject* GameObject::Find(const std::string& nameOrPath) {
    std::string path = nameOrPath;
    // A name without a slash matches objects at any depth; a leading slash or a longer path starts
    // from the roots, so "/Room" finds only a root.
    bool rooted = !path.empty() && path[0] == '/';
    if (rooted) path = path.substr(1);
    size_t slash = path.find('/');
    auto objects = AllObjects();
    if (slash == std::string::npos && !rooted) {
        for (GameObject* g : objects)
            if (g->activeInHierarchy_ && !g->destroyQueued_ && g->name == path) return g;
        return nullptr;
    }
    std::string first = path.substr(0, slash);
    std::string rest = slash == std::string::npos ? "" : path.substr(slash + 1);
    for (GameObject* g : objects) {
        if (g->transform_->parent() || g->destroyQueued_ || g->name != first) continue;
        Transform* t = rest.empty() ? g->transform_ : g->transform_->Find(rest);
        // If the rest is absent or inactive under this root, the search goes on with the next root
        // of that name.
        if (t && t->gameObject()->activeInHierarchy_) return t->gameObject();
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
    for (GameObject* g : AllObjects())
        if (g->activeInHierarchy_ && !g->destroyQueued_ && g->tag == tag) return g;
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
    std::vector<GameObject*> out;
    for (GameObject* g : AllObjects())
        if (g->activeInHierarchy_ && !g->destroyQueued_ && g->tag == tag) out.push_back(g);
    return out;
}

void Destroy(GameObject* obj, float delay) {
    if (!obj) return;
    if (World* e = World::Current()) e->QueueDestroy(obj, delay);
}
void Destroy(Component* c, float delay) {
    if (!c) return;
    // An object has to keep its transform, because Find and the message walks read transform_
    // directly.
    if (dynamic_cast<Transform*>(c)) {
        Log::Warning("Destroy: a Transform cannot be destroyed on its own; destroy its object");
        return;
    }
    if (World* e = World::Current()) e->QueueDestroy(c, delay);
}
void DontDestroyOnLoad(GameObject* obj) {
    if (!obj) return;
    if (World* e = World::Current()) e->Keep(obj);
}

std::vector<GameObject*> AllObjects() {
    World* e = World::Current();
    return e ? e->Objects() : std::vector<GameObject*>{};
}

// --- Layers ------------------------------------------------------------------

namespace {
std::mutex g_layerMutex;
std::map<int, std::string>& LayerNames() {
    static std::map<int, std::string> names{{0, "Default"}, {1, "TransparentFX"}, {2, "Ignore Raycast"},
                                            {4, "Water"}, {5, "UI"}};
    return names;
}
}  // namespace

int Layers::NameToLayer(const std::string& name) {
    std::lock_guard<std::mutex> lock(g_layerMutex);
    auto& names = LayerNames();
    for (auto& [n, s] : names)
        if (s == name) return n;
    // An unknown name claims the lowest free number from 8 on, so a lookup can change the table;
    // with the initial names the first new one gets 8. When all are taken the result is 0, the
    // default layer.
    for (int i = 8; i < 32; ++i)
        if (!names.count(i)) {
            names[i] = name;
            return i;
        }
    Log::Warning("no free layer for \"" + name + "\"");
    return 0;
}

std::string Layers::LayerToName(int layer) {
    std::lock_guard<std::mutex> lock(g_layerMutex);
    auto it = LayerNames().find(layer);
    return it == LayerNames().end() ? "" : it->second;
}

int Layers::GetMask(std::initializer_list<std::string> names) {
    int mask = 0;
    // NameToLayer takes the mutex itself, so it must not be held here. "Default" and "UI" give 1 |
    // 32 = 33.
    for (auto& n : names) mask |= 1 << NameToLayer(n);
    return mask;
}

void Layers::Define(int layer, const std::string& name) {
    if (layer < 0 || layer >= 32) return;
    std::lock_guard<std::mutex> lock(g_layerMutex);
    LayerNames()[layer] = name;
}

}  // namespace eng
