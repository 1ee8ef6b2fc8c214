// The board controller's side of the moving boards: building the rotating
// blocks and the hanging net at level build, the net's chains, docking a
// flying shot into a moving board, the active block, the anchors' loss, the
// depth measure and the shot colours while moving boards are in play.
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/data/number_text.h"
#include "engine/log/log.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/hinge_joint2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/scenes/scenes.h"
#include "game/bubble/board/controller/bubble_manager.h"
#include "game/bubble/board/model/level_files.h"
#include "game/bubble/moving/create_mesh.h"
#include "game/bubble/moving/levels_move.h"
#include "game/bubble/moving/move_rotate_control.h"

namespace bubble {

namespace {
// Both tests read the same current_game_addType, so at most one of them is true. For other types
// both are false, and the branches below for blocks and for the net are skipped.
bool BlockLevel() { return CommonDataBubble::current_game_addType == BubbleAddType::RotatingBlock; }
bool NetLevel() { return CommonDataBubble::current_game_addType == BubbleAddType::HangingNet; }
}  // namespace

// Clears what the last level left before new anchors are read. moveList, MoveControlList and
// moveListEdit share one index per block, so they must be emptied together, and hingeNumber must
// start from zero or the anchor countdown in NetAnchorRemoved would be off.
void BubbleManager::PrepareMovingBoards() {
    for (auto& block : moveList)
        if (block) eng::Destroy(block.get());
    moveList.clear();
    MoveControlList.clear();
    moveListEdit.clear();
    rowOfMoveR = 0;
    hingeNumber = 0;
    if (createMesh) {
        for (auto& chain : createMesh->hinges)
            if (chain) eng::Destroy(chain.get());
        createMesh->hinges.clear();
        // The last net's bubbles go with it.
        if (createMesh->boxGrid)
            for (int r = 0; r < createMesh->boxGrid->rows(); ++r)
                for (int c = 0; c < createMesh->boxGrid->cols(); ++c)
                    if (Bubble* b = createMesh->boxGrid->Get(r, c)) eng::Destroy(b->gameObject());
    }
    // The parent's active state doubles as a flag: AnchorMovingBoard switches it on when a net
    // cell turns up, and StartMovingBoards reads it to learn whether there is a net to build.
    if (CreateParent) CreateParent->SetActive(false);
    // Set from the level type alone, before an anchor has been seen. StartMovingBoards takes it
    // back if the level turns out to have no anchor.
    CommonDataBubble::moveModeAlive =
        CommonDataBubble::current_game_addType == BubbleAddType::RotatingBlock || NetLevel();
}

// Runs during the level build for an anchor cell. A block level gets a new block per call, while a
// net level moves the one shared CreateParent, so a second net cell would simply move the net.
void BubbleManager::AnchorMovingBoard(Index cell) {
    const glm::vec3 at = CellPosition(cell);
    if (BlockLevel()) {
        eng::GameObject* go = eng::Templates::Has(MoveRotateControl::kTemplate)
                                  ? eng::Instantiate(MoveRotateControl::kTemplate, at)
                                  : eng::GameObject::Create("MoveRotateParent");
        go->transform()->SetPosition(at);
        if (ball_parent) go->transform()->SetParent(ball_parent->transform(), true);
        auto* block = go->GetComponent<MoveRotateControl>();
        if (!block) block = go->AddComponent<MoveRotateControl>();
        // These three pushes keep the lists in step: entry i of moveListEdit is the anchor row of
        // block i. A push to one list without the others would pair blocks with the wrong rows.
        moveList.emplace_back(go);
        MoveControlList.emplace_back(block);
        moveListEdit.push_back(cell.row);
        rowOfMoveR = cell.row;
    } else if (NetLevel() && CreateParent) {
        CreateParent->SetActive(true);
        CreateParent->transform()->SetPosition(at);
        if (ball_parent) CreateParent->transform()->SetParent(ball_parent->transform(), true);
        // The net rides the board's slide, so its body follows its transform
        // while it hangs.
        if (auto* body = CreateParent->GetComponent<eng::Rigidbody2D>()) {
            body->SetIsKinematic(true);
            body->SetGravityScale(2.0f);
        }
        rowOfMoveR = cell.row;
    }
}

// The anchor is counted at once although its chain appears a second later. hingeNumber therefore
// counts standing anchors and not finished chains.
void BubbleManager::AddNetAnchor(Bubble* anchor) {
    if (!NetLevel() || !anchor) return;
    ++hingeNumber;
    StartRoutine(HangChain(eng::Ptr<Bubble>(anchor), _buildSerial));
}

// Hangs one chain from an anchor to the net. The serial is the build the anchor belongs to, and
// since the wait gives other code time to run, everything used afterwards is tested again first.
eng::Routine BubbleManager::HangChain(eng::Ptr<Bubble> anchor, int serial) {
    co_await eng::WaitForSeconds(1.0f);
    // A retry or a next level within the second leaves no chain on the old board.
    if (serial != _buildSerial || !anchor || !createMesh || !CreateParent || !CommonDataBubble::moveModeAlive) co_return;
    const glm::vec3 at = anchor->transform()->position();
    eng::GameObject* chain = eng::Templates::Has(kHingeTemplate) ? eng::Instantiate(kHingeTemplate, at)
                                                                 : eng::GameObject::Create("HingeSet");
    chain->transform()->SetPosition(at);
    // The chain becomes a child of its anchor, and NetAnchorRemoved relies on this parent link to
    // find the chain that belongs to a lost anchor.
    chain->transform()->SetParent(anchor->transform(), true);
    createMesh->hinges.emplace_back(chain);
    // The joint needs an end link. If the chain has no child of this name, a bare one is made one
    // radius below the anchor.
    eng::Transform* last = chain->transform()->Find("chainlast");
    if (!last) {
        eng::GameObject* end = eng::GameObject::Create("chainlast", chain->transform());
        end->transform()->SetLocalPosition({0.0f, -G::radius, 0.0f});
        last = end->transform();
    }
    auto* lastBody = last->gameObject()->GetComponent<eng::Rigidbody2D>();
    if (!lastBody) {
        lastBody = last->gameObject()->AddComponent<eng::Rigidbody2D>();
        lastBody->SetIsKinematic(true);
    }
    // The net has a single body that the chains share. The mass and the frozen rotation are set
    // only when the body is created here; a body that was already present keeps its own values.
    auto* netBody = CreateParent->GetComponent<eng::Rigidbody2D>();
    if (!netBody) {
        netBody = CreateParent->AddComponent<eng::Rigidbody2D>();
        netBody->SetIsKinematic(true);
        netBody->SetMass(600.0f);
        netBody->SetFreezeRotation(true);
    }
    auto* hinge = last->gameObject()->AddComponent<eng::HingeJoint2D>();
    hinge->SetConnectedBody(netBody);
}

// Call this after the anchors are placed. False means that a board's startCreate failed, while a
// level without moving boards, or one whose anchor is missing, still returns true.
bool BubbleManager::StartMovingBoards() {
    const int level = CommonDataBubble::level_number;
    if (BlockLevel()) {
        for (size_t i = 0; i < MoveControlList.size(); ++i)
            if (MoveRotateControl* block = MoveControlList[i].get()) {
                // The block gets its links back to this controller before startCreate runs, along
                // with its index into the parallel lists.
                block->control = gameObject();
                block->bullmanger = this;
                if (!block->startCreate(static_cast<int>(i))) return false;
            }
        if (MoveControlList.empty()) CommonDataBubble::moveModeAlive = false;
    } else if (NetLevel()) {
        if (!createMesh || !CreateParent || !CreateParent->activeSelf()) {
            eng::Log::Warning(Levels::HeaderPath(level) + ": a net level without a net cell (80); no net");
            CommonDataBubble::moveModeAlive = false;
            return true;
        }
        createMesh->control = gameObject();
        createMesh->bullmanger = this;
        if (!createMesh->startCreate()) return false;
        // The net can hang lower than the main grid's last row, so the row limit is raised to
        // cover it. std::max keeps a limit that is already deeper.
        current_max_rows = std::max(current_max_rows, rowOfMoveR + G::rowsMoveData + AddLine);
    }
    // A block counts as reaching two rows below its anchor: with rowOfMoveR at 9, current_max_rows
    // becomes at least 11.
    if (BlockLevel() && !MoveControlList.empty()) current_max_rows = std::max(current_max_rows, rowOfMoveR + 2);
    return true;
}

// Lists the boards that a shot can dock into at this moment. MovingDockCell takes the first one
// touched, so the order here decides when two boards are close together.
std::vector<MovingBoard*> BubbleManager::LiveMovingBoards() const {
    std::vector<MovingBoard*> out;
    if (!CommonDataBubble::moveModeAlive) return out;
    if (BlockLevel()) {
        const int mainMax = _grid ? _grid->MaxRow() : -1;
        // A negative row marks a block that no longer stands. The other test drops blocks far
        // above the bottom of the main grid: with mainMax 20, an anchor in row 10 passes (21 > 20)
        // and one in row 9 does not (20 > 20 fails).
        for (size_t i = 0; i < MoveControlList.size() && i < moveListEdit.size(); ++i)
            if (MoveRotateControl* block = MoveControlList[i].get(); block && moveListEdit[i] >= 0 &&
                                                                     moveListEdit[i] + 11 > mainMax)
                out.push_back(block);
    } else if (NetLevel() && createMesh && CreateParent && CreateParent->activeInHierarchy()) {
        out.push_back(createMesh.get());
    }
    return out;
}

// There are three outcomes: nullopt when no live board is touched, a dock with a cell when there
// is room, and a dock without a cell when the touched bubble has no usable free neighbour.
std::optional<BubbleManager::MovingDock> BubbleManager::MovingDockCell(glm::vec2 point) const {
    for (MovingBoard* board : LiveMovingBoards()) {
        Index hit;
        if (!board->Touching(point, collisionEpsilon, &hit)) continue;
        // The free lattice cell beside the touched bubble nearest to the shot;
        // lower cells only above the board's last rows.
        const int lowerLimit = Misc::MovingBoardLowerLimit(CommonDataBubble::current_game_addType);
        MovingDock dock{board, std::nullopt};
        float bestDistance = std::numeric_limits<float>::max();
        for (Index n : Misc::GetNeighbours(hit)) {
            if (!MovingBoard::OnLattice(n) || board->boxGrid->Get(n)) continue;
            if (n.row > hit.row && hit.row >= lowerLimit) continue;
            const glm::vec2 d = glm::vec2(board->CellWorld(n)) - point;
            // Squared distances are enough for a comparison. The strict test below keeps the first
            // neighbour found when two are equally near.
            const float dd = d.x * d.x + d.y * d.y;
            if (dd < bestDistance) bestDistance = dd, dock.cell = n;
        }
        return dock;
    }
    return std::nullopt;
}

// True means that the shot has been dealt with, either parked or burst. False means that it
// touched no moving board and is still in flight.
bool BubbleManager::DockInMovingBoard(glm::vec2 point) {
    const std::optional<MovingDock> dock = MovingDockCell(point);
    if (!dock) return false;
    if (dock->cell) {
        ParkInMovingBoard(*dock->board, *dock->cell);
        return true;
    }
    // Every cell beside it is taken: the shot bursts and the next one loads.
    ReturnTrail();
    if (Bubble* shot = _shooter.get()) shot->BeginRemove(0.01f, boom0);
    // The handle and both flags are cleared before the next bubble is loaded, so that the new one
    // does not start with the state of the burst shot.
    _shooter.reset();
    _fired = false;
    _shooterEnergy = false;
    LoadShooterBubble();
    return true;
}

// Turns the flying shot into an ordinary bubble of the moving board. Its row and col now refer to
// the board's own lattice, not to the main grid.
void BubbleManager::ParkInMovingBoard(MovingBoard& board, Index cell) {
    Bubble* shot = _shooter.get();
    if (!shot || !board.boxGrid) return;
    shot->isEnergyCollision = false;
    shot->isShooter = false;
    _shooterEnergy = false;
    // The shot gives up its own physics body, so that from here on it is carried by the board it
    // is parented to.
    if (auto* body = shot->GetComponent<eng::Rigidbody2D>()) eng::Destroy(body);
    shot->transform()->SetPosition(board.CellWorld(cell));
    if (board.BallOfContain) shot->transform()->SetParent(board.BallOfContain->transform(), true);
    shot->gameObject()->SetLayer(board.IsNet() ? G::DefaultLayer : MovingBoard::kBlockLayer);
    shot->row = cell.row;
    shot->col = cell.col;
    board.boxGrid->Set(cell, shot);
    ReturnTrail();
    RemoveHitEffect();
    // checkBall names the newcomer and must be set before StopBubble, the call that hands control
    // to the board.
    board.checkBall = shot;
    _fired = false;
    board.StopBubble();
}

// Picks the standing block with the highest index as the active one: rows {3, 9, -1} give
// rowOfMoveR 9. With none left, moving mode ends. The loop tests i before lowering it because
// size_t cannot go below zero.
void BubbleManager::HandOnActiveBlock() {
    // A block anchored in row 0 still counts as standing.
    for (size_t i = moveListEdit.size(); i-- > 0;)
        if (moveListEdit[i] >= 0) {
            rowOfMoveR = moveListEdit[i];
            return;
        }
    rowOfMoveR = 0;
    CommonDataBubble::moveModeAlive = false;
}

// Called when an anchor bubble goes. An anchor lost before its chain was hung matches no chain,
// but it is still counted down.
void BubbleManager::NetAnchorRemoved(Bubble* anchor) {
    if (!NetLevel() || hingeNumber <= 0) return;
    if (createMesh && anchor) {
        for (auto& chain : createMesh->hinges)
            if (chain && chain->transform()->parent() == anchor->transform()) {
                eng::Destroy(chain.get());
                chain.reset();
            }
        std::erase_if(createMesh->hinges, [](const eng::Ptr<eng::GameObject>& c) { return !c; });
    }
    // The decrement comes first in the condition, so the count falls even when the rest ends the
    // method. With three anchors, the first two losses leave 2 and 1 and return; the third reaches
    // 0 and drops the net.
    if (--hingeNumber > 0 || !createMesh || !CommonDataBubble::moveModeAlive) return;
    createMesh->dropAllBox();
    createMesh->resetHinges();
}

// Deepens the given depth to include the moving board and never makes it smaller. A net reach of
// exactly 1 is replaced by the full G::rowsMoveData, while other values are used as they are.
int BubbleManager::MovingBoardDepth(int depth) {
    if (!CommonDataBubble::moveModeAlive) return depth;
    if (BlockLevel()) return std::max(depth, rowOfMoveR + 2);
    if (NetLevel() && createMesh) {
        const int reach = createMesh->GetMax_boxCross();
        return std::max(depth, rowOfMoveR + (reach == 1 ? G::rowsMoveData : reach) + AddLine);
    }
    return depth;
}

void BubbleManager::resetLayerBuyAdd() { SettleToDepth(); }

// On a block level the colours come from one block, the last standing one that has a grid, and are
// not merged across blocks. An empty result means that no moving board has a say in the shot
// colours.
std::vector<BubbleType> BubbleManager::MovingBoardColours() const {
    if (!CommonDataBubble::moveModeAlive) return {};
    if (BlockLevel()) {
        for (size_t i = MoveControlList.size(); i-- > 0;)
            if (i < moveListEdit.size() && moveListEdit[i] >= 0 && MoveControlList[i] && MoveControlList[i]->boxGrid)
                return MoveControlList[i]->boxGrid->GetAllUniqueTypes();
        return {};
    }
    if (NetLevel() && createMesh && createMesh->boxGrid) return createMesh->boxGrid->GetAllUniqueTypes();
    return {};
}

void BubbleManager::DropMovingBoards() {
    if (!CommonDataBubble::moveModeAlive) return;
    if (NetLevel()) {
        if (createMesh) {
            createMesh->resetHinges();
            createMesh->dropAllBox();
        }
        return;
    }
    // Walks a copy, so that a block taking itself out of MoveControlList while it drops cannot
    // upset the loop.
    for (auto& block : std::vector(MoveControlList))
        if (block) {
            block->dropAllBox();
            block->dropRotateMove();
        }
}

// moveColudCh is the link by which CheckMoveCloud and DropCloud later find this cloud. Without the
// template the bubble simply stays without one.
void BubbleManager::PutCloudOn(Bubble* b) {
    if (!b || !eng::Templates::Has(kCloudTemplate)) return;
    if (eng::GameObject* cloud = eng::Instantiate(kCloudTemplate, b->transform())) {
        cloud->transform()->SetLocalPosition({0.0f, 0.0f, -0.5f});
        b->moveColudCh = cloud;
    }
}

void BubbleManager::ShowScore() const {
    ShowLabel(levelScore, eng::IntText(std::llround(CommonDataBubble::current_Fraction)));
}

}  // namespace bubble
