// bullpath: the launcher's two paths on the next-ball holder. Type 1 carries
// a ball from the holder to the launch point in 0.5 s, type 2 back; any other
// type does nothing.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace bubble {

class bullpath : public eng::Component {
    PG_COMPONENT(bullpath, eng::Component)

public:
    static constexpr float kDuration = 0.5f;

    // World positions of the two ends; set by the scene.
    glm::vec3 holder{0.0f};
    glm::vec3 launch{0.0f};

    void move(eng::GameObject* ball, int type);
};

}  // namespace bubble
