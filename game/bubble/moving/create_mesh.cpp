/*
 * Runs the hanging net's own side of the shared moving board: its build, its two walls, its rescue
 * pictures and the removal of animals that span several cells. startCreate fixes the row count,
 * clears the old net and then loads the new one. MovingBoard::StopBubble ends in GetMaxCol, which
 * refits the walls to the cells still hanging. On a chain removal RemoveBubbles calls in here for
 * kinds 55 to 58, and the isRanged mark on a bubble keeps one group from being handled twice. Once
 * a fall clears moveModeAlive, GetMaxCol no longer touches the walls.
 */
#include "game/bubble/moving/create_mesh.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/scenes/scenes.h"
#include "engine/tween/tweens.h"
#include "game/bubble/board/controller/bubble_manager.h"

namespace bubble {

void CreateMesh::OnStart() { CacheWalls(); }

void CreateMesh::CacheWalls() {
    if (ColliderOne && !Box2D1) Box2D1 = ColliderOne->GetComponent<eng::BoxCollider2D>();
    if (ColliderTwo && !Box2D2) Box2D2 = ColliderTwo->GetComponent<eng::BoxCollider2D>();
}

void CreateMesh::ShowWalls(bool on) {
    if (ColliderOne) ColliderOne->SetActive(on);
    if (ColliderTwo) ColliderTwo->SetActive(on);
}

bool CreateMesh::startCreate() {
    boxGrid = GetComponent<MoveBubbleGrid>();
    if (!boxGrid) boxGrid = gameObject()->AddComponent<MoveBubbleGrid>();
    if (control) bullmanger = control->GetComponent<BubbleManager>();
    // The row count must be set before ResetBoard and LoadData, because the cell grid, the search
    // and the level parser take their size from it.
    G::moverows = CommonDataBubble::current_game_addType == BubbleAddType::RotatingBlock ? 12 : 100;
    if (CommonDataBubble::current_game_addType == BubbleAddType::HangingNet) hinges.clear();
    CacheWalls();
    ResetBoard();
    ResetSquare();
    return LoadData();
}

void CreateMesh::ResetSquare() {
    squares.clear();
    // Other moving boards tag their squares the same way, so the parent test limits the sweep to
    // this net's own.
    for (eng::GameObject* go : eng::GameObject::FindGameObjectsWithTag(kSquareTag))
        if (go->transform()->parent() == transform()) eng::Destroy(go);
}

void CreateMesh::MeasureBoard() {
    if (bullmanger) bullmanger->resetLayerBuyAdd();
}

void CreateMesh::WholeBoardFall() {
    dropAllBox();
    resetHinges();
}

void CreateMesh::GetMaxCol() {
    if (!CommonDataBubble::moveModeAlive) return;
    if (CommonDataBubble::current_game_addType != BubbleAddType::HangingNet) {
        if (ColliderOne && ColliderOne->activeSelf()) ShowWalls(false);
        return;
    }
    const float R = G::radius;
    // Both edges start on the wrong side of the centre, so a net with no visited cell gives two
    // zero lengths, which are raised to R below.
    int right = 0, rightRow = 0, left = 11, leftRow = 0;
    for (int r = 0; r < G::moverows; ++r)
        for (int c = 0; c < G::movecols; ++c) {
            if (!Visited(Index(r, c))) continue;
            // Odd rows sit half a cell to the right, so on a tie an odd row reaches farther right
            // and an even row farther left.
            if (c > right || (c == right && (r & 1))) right = c, rightRow = r;
            if (c < left || (c == left && !(r & 1))) left = c, leftRow = r;
        }
    maxRow = static_cast<float>(rightRow);
    minRow = static_cast<float>(leftRow);
    // Each length runs from one radius off the centre line to the centre of the outermost cell.
    // With column 10 of an even row, (10 - 5.5) * 2R = 9R, so the wall covers R to 10R, and 10R is
    // that cell's x in LatticeLocal.
    float rightLen = std::max(static_cast<float>(right) - ((rightRow & 1) ? 5.0f : 5.5f), 0.0f) * 2.0f * R;
    float leftLen = std::max(((leftRow & 1) ? 4.0f : 4.5f) - static_cast<float>(left), 0.0f) * 2.0f * R;
    if (ColliderOne && !ColliderOne->activeSelf()) ShowWalls(true);
    leftLen = std::max(leftLen, R);
    rightLen = std::max(rightLen, R);
    CacheWalls();
    minCollide = {-leftLen / 2.0f - R, 0.0f};
    maxCollide = {rightLen / 2.0f + R, 0.0f};
    if (Box2D1) {
        Box2D1->SetSize({leftLen, 1.0f});
        Box2D1->SetOffset(minCollide);
    }
    if (Box2D2) {
        Box2D2->SetSize({rightLen, 1.0f});
        Box2D2->SetOffset(maxCollide);
    }
    // These hold the wall lengths, not column numbers.
    minCol = leftLen;
    maxCol = rightLen;
}

void CreateMesh::resetHinges() {
    if (auto* body = GetComponent<eng::Rigidbody2D>()) body->SetGravityScale(0.0f);
    ShowWalls(false);
}

void CreateMesh::dropAllBox() {
    // With the flag cleared, the GetMaxCol call that ends the same shot returns early, so the
    // walls hidden here are not shown again.
    CommonDataBubble::moveModeAlive = false;
    ShowWalls(false);
    MovingBoard::dropAllBox();
}

void CreateMesh::SaveAnimalFriend(Bubble* b, bool scaleOut, int kind) {
    if (!b) return;
    if (scaleOut) b->transform()->SetLocalScale(glm::vec3(0.0f));
    const char* name = kind == 1 ? "SaveAnimals/SaveOne" : kind == 3 ? "SaveAnimals/SaveThreeImage" : "SaveAnimals/SaveSevenImage";
    const float flight = kind == 1 ? 1.4f : kind == 3 ? 1.5f : 1.6f;
    const float scale = kind == 1 ? 0.8f : kind == 3 ? 0.2f : 0.15f;
    if (!eng::Templates::Has(name)) return;
    // The picture starts where the bubble is, so callers must come here before they destroy it.
    eng::GameObject* picture = eng::Instantiate(name, b->transform()->position());
    if (!picture) return;
    eng::GameObject* endGo = SavaAnimationEndPos ? SavaAnimationEndPos.get()
                                                 : (bullmanger ? bullmanger->SavaAnimationEndPos.get() : nullptr);
    const glm::vec3 end = endGo ? endGo->transform()->position() : glm::vec3(0.0f, 400.0f, -5.0f);
    eng::Ptr<eng::GameObject> keep(picture);
    // The flight can outlast the net, so the callback tests both handles; with the net gone it
    // just destroys the picture.
    eng::Ptr<CreateMesh> self(this);
    eng::tween::Move(picture->transform(), end, flight).SetEase(eng::Ease::InCubic).OnComplete([self, keep] {
        if (self) self->BallComeplete(keep);
        else if (keep) eng::Destroy(keep.get());
    });
    // The scaling waits one second and takes the rest of the flight, so both tweens end together:
    // for kind 1, 1.0 + 0.4 = 1.4 seconds.
    eng::tween::Scale(picture->transform(), scale, flight - 1.0f).SetDelay(1.0f).SetEase(eng::Ease::InOutSine);
}

void CreateMesh::BallComeplete(eng::Ptr<eng::GameObject> picture) {
    if (bullmanger) bullmanger->Play(bullmanger->moveToPoint);
    if (picture) eng::Destroy(picture.get());
}

std::vector<Index> CreateMesh::GetRangeOfMiddleFriend(Index i, bool isMiddle) {
    std::vector<Index> out;
    const bool odd = (i.row & 1) != 0;
    // Marking a bubble as it is taken keeps it from being listed twice and tells later group
    // removals that it is already dealt with.
    auto take = [&](Index n, int kind) {
        if (n.row < 0 || n.col < 0 || n.col >= G::cols) return;
        Bubble* b = boxGrid->Get(n);
        if (!b || b->isRanged || ToInt(b->type()) != kind) return;
        b->isRanged = true;
        out.push_back(n);
    };
    if (isMiddle) {
        // The two cells above depend on the row's parity: (3, 4) touches (2, 4) and (2, 5), while
        // (2, 4) touches (1, 3) and (1, 4).
        take(odd ? Index(i.row - 1, i.col) : Index(i.row - 1, i.col - 1), 58);
        take(odd ? Index(i.row - 1, i.col + 1) : Index(i.row - 1, i.col), 58);
        return out;
    }
    take(Index(i.row, i.col - 1), 58);
    take(Index(i.row, i.col + 1), 58);
    // The row below may be the net's lowest occupied row.
    if (i.row + 1 <= boxGrid->MaxRow()) {
        take(Index(i.row + 1, i.col), 55);
        take(odd ? Index(i.row + 1, i.col + 1) : Index(i.row + 1, i.col - 1), 55);
    }
    return out;
}

void CreateMesh::RemoveMiddleFriend(Index i) {
    BubbleManager* m = bullmanger.get();
    Bubble* b = boxGrid ? boxGrid->Get(i) : nullptr;
    if (!m || !b || b->isRanged) return;
    const int k = ToInt(b->type());
    auto rescue = [&](Index at) {
        m->Play(m->savedog);
        SaveAnimalFriend(boxGrid->Get(at), false, 3);
        m->setTargetCurNum(1);
        RemoveOtherCell(at);
    };
    if (k == 58) {
        b->isRanged = true;
        for (Index n : GetRangeOfMiddleFriend(i, false)) {
            // GetRangeOfMiddleFriend has already marked these cells, so Holds must accept marked
            // bubbles here or no 55 would be rescued.
            if (Holds(n, {55}, false)) rescue(n);
            else RemoveOtherCell(n);
        }
        RemoveOtherCell(i);
    } else if (k == 55) {
        b->isRanged = true;
        for (Index n : GetRangeOfMiddleFriend(i, true)) RemoveOtherCell(n);
        rescue(i);
    }
}

void CreateMesh::RemoveBigFriend(Index i) {
    BubbleManager* m = bullmanger.get();
    Bubble* b = boxGrid ? boxGrid->Get(i) : nullptr;
    if (!m || !b || b->isRanged) return;
    const int k = ToInt(b->type());
    auto parts = [&](const std::vector<Index>& around) {
        for (Index n : around)
            if (Holds(n, {57}, true)) RemoveOtherCell(n);
    };
    if (k == 57) {
        b->isRanged = true;
        // A struck 57 looks for an unmarked 56 beside it. If there is one, the ring around that
        // centre replaces the struck cell's own neighbours, so parts on the far side go too;
        // otherwise just the adjacent 57s go.
        std::vector<Index> around = GetRange(i);
        for (Index n : around) {
            if (!Holds(n, {56}, true)) continue;
            boxGrid->Get(n)->isRanged = true;
            m->Play(m->savedog);
            SaveAnimalFriend(b, false, 7);
            m->setTargetCurNum(1);
            const std::vector<Index> centreRing = GetRange(n);
            RemoveOtherCell(n);
            // Replacing the vector invalidates the loop running over it, so the break has to
            // follow at once.
            around = centreRing;
            break;
        }
        // The struck cell can be in this ring as well, but its mark makes parts skip it and leaves
        // it for the next line.
        parts(around);
        RemoveOtherCell(i);
    } else if (k == 56) {
        b->isRanged = true;
        parts(GetRange(i));
        m->setTargetCurNum(1);
        m->Play(m->savedog);
        SaveAnimalFriend(b, false, 7);
        RemoveOtherCell(i);
    }
}

}  // namespace bubble
