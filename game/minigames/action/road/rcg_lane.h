// A lane's traffic: objects crossing from one side to the other (along z by
// default), spread over equal stretches at the start, with an optional wait
// between passes and a warning before the lane moves again.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr.h"

namespace RoadCrossing {

class RCGLane : public eng::Component {
    PG_COMPONENT(RCGLane, eng::Component)
public:
    glm::vec3 laneStart{0, 0, -7};
    glm::vec3 laneEnd{0, 0, 7};
    std::vector<std::string> movingObjects;  // template paths
    glm::vec2 movingObjectsNumber{1, 3};
    float minimumObjectGap = 1;
    glm::vec2 moveSpeed{0.5f, 1.0f};  // x holds the drawn speed after the start
    int moveDirection = 1;
    bool randomDirection = true;
    bool forceReverse = false;
    float moveDelay = 0;
    eng::Ptr<eng::GameObject> warningEffect;
    float warningTime = 2;

    std::vector<eng::Ptr<eng::GameObject>> movingObjectsList;
    float moveDelayCount = 0;

    void OnStart() override;
    void OnUpdate() override;

private:
    glm::vec3 Entry() const;
    glm::vec3 Exit() const;
};

}  // namespace RoadCrossing
