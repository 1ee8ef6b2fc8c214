// The board's multi-cell things (animal groups, windmills, bounce balls,
// energy tracks, lasers, bomb makers): a removal of one cell takes the
// others, rescues the animals and cleans up. Also the moving cloud.
#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scenes/scenes.h"
#include "engine/time/random.h"
#include "engine/tween/tweens.h"
#include "game/bubble/board/controller/bubble_manager.h"
#include "game/bubble/board/model/cell_neighbours.h"
#include "game/bubble/board/pieces/obstacle_components.h"

namespace bubble {

// An empty cell holds nothing. With unmarked set, a bubble whose isRanged flag is already up is
// refused too, which stops linked pieces from being removed twice. Pass false when the caller's
// own search has just set that mark.
bool BubbleManager::Holds(Index i, std::initializer_list<int> kinds, bool unmarked) const {
    Bubble* b = _grid->Get(i);
    if (!b || (unmarked && b->isRanged)) return false;
    return std::find(kinds.begin(), kinds.end(), ToInt(b->type())) != kinds.end();
}

// Takes a cell out with no effect or score of its own. The mark goes up before the object is
// destroyed, so a handler still holding the pointer can see that the bubble is spoken for. An
// empty cell is left alone.
void BubbleManager::RemoveOtherCell(Index i) {
    Bubble* b = _grid->Get(i);
    if (!b) return;
    b->isRanged = true;
    eng::Destroy(b->gameObject());
    _grid->Remove(i);
}

namespace {
// A cell's own removal by its handler: marked, destroyed and emptied.
void RemoveHitCell(BubbleManager& m, Index i) { m.RemoveOtherCell(i); }
}  // namespace

// Sends a rescued animal flying to the collection point. Type selects one of three sets of
// template, flight time and end scale, and values other than 1 and 3 fall into the last set.
void BubbleManager::SaveAnimalFriend(Bubble* b, bool isScale, int type) {
    if (!b) return;
    // Shrinks the bubble on the board to nothing, so that only the flying copy can be seen.
    if (isScale) b->transform()->SetLocalScale(glm::vec3(0.0f));
    const char* name = type == 1 ? "SaveAnimals/SaveOne" : type == 3 ? "SaveAnimals/SaveThreeImage" : "SaveAnimals/SaveSevenImage";
    const float flight = type == 1 ? 1.4f : type == 3 ? 1.5f : 1.6f;
    const float scale = type == 1 ? 0.8f : type == 3 ? 0.2f : 0.15f;
    if (!eng::Templates::Has(name)) return;
    eng::GameObject* go = eng::Instantiate(name, b->transform()->position());
    if (!go) return;
    const glm::vec3 end = SavaAnimationEndPos ? SavaAnimationEndPos->transform()->position() : glm::vec3(0, 400, -5);
    // The callback runs long after this method has returned, so it holds a checked pointer to the
    // copy and its own copy of the clip.
    eng::Ptr<eng::GameObject> keep(go);
    const Clip arrive = moveToPoint;
    eng::tween::Move(go->transform(), end, flight).SetEase(eng::Ease::InCubic).OnComplete([this, keep, arrive] {
        Play(arrive);
        if (keep) eng::Destroy(keep.get());
    });
    // The shrinking waits one second and fills the rest of the flight, so both tweens end
    // together: for type 3 that is 1.0 + 0.5 = 1.5 seconds.
    eng::tween::Scale(go->transform(), scale, flight - 1.0f).SetDelay(1.0f).SetEase(eng::Ease::InOutSine);
}

// Handles a group made of an animal (55) with two pieces of kind 58 above it. A hit on either kind
// clears the group, and the isRanged test at the top stops a second call for the same bubble.
void BubbleManager::RemoveMiddleFriend(int row, int col) {
    const Index i(row, col);
    Bubble* b = _grid->Get(i);
    if (!b || b->isRanged) return;
    const int k = ToInt(b->type());
    auto rescue = [&](Index at) {
        Bubble* animal = _grid->Get(at);
        if (!animal) return;
        Play(savedog);
        SaveAnimalFriend(animal, false, 3);
        setTargetCurNum(1);
        RemoveOtherCell(at);
    };
    if (k == 58) {
        b->isRanged = true;
        for (Index n : GetRangeOfMiddleFriend(row, col, false)) {
            // Holds is asked with unmarked false because GetRangeOfMiddleFriend has already marked
            // the cells it returned; asking for unmarked ones would miss the animal.
            if (Holds(n, {55}, false)) rescue(n);
            else RemoveOtherCell(n);
        }
        RemoveHitCell(*this, i);
    } else if (k == 55) {
        b->isRanged = true;
        for (Index n : GetRangeOfMiddleFriend(row, col, true)) RemoveOtherCell(n);
        rescue(i);
    }
}

// Marks a cell at the moment it is collected, so a later search cannot collect it again. Callers
// must then remove what they were given, since a marked bubble is ignored by the other handlers.
void BubbleManager::TakeUnmarked(Index n, int kind, std::vector<Index>& out) {
    if (!OnBoard(n) || !Holds(n, {kind}, true)) return;
    _grid->Get(n)->isRanged = true;
    out.push_back(n);
}

// With isMiddle the search starts at the animal and looks up for its two 58 pieces. Otherwise it
// starts at a 58 and looks sideways for the partner and down for the animal.
std::vector<Index> BubbleManager::GetRangeOfMiddleFriend(int row, int col, bool isMiddle) {
    const Index i(row, col);
    std::vector<Index> out;
    auto take = [&](Index n, int kind) { TakeUnmarked(n, kind, out); };
    if (isMiddle) {
        take(UpperLeft(i), 58);
        take(UpperRight(i), 58);
        return out;
    }
    take(LeftOf(i), 58);
    take(RightOf(i), 58);
    const int lowest = _grid->MaxRow();
    for (Index n : {LowerLeft(i), LowerRight(i)})
        if (n.row < lowest) take(n, 55);
    return out;
}

// Kind 56 is the centre and 57 the ring around it. A hit on the ring first finds the centre among
// its neighbours and then clears the ring from there, because the hit cell alone does not touch
// the whole ring.
void BubbleManager::RemoveBigFriend(int row, int col) {
    const Index i(row, col);
    Bubble* b = _grid->Get(i);
    if (!b || b->isRanged) return;
    const int k = ToInt(b->type());
    if (k == 57) {
        b->isRanged = true;
        std::vector<Index> area = GetRange(i);
        for (Index n : area) {
            if (!Holds(n, {56}, true)) continue;
            _grid->Get(n)->isRanged = true;
            Play(savedog);
            SaveAnimalFriend(b, false, 7);
            setTargetCurNum(1);
            // Here area changes from the hit cell's surroundings to the centre's. It is also the
            // vector being walked, so the break must follow before the loop advances on dead
            // iterators.
            area = GetRange(n);
            RemoveOtherCell(n);
            break;
        }
        // The hit cell was marked at the start and is skipped here, which leaves it for the last
        // step. If no centre was found, area still holds the hit cell's own neighbours.
        for (Index n : area)
            if (Holds(n, {57}, true)) RemoveOtherCell(n);
        RemoveHitCell(*this, i);
    } else if (k == 56) {
        b->isRanged = true;
        for (Index n : GetRange(i))
            if (Holds(n, {57}, true)) RemoveOtherCell(n);
        setTargetCurNum(1);
        Play(savedog);
        SaveAnimalFriend(b, false, 7);
        RemoveHitCell(*this, i);
    }
}

// Works like RemoveBigFriend, with 49 as the ring and any kind from the blade list as the centre,
// but without a rescue or progress on the target.
void BubbleManager::RemoveWindMill(int row, int col) {
    const Index i(row, col);
    Bubble* b = _grid->Get(i);
    if (!b || b->isRanged) return;
    const int k = ToInt(b->type());
    const auto blade = {48, 201, 202, 203, 204, 205};
    if (k == 49) {
        b->isRanged = true;
        std::vector<Index> area = GetRange(i);
        for (Index n : area) {
            if (!Holds(n, blade, true)) continue;
            Play(savedog);
            area = GetRange(n);
            RemoveOtherCell(n);
            break;
        }
        for (Index n : area)
            if (Holds(n, {49}, true)) RemoveOtherCell(n);
        RemoveHitCell(*this, i);
    } else if (std::find(blade.begin(), blade.end(), k) != blade.end()) {
        b->isRanged = true;
        for (Index n : GetRange(i))
            if (Holds(n, {49}, true)) RemoveOtherCell(n);
        RemoveHitCell(*this, i);
    }
}

// These balls come in two-cell pairs, 69 with 70 and 71 with 72. Only the partner is removed here;
// the hit cell itself is left to the caller.
void BubbleManager::RemoveBounce(int row, int col) {
    const Index i(row, col);
    Bubble* b = _grid->Get(i);
    if (!b) return;
    switch (ToInt(b->type())) {
        case 69: if (Holds(UpperLeft(i), {70}, true)) RemoveOtherCell(UpperLeft(i)); break;
        case 70: if (Holds(LowerRight(i), {69}, true)) RemoveOtherCell(LowerRight(i)); break;
        case 71: if (Holds(UpperRight(i), {72}, true)) RemoveOtherCell(UpperRight(i)); break;
        case 72: if (Holds(LowerLeft(i), {71}, true)) RemoveOtherCell(LowerLeft(i)); break;
        default: break;
    }
}

// A track is three cells, either 73, 74, 75 or 76, 77, 78, and the hit piece tells where the other
// two lie. Rows shift by half a cell, so the outer pieces share a column two rows apart: 73 at (4,
// 3) has 74 at (5, 2) and 75 at (6, 3).
void BubbleManager::RemoveEnergyTrack(int row, int col) {
    const Index i(row, col);
    Bubble* b = _grid->Get(i);
    if (!b) return;
    const int k = ToInt(b->type());
    if (k < 73 || k > 78) return;
    struct Other {
        Index at;
        int kind;
    };
    const Index down2(row + 2, col), up2(row - 2, col);
    std::vector<Other> others;
    switch (k) {
        case 73: others = {{LowerLeft(i), 74}, {down2, 75}}; break;
        case 74: others = {{UpperRight(i), 73}, {LowerRight(i), 75}}; break;
        case 75: others = {{UpperLeft(i), 74}, {up2, 73}}; break;
        case 76: others = {{LowerRight(i), 77}, {down2, 78}}; break;
        case 77: others = {{UpperLeft(i), 76}, {LowerLeft(i), 78}}; break;
        case 78: others = {{up2, 76}, {UpperRight(i), 77}}; break;
        default: break;
    }
    for (const Other& o : others)
        if (Holds(o.at, {o.kind}, true)) RemoveOtherCell(o.at);
    RemoveHitCell(*this, i);
}

namespace {
// The beam stretches out and goes.
void FadeBeam(eng::Transform* beam, eng::Transform* keepUnder) {
    if (!beam) return;
    // The beam is a child of its emitter. Moving it to another parent lets it finish stretching
    // after the emitter has been destroyed.
    if (keepUnder) beam->SetParent(keepUnder, true);
    const glm::vec3 s = beam->localScale();
    eng::tween::Scale(beam, glm::vec3(s.x * 1.5f, s.y, s.z), 0.5f).SetEase(eng::Ease::InCubic);
    eng::Destroy(beam->gameObject(), 0.5f);
}
}  // namespace

// An even kind is the far end of a laser and the odd kind just below it is the emitter that
// carries the beam. Losing either end fades the beam, but the other end stays on the board.
void BubbleManager::RemoveLaser(Bubble* b, int row, int col, bool fall) {
    if (!b) return;
    const int k = ToInt(b->type());
    const Index i(row, col);
    if (k == 92 || k == 94 || k == 96) {
        // The emitter sits at a fixed offset from the far end: a 94 at (2, 6) looks for a 93 at
        // (6, 4). Four rows is an even step, so the column shift is the same for odd and even
        // rows.
        const Index emitter = k == 92 ? Index(row, col - 4) : k == 94 ? Index(row + 4, col - 2) : Index(row + 4, col + 2);
        if (Holds(emitter, {k - 1}, false))
            FadeBeam(_grid->Get(emitter)->transform()->Find("schemeLight"), nullptr);
    } else if (k == 91 || k == 93 || k == 95) {
        eng::GameObject* parent = RoundTurns() ? _Meshes.get() : ball_parent.get();
        FadeBeam(b->transform()->Find("schemeLight"), parent ? parent->transform() : nullptr);
    } else {
        return;
    }
    // A falling bubble is left for the caller to clear. The comparison with b protects a different
    // bubble that may have taken the cell.
    if (!fall && _grid->Get(i) == b) RemoveHitCell(*this, i);
}

// The hit piece is marked before its partners are gathered, so the search cannot return it as
// well.
void BubbleManager::RemoveCreateBomb(int row, int col) {
    const Index i(row, col);
    Bubble* b = _grid->Get(i);
    if (!b || b->isRanged) return;
    const int k = ToInt(b->type());
    if (k < 97 || k > 99) return;
    b->isRanged = true;
    for (Index n : GetRangeOfCreateBomb(row, col, k)) RemoveOtherCell(n);
    RemoveHitCell(*this, i);
}

// The maker is a triangle with 98 on top, 97 at the lower left and 99 at the lower right. Each
// case looks for the other two corners from where it stands, and the cells it returns are already
// marked.
std::vector<Index> BubbleManager::GetRangeOfCreateBomb(int row, int col, int ballNumber) {
    const Index i(row, col);
    std::vector<Index> out;
    auto take = [&](Index n, int kind) { TakeUnmarked(n, kind, out); };
    if (ballNumber == 97) {
        take(RightOf(i), 99);
        take(UpperRight(i), 98);
    } else if (ballNumber == 98) {
        take(LowerLeft(i), 97);
        take(LowerRight(i), 99);
    } else if (ballNumber == 99) {
        take(LeftOf(i), 97);
        take(UpperLeft(i), 98);
    }
    return out;
}

// --- the moving cloud ---------------------------------------------------------------------------

void BubbleManager::DropCloud(Bubble* b) {
    if (!b || !b->moveColudCh) return;
    eng::GameObject* cloud = b->moveColudCh.get();
    // The link is cut before the cloud is detached, so EditTypeOfBubble sees a bubble without a
    // cloud and can turn it back to a plain kind.
    b->moveColudCh.reset();
    cloud->transform()->SetParent(nullptr, true);
    if (auto* c = cloud->GetComponent<cloudMoveControl>()) c->DestroySelf();
    else eng::Destroy(cloud, 1.0f);
    if (auto* r = cloud->GetComponent<eng::SpriteRenderer>()) {
        // The fade lasts a second and the renderer may go before it ends, so both callbacks test
        // the pointer.
        eng::Ptr<eng::SpriteRenderer> keep(r);
        eng::tween::Fade(
            r, [keep] { return keep ? keep->color : eng::Color{}; },
            [keep](eng::Color c) {
                if (keep) keep->color = c;
            },
            0.0f, 1.0f);
    }
}

// The caller must pass at least one target, as an empty list would leave nothing to index. One of
// the first seven is drawn, and it takes the link and the clouded kind at once, before the cloud
// arrives: kind 3 becomes 63.
eng::Tween BubbleManager::SendCloud(eng::GameObject* cloud, Bubble* from, const std::vector<Bubble*>& targets) {
    const int reach = std::min(7, static_cast<int>(targets.size()));
    Bubble* to = targets[static_cast<size_t>(eng::Random::Range(0, reach))];
    const glm::vec3 P = from->transform()->position(), Q = to->transform()->position();
    cloud->transform()->SetParent(to->transform(), true);
    to->moveColudCh = cloud;
    to->SetType(ToType(ToInt(to->type()) + 60));
    // Two bend points make the flight an S shape: from (0, 0) to (80, 80) the cloud passes (30,
    // 10) and (50, 70). When start and end share a column or a row, the bends are pushed 10 units
    // aside so that the path does not collapse into a straight line.
    glm::vec3 p1(P.x + 3.0f / 8 * (Q.x - P.x), P.y + 1.0f / 8 * (Q.y - P.y), 2);
    glm::vec3 p2(P.x + 5.0f / 8 * (Q.x - P.x), P.y + 7.0f / 8 * (Q.y - P.y), 2);
    if (std::abs(p1.x - P.x) < 1e-3f) p1.x += 10, p2.x += 10;
    if (std::abs(p1.y - P.y) < 1e-3f) p1.y += 10, p2.y += 10;
    return eng::tween::Path(cloud->transform(), {p1, p2, Q}, 0.6f, eng::PathType::Linear);
}

// Moves the cloud off a bubble half a second after it was touched. The cell is read after the
// wait, since the bubble in it may have changed or gone by then.
eng::Routine BubbleManager::CheckMoveCloud(int row, int col) {
    const int serial = _buildSerial;
    co_await eng::WaitForSeconds(0.5f);
    if (serial != _buildSerial) co_return;
    Bubble* b = _grid->Get(Index(row, col));
    if (!b) co_return;
    if (b->moveColudCh) {
        eng::GameObject* cloud = b->moveColudCh.get();
        auto* control = cloud->GetComponent<cloudMoveControl>();
        // A cloud without its control counts as having no lives and fades. The other branch can
        // therefore use control without testing it.
        const int lives = control ? control->lives : 0;
        std::vector<Bubble*> targets = _grid->GetAllBubbleCanMoveTo();
        std::erase(targets, b);
        if (lives < 1 || targets.empty()) {
            // No lives left, or nowhere to go: the cloud fades where it is.
            DropCloud(b);
        } else {
            control->lives = lives - 1;
            // The old bubble must lose its link before the cloud leaves, or EditTypeOfBubble would
            // take it for still covered.
            b->moveColudCh.reset();
            eng::Ptr<eng::GameObject> keep(cloud);
            SendCloud(cloud, b, targets).OnComplete([this, keep] { onMoveCloudEnd(keep); });
        }
    }
    StartRoutine(EditTypeOfBubble(eng::Ptr<Bubble>(b)));
}

// Waits slightly longer than the 0.6 second flight and then takes the cloud offset off the kind,
// so 64 becomes 4. If another cloud has settled here meanwhile, the link is set and the kind
// stays.
eng::Routine BubbleManager::EditTypeOfBubble(eng::Ptr<Bubble> b) {
    co_await eng::WaitForSeconds(0.7f);
    if (!b) co_return;
    const int k = ToInt(b->type());
    if (k >= 61 && k <= 68 && !b->moveColudCh) b->SetType(ToType(k - 60));
}

// The cloud was parented to its target before the flight, so a zero local position centres it even
// if the target moved on the way.
void BubbleManager::onMoveCloudEnd(eng::Ptr<eng::GameObject> cloud) {
    if (cloud) cloud->transform()->SetLocalPosition(glm::vec3(0.0f));
}

}  // namespace bubble
