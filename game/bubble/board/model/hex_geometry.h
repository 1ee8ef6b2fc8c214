// The board rectangle and the hex-lattice maths of every bubble grid: cell
// centre and back, the six neighbours, and the free cell beside a struck
// bubble that lies nearest to the shot (for boards that turn).
#pragma once

#include <array>
#include <functional>
#include <optional>

#include <glm/glm.hpp>

#include "game/bubble/board/model/grid_index.h"

namespace bubble {

// Board space, y up. Setting the top moves the top edge; the bottom stays.
class LBRect {
public:
    LBRect() = default;
    LBRect(float left, float bottom, float width, float height)
        : _left(left), _bottom(bottom), _width(width), _height(height) {}

    float left() const { return _left; }
    float right() const { return _left + _width; }
    float bottom() const { return _bottom; }
    float top() const { return _bottom + _height; }
    void SetTop(float t) { _height = t - _bottom; }
    float width() const { return _width; }
    float height() const { return _height; }

private:
    float _left = 0.0f;
    float _bottom = 0.0f;
    float _width = 0.0f;
    float _height = 0.0f;
};

struct Misc {
    static constexpr float kSqrt3 = 1.7320508f;
    static constexpr float kHalfSqrt3 = 0.8660254f;

    // 1 for odd rows (negative ones too), 0 for even rows.
    static constexpr int RowParity(int row) { return row & 1; }

    static glm::vec3 IndexToPosition(const LBRect& rect, Index idx, float z);
    // The cell under a point (z ignored). Rows above the top come out
    // negative and an even row past the right edge gives column 11 or more;
    // an odd row never answers its missing last column.
    static Index PositionToIndex(const LBRect& rect, const glm::vec3& pos);
    // Upper-left, upper-right, left, right, lower-left, lower-right; not
    // clamped, so callers test each cell before use.
    static std::array<Index, 6> GetNeighbours(Index idx);

    // Where a cell's marker is in the world, none when the cell has no marker.
    using MarkerPosition = std::function<std::optional<glm::vec3>(Index)>;
    using CellIsEmpty = std::function<bool(Index)>;
    // The free cell beside the struck cell nearest to the shot, by the
    // markers' world positions; (0, 0) when no neighbour qualifies. Lower
    // neighbours are tried only for rows below lowerLimit (10 on a round board
    // or a rotating block, 99 on the hanging net). The three turning boards
    // (main round board, rotating block, hanging net) call this with their
    // own markers and grid.
    // Lower neighbours are searched only above these rows.
    static constexpr int kRoundBoardLowerLimit = 10;
    static constexpr int kRotatingBlockLowerLimit = 10;
    static constexpr int kNetLowerLimit = 99;
    // The limit on a moving board of the level's add type.
    static constexpr int MovingBoardLowerLimit(int addType) {
        return addType == 1 ? kRotatingBlockLowerLimit : kNetLowerLimit;
    }
    static Index NearestFreeCellBeside(Index struck, const glm::vec3& shot, int lowerLimit,
                                       const MarkerPosition& marker, const CellIsEmpty& isEmpty);
};

}  // namespace bubble
