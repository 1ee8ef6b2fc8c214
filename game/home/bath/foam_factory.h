// Foam blobs on the pet, each worth a share of the clean still missing:
// made at a point (at most 20, none closer than 0.2 to another) and washed
// off one at a time near a depth, each giving back its share.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ptr.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng
class PlayerStateManager;

class FoamFactory : public eng::Component {
    PG_COMPONENT(FoamFactory, eng::Component)
public:
    std::vector<std::string> foam;  // foam templates
    std::vector<eng::Ptr<eng::GameObject>> foam_list;
    eng::Ptr<PlayerStateManager> playerstatemanager;  // looked up before the first frame
    float add_cleanstate_value = 0.0f;
    float start_scal = 1.0f;  // becomes the first template's x scale

    static constexpr int kMaxFoam = 20;

    // False when refused (full, or too close to another blob).
    bool ProductFoam(eng::Transform* parent, const glm::vec3& position);
    // Washes off the first blob within 0.2 of the position's z; false when none is.
    bool DestoryFoam(const glm::vec3& position);

    void OnStart() override;
};
