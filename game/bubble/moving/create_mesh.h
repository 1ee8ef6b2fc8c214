// The hanging net: a tall lattice of bubbles (up to 100 x 11) hung on chains
// from anchor bubbles of the main board. It falls when its top centre (0, 5)
// is cleared or its last anchor goes, carries rescue animals, and keeps two
// thin walls along its top line as wide as the part that still hangs.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/ptr.h"
#include "engine/physics2d/collider2d.h"
#include "game/bubble/moving/moving_board.h"

namespace bubble {

class CreateMesh : public MovingBoard {
    PG_COMPONENT(CreateMesh, MovingBoard)

public:
    static constexpr Index kHold{0, 5};

    // --- scene settings -------------------------------------------------------
    eng::Ptr<eng::GameObject> control;  // the board controller's object
    eng::Ptr<eng::GameObject> ColliderOne, ColliderTwo;  // left and right wall
    eng::Ptr<eng::GameObject> SavaAnimationEndPos;       // where rescue pictures fly

    // --- state ----------------------------------------------------------------
    std::vector<eng::Ptr<eng::GameObject>> hinges;  // chains from the anchors
    eng::Ptr<eng::BoxCollider2D> Box2D1, Box2D2;
    float maxCol = 0, minCol = 0, maxRow = 0, minRow = 0;
    glm::vec2 maxCollide{0.0f}, minCollide{0.0f};

    bool IsNet() const override { return true; }

    void OnStart() override;
    // Builds the net. False when the level's net file is malformed.
    bool startCreate();
    void ResetSquare();
    void GetMaxCol();
    void resetHinges();
    void dropAllBox() override;
    void SaveAnimalFriend(Bubble* bubble, bool scaleOut, int kind) override;
    void BallComeplete(eng::Ptr<eng::GameObject> picture);
    void RemoveMiddleFriend(Index cell) override;
    void RemoveBigFriend(Index cell) override;
    std::vector<Index> GetRangeOfMiddleFriend(Index cell, bool isMiddle);

protected:
    void MeasureBoard() override;
    void AfterShot() override { GetMaxCol(); }
    bool FallsWithBoard(Index cell, const Bubble&) const override {
        return cell == kHold && CommonDataBubble::current_game_addType == BubbleAddType::HangingNet;
    }
    void WholeBoardFall() override;

private:
    void CacheWalls();
    void ShowWalls(bool on);
};

}  // namespace bubble
