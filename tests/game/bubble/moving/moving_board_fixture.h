// The bubble shooter scene on a hand-made level with moving boards, and the
// helpers that put a shot into a moving cell as a docking would.
#pragma once

#include <fstream>
#include <string>

#include "game/bubble/moving/create_mesh.h"
#include "game/bubble/moving/move_rotate_control.h"
#include "tests/game/bubble/scene/bubble_scene_fixture.h"

namespace bubble {

class MovingBoardTest : public BubbleSceneTest {
protected:
    void WriteAdd(int n, const std::string& text) {
        std::ofstream(dir / ("leveldataadd" + std::to_string(n) + ".txt")) << text;
    }
    MoveRotateControl* Block(size_t i = 0) {
        return i < board->MoveControlList.size() ? board->MoveControlList[i].get() : nullptr;
    }
    CreateMesh* Net() { return board->createMesh.get(); }
    Bubble* At(MovingBoard* m, int r, int c) { return m->boxGrid->Get(r, c); }
    int Kind(MovingBoard* m, int r, int c) {
        Bubble* b = At(m, r, c);
        return b ? ToInt(b->type()) : -1;
    }
    // A shot of the kind docked in the cell: the board resolves it at once.
    void Dock(MovingBoard* m, Index cell, BubbleType kind) {
        BubbleManager::RemoveBall(board->_shooter);
        Bubble* shot = board->GetOneBubbleAtPosition(m->CellWorld(cell), kind);
        ASSERT_NE(shot, nullptr);
        board->_shooter = shot;
        board->ParkInMovingBoard(*m, cell);
    }
};

}  // namespace bubble
