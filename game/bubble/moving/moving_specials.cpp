// The specials on a moving grid: the four shot specials, the reach shapes,
// the bombs and their chain reaction, and the fixed specials a docked shot
// or a popping chain touches. Everything stays in the board's own grid.
#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/random.h"
#include "game/bubble/board/controller/bubble_manager.h"
#include "game/bubble/board/controller/shot_reach.h"
#include "game/bubble/moving/moving_board.h"

namespace bubble {

namespace {
// Resolves what a docked shot or a bomb does to the cells around it. The reach shapes turn a start
// cell into a list of cells, and the handlers then remove, repaint or fill those cells, mostly
// through RemoveBubbles. Lists hold cells rather than bubbles, because one special can empty or
// replace what the next one looks at; each handler therefore reads the grid again before it acts.
// Handlers that use up the shot end with ClearShot, while those that copy its colour need Shot()
// to be still set.
constexpr int kCore = 15;
bool Plain(int k) { return k >= 1 && k <= 8; }

// Reach is measured on world positions, so it follows the board as it turns. An empty cell has no
// bubble to ask and falls back on CellWorld.
ShotReach<eng::Ptr<Bubble>> ReachOf(const MovingBoard& board) {
    return ShotReach<eng::Ptr<Bubble>>(board.boxGrid->cells(), LBRect(), [&board](Index i) {
        if (Bubble* b = board.boxGrid->Get(i)) return glm::vec2(b->transform()->position());
        return glm::vec2(board.CellWorld(i));
    });
}

// No reach shape ever takes the block's core, nor a cell off the lattice.
std::vector<Index> WithoutCore(const MovingBoard& board, std::vector<Index> cells, bool keepStart = false,
                               Index start = {}) {
    // Erasing keeps the order of the remaining cells. With keepStart the start cell stays whatever
    // it holds, because RangeSplash treats the first entry as the splash itself.
    std::erase_if(cells, [&](Index i) {
        if (keepStart && i == start) return false;
        Bubble* b = board.boxGrid->Get(i);
        return !MovingBoard::OnLattice(i) || (b && ToInt(b->type()) == kCore);
    });
    return cells;
}
}  // namespace

// --- reach shapes -------------------------------------------------------------------------------

std::vector<Index> MovingBoard::GetRange(Index s) const {
    if (!boxGrid) return {};
    return WithoutCore(*this, ReachOf(*this).GetRange(s));
}

std::vector<Index> MovingBoard::GetWithChain(Index s) {
    Bubble* b = boxGrid ? boxGrid->Get(s) : nullptr;
    if (!b || b->type() == BubbleType::None) return {};
    // Matches on the start bubble's own kind, so an empty cell or kind None has to be turned away
    // first. Runs on the board's _search, unlike the geometric shapes, and is not trimmed by
    // WithoutCore.
    return _search.GetChain(boxGrid->cells(), s, b->type());
}

std::vector<Index> MovingBoard::GetClearobstacles(Index s) const {
    if (!boxGrid) return {};
    return WithoutCore(*this, ReachOf(*this).GetClearobstacles(s));
}

std::vector<Index> MovingBoard::GetDoubleRange(Index s) const {
    if (!boxGrid) return {};
    return WithoutCore(*this, ReachOf(*this).GetDoubleRange(s));
}

bool MovingBoard::IsDoubleRangeCloseEnough(const glm::vec3& a, const glm::vec3& b) {
    return ShotReach<eng::Ptr<Bubble>>::IsDoubleRangeCloseEnough(glm::vec2(a), glm::vec2(b));
}

std::vector<Index> MovingBoard::Gethorizontal(Index s) const {
    if (!boxGrid) return {};
    return WithoutCore(*this, ReachOf(*this).Gethorizontal(s));
}

std::vector<Index> MovingBoard::GetDoubleRangeSplash(Index s) const {
    if (!boxGrid) return {s};
    return WithoutCore(*this, ReachOf(*this).GetDoubleRangeSplash(s), true, s);
}

// --- shot specials ---------------------------------------------------------------------------------

bool MovingBoard::CheckShootBull(Index index, const glm::vec3& pos) {
    BubbleManager* m = bullmanger.get();
    Bubble* shot = Shot();
    if (!m || !shot) return false;
    std::vector<Index> list;
    // The result tells whether the special took effect: 11, 13 and 14 report whether their reach
    // held any cell, 12 is always true, and a shot of another kind gives false with nothing
    // touched.
    switch (ToInt(shot->type())) {
        case 11:
            list = GetClearobstacles(index);
            m->Play(m->boom_clean);
            RemoveBubbles(list, RemoveType::OtherRemoval);
            return !list.empty();
        case 12:
            GetWithball(index);
            m->Play(m->boom_color);
            return true;
        case 13:
            // The reach is taken before the shot leaves the grid. The shot is then removed by
            // hand, with the manager's _shooter released first so that it doesn't go on naming a
            // bubble on its way out.
            list = GetDoubleRange(index);
            if (Bubble* self = boxGrid->Get(index)) {
                if (m->_shooter.get() == self) m->_shooter.reset();
                boxGrid->Remove(index);
                if (IsNet()) eng::Destroy(self->gameObject());
                else self->RemoveForDespawn(true);
            }
            m->createEffect(G::effect_boom3, pos);
            m->Play(m->boom_blast);
            RemoveBubbles(list, RemoveType::OtherRemoval);
            return !list.empty();
        case 14:
            list = Gethorizontal(index);
            if (!IsNet()) m->createEffect(G::effect_Lightning, pos);
            m->Play(m->boom_transverse);
            RemoveBubbles(list, RemoveType::OtherRemoval);
            return !list.empty();
        default: return false;
    }
}

// Clears the whole same-kind chain of each neighbour, then the shot. With neighbours of kinds 2, 2
// and 5, where the 2s are linked, the first 2 takes both, the second finds its cell empty and is
// skipped, and the 5 takes its own chain.
void MovingBoard::GetWithball(Index s) {
    for (Index n : GetRange(s)) {
        Bubble* b = boxGrid->Get(n);
        if (!b) continue;
        const int k = ToInt(b->type());
        // Kinds 55 to 58 don't start a chain here.
        if (k >= 55 && k <= 58) continue;
        RemoveBubbles(GetWithChain(n), RemoveType::OtherRemoval);
    }
    RemoveBubbles({s}, RemoveType::OtherRemoval);
}

// --- bombs --------------------------------------------------------------------------------------------

void MovingBoard::RangeBoom(Index cell) {
    std::vector<Index> list = GetRange(cell);
    // The bomb's own cell is added so that it goes with its blast.
    list.push_back(cell);
    RemoveBubbles(list, RemoveType::OtherRemoval);
    ClearShot(false);
}

void MovingBoard::HorizontalBoom(Index cell) {
    std::vector<Index> list = Gethorizontal(cell);
    list.push_back(cell);
    RemoveBubbles(list, RemoveType::OtherRemoval);
    ClearShot(false);
}

void MovingBoard::CheckEffectByMoveBall3(Index cell) {
    Bubble* b = boxGrid ? boxGrid->Get(cell) : nullptr;
    if (!b) return;
    const int k = ToInt(b->type());
    if (k != 34 && k != 35) return;
    Burst(b->type(), b->transform()->position());
    // The reach is taken while the bomb still stands.
    const std::vector<Index> list = k == 34 ? GetRange(cell) : Gethorizontal(cell);
    eng::Destroy(b->gameObject());
    // Out of the grid before the removals: a call that comes back to this cell finds it empty and
    // returns, so the bomb can't go off twice. OnUnlink comes last, when the blast has left its
    // gaps.
    boxGrid->Remove(cell);
    RemoveBubbles(list, RemoveType::OtherRemoval);
    OnUnlink();
}

void MovingBoard::CheckEffectByIndex(Index cell) {
    Bubble* b = boxGrid ? boxGrid->Get(cell) : nullptr;
    if (!b || b->isRanged) return;
    const int k = ToInt(b->type());
    if (k != 34 && k != 35) return;
    // Marked before the blast, since the bomb still stands in the grid while RangeBoom or
    // HorizontalBoom runs. A second call for the same cell stops at the isRanged test above.
    b->isRanged = true;
    Burst(b->type(), b->transform()->position());
    if (k == 34) RangeBoom(cell);
    else HorizontalBoom(cell);
    OnUnlink();
}

// --- fixed specials --------------------------------------------------------------------------------

void MovingBoard::CheckFixedBull(Index s) {
    for (Index n : GetRange(s)) {
        Bubble* b = boxGrid->Get(n);
        if (!b) return;  // an earlier special emptied it: the walk ends
        // Place and kind are copied before the switch, because handlers such as IceBlock remove
        // the bubble and Burst needs both afterwards.
        const glm::vec3 at = b->transform()->position();
        const BubbleType kind = b->type();
        const int k = ToInt(kind);
        switch (k) {
            case 30:
                // With remove false the splash puts a new painted bubble in its own cell instead
                // of leaving a gap.
                if (IsNet()) RangeSplash(n, false);
                break;
            case 32:
                Burst(kind, at);
                // Takes the shot's cell, not n: it is the shot that goes, and the special stays in
                // the grid. Later handlers in this walk then find the shot's cell empty, which is
                // why they test it before listing it.
                RainBow(s);
                break;
            case 34:
                Burst(kind, at);
                RangeBoom(n);
                break;
            case 35:
                Burst(kind, at);
                HorizontalBoom(n);
                break;
            case 37:
                IceBlock(n, s);
                Burst(kind, at);
                break;
            case 38:
                SnowBlock(n, s);
                Burst(kind, at);
                break;
            case 39:
                Burst(kind, at);
                AddShooterBall(n, s);
                break;
            case 40:
                Burst(kind, at);
                ReduceShooterBall(n, s);
                break;
            case 41: case 42: case 43: case 44: case 45: ColdEruption(n, k); break;
            case 61: case 62: case 63: case 64: case 65: case 66: case 67: case 68:
                StartRoutine(CheckMoveCloud(n));
                break;
            default: break;
        }
    }
}

void MovingBoard::CheckFixedSpecialBull(Index s) {
    for (Index n : GetRange(s)) {
        Bubble* b = boxGrid->Get(n);
        if (!b || b->type() != BubbleType::Color36) continue;
        Burst(BubbleType::Color36, b->transform()->position());
        AddBull(n);
    }
}

void MovingBoard::AddBull(Index maker) {
    // The new bubbles copy the shot's kind, so without a shot nothing is made.
    Bubble* shot = Shot();
    if (!shot) return;
    const BubbleType kind = shot->type();
    const int r = maker.row, c = maker.col;
    // Odd rows sit half a cell to the right, so their diagonal neighbours are columns c and c + 1;
    // on even rows they are c - 1 and c. For a maker at (3, 4) the row above gives (2, 4) and (2,
    // 5); at (2, 4) it gives (1, 3) and (1, 4).
    const std::vector<Index> around =
        (r & 1) ? std::vector<Index>{{r, c - 1}, {r, c + 1}, {r + 1, c}, {r + 1, c + 1}, {r - 1, c + 1}, {r - 1, c}}
                : std::vector<Index>{{r, c - 1}, {r, c + 1}, {r + 1, c}, {r + 1, c - 1}, {r - 1, c - 1}, {r - 1, c}};
    // The six cells aren't checked here: a maker in column 0 also names column -1. The null test
    // skips any cell where no bubble was made.
    for (Index n : around)
        if (Bubble* b = MakeBubbleInCell(n, kind)) Burst(BubbleType::Color36, b->transform()->position());
}

void MovingBoard::CheckbundleBull(Index cell) {
    BubbleManager* m = bullmanger.get();
    if (!m) return;
    for (Index n : GetRange(cell)) {
        Bubble* b = boxGrid->Get(n);
        if (!b) continue;
        const int k = ToInt(b->type());
        const glm::vec3 p = b->transform()->position();
        if (k >= 21 && k <= 28) {
            // Kinds 21 to 28 hide a plain colour 20 lower: 23 opens as 3. Cover, sprite and type
            // change together, so that the look matches the kind that chains compare.
            const BubbleType plain = ToType(k - 20);
            if (eng::Transform* cover = b->transform()->Find("child")) cover->gameObject()->SetActive(false);
            if (auto* r = b->GetComponent<eng::SpriteRenderer>()) r->sprite = m->getBubbleSprite(plain);
            b->SetType(plain);
            Burst(plain, {p.x, p.y, -2.0f});
        } else if (k == 33) {
            ChangeColors(n);
            // The type is read after ChangeColors, so the burst shows the colour just taken from
            // the shot.
            Burst(b->type(), {p.x, p.y, -2.0f});
        }
    }
}

void MovingBoard::ChangeColors(Index cell) {
    Bubble* b = boxGrid->Get(cell);
    Bubble* shot = Shot();
    if (!b || !shot || !bullmanger) return;
    if (auto* r = b->GetComponent<eng::SpriteRenderer>()) r->sprite = bullmanger->getBubbleSprite(shot->type());
    b->SetType(shot->type());
}

void MovingBoard::BullShake(Index index) {
    if (!boxGrid || !bullmanger) return;
    // The shake is picked by the game's current add type, not by IsNet.
    if (CommonDataBubble::current_game_addType == BubbleAddType::RotatingBlock)
        boxGrid->BullShakeRotate(index, bullmanger->_boundRect);
    else boxGrid->BullShake(index, bullmanger->_boundRect);
}

void MovingBoard::RainBow(Index s) {
    if (Bubble* b = boxGrid->Get(s)) {
        // The manager's pointer is released before the bubble is despawned.
        if (bullmanger && bullmanger->_shooter.get() == b) bullmanger->_shooter.reset();
        boxGrid->Remove(s);
        b->RemoveForDespawn(false);
    }
    ClearShot(true);
}

void MovingBoard::IceBlock(Index ice, Index shot) {
    std::vector<Index> list;
    if (boxGrid->Get(ice)) list.push_back(ice);
    if (boxGrid->Get(shot)) list.push_back(shot);
    RemoveBubbles(list, RemoveType::OtherRemoval);
    ClearShot(true);
}

void MovingBoard::SnowBlock(Index snow, Index shot) {
    std::vector<Index> list;
    if (Bubble* b = boxGrid->Get(snow)) {
        // The level drops by one per hit. From 2, the first hit leaves 1 and swaps in the cracked
        // picture, the second leaves 0 and lists the snow for removal. The shot is used up either
        // way.
        if (--b->current_level < 1) list.push_back(snow);
        else if (auto* r = b->GetComponent<eng::SpriteRenderer>(); r && bullmanger && bullmanger->crackedSnow)
            r->sprite = bullmanger->crackedSnow;
    }
    if (boxGrid->Get(shot)) list.push_back(shot);
    RemoveBubbles(list, RemoveType::OtherRemoval);
    ClearShot(true);
}

void MovingBoard::AddShooterBall(Index cell, Index shot) {
    std::vector<Index> list;
    if (Bubble* b = boxGrid->Get(cell)) {
        CommonDataBubble::current_bull_number += 3;
        if (bullmanger) bullmanger->PopNumber(b->transform()->position(), "");
        list.push_back(cell);
    }
    if (boxGrid->Get(shot)) list.push_back(shot);
    RemoveBubbles(list, RemoveType::OtherRemoval);
    ClearShot(true);
}

void MovingBoard::ReduceShooterBall(Index cell, Index shot) {
    std::vector<Index> list;
    if (Bubble* b = boxGrid->Get(cell)) {
        // Floored at 0: with 2 shots left, the loss of 3 leaves 0, not -1.
        CommonDataBubble::current_bull_number = std::max(0, CommonDataBubble::current_bull_number - 3);
        if (bullmanger) bullmanger->PopNumber(b->transform()->position(), "-3");
        list.push_back(cell);
    }
    if (boxGrid->Get(shot)) list.push_back(shot);
    RemoveBubbles(list, RemoveType::OtherRemoval);
    ClearShot(true);
}

void MovingBoard::RangeSplash(Index s, bool remove) {
    BubbleManager* m = bullmanger.get();
    if (!m || !boxGrid) return;
    const std::vector<Index> list = GetDoubleRangeSplash(s);
    Bubble* next = m->_next.get();
    const bool nextPaint = next && Plain(ToInt(next->type()));
    // With a plain next bubble the whole splash takes its colour. Otherwise each call draws
    // afresh, so neighbours may end up in different colours.
    auto paint = [&] { return nextPaint ? next->type() : BubbleManager::getBullType(eng::Random::Range(1, 7)); };
    for (size_t i = 0; i < list.size(); ++i) {
        const Index n = list[i];
        Bubble* b = boxGrid->Get(n);
        if (!b) continue;
        if (i == 0) {
            // Position and parent are read before the bubble is destroyed; its replacement needs
            // both.
            const glm::vec3 at = b->transform()->position();
            m->createEffectByTag(G::effect_ball_30, at);
            eng::Transform* parent = b->transform()->parent();
            // The start cell gives up its kind 30 before any neighbour is visited. Two splashes
            // within reach of each other would otherwise call RangeSplash back and forth without
            // end.
            boxGrid->Remove(n);
            eng::Destroy(b->gameObject());
            if (remove) continue;
            if (Bubble* made = m->GetOneBubbleAtPosition(at, paint())) {
                // The new bubble hangs under the old one's parent and keeps its world position, so
                // it goes on turning with the board. Tag, row, column and grid slot are filled in
                // here as well, to let later searches find it.
                if (parent) made->transform()->SetParent(parent, true);
                made->gameObject()->tag = kBubbleTag;
                made->row = n.row;
                made->col = n.col;
                boxGrid->Set(n, made);
            }
            continue;
        }
        const int k = ToInt(b->type());
        if (k == 30) {
            // A splash in reach goes off in turn and is repainted in place, even when this one was
            // told to remove itself.
            RangeSplash(n, false);
        } else if (Plain(k)) {
            const BubbleType to = paint();
            if (b->type() == to) continue;
            // Uses the next bubble's own picture when its colour is the paint, and the manager's
            // sprite for the kind otherwise.
            if (auto* r = b->GetComponent<eng::SpriteRenderer>())
                r->sprite = nextPaint && next->GetComponent<eng::SpriteRenderer>()
                                ? next->GetComponent<eng::SpriteRenderer>()->sprite
                                : m->getBubbleSprite(to);
            b->SetType(to);
        }
    }
}

}  // namespace bubble
