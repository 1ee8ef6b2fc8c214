// A hand that takes a grip: a HandPoser on a hand bone turns the bones under
// it (the fingers) toward the bones of the same names under a pose root, a
// hand shaped as it should hold a thing, by its weight. With no pose root,
// or weight 0, the fingers are as they were before the pose.
//
// The interaction system hands a poser the pose of the target its hand goes
// to and raises the weight with the reach; a hand that picked something up
// keeps the grip until its holder lets go (pose root none, weight 0).
#pragma once

#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/component.h"
#include "engine/core/ptr.h"

namespace eng {

class Transform;

class HandPoser : public Component {
    PG_COMPONENT(HandPoser, Component)
public:
    Ptr<Transform> poseRoot;
    float weight = 0;  // 0 as it was, 1 the pose; clamped

    // Poses the fingers for the current root and weight. The result depends
    // only on those, so calling it twice in a frame changes nothing.
    void Apply();
    // Bones that have a counterpart under the current pose root.
    int posedBones() const { return static_cast<int>(bones_.size()); }

    void OnLateUpdate() override { Apply(); }
    void OnDisable() override;

private:
    struct Bone {
        Ptr<Transform> bone;
        Ptr<Transform> pose;
        glm::quat restRotation{1, 0, 0, 0};
        glm::vec3 restPosition{0};
    };
    void Map(Transform* bone, Transform* pose);
    void Unmap();
    std::vector<Bone> bones_;
    Ptr<Transform> mapped_;
};

}  // namespace eng
