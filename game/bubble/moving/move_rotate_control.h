// The rotating block: a 12 x 11 wheel of bubbles hung at an anchor cell of
// the main board. It turns a little toward each shot that docks in it,
// crushes its bubbles that swing out of the board or into the main board's
// bubbles, and falls as a whole when its core (kind 15) goes.
#pragma once

#include <glm/gtc/quaternion.hpp>

#include "engine/core/component.h"
#include "engine/core/ptr.h"
#include "game/bubble/board/model/hex_geometry.h"
#include "game/bubble/moving/moving_board.h"

namespace bubble {

class RoundedMoveLevel;

class MoveRotateControl : public MovingBoard {
    PG_COMPONENT(MoveRotateControl, MovingBoard)

public:
    static constexpr const char* kTemplate = "MoveRotate/MoveRotateParent";
    static constexpr Index kCore{4, 5};

    int EditMove = -1;  // the block's place in the board's block lists
    eng::Ptr<eng::GameObject> control;
    eng::Ptr<RoundedMoveLevel> Round;

    // Builds the block at list position editMove. False when the level's
    // block file is malformed.
    bool startCreate(int editMove);
    // Unregisters the block, hands the active row on, destroys it 5 s later.
    void dropRotateMove();
    // A crushed bubble leaves its cell; a crushed core drops the block.
    void Crush(Index cell);

protected:
    void TurnToward(const glm::vec3& reference, const glm::vec3& shot) override;
    void MeasureBoard() override;
    bool FallsWithBoard(Index, const Bubble& b) const override { return ToInt(b.type()) == 15; }
    void WholeBoardFall() override;

private:
    bool _fallen = false;
};

// The block's turn driver: eases the block toward its target each frame and
// crushes what swung out of place.
class RoundedMoveLevel : public eng::Component {
    PG_COMPONENT(RoundedMoveLevel, eng::Component)

public:
    float angle = 0.0f;  // the last turn step, degrees
    glm::quat newRot{1.0f, 0.0f, 0.0f, 0.0f};
    LBRect _boundRect;
    eng::Ptr<MoveBubbleGrid> boxGrid;
    eng::Ptr<MoveRotateControl> moveControl;

    void OnStart() override;
    void OnUpdate() override;
    // Turns the target toward the shot: half the angle between the pivot-to-
    // shot line and the shot-to-reference line, clockwise for a shot left of
    // the pivot.
    void RotateMove(const glm::vec3& reference, const glm::vec3& shot, const LBRect& rect, MoveBubbleGrid* grid);
    // The crush pass over the block's bubbles (also run by the frame update).
    void CrushStep();
    void Reset();
};

}  // namespace bubble
