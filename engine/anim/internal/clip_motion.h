// The transform curves of an animator's states applied to its objects.
// Private to engine/anim.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/ptr.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace eng::anim {

struct Graph;
struct StateDef;

class ClipMotion {
public:
    explicit ClipMotion(std::shared_ptr<const Graph> graph);
    bool empty() const { return targets_.empty(); }

    // One step: Clear, Add each shown state with its blend weight, then Apply.
    void Clear();
    void Add(const StateDef& state, double normalizedTime, float weight);
    // Binds the targets under `root` the first time (the rest values are taken
    // then; a missing path is reported through `warn` once and skipped).
    void Apply(GameObject* root, const std::function<void(const std::string&)>& warn);
    // Puts every bound target back at rest.
    void Restore();

private:
    struct Target {
        bool bound = false;
        Ptr<Transform> transform;
        glm::vec3 offset{0.0f}, applied{0.0f};  // this step's sum, and the one written last
        glm::vec3 rest{0.0f}, written{0.0f};    // position or scale
        glm::quat restRotation{1, 0, 0, 0}, writtenRotation{1, 0, 0, 0};
    };
    void Write(size_t i);

    std::shared_ptr<const Graph> graph_;
    std::vector<Target> targets_;
};

}  // namespace eng::anim
