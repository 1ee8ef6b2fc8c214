// BubbleGrid: the main board's cell store, on the scene object "Controller"
// beside the board controller, which owns every change of it.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ptr.h"
#include "game/bubble/board/model/bubble.h"
#include "game/bubble/board/model/cell_grid.h"
#include "game/bubble/board/model/hex_geometry.h"

namespace bubble {

class BubbleGrid : public eng::Component {
    PG_COMPONENT(BubbleGrid, eng::Component)

public:
    using Cells = BasicBubbleGrid<eng::Ptr<Bubble>>;

    // None outside the grid (and for a bubble destroyed in place).
    Bubble* Get(Index i) const { return _grids.Get(i).get(); }
    Bubble* Get(int row, int col) const { return _grids.Get(row, col).get(); }
    // Outside the grid: logged and ignored.
    void Set(Index i, Bubble* b) { _grids.Set(i, eng::Ptr<Bubble>(b)); }
    void Set(int row, int col, Bubble* b) { _grids.Set(row, col, eng::Ptr<Bubble>(b)); }
    void Remove(Index i) { _grids.Remove(i); }
    void Remove(int row, int col) { _grids.Remove(row, col); }

    int MaxRow() const { return _grids.MaxRow(); }
    int Count() const { return _grids.Count(); }
    std::vector<BubbleType> GetAllUniqueTypes() const { return _grids.GetAllUniqueTypes(); }
    std::vector<Bubble*> GetAllBubbleCanMoveTo() const { return Raw(_grids.GetAllBubbleCanMoveTo()); }
    std::vector<Bubble*> GetAllBubbleCanGiveBomb() const { return Raw(_grids.GetAllBubbleCanGiveBomb()); }

    // The small shake where a shot docked (the rectangle is not read).
    void BullShake(Index docked, const LBRect& rect);
    void BullShakeRotate(Index docked, const LBRect& rect);

    // Empties the board for a new level: G::rows + 1 by G::cols cells, and
    // the previous level's ball objects destroyed.
    void Reset();

    const Cells& cells() const { return _grids; }

private:
    static std::vector<Bubble*> Raw(const std::vector<eng::Ptr<Bubble>>& in);
    void Shake(const std::vector<ShakeStep>& plan);

    Cells _grids;
    glm::vec3 SetPoint{0.0f};  // scratch targets of the shake tweens
    glm::vec3 SetShark{0.0f};
};

}  // namespace bubble
