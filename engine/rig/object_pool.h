// Named pools of template instances, so that objects made and dropped many
// times a second (shots, effects, pop-ups) are reused instead of rebuilt.
//
// A pool is a component on its own object. Despawned instances wait inactive
// under that object and are handed out again by Spawn before a new copy of
// the template is made. A pool keeps weak references only: an instance that
// someone destroys simply leaves it.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/component.h"
#include "engine/core/ptr.h"

namespace eng {

class GameObject;
class Transform;

class ObjectPool : public Component {
    PG_COMPONENT(ObjectPool, Component)
public:
    // The name callers look the pool up by; empty means the object's name.
    std::string poolName;

    ObjectPool();
    ~ObjectPool() override;

    // The live pool of that name, active or not; null when there is none.
    // Pools keep a list of themselves, so the lookup does not walk the scene.
    static ObjectPool* Find(const std::string& name);
    const std::string& PoolName() const;

    // An instance of the template registered at `templatePath`: a parked one
    // when there is one, else a new copy (null, logged, for an unknown path).
    // It is placed at the world position and rotation under `parent` (the
    // pool's object when null) and activated.
    GameObject* Spawn(const std::string& templatePath, const glm::vec3& position = glm::vec3(0.0f),
                      const glm::quat& rotation = glm::quat(1, 0, 0, 0), Transform* parent = nullptr);

    // Takes an instance back at once: inactive, under `parent` (the pool's
    // object when null). An object this pool did not hand out is logged and
    // destroyed, so it still leaves play. Returns whether it was parked.
    bool Despawn(GameObject* instance, Transform* parent = nullptr);
    // The same after `delay` seconds of scaled time, unless the instance is
    // despawned or destroyed before then.
    void Despawn(GameObject* instance, float delay, Transform* parent = nullptr);

    bool IsSpawned(const GameObject* instance) const;
    // The live instances handed out and not yet taken back.
    std::vector<GameObject*> Spawned() const;
    // How many instances wait to be reused.
    int ParkedCount() const;

    void OnUpdate() override;

private:
    struct Instance {
        Ptr<GameObject> object;
        std::string templatePath;
        bool parked = false;
    };
    struct PendingDespawn {
        Ptr<GameObject> object;
        Ptr<Transform> parent;
        double due = 0;
    };

    Instance* Record(const GameObject* instance);
    void Prune();
    void DropPending(const GameObject* instance);

    std::vector<Instance> instances_;
    std::vector<PendingDespawn> pending_;
};

}  // namespace eng
