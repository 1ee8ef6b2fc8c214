/*
 * Pairs the bones below this one with same-named bones under the pose root, remembers how each
 * stood, and blends between that rest and the pose. Apply rebuilds the pairs when the root
 * changes; Unmap puts the bones back and forgets them.
 */
#include "engine/rig/hand_poser.h"

#include <algorithm>

#include "engine/core/clone.h"
#include "engine/core/game_object.h"

namespace eng {

namespace {
// The bone pairs are left out because they point into the source's hand; the copy's first Apply
// with a root builds its own.
const bool kCopier = RegisterCopier<HandPoser>([](const HandPoser& from, HandPoser& to, const CloneMap& map) {
    to.poseRoot = map.Remap(from.poseRoot.get());
    to.weight = from.weight;
});

Transform* ChildNamed(const Transform* parent, const std::string& name) {
    for (Transform* c : parent->children())
        if (c->gameObject()->name == name) return c;
    return nullptr;
}
}  // namespace

// Matching goes level by level, so a bone is paired only if its parent was too (or is the hand
// itself). The local pose recorded here becomes the rest, so no earlier pose may still be on the
// bones.
void HandPoser::Map(Transform* bone, Transform* pose) {
    for (Transform* child : bone->children()) {
        Transform* match = ChildNamed(pose, child->gameObject()->name);
        if (!match) continue;  // nothing to take: it and its subtree keep their own
        bones_.push_back({child, match, child->localRotation(), child->localPosition()});
        Map(child, match);
    }
}

void HandPoser::Unmap() {
    for (const Bone& b : bones_) {
        if (!b.bone) continue;
        b.bone->SetLocalRotation(b.restRotation);
        b.bone->SetLocalPosition(b.restPosition);
    }
    bones_.clear();
    mapped_ = Ptr<Transform>();
}

void HandPoser::Apply() {
    // A new root, or the old one gone: back to rest, then take the new one.
    if (poseRoot.get() != mapped_.get() || (!poseRoot && !bones_.empty())) {
        // Restoring first matters: mapping while the old grip is still applied would record that
        // grip as the rest pose.
        Unmap();
        if (poseRoot) {
            mapped_ = poseRoot;
            Map(transform(), poseRoot.get());
        }
    }
    const float w = std::clamp(weight, 0.0f, 1.0f);
    for (const Bone& b : bones_) {
        if (!b.bone || !b.pose) continue;
        // Blends from the stored rest, not from the bone's present pose, so repeated calls do not
        // creep toward the pose. At weight 0.25 the bone stands a quarter of the way, however
        // often this runs.
        b.bone->SetLocalRotation(glm::slerp(b.restRotation, b.pose->localRotation(), w));
        b.bone->SetLocalPosition(glm::mix(b.restPosition, b.pose->localPosition(), w));
    }
}

void HandPoser::OnDisable() { Unmap(); }

}  // namespace eng
