// MovingBoard: what a rotating block (MoveRotateControl) and the hanging net
// (CreateMesh) share. Each owns a moving grid, a lattice of squares that
// fixes where its cells sit, and the container its bubbles hang in; the
// board controller docks shots into it and calls StopBubble, which resolves
// the shot on this board alone: specials, the chain with its combo, the drop
// of what no longer hangs from the board's hold cell, and the reload.
//
// Operations are split over files: moving_board.cpp (lattice, fills, chains,
// removals, falls), moving_specials.cpp (shot specials, bombs, fixed
// specials) and moving_cold.cpp (cold eruptions and clouds).
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr.h"
#include "engine/routines/routine.h"
#include "game/bubble/board/controller/board_search.h"
#include "game/bubble/board/model/bubble.h"
#include "game/bubble/board/model/hex_geometry.h"
#include "game/bubble/moving/move_bubble_grid.h"

namespace bubble {

class BubbleManager;

// On each lattice square: the cell it stands for.
class MoveMode : public eng::Component {
    PG_COMPONENT(MoveMode, eng::Component)
public:
    int boxRow = 0;
    int boxCol = 0;
};

class MovingBoard : public eng::Component {
    PG_COMPONENT(MovingBoard, eng::Component)

public:
    enum class RemoveType { ChainRemoval = 0, UnlinkRemoval = 1, OtherRemoval = 2 };

    static constexpr const char* kSquareTag = "box";
    static constexpr const char* kBubbleTag = "moveball";
    static constexpr int kBlockLayer = 9;

    // --- scene settings -------------------------------------------------------
    std::string squareTemplate = "MoveRotate/square";  // tagged "box", with a MoveMode
    eng::Ptr<eng::GameObject> BallOfContain;            // the bubbles' container; turns with the board

    // --- state ----------------------------------------------------------------
    eng::Ptr<BubbleManager> bullmanger;
    eng::Ptr<Bubble> checkBall;  // the shot that just docked
    eng::Ptr<MoveBubbleGrid> boxGrid;
    Index indexBubble{0, 0};
    std::vector<eng::Ptr<eng::GameObject>> squares;

    virtual bool IsNet() const { return false; }

    // --- lattice and build (moving_board.cpp) -----------------------------------
    // A cell's square in the board's own space.
    static glm::vec3 LatticeLocal(Index i, bool net);
    static bool OnLattice(Index i);
    // Lattice squares and the level's bubbles. False when the level's file is
    // malformed (logged; the lattice stays, the grid empty).
    bool LoadData();
    eng::GameObject* GetSquare(int row, int col) const;
    // Where a cell sits in the world now (its square, else its lattice place).
    glm::vec3 CellWorld(Index i) const;
    // The lowest 13 occupied rows, lowest first: the first bubble within
    // contact distance of the point.
    bool Touching(glm::vec2 point, float epsilon, Index* hit) const;

    // --- a docked shot (moving_board.cpp) -----------------------------------------
    void StopBubble();
    void OnChain(Index cell);
    void OnUnlink();
    std::vector<Index> GetChain(Index start);
    std::vector<Index> GetUnlinked();
    std::vector<Index> GetUnlinkedRotate();
    void ClearVisitedList() { _search.ClearVisitedList(); }
    bool IsIndexValid(Index i) const { return _search.IsIndexValid(i); }
    bool Visited(Index i) const { return _search.Visited(i); }
    void RemoveBubbles(const std::vector<Index>& cells, RemoveType kind);
    // The whole board falls.
    virtual void dropAllBox();
    bool IsCollidingOthers(const glm::vec3& position, float epsilon) const;
    static bool IsCloseEnough(const glm::vec3& p, const glm::vec3& q, float epsilon);
    int GetMax_boxCross();

    // --- shot specials and bombs (moving_specials.cpp) ---------------------------------
    bool CheckShootBull(Index index, const glm::vec3& pos);
    std::vector<Index> GetRange(Index start) const;
    std::vector<Index> GetWithChain(Index start);
    std::vector<Index> GetClearobstacles(Index start) const;
    void GetWithball(Index start);
    std::vector<Index> GetDoubleRange(Index start) const;
    static bool IsDoubleRangeCloseEnough(const glm::vec3& a, const glm::vec3& b);
    std::vector<Index> Gethorizontal(Index start) const;
    void RangeBoom(Index start);
    void HorizontalBoom(Index start);
    void CheckEffectByMoveBall3(Index start);
    void CheckEffectByIndex(Index start);

    // --- fixed specials (moving_specials.cpp) ----------------------------------------------
    void CheckFixedBull(Index index);
    void CheckFixedSpecialBull(Index index);
    void CheckbundleBull(Index start);
    void BullShake(Index index);
    void RainBow(Index start);
    void IceBlock(Index special, Index shot);
    void SnowBlock(Index special, Index shot);
    void AddShooterBall(Index special, Index shot);
    void ReduceShooterBall(Index special, Index shot);
    void AddBull(Index maker);
    void ChangeColors(Index changer);
    void RangeSplash(Index cell, bool remove);
    std::vector<Index> GetDoubleRangeSplash(Index start) const;

    // --- cold eruptions and clouds (moving_cold.cpp) --------------------------------------------
    void ColdEruptionLeft(Index startIndex) { ColdEruption(startIndex, 41); }
    void ColdEruptionRight(Index startIndex) { ColdEruption(startIndex, 42); }
    void ColdEruptionCenter(Index startIndex) { ColdEruption(startIndex, 43); }
    void ColdEruptionLeftOblique(Index startIndex) { ColdEruption(startIndex, 44); }
    void ColdEruptionRightOblique(Index startIndex) { ColdEruption(startIndex, 45); }
    void CreateNewColdBubble(int line_x, int line_y);
    eng::Routine CheckMoveCloud(Index index);
    eng::Routine EditTypeOfBubble(eng::Ptr<Bubble> bull);
    void onMoveCloudEnd(eng::Ptr<eng::GameObject> cloud);

protected:
    // Board differences.
    virtual void TurnToward(const glm::vec3& /*reference*/, const glm::vec3& /*shot*/) {}
    virtual void MeasureBoard() {}  // the board controller's depth measure after a shot
    virtual void AfterShot() {}     // the net's walls
    // The listed bubble takes the whole board down with it.
    virtual bool FallsWithBoard(Index cell, const Bubble& b) const = 0;
    virtual void WholeBoardFall() = 0;
    // Rescue pictures: the net flies them, a block has none.
    virtual void SaveAnimalFriend(Bubble* /*bubble*/, bool /*scaleOut*/, int /*kind*/) {}
    // The net's animal groups.
    virtual void RemoveMiddleFriend(Index) {}
    virtual void RemoveBigFriend(Index) {}

    // Shared build: the marks sized to the grid, the grid emptied.
    void ResetBoard();
    // A bubble of the kind at a free lattice cell: stored, parented, placed.
    Bubble* MakeBubbleInCell(Index cell, BubbleType type);
    // Marks, destroys and empties a cell (animal groups).
    void RemoveOtherCell(Index cell);
    bool Holds(Index cell, std::initializer_list<int> kinds, bool unmarked) const;
    void Score(float amount) const;
    void ShowScore() const;
    Bubble* Shot() const;
    void ClearShot(bool flightFlags) const;
    void Burst(BubbleType type, const glm::vec3& at) const;

    BoardSearch _search{12, 11};
    int _serial = 0;  // bumped by every build: routines of an old build stop

private:
    void ColdEruption(Index start, int kind);
};

}  // namespace bubble
