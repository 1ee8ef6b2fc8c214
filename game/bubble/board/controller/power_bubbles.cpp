// The special bubbles a docked shot touches, the reaches they take, what a
// popping chain does to its neighbours, the bombs and splashes a removal
// sets off, the bursts of every kind and the effect spawner.
#include <algorithm>
#include <deque>

#include "engine/core/game_object.h"
#include "engine/render/particle_behaviours.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/rig/object_pool.h"
#include "engine/scenes/scenes.h"
#include "engine/time/random.h"
#include "engine/tween/tweens.h"
#include "game/bubble/board/controller/bubble_manager.h"
#include "game/bubble/board/controller/shot_reach.h"
#include "game/bubble/board/model/cell_neighbours.h"
#include "game/bubble/board/pieces/obstacle_components.h"

namespace bubble {

namespace {
// Kinds 1 to 8 are the plain colours. Covered bubbles use the same numbers plus 20 and clouded
// ones plus 60, which is why other code converts between them by adding or subtracting.
bool Plain(int k) { return k >= 1 && k <= 8; }
}  // namespace

// --- bursts and effects ------------------------------------------------------------

void BubbleManager::AddBullBoomEffect(BubbleType type, const glm::vec3& position) {
    const int k = ToInt(type);
    struct Burst {
        int effect;
        const Clip* clip;
    };
    // The defaults mean no effect and no sound, so a kind without an entry below passes through
    // silently.
    Burst b{-1, nullptr};
    if (Plain(k) || k == 31 || k == 51 || k == 52) b = {G::effect_boom2, nullptr};
    else if (k == 11) b = {-1, &cleanball};
    else if (k == 12) b = {-1, &clourball};
    else if (k >= 21 && k <= 28) {
        // A cover sounds before it shows.
        Play(boom_covering);
        createEffect(G::effect_Cover, position);
        return;
    } else if (k == 32) b = {G::effect_boom2, &boom_vortext};
    else if (k == 33) b = {G::effect_changeColorBull, &boom_turncolor};
    else if (k == 34) b = {G::effect_boom3, &boom_blast};
    else if (k == 35) b = {G::effect_Lightning, &boom_transverse};
    else if (k == 36) b = {G::effect_addBull, &boom_bubbleball};
    else if (k == 37) b = {G::effect_binboom, &boom_ice};
    else if (k == 38) b = {G::effect_xueboom, &boom_snow};
    else if (k == 39) b = {G::effect_zengjiabushuboom, &boom_zengjia};
    else if (k == 40) b = {G::effect_jianshaobushuboom, &boom_jianshao};
    if (b.effect >= 0) createEffect(b.effect, position);
    if (b.clip) Play(*b.clip);
}

void BubbleManager::createEffect(int n, const glm::vec3& position) {
    // An effect without a template is skipped, so callers need not check first.
    const std::string name = EffectTemplate(n);
    if (!eng::Templates::Has(name)) return;
    // The common burst is drawn from the bubble pool and handed back by HideEffect, while the
    // other effects are created fresh. If the pool is missing or gives nothing, no burst is shown.
    if (n == G::effect_boom2) {
        eng::ObjectPool* pool = eng::ObjectPool::Find(Bubble::kPoolName);
        eng::GameObject* copy = pool ? pool->Spawn(name, position) : nullptr;
        if (!copy) return;
        copy->SetActive(true);
        copy->transform()->SetPosition(position);
        StartRoutine(HideEffect(eng::Ptr<eng::GameObject>(copy)));
        return;
    }
    eng::GameObject* copy = eng::Instantiate(name, position);
    if (!copy) return;
    copy->SetActive(true);
    auto* ps = copy->GetComponent<eng::ParticleSystem>();
    // A looping system would not end by itself. It is told to stop after 2.5 seconds and the
    // object is removed once its particles have run out.
    if (ps && ps->loop) {
        copy->AddComponent<eng::ParticleStopAfter>()->delay = 2.5f;
        copy->AddComponent<eng::ParticleDestroyWhenEmpty>()->interval = 0.5f;
    }
    copy->transform()->SetPosition(position);
}

// Knows two tags and ignores others. The bomb maker's effect is placed 10 units below the given
// point.
void BubbleManager::createEffectByTag(int tag, const glm::vec3& point) {
    if (tag == G::effect_ball_30 && eng::Templates::Has(kSplashEffect)) eng::Instantiate(kSplashEffect, point);
    else if (tag == G::effect_ball_98 && eng::Templates::Has(kBombMakerEffect))
        eng::Instantiate(kBombMakerEffect, point + glm::vec3(0.0f, -10.0f, 0.0f));
}

// Ends the life of a pooled burst after one second. The pool is looked up again after the wait,
// and a copy that it does not list as spawned is destroyed instead of being returned.
eng::Routine BubbleManager::HideEffect(eng::Ptr<eng::GameObject> effect) {
    co_await eng::WaitForSeconds(1.0f);
    if (!effect) co_return;
    if (eng::ObjectPool* pool = eng::ObjectPool::Find(Bubble::kPoolName); pool && pool->IsSpawned(effect.get()))
        pool->Despawn(effect.get());
    else eng::Destroy(effect.get());
}

// --- reaches ----------------------------------------------------------------------------

glm::vec3 BubbleManager::BubblePosition(Index i) const {
    // A bubble that is present reports where it really is, which can differ from its cell's
    // computed place while the board moves. An empty cell has only the computed place.
    if (Bubble* b = _grid->Get(i)) return b->transform()->position();
    return CellPosition(i);
}

namespace {
// Builds a new search for each query, so a reach reflects the grid at the time of the call. Lists
// taken before a removal can therefore name cells that have since been emptied.
ShotReach<eng::Ptr<Bubble>> ReachOf(const BubbleManager& m, const BubbleGrid& grid, const LBRect& rect) {
    return ShotReach<eng::Ptr<Bubble>>(grid.cells(), rect, [&m](Index i) { return glm::vec2(m.BubblePosition(i)); });
}
}  // namespace

std::vector<Index> BubbleManager::GetRange(Index i) const { return ReachOf(*this, *_grid, _boundRect).GetRange(i); }
std::vector<Index> BubbleManager::Gethorizontal(Index i) const {
    return ReachOf(*this, *_grid, _boundRect).Gethorizontal(i);
}
std::vector<Index> BubbleManager::GetDoubleRange(Index i) const {
    return ReachOf(*this, *_grid, _boundRect).GetDoubleRange(i);
}
std::vector<Index> BubbleManager::GetDoubleRangeSplash(Index i) const {
    return ReachOf(*this, *_grid, _boundRect).GetDoubleRangeSplash(i);
}
std::vector<Index> BubbleManager::GetClearobstacles(Index i) const {
    return ReachOf(*this, *_grid, _boundRect).GetClearobstacles(i);
}

// The chain is grown from the kind of the bubble in the cell itself. An empty cell gives an empty
// list.
std::vector<Index> BubbleManager::GetWithChain(Index i) {
    Bubble* b = _grid->Get(i);
    if (!b) return {};
    return _search.GetChain(_grid->cells(), i, b->type());
}

// Removes the neighbours of s together with their matching chains, then s itself. An early removal
// can empty a later neighbour, so each cell is looked up again and skipped if nothing is left.
void BubbleManager::GetWithball(Index s) {
    for (Index n : GetRange(s)) {
        Bubble* b = _grid->Get(n);
        if (!b) continue;
        const int k = ToInt(b->type());
        // Pieces of bounce pairs (69 to 72), animal groups (55 to 58) and bomb makers (97 to 99)
        // are passed over here and not removed as chains.
        if ((k >= 69 && k <= 72) || (k >= 97 && k <= 99) || (k >= 55 && k <= 58)) continue;
        if (k >= 61 && k <= 68) {
            StartRoutine(CheckMoveCloud(n.row, n.col));
            continue;
        }
        RemoveBubbles(GetWithChain(n), RemoveType::OtherRemoval);
    }
    RemoveBubbles({s}, RemoveType::OtherRemoval);
}

// --- the bubble factory in a cell ------------------------------------------------------

Bubble* BubbleManager::MakeBubbleInCell(Index cell, BubbleType type) {
    // Returns null for a cell off the board or when no bubble could be made. The new bubble
    // replaces the grid entry without a look at the old one, so callers should pass a free cell,
    // as AddBull does.
    if (!OnBoard(cell)) return nullptr;
    Bubble* b = GetOneBubbleAtPosition(CellPosition(cell), type);
    if (!b) return nullptr;
    _grid->Set(cell, b);
    b->row = cell.row;
    b->col = cell.col;
    // On a round board the bubble belongs to the turning board, at its square.
    if (RoundTurns()) {
        // Here the local position is set after the parenting, because RoundLocal gives the
        // square's place relative to the turning board.
        b->transform()->SetParent(_Meshes->transform(), false);
        b->transform()->SetLocalPosition(RoundLocal(cell));
    } else if (ball_parent) {
        b->transform()->SetParent(ball_parent->transform(), true);
    }
    return b;
}

// --- touch specials -------------------------------------------------------------------------

void BubbleManager::CheckFixedBull(Index s) {
    const std::vector<Index> around = GetRange(s);
    // A hit on a lower corner of a bomb maker is credited to its top piece, 98. The first hit
    // wins: once HitCreateBomb is up, further corners change nothing.
    auto makerHit = [&](Index first, Index second) {
        if (HitCreateBomb) return;
        for (Index at : {first, second}) {
            if (OnBoard(at) && Holds(at, {98}, false)) {
                HitCreateBomb = true;
                HitIndex = at;
                return;
            }
        }
    };
    for (Index n : around) {
        Bubble* b = _grid->Get(n);
        if (!b) return;  // a blast of an earlier entry cleared it: the walk ends
        // Position and kind are copied before the switch, because several handlers destroy the
        // bubble or change it and the effect may be played after them.
        const glm::vec3 at = b->transform()->position();
        const BubbleType kind = b->type();
        switch (ToInt(kind)) {
            case 30: RangeSplash(n, 0.0f, false); break;
            case 32:
                AddBullBoomEffect(kind, at);
                // The vortex gets s, the cell of the docked shot, and swallows the shot. The
                // blasts below get n, the cell of the special bubble.
                RainBow(s);
                break;
            case 34:
                AddBullBoomEffect(kind, at);
                RangeBoom(n);
                break;
            case 35:
                AddBullBoomEffect(kind, at);
                HorizontalBoom(n);
                break;
            case 37:
                IceBlock(n, s);
                AddBullBoomEffect(kind, at);
                break;
            case 38:
                SnowBlock(n, s);
                AddBullBoomEffect(kind, at);
                break;
            case 39:
                AddBullBoomEffect(kind, at);
                AddShooterBall(n, s);
                break;
            case 40:
                AddBullBoomEffect(kind, at);
                ReduceShooterBall(n, s);
                break;
            case 41: case 42: case 43: case 44: case 45: ColdEruption(n, ToInt(kind)); break;
            case 61: case 62: case 63: case 64: case 65: case 66: case 67: case 68:
                StartRoutine(CheckMoveCloud(n.row, n.col));
                break;
            // The cell to the upper right has the same column in an even row and the next column
            // in an odd one, so both are offered. Case 99 does the same for the upper left.
            case 97: makerHit(Index(n.row - 1, n.col), Index(n.row - 1, n.col + 1)); break;
            case 98:
                if (!HitCreateBomb) {
                    HitCreateBomb = true;
                    HitIndex = n;
                }
                break;
            case 99: makerHit(Index(n.row - 1, n.col), Index(n.row - 1, n.col - 1)); break;
            default: break;
        }
    }
}

// The first bubble of kind 36 among the neighbours decides the result. True means that AddBull
// really placed at least one bubble.
bool BubbleManager::CheckFixedSpecialBull(Index s) {
    for (Index n : GetRange(s)) {
        Bubble* b = _grid->Get(n);
        if (!b) return false;
        if (b->type() == BubbleType::Color36) {
            AddBullBoomEffect(BubbleType::Color36, b->transform()->position());
            return AddBull(n);
        }
    }
    return false;
}

// Fills the free cells around m with bubbles of the shot's kind. It needs the shot still in hand
// and returns false without one, or when the surrounding cells are taken or off the board.
bool BubbleManager::AddBull(Index m) {
    if (!_shooter) return false;
    const BubbleType kind = _shooter->type();
    const int r = m.row, c = m.col;
    std::vector<Index> cells{{r, c - 1}, {r, c + 1}};
    // Odd rows sit half a cell to the right, so their diagonal neighbours use columns c and c + 1:
    // around (3, 4) these are (4, 4), (4, 5), (2, 5) and (2, 4). Even rows use c - 1 and c. Row 0
    // has no row above it.
    if (r & 1) {
        cells.insert(cells.end(), {{r + 1, c}, {r + 1, c + 1}});
        if (r - 1 >= 0) cells.insert(cells.end(), {{r - 1, c + 1}, {r - 1, c}});
    } else {
        cells.insert(cells.end(), {{r + 1, c}, {r + 1, c - 1}});
        if (r - 1 >= 0) cells.insert(cells.end(), {{r - 1, c - 1}, {r - 1, c}});
    }
    bool added = false;
    for (Index n : cells) {
        if (!OnBoard(n) || _grid->Get(n)) continue;
        if (Bubble* b = MakeBubbleInCell(n, kind)) {
            AddBullBoomEffect(BubbleType::Color36, b->transform()->position());
            added = true;
        }
    }
    return added;
}

// Passes the outcome of a shot to the bomb makers. A direct hit is reported to each control with
// the cell of the 98 piece, and each control judges it for itself; without a hit, a shot of a
// plain colour starts their bomb step.
void BubbleManager::CreateBombSet() {
    if (ball_98_list.empty()) return;
    std::erase_if(ball_98_list, [](const eng::Ptr<CreateBombControl>& c) { return !c; });
    if (HitCreateBomb) {
        // Both loops walk a copy, as a control may leave ball_98_list while it handles the call.
        for (auto& c : std::vector(ball_98_list))
            if (c) c->HitCreate(HitIndex.row, HitIndex.col);
    } else if (_shooter && Plain(ToInt(_shooter->type()))) {
        for (auto& c : std::vector(ball_98_list))
            if (c) c->CreateBombStart();
    }
}

// --- a popping chain's neighbours ------------------------------------------------------------

void BubbleManager::CheckbundleBull(Index cell) {
    for (Index n : GetRange(cell)) {
        Bubble* b = _grid->Get(n);
        if (!b) return;
        const int k = ToInt(b->type());
        const glm::vec3 p = b->transform()->position();
        if (k >= 21 && k <= 28) {
            // A covered bubble turns into the colour beneath: 24 becomes 4. The cover child is
            // hidden, and sprite and kind are changed together so that the picture matches what
            // the chain search sees.
            const BubbleType plain = ToType(k - 20);
            if (eng::Transform* cover = b->transform()->Find("child")) cover->gameObject()->SetActive(false);
            if (auto* r = b->GetComponent<eng::SpriteRenderer>()) r->sprite = getBubbleSprite(plain);
            b->SetType(plain);
            b->transform()->SetLocalScale({1.08f, 1.08f, b->transform()->localScale().z});
            AddBullBoomEffect(plain, {p.x, p.y, -2.0f});
        } else if (k == 33) {
            ChangeColors(n);
            AddBullBoomEffect(b->type(), {p.x, p.y, -2.0f});
        }
    }
}

// Gives the bubble the shot's look and kind. If there is no shot in hand, the bubble stays as it
// was.
void BubbleManager::ChangeColors(Index cell) {
    Bubble* b = _grid->Get(cell);
    if (!b || !_shooter) return;
    if (auto* r = b->GetComponent<eng::SpriteRenderer>()) r->sprite = getBubbleSprite(_shooter->type());
    b->SetType(_shooter->type());
}

// --- splash, vortex and bombs ------------------------------------------------------------------

void BubbleManager::RangeSplash(Index s, float, bool remove) {
    // The first entry of this list is handled as the splash bubble itself and the rest as the
    // cells it paints.
    const std::vector<Index> list = GetDoubleRangeSplash(s);
    // The random colour is drawn even when it goes unused. A plain next bubble takes precedence,
    // so the painted area matches the shot the player is about to get.
    const BubbleType drawn = getBullType(eng::Random::Range(1, 7));
    const bool nextPlain = _next && Plain(ToInt(_next->type()));
    const BubbleType paint = nextPlain ? _next->type() : drawn;
    for (size_t i = 0; i < list.size(); ++i) {
        const Index n = list[i];
        Bubble* b = _grid->Get(n);
        if (!b) continue;
        if (i == 0) {
            const glm::vec3 at = b->transform()->position();
            createEffectByTag(G::effect_ball_30, at);
            // The parent is read before the bubble is destroyed, so the replacement can hang from
            // the same board and move with it.
            eng::Transform* parent = b->transform()->parent();
            eng::Destroy(b->gameObject());
            _grid->Remove(n);
            // With remove set, the splash leaves an empty cell; otherwise a bubble of the painted
            // colour takes its place.
            if (!remove) {
                Bubble* made = GetOneBubbleAtPosition(at, paint);
                if (!made) continue;
                made->row = n.row;
                made->col = n.col;
                if (parent) made->transform()->SetParent(parent, true);
                _grid->Set(n, made);
            }
            continue;
        }
        const int k = ToInt(b->type());
        if (k == 30) {
            // Another splash in reach goes off in turn. This splash has already left its own cell
            // as entry 0, so the nested call does not find it and bounce back. The nested call
            // chooses its own colour, which is the same one if the next bubble is plain.
            RangeSplash(n, 0.0f, false);
        } else if (Plain(k) && b->type() != paint) {
            if (auto* r = b->GetComponent<eng::SpriteRenderer>()) r->sprite = getBubbleSprite(paint);
            b->SetType(paint);
        }
    }
}

// Takes the docked shot off the board and clears the handle and the firing flags, so nothing
// afterwards treats the shot as still under way.
void BubbleManager::RainBow(Index s) {
    if (Bubble* b = _grid->Get(s)) {
        if (_shooter.get() == b) _shooter.reset();
        b->RemoveForDespawn(false);
        _grid->Remove(s);
    }
    _fired = _firedJudge = false;
    _shooter.reset();
}

void BubbleManager::RangeBoom(Index cell) {
    // The reach is the bomb's surroundings, so its own cell is added to make it go with the rest.
    std::vector<Index> list = GetRange(cell);
    list.push_back(cell);
    RemoveBubbles(list, RemoveType::OtherRemoval);
    // With the handle gone, later steps that ask for the shot, such as AddBull and ChangeColors,
    // do nothing.
    _shooter.reset();
}

void BubbleManager::HorizontalBoom(Index cell) {
    std::vector<Index> list = Gethorizontal(cell);
    list.push_back(cell);
    RemoveBubbles(list, RemoveType::OtherRemoval);
    _shooter.reset();
}

// Sets off a bomb of kind 34 or a row blast of kind 35 standing in the cell, and ignores other
// kinds. Its effect is played first, while kind and position can still be read.
void BubbleManager::CheckEffectByMoveBall3(Index cell) {
    Bubble* b = _grid->Get(cell);
    if (!b) return;
    const int k = ToInt(b->type());
    if (k != 34 && k != 35) return;
    AddBullBoomEffect(b->type(), b->transform()->position());
    // The reach is taken while the bomb still stands (a row's reach skips nothing it needs).
    eng::Destroy(b->gameObject());
    _grid->Remove(cell);
    // The bomb's cell is empty by now, so BubblePosition falls back on the cell's computed place
    // when the reach is measured.
    RemoveBubbles(k == 34 ? GetRange(cell) : Gethorizontal(cell), RemoveType::OtherRemoval);
    OnUnlink();
}

// --- the bomb maker's gift ---------------------------------------------------------------------

void BubbleManager::GiveBombBubble(const glm::vec3& up, const glm::vec3& left, const glm::vec3& right) {
    createEffectByTag(G::effect_ball_98, up);
    std::vector<Bubble*> candidates = _grid->GetAllBubbleCanGiveBomb();
    std::vector<Bubble*> drawn;
    // Draws up to three different bubbles, since each pick is erased from the candidates. With two
    // candidates, two gifts are sent. The limit must not exceed the three start points in the
    // array below.
    while (!candidates.empty() && drawn.size() < 3) {
        const int pick = eng::Random::Range(0, static_cast<int>(candidates.size()));
        drawn.push_back(candidates[static_cast<size_t>(pick)]);
        candidates.erase(candidates.begin() + pick);
    }
    const glm::vec3 from[3] = {up, left, right};
    for (size_t i = 0; i < drawn.size(); ++i) {
        eng::Ptr<Bubble> target(drawn[i]);
        // The bubble becomes a bomb for the rules at once, while its picture changes only when the
        // gift lands and GiveBombComplete swaps the sprite.
        target->SetType(BubbleType::Color34);
        eng::GameObject* copy =
            eng::Templates::Has(kGiftTemplate) ? eng::Instantiate(kGiftTemplate, from[i]) : nullptr;
        if (!copy) {
            // Without a gift object there is no flight to wait for, so the sprite is swapped
            // straight away.
            GiveBombComplete(target, {});
            continue;
        }
        const glm::vec3 p = copy->transform()->position();
        // The gift first drifts to a random spot up to 50 units to either side and 10 to 50 units
        // below its start. The second move is delayed by the 0.6 seconds the drift takes, so it
        // lands after 1.1 seconds.
        setCreateVec = {p.x + eng::Random::Range(-50.0f, 50.0f), p.y + eng::Random::Range(-50.0f, -10.0f), 0.0f};
        eng::Ptr<eng::GameObject> moving(copy);
        eng::tween::Move(copy->transform(), setCreateVec, 0.6f).SetEase(eng::Ease::Linear);
        eng::tween::Move(copy->transform(), target->transform()->position(), 0.5f)
            .SetDelay(0.6f)
            .SetEase(eng::Ease::InCubic)
            .OnComplete([this, target, moving] { GiveBombComplete(target, moving); });
    }
}

// The gift is destroyed before the target is tested, so it does not linger when the bubble has
// gone during the flight.
void BubbleManager::GiveBombComplete(eng::Ptr<Bubble> set, eng::Ptr<eng::GameObject> tempMove) {
    if (tempMove) eng::Destroy(tempMove.get());
    if (!set) return;
    if (auto* r = set->GetComponent<eng::SpriteRenderer>()) r->sprite = getBubbleSprite(BubbleType::Color34);
}

}  // namespace bubble
