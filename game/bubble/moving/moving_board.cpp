// The moving boards' lattice and build, the docked shot's resolution, the
// three fills, removal by kind and the fall of a whole board.
#include "game/bubble/moving/moving_board.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scenes/scenes.h"
#include "game/bubble/board/controller/bubble_manager.h"
#include "game/bubble/board/model/constants.h"
#include "game/bubble/board/model/game_state.h"
#include "game/bubble/board/model/saved_progress.h"
#include "game/bubble/board/pieces/fall_effect.h"
#include "game/bubble/moving/levels_move.h"

namespace bubble {

namespace {
constexpr float kR = G::radius;
}  // namespace

// --- lattice and build ----------------------------------------------------------------

glm::vec3 MovingBoard::LatticeLocal(Index i, bool net) {
    // Cells are two radii apart along a row and rows lie sqrt(3) radii apart, so the six
    // neighbours of a cell are two radii away. For the net, cell (0, 5) comes out at x = -10R +
    // 10R = 0 and y = R - R = 0; for a block, the core cell (4, 5) lies at x = 0, about 0.13R
    // below the pivot.
    const float y0 = net ? kR : 4.5f * Misc::kSqrt3 * kR;
    const float x = -10.0f * kR + 2.0f * kR * static_cast<float>(i.col) + ((i.row & 1) ? kR : 0.0f);
    const float y = y0 - kR - Misc::kSqrt3 * kR * static_cast<float>(i.row);
    return {x, y, 0.0f};
}

bool MovingBoard::OnLattice(Index i) {
    // Odd rows are shifted right by one radius and hold one cell less, which keeps both kinds of
    // row within the same width.
    return i.row >= 0 && i.row < G::moverows && i.col >= 0 && i.col < ((i.row & 1) ? G::movecols - 1 : G::movecols);
}

eng::GameObject* MovingBoard::GetSquare(int row, int col) const {
    if (!OnLattice(Index(row, col))) return nullptr;
    // Squares are stored row by row without gaps, so one place is taken off for each short odd row
    // above. With 11 columns, (3, 2) is at 33 - 1 + 2 = 34, after rows of 11, 10 and 11. This
    // relies on G::cols being equal to G::movecols, the width LoadData builds with.
    const size_t at = static_cast<size_t>(row * G::cols - row / 2 + col);
    return at < squares.size() ? squares[at].get() : nullptr;
}

glm::vec3 MovingBoard::CellWorld(Index i) const {
    // A square moves with the board. Where there is none, the same place is computed from the
    // lattice and the board's transform.
    if (eng::GameObject* square = GetSquare(i.row, i.col)) return square->transform()->position();
    return transform()->TransformPoint(LatticeLocal(i, IsNet()));
}

void MovingBoard::ResetBoard() {
    ++_serial;
    StopAllRoutines();
    _search.Resize(G::moverows, G::movecols);
    if (!boxGrid) boxGrid = GetComponent<MoveBubbleGrid>();
    if (!boxGrid) boxGrid = gameObject()->AddComponent<MoveBubbleGrid>();
    boxGrid->ResetBox();
    checkBall.reset();
    if (!BallOfContain) {
        eng::GameObject* box = eng::GameObject::Create("BallOfContain", transform());
        BallOfContain = box;
    }
}

bool MovingBoard::LoadData() {
    LevelsMove levels;
    // A refused file is not reported until the end, so the squares are built in that case too,
    // without bubbles.
    const bool good = levels.LoadLevelData(CommonDataBubble::level_number);
    const LevelDataMove* data = levels.GetLevel(0);
    const bool net = IsNet();
    const bool haveTemplate = eng::Templates::Has(squareTemplate);
    squares.clear();
    for (int row = 0; row < G::moverows; ++row)
        for (int col = 0; col < G::movecols; ++col) {
            const Index cell(row, col);
            if (!OnLattice(cell)) continue;
            eng::GameObject* square = haveTemplate ? eng::Instantiate(squareTemplate, transform()) : nullptr;
            if (!square) square = eng::GameObject::Create("square", transform());
            square->transform()->SetParent(transform(), false);
            square->transform()->SetLocalPosition(LatticeLocal(cell, net));
            square->name += std::to_string(row) + std::to_string(col);
            square->tag = kSquareTag;
            auto* mode = square->GetComponent<MoveMode>();
            if (!mode) mode = square->AddComponent<MoveMode>();
            mode->boxRow = row;
            mode->boxCol = col;
            squares.emplace_back(square);
            // The square is already stored at this point: GetSquare finds squares by position in
            // the list, so each lattice cell needs one, filled or not.
            if (!data || !bullmanger) continue;
            const std::string& text = data->data(row, col);
            if (text.empty() || text == "-") continue;
            std::optional<BubbleType> kind = CharToType(text);
            if (!kind) continue;
            // The bubble is made at the square's world position, so the square has to be parented
            // and placed first.
            Bubble* b = bullmanger->GetOneBubbleAtPosition(square->transform()->position(), *kind);
            if (!b) continue;
            b->transform()->SetParent(BallOfContain->transform(), true);
            b->gameObject()->tag = kBubbleTag;
            b->gameObject()->SetLayer(net ? G::DefaultLayer : kBlockLayer);
            b->row = row;
            b->col = col;
            // This tests the number written in the file, not the kind it was turned into.
            if (ParseDecimal(text).value_or(0) > 100) b->gameObject()->AddComponent<eng::CircleCollider2D>();
            const int k = ToInt(b->type());
            if (k == 54 || k == 59 || k == 60) bullmanger->ball_monster_list.emplace_back(b);
            if (k >= 61 && k <= 68) bullmanger->PutCloudOn(b);
            boxGrid->Set(cell, b);
        }
    // A missing file is accepted and gives a board of bare squares; only a file that was found and
    // refused fails the build.
    if (!good && levels.found()) return false;
    if (!levels.found())
        eng::Log::Warning("Moving board of level " + std::to_string(CommonDataBubble::level_number) + ": no file " +
                          LevelsMove::FilePath(CommonDataBubble::level_number) + "; the board stays empty");
    return true;
}

bool MovingBoard::Touching(glm::vec2 point, float epsilon, Index* hit) const {
    if (!boxGrid) return false;
    const int m = boxGrid->MaxRow();
    // Goes through the 13 lowest rows, such as 20 down to 8, and takes the first bubble in range,
    // which need not be the nearest. On an empty grid MaxRow is negative and the loop is skipped.
    for (int r = m; r >= 0 && r >= m - 12; --r)
        for (int c = 0; c < boxGrid->cols(); ++c) {
            Bubble* b = boxGrid->Get(r, c);
            if (!b) continue;
            if (IsCloseEnough(glm::vec3(point, 0.0f), b->transform()->position(), epsilon)) {
                if (hit) *hit = Index(r, c);
                return true;
            }
        }
    return false;
}

// --- the docked shot -------------------------------------------------------------------------

Bubble* MovingBoard::Shot() const { return bullmanger ? bullmanger->_shooter.get() : nullptr; }

void MovingBoard::ClearShot(bool flightFlags) const {
    if (!bullmanger) return;
    // Lets go of the shot without destroying it; what becomes of the bubble is up to the caller.
    bullmanger->_shooter.reset();
    if (flightFlags) bullmanger->_fired = bullmanger->_firedJudge = false;
}

void MovingBoard::Score(float amount) const {
    if (bullmanger) bullmanger->ChangeFraction(amount);
}

void MovingBoard::ShowScore() const {
    if (bullmanger) bullmanger->ShowScore();
}

void MovingBoard::Burst(BubbleType type, const glm::vec3& at) const {
    if (bullmanger) bullmanger->AddBullBoomEffect(type, at);
}

void MovingBoard::StopBubble() {
    // Resolves a docked shot in a fixed order: turn, special shot, chain, loose bubbles,
    // measuring, next ball. Each stage works on the cells that the one before has left, so moving
    // one changes what falls and what is scored.
    BubbleManager* m = bullmanger.get();
    if (!m || !checkBall || !boxGrid) return;
    const glm::vec3 shotPos = checkBall->transform()->position();
    indexBubble = Index(checkBall->row, checkBall->col);
    glm::vec3 reference(0.0f);
    if (m->shoot_point) {
        reference = m->shoot_point->transform()->localPosition();
        if (eng::Camera* cam = eng::Camera::main()) reference = cam->WorldToScreenPoint(reference);
    }
    TurnToward(reference, shotPos);
    // A shot that CheckShootBull has dealt with skips the chain, and so does one whose handle was
    // cleared meanwhile. The search for loose bubbles runs either way.
    if (!CheckShootBull(indexBubble, shotPos) && m->_shooter) {
        OnChain(indexBubble);
        CheckFixedBull(indexBubble);
        CheckFixedSpecialBull(indexBubble);
    }
    OnUnlink();
    MeasureBoard();
    // A shot that is still here has become part of the board, so it loses its body and collider.
    if (Bubble* shot = m->_shooter.get()) {
        if (auto* body = shot->GetComponent<eng::Rigidbody2D>()) eng::Destroy(body);
        if (auto* circle = shot->GetComponent<eng::CircleCollider2D>()) eng::Destroy(circle);
    }
    // The old handle is cleared before the next ball is loaded, and AfterShot comes last so that
    // the net's walls fit the cells that remain.
    m->_shooter.reset();
    m->LoadShooterBubble();
    AfterShot();
}

void MovingBoard::OnChain(Index cell) {
    BubbleManager* m = bullmanger.get();
    std::vector<Index> chain = GetChain(cell);
    if (chain.empty() || !m) return;
    int& combo = CommonDataBubble::Combo_number;
    // Fewer than three bubbles break the combo; nothing is removed, and the bubbles around the
    // shot just shake.
    if (chain.size() < 3) {
        combo = 0;
        m->displays->RewardSetValue(0);
        BullShake(cell);
        m->Play(m->stickClip);
        return;
    }
    // Successive chains raise the combo to 5 at most. The fifth shows 5 and, above level 2, earns
    // the reward; then the count goes back to 0 before the points are worked out, so that chain
    // scores with index 0.
    if (combo <= 4) ++combo;
    if (combo > 1) m->displays->RewardSetValue(combo);
    if (combo == 5) {
        if (CommonDataBubble::level_number > 2) {
            CommonDataBubble::Combo_RewardBull = 1;
            if (GameDataManager* data = Singleton<GameDataManager>::Instance()) data->setBatterNumber();
        }
        combo = 0;
    }
    if (combo == 3) m->Play(m->cool);
    if (combo == 4) m->Play(m->good);
    // CheckbundleBull gets the chain's cells before RemoveBubbles empties them.
    for (Index c : chain) CheckbundleBull(c);
    RemoveBubbles(chain, RemoveType::ChainRemoval);
    const size_t at = static_cast<size_t>(std::clamp(combo, 0, 9));
    // Each bubble earns the same amount and the chain one extra: four bubbles at combo 2 give four
    // times destroy_fraction[2] plus additional_reward[2].
    for (size_t i = 0; i < chain.size(); ++i) Score(G::destroy_fraction[at]);
    Score(G::additional_reward[at]);
    ShowScore();
}

std::vector<Index> MovingBoard::GetChain(Index start) {
    Bubble* shot = Shot();
    if (!shot || !boxGrid) return {};
    // Colours are matched against the shot's type, so there is no chain once the shot's handle is
    // empty.
    return _search.GetChain(boxGrid->cells(), start, shot->type());
}

std::vector<Index> MovingBoard::GetUnlinked() {
    if (!boxGrid) return {};
    // This is the net's holding cell, kHold in CreateMesh; whatever cannot be reached from it
    // counts as loose.
    return _search.GetUnlinkedFrom(boxGrid->cells(), Index(0, 5));
}

std::vector<Index> MovingBoard::GetUnlinkedRotate() {
    if (!boxGrid) return {};
    // Seeded like the main round board: the core counts as held only when a
    // neighbour reaches it back, so a core left alone drops the block.
    return _search.GetUnlinkedRotate(boxGrid->cells(), Index(4, 5));
}

void MovingBoard::OnUnlink() {
    const bool block = CommonDataBubble::current_game_addType == BubbleAddType::RotatingBlock;
    const std::vector<Index> list = block ? GetUnlinkedRotate() : GetUnlinked();
    RemoveBubbles(list, RemoveType::UnlinkRemoval);
    // OnChain has already updated the combo, so drops are paid at the index of the chain that
    // caused them, which is 0 after a fifth chain.
    const size_t at = static_cast<size_t>(std::clamp(CommonDataBubble::Combo_number, 0, 9));
    for (size_t i = 0; i < list.size(); ++i) Score(G::drops_fraction[at]);
    if (!list.empty()) ShowScore();
}

void MovingBoard::RemoveBubbles(const std::vector<Index>& cells, RemoveType kind) {
    BubbleManager* m = bullmanger.get();
    if (!m || !boxGrid) return;
    const bool net = IsNet();
    const size_t n = cells.size();
    // The sound follows the size of the whole list: up to 4, 5 or 6, 7 or 8, and 9 or more.
    const BubbleManager::Clip& clip = n < 5 ? m->boom0 : n < 7 ? m->boom1 : n < 9 ? m->boom2 : m->boom3;
    for (size_t i = 0; i < n; ++i) {
        const Index at = cells[i];
        Bubble* b = boxGrid->Get(at);
        if (!b) continue;
        // The calls below can destroy this bubble or empty its cell, so both the handle and the
        // cell are tested before it is used again.
        eng::Ptr<Bubble> keep(b);
        const int k = ToInt(b->type());
        // The fall empties the grid, so this cell no longer holds b and the rest of the list finds
        // empty cells.
        if (FallsWithBoard(at, *b)) {
            WholeBoardFall();
            if (!keep || boxGrid->Get(at) != b) continue;
        }
        // These kinds set off their effect the first time and are not taken out of the grid here.
        // The mark is set before the call, so if the removal comes back to this cell, the bubble
        // is handled like an ordinary one instead of starting the effect again.
        if ((k == 34 || k == 35) && !b->isRanged) {
            b->isRanged = true;
            CheckEffectByMoveBall3(at);
            continue;
        }
        if (net && k == 30 && !b->isRanged) {
            b->isRanged = true;
            RangeSplash(at, true);
            continue;
        }
        if (k == 51) {
            if (net) {
                m->setTargetCurNum(1);
                SaveAnimalFriend(b, true, 1);
            }
            eng::Destroy(b->gameObject());
            boxGrid->Remove(at);
            continue;
        }
        const bool unlink = kind == RemoveType::UnlinkRemoval;
        // A chain that hits one part of an animal takes its group along. In a drop the parts are
        // handled one by one further down, and only the 55 or 56 counts as a rescue, so an animal
        // is not counted once per part.
        if (net && !unlink && (k == 55 || k == 58)) RemoveMiddleFriend(at);
        else if (net && !unlink && (k == 56 || k == 57)) RemoveBigFriend(at);
        else if (k >= 61 && k <= 68) m->DropCloud(b);
        // A group removal may have taken the cell itself.
        if (!keep || boxGrid->Get(at) != b) continue;
        if (!unlink) {
            // Bubbles burst one after another, 0.05 seconds apart in list order; the third starts
            // after 0.1 seconds.
            b->BeginRemove(0.05f * static_cast<float>(i), clip);
        } else if ((k == 55 || k == 56) && !b->isRanged) {
            b->isRanged = true;
            m->setTargetCurNum(1);
            if (net) SaveAnimalFriend(b, false, k == 55 ? 3 : 7);
            eng::Destroy(b->gameObject());
        } else if (k >= 69 && k <= 72) {
            eng::Destroy(b->gameObject());
        } else {
            // The sprite of these parts is switched on so that they can be seen falling.
            if (k == 57 || k == 58)
                if (auto* r = b->GetComponent<eng::SpriteRenderer>()) r->SetEnabled(true);
            // Once detached, the bubble no longer turns with the board or goes when the board is
            // destroyed. Kind 54 is let go without the fall effect.
            b->transform()->SetParent(nullptr, true);
            if (k != 54) b->gameObject()->AddComponent<FallEffect>();
        }
        boxGrid->Remove(at);
    }
}

void MovingBoard::dropAllBox() {
    BubbleManager* m = bullmanger.get();
    if (!boxGrid) return;
    if (auto* body = GetComponent<eng::Rigidbody2D>()) eng::Destroy(body);
    const bool net = IsNet();
    // The cells are listed first because handling one bubble can change the grid.
    std::vector<Index> cells;
    for (int r = 0; r < boxGrid->rows(); ++r)
        for (int c = 0; c < boxGrid->cols(); ++c)
            if (boxGrid->Get(r, c)) cells.emplace_back(r, c);
    for (Index at : cells) {
        // A bubble gone meanwhile leaves a gap; the rest still falls.
        Bubble* b = boxGrid->Get(at);
        if (!b) continue;
        const int k = ToInt(b->type());
        // The cell is emptied before the bubble is handled, so nothing called from here can reach
        // it again through the grid.
        boxGrid->Remove(at);
        if (net && k == 51) {
            if (m) m->setTargetCurNum(1);
            SaveAnimalFriend(b, true, 1);
            eng::Destroy(b->gameObject());
            continue;
        }
        // An unmarked animal is still saved when the whole net falls; a marked one has already
        // been dealt with and gets no second count.
        if (net && (k == 55 || k == 56) && !b->isRanged) {
            b->isRanged = true;
            if (m) m->setTargetCurNum(1);
            SaveAnimalFriend(b, false, k == 55 ? 3 : 7);
            eng::Destroy(b->gameObject());
            continue;
        }
        // These kinds vanish at once instead of falling.
        if (k == 34 || k == 70 || k == 72) {
            eng::Destroy(b->gameObject());
            continue;
        }
        if (k >= 61 && k <= 68) {
            if (m) m->DropCloud(b);
        } else if (net && (k == 57 || k == 58)) {
            if (auto* r = b->GetComponent<eng::SpriteRenderer>()) r->SetEnabled(true);
        }
        b->transform()->SetParent(nullptr, true);
        b->gameObject()->AddComponent<FallEffect>();
    }
}

bool MovingBoard::IsCloseEnough(const glm::vec3& p, const glm::vec3& q, float e) {
    // Depth is ignored, and comparing squares avoids a root. With e = 1 the centres may be two
    // radii apart, so bubbles that just touch count; 0.95 asks for a slight overlap.
    const float dx = p.x - q.x, dy = p.y - q.y, d = 2.0f * kR * e;
    return dx * dx + dy * dy <= d * d;
}

bool MovingBoard::IsCollidingOthers(const glm::vec3& position, float e) const {
    if (!bullmanger || !bullmanger->_grid) return false;
    const BubbleGrid& grid = *bullmanger->_grid;
    const int m = grid.MaxRow();
    if (m < 0) return false;
    // The test runs against the main board's bubbles, not this board's own. With lowest row 20 it
    // covers rows 20 to 8; with lowest row 5 the limit stops it at row 0.
    for (int r = m; r >= std::max(m - 12, 0); --r)
        for (int c = 0; c < G::cols; ++c)
            if (Bubble* b = grid.Get(r, c); b && IsCloseEnough(position, b->transform()->position(), e)) return true;
    return false;
}

int MovingBoard::GetMax_boxCross() {
    // No grid is passed in, so the answer rests on what _search already holds. A result of 0
    // returns 1 and leaves G::rowsMoveData as it was; a result of 7 stores and returns 8 rows.
    const int d = _search.LowestLinkedRow();
    if (d == 0) return 1;
    G::rowsMoveData = d + 1;
    return d + 1;
}

// --- helpers of the specials -----------------------------------------------------------------

Bubble* MovingBoard::MakeBubbleInCell(Index cell, BubbleType type) {
    // An occupied cell is refused, since Set would replace its bubble in the grid while the old
    // object stayed on the board.
    if (!bullmanger || !boxGrid || !OnLattice(cell) || boxGrid->Get(cell)) return nullptr;
    Bubble* b = bullmanger->GetOneBubbleAtPosition(CellWorld(cell), type);
    if (!b) return nullptr;
    // The bubble gets the same cell, parent, tag and layer as one made by LoadData, but not its
    // collider, monster and cloud steps.
    b->row = cell.row;
    b->col = cell.col;
    boxGrid->Set(cell, b);
    if (BallOfContain) b->transform()->SetParent(BallOfContain->transform(), true);
    b->gameObject()->tag = kBubbleTag;
    b->gameObject()->SetLayer(IsNet() ? G::DefaultLayer : kBlockLayer);
    return b;
}

void MovingBoard::RemoveOtherCell(Index cell) {
    Bubble* b = boxGrid ? boxGrid->Get(cell) : nullptr;
    if (!b) return;
    // The mark is for code that still holds this bubble: it shows as already handled. The removal
    // itself gives no points, sound or fall.
    b->isRanged = true;
    eng::Destroy(b->gameObject());
    boxGrid->Remove(cell);
}

bool MovingBoard::Holds(Index cell, std::initializer_list<int> kinds, bool unmarked) const {
    Bubble* b = boxGrid ? boxGrid->Get(cell) : nullptr;
    // With unmarked set, a bubble that is already being handled counts as absent. Callers whose
    // cells were marked while being collected pass false, as RemoveMiddleFriend does.
    if (!b || (unmarked && b->isRanged)) return false;
    return std::find(kinds.begin(), kinds.end(), ToInt(b->type())) != kinds.end();
}

}  // namespace bubble
