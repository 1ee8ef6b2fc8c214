// One square of the line-drawing board: which line runs through it, and for
// the two dots of a pair, the partner dot. The cell object carries a 2D
// collider (the only thing a touch hits) and the child "background", the tint
// shown while a completed line runs through it.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/render/color.h"

namespace GameDrawLine {

class GridCell : public eng::Component {
    PG_COMPONENT(GridCell, eng::Component)
public:
    static constexpr const char* kTag = "GridCell";
    static constexpr const char* kBackgroundName = "background";

    eng::Color topBackgroundColor = eng::Color::white;  // colour of the line through the cell
    bool currentlyUsed = false;  // on a line's path
    bool isEmpty = true;         // false for the two dot cells of every pair
    int index = 0;
    int tragetIndex = -1;       // a dot: its partner; a path cell: the target dot of that path
    int gridLineIndex = -1;     // the line (pair) that owns the cell
    int elementPairIndex = -1;  // dot cells: their pair
    std::vector<int> adjacents;

    // Neighbours of row i, column j inside the board: right, left, up, down.
    void DefineAdjacents(int i, int j);
    // Adds (row v.x, column v.y) when it lies on the board.
    void AddAdjacent(glm::ivec2 v);
    bool OneOfAdjacents(int cellIndex) const;
    void Reset();
};

}  // namespace GameDrawLine
