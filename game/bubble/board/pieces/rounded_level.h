// RoundedLevel: turns the circular board of the round game types toward each
// hit and sweeps out the bubbles the turn carries off the board.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/component.h"
#include "engine/core/ptr.h"
#include "game/bubble/board/model/board_grid.h"
#include "game/bubble/board/model/hex_geometry.h"

namespace bubble {

class BubbleManager;

// The turn for a hit at ballPos seen from the launcher point dir, with the
// board's centre at centre: a third of the angle between the two rays, in
// degrees, negated when the centre lies left of the hit. 0 for a degenerate
// (zero-length or not finite) ray.
float RoundTurnAngle(glm::vec2 dir, glm::vec2 ballPos, glm::vec2 centre);

// One frame of the turn: the blend toward the target with factor 2·dt
// (at most 1); it snaps onto the target once within a hundredth of a degree.
glm::quat RoundTurnStep(const glm::quat& current, const glm::quat& target, float dt);

class RoundedLevel : public eng::Component {
    PG_COMPONENT(RoundedLevel, eng::Component)
public:
    static RoundedLevel* Instance();

    float angle = 0.0f;
    glm::quat newRot{1.0f, 0.0f, 0.0f, 0.0f};

    void OnStart() override;
    void OnDestroy() override;
    void OnUpdate() override;
    void Rotate(glm::vec2 dir, glm::vec2 ballPos, const LBRect& rect, BubbleGrid* grid);
    void Reset();
    bool AtRest() const;
    // Takes out every bubble carried off the board; true when any went.
    bool Sweep();

private:
    BubbleManager* board();
    LBRect _rect;
    eng::Ptr<BubbleGrid> _grid;
    eng::Ptr<BubbleManager> _board;
};

}  // namespace bubble
