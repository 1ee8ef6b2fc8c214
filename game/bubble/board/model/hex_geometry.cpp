/*
 * Converts between cells and points on a hex lattice whose rows lie sqrt(3) * R apart, with odd
 * rows shifted right by R. IndexToPosition and PositionToIndex share that layout and must change
 * together. The neighbour search works from marker positions handed in by the caller instead, so
 * it also holds when the board is turned.
 */
#include "game/bubble/board/model/hex_geometry.h"

#include <algorithm>
#include <cmath>

#include "game/bubble/board/model/constants.h"

namespace bubble {

glm::vec3 Misc::IndexToPosition(const LBRect& rect, Index idx, float z) {
    const float R = G::radius;
    float x = RowParity(idx.row) == 0 ? rect.left() + 2 * R * static_cast<float>(idx.col) + R
                                      : rect.left() + 2 * R * static_cast<float>(idx.col) + 2 * R;
    float y = rect.bottom() + (rect.height() - R) - kSqrt3 * R * static_cast<float>(idx.row);
    return {x, y, z};
}

Index Misc::PositionToIndex(const LBRect& rect, const glm::vec3& pos) {
    const float R = G::radius;
    const float H = rect.height();
    // Adding half a row height before the floor picks the row whose centre is nearest. With R = 1,
    // height 10 and the corner at 0, cell (1, 2) has its centre at (6, 7.27); back again, the row
    // is floor(2.6 / 1.73) = 1 and the column floor((6 - 1) / 2) = 2.
    int row = static_cast<int>(std::floor(((H - R) - (pos.y - rect.bottom()) + kHalfSqrt3 * R) / (kSqrt3 * R)));
    int col;
    if (RowParity(row) == 0) {
        float dx = std::max(pos.x - rect.left(), 0.0f);
        col = static_cast<int>(std::floor(dx / (2 * R)));
    } else {
        float dx = pos.x - rect.left();
        // The half-cell gap at the left of an odd row counts as column 0.
        if (dx < R) dx = R;
        col = static_cast<int>(std::floor((dx - R) / (2 * R)));
        if (col >= G::cols - 1) col = G::cols - 2;
    }
    return {row, col};
}

std::array<Index, 6> Misc::GetNeighbours(Index idx) {
    const int r = idx.row, c = idx.col, p = RowParity(r);
    return {Index(r - 1, c + p - 1), Index(r - 1, c + p), Index(r, c - 1),
            Index(r, c + 1),         Index(r + 1, c + p - 1), Index(r + 1, c + p)};
}

Index Misc::NearestFreeCellBeside(Index struck, const glm::vec3& shot, int lowerLimit, const MarkerPosition& marker,
                                  const CellIsEmpty& isEmpty) {
    const int r = struck.row, c = struck.col, p = RowParity(r);
    const bool hasRight = p == 1 ? c < 9 : c < 10;
    const bool lower = r < lowerLimit;

    std::array<std::optional<Index>, 6> candidates = {
        c > 0 ? std::optional<Index>(Index(r, c - 1)) : std::nullopt,
        hasRight ? std::optional<Index>(Index(r, c + 1)) : std::nullopt,
        (c > 0 && lower) ? std::optional<Index>(Index(r + 1, c + p - 1)) : std::nullopt,
        (hasRight && lower) ? std::optional<Index>(Index(r + 1, c + p)) : std::nullopt,
        (r > 0 && c > 0) ? std::optional<Index>(Index(r - 1, c + p - 1)) : std::nullopt,
        (r > 0 && hasRight) ? std::optional<Index>(Index(r - 1, c + p)) : std::nullopt,
    };

    Index best(0, 0);
    // Distances are squared, and the comparison is strict, so on a tie the earlier candidate
    // stays: same row first, then lower, then upper.
    float bestDistance = 1e8f;
    for (const auto& cand : candidates) {
        if (!cand) continue;
        std::optional<glm::vec3> at = marker ? marker(*cand) : std::nullopt;
        if (!at) continue;
        float dx = shot.x - at->x, dy = shot.y - at->y;
        float d = dx * dx + dy * dy;
        if (d < bestDistance && isEmpty && isEmpty(*cand)) {
            bestDistance = d;
            best = *cand;
        }
    }
    return best;
}

}  // namespace bubble
