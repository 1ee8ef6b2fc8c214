/*
 * Looks up each direct child by exact name in a fixed table on every update and rewrites only its
 * local height.
 */
#include "game/home/panels/test_button_pos.h"

#include <array>
#include <string>

#include "engine/core/game_object.h"

namespace {
struct Pin {
    const char* name;
    float y;
};
constexpr std::array<Pin, 6> kPins{{
    {"ButtonAction1", 20},
    {"ButtonAction2", -60},
    {"ButtonAction3", -140},
    {"ButtonAction4", 20},
    {"ButtonAction5", -60},
    {"ButtonRate", -140},
}};
}  // namespace

// On false, y is left as the caller set it.
bool TestButtonPos::PinnedHeight(const std::string& name, float& y) {
    for (const Pin& p : kPins)
        if (name == p.name) {
            y = p.y;
            return true;
        }
    return false;
}

void TestButtonPos::OnUpdate() {
    for (eng::Transform* child : transform()->children()) {
        float y = 0;
        if (!PinnedHeight(child->gameObject()->name, y)) continue;
        glm::vec3 p = child->localPosition();
        // A child already at its height is not written again, so the transform is touched only
        // after something has moved it.
        if (p.y == y) continue;
        p.y = y;
        child->SetLocalPosition(p);
    }
}
