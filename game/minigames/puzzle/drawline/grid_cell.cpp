/*
 * Fills a cell's neighbour list from the board size held by GameManager, which has to be set
 * before DefineAdjacents runs.
 */
#include "game/minigames/puzzle/drawline/grid_cell.h"

#include <algorithm>

#include "game/minigames/puzzle/drawline/game_manager.h"

namespace GameDrawLine {

void GridCell::DefineAdjacents(int i, int j) {
    AddAdjacent({i, j + 1});
    AddAdjacent({i, j - 1});
    AddAdjacent({i - 1, j});
    AddAdjacent({i + 1, j});
}

void GridCell::AddAdjacent(glm::ivec2 v) {
    const int row = v.x, column = v.y;
    if (row >= 0 && row < GameManager::numberOfRows && column >= 0 && column < GameManager::numberOfColumns)
        adjacents.push_back(row * GameManager::numberOfColumns + column);
}

bool GridCell::OneOfAdjacents(int cellIndex) const {
    return std::find(adjacents.begin(), adjacents.end(), cellIndex) != adjacents.end();
}

// A dot keeps its partner and line number, as they are set once for the level and the next path
// needs them.
void GridCell::Reset() {
    currentlyUsed = false;
    if (isEmpty) {
        tragetIndex = -1;
        gridLineIndex = -1;
    }
}

}  // namespace GameDrawLine
