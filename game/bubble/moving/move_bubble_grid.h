// MoveBubbleGrid: the cell store of one moving board (a rotating block or the
// hanging net), sized G::moverows x G::movecols at each reset. It does not
// own the bubbles: they are objects under the board's container.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ptr.h"
#include "game/bubble/board/model/bubble.h"
#include "game/bubble/board/model/cell_grid.h"
#include "game/bubble/board/model/hex_geometry.h"

namespace bubble {

class MoveBubbleGrid : public eng::Component {
    PG_COMPONENT(MoveBubbleGrid, eng::Component)

public:
    using Cells = BasicBubbleGrid<eng::Ptr<Bubble>>;

    MoveBubbleGrid() { _grid.Reset(G::moverows, G::movecols); }

    // None outside the grid.
    Bubble* Get(Index i) const { return _grid.Get(i).get(); }
    Bubble* Get(int row, int col) const { return _grid.Get(row, col).get(); }
    void Set(Index i, Bubble* b) { _grid.Set(i, eng::Ptr<Bubble>(b)); }
    void Set(int row, int col, Bubble* b) { Set(Index(row, col), b); }
    void Remove(Index i) { _grid.Remove(i); }

    // A fresh empty grid of G::moverows x G::movecols; on a net level the
    // last net's bubbles (tag "moveball") are destroyed.
    void ResetBox();
    int MaxRow() const { return _grid.MaxRow(); }
    int Count() const { return _grid.Count(); }
    int rows() const { return _grid.rows(); }
    int cols() const { return _grid.cols(); }
    // The plain colours present, each once, in order of first meeting: every
    // row upward on a block level, else the four lowest occupied rows.
    std::vector<BubbleType> GetAllUniqueTypes() const;
    // The plain colour bubbles of the eight lowest occupied rows (all rows in
    // game type 4), lowest row first.
    std::vector<Bubble*> GetAllBubbleCanMoveTo() const;

    // The shake of the bubbles above a shot that made no chain: the net's
    // and the block's (which pushes harder and moves even monsters).
    void BullShake(Index docked, const LBRect& rect);
    void BullShakeRotate(Index docked, const LBRect& rect);

    const Cells& cells() const { return _grid; }

    glm::vec3 SetPoint{0.0f}, SetShark{0.0f};  // scratch targets of the shake tweens

private:
    void Shake(Index docked, bool block);

    Cells _grid;
};

}  // namespace bubble
