// Cold eruptions and clouds on a moving grid.
#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scenes/scenes.h"
#include "engine/time/random.h"
#include "engine/tween/tweens.h"
#include "game/bubble/board/controller/bubble_manager.h"
#include "game/bubble/displays/streak_bar.h"
#include "game/bubble/moving/moving_board.h"

namespace bubble {

void MovingBoard::ColdEruption(Index e, int kind) {
    BubbleManager* m = bullmanger.get();
    Bubble* eruption = boxGrid ? boxGrid->Get(e) : nullptr;
    if (!m || !eruption) return;
    const int r = e.row, c = e.col;
    const bool odd = (r & 1) != 0;
    const glm::vec3 at = eruption->transform()->position();
    struct Flight {
        const char* name;
        glm::vec3 to;
    };
    std::vector<Flight> flights;
    // One or two directions, each ending at its first cell off the lattice.
    std::vector<std::vector<Index>> lines;
    std::vector<int> passed;
    switch (kind) {
        case 41:
            lines = {{{r, c - 1}, {r, c - 2}, {r, c - 3}}};
            flights = {{"PlaySpecial/right", at + glm::vec3(-120, 0, 0)}};
            passed = {38, 51, 53};
            break;
        case 42:
            lines = {{{r, c + 1}, {r, c + 2}, {r, c + 3}}};
            flights = {{"PlaySpecial/left", at + glm::vec3(120, 0, 0)}};
            passed = {38, 51, 53};
            break;
        case 43:
            lines = {{{r, c + 1}, {r, c + 2}, {r, c + 3}}, {{r, c - 1}, {r, c - 2}, {r, c - 3}}};
            flights = {{"PlaySpecial/right", at + glm::vec3(-120, 0, 0)}, {"PlaySpecial/left", at + glm::vec3(120, 0, 0)}};
            passed = {51, 53};
            break;
        case 44:
            lines = {odd ? std::vector<Index>{{r - 1, c}, {r - 2, c - 1}, {r - 3, c - 1}}
                         : std::vector<Index>{{r - 1, c - 1}, {r - 2, c - 1}, {r - 3, c - 2}}};
            flights = {{"PlaySpecial/rightToLeft", {at.x - 80, at.y + 160, 0}}};
            break;
        case 45:
            lines = {odd ? std::vector<Index>{{r - 1, c + 1}, {r - 2, c + 1}, {r - 3, c + 2}}
                         : std::vector<Index>{{r - 1, c}, {r - 2, c + 1}, {r - 3, c + 1}}};
            flights = {{"PlaySpecial/leftToRight", {at.x + 80, at.y + 160, 0}}};
            break;
        default: return;
    }
    for (const Flight& f : flights) {
        if (!eng::Templates::Has(f.name)) continue;
        if (eng::GameObject* cold = eng::Instantiate(f.name, at)) {
            eng::tween::Move(cold->transform(), f.to, 0.2f);
            eng::Destroy(cold, 0.21f);
        }
    }
    std::vector<Index> path{e};
    for (const auto& line : lines)
        for (Index n : line) {
            if (!OnLattice(n)) break;
            path.push_back(n);
        }
    std::optional<Index> bomb;
    for (Index n : path) {
        Bubble* b = boxGrid->Get(n);
        if (!b) {
            CreateNewColdBubble(n.row, n.col);
            continue;
        }
        const int k = ToInt(b->type());
        if ((k == 34 || k == 35) && !b->isRanged) {
            bomb = n;  // a later bomb replaces an earlier one
            continue;
        }
        // The block's core is never frozen: a frozen core could not drop its block.
        if (k == 15 || std::find(passed.begin(), passed.end(), k) != passed.end()) continue;
        m->EditBubbleColdType(b);
    }
    if (bomb) CheckEffectByIndex(*bomb);
    ClearShot(false);
}

void MovingBoard::CreateNewColdBubble(int row, int col) {
    if (Bubble* b = MakeBubbleInCell(Index(row, col), BubbleType::Color38)) {
        if (auto* r = b->GetComponent<eng::SpriteRenderer>(); r && bullmanger)
            r->sprite = bullmanger->getBubbleSprite(BubbleType::Color38);
        b->current_level = 2;
    }
}

eng::Routine MovingBoard::CheckMoveCloud(Index index) {
    const int serial = _serial;
    co_await eng::WaitForSeconds(0.5f);
    if (serial != _serial || !boxGrid || !bullmanger) co_return;
    Bubble* b = boxGrid->Get(index);
    if (!b || !b->moveColudCh) co_return;
    eng::GameObject* cloud = b->moveColudCh.get();
    b->moveColudCh.reset();
    auto* control = cloud->GetComponent<cloudMoveControl>();
    const int lives = control ? control->lives : 0;
    if (lives < 1) {
        b->moveColudCh = cloud;  // DropCloud takes it off and fades it
        bullmanger->DropCloud(b);
        StartRoutine(EditTypeOfBubble(eng::Ptr<Bubble>(b)));
        co_return;
    }
    std::vector<Bubble*> targets = boxGrid->GetAllBubbleCanMoveTo();
    if (targets.empty() && bullmanger->_grid) targets = bullmanger->_grid->GetAllBubbleCanMoveTo();
    if (targets.empty()) {
        b->moveColudCh = cloud;  // nowhere to go: it stays, one life fewer
        control->lives = lives - 1;
        co_return;
    }
    control->lives = lives - 1;
    const int reach = std::min(7, static_cast<int>(targets.size()));
    Bubble* to = targets[static_cast<size_t>(eng::Random::Range(0, reach))];
    const glm::vec3 P = b->transform()->position(), Q = to->transform()->position();
    cloud->transform()->SetParent(to->transform(), true);
    to->moveColudCh = cloud;
    to->SetType(ToType(ToInt(to->type()) + 60));
    glm::vec3 p1(P.x + 3.0f / 8 * (Q.x - P.x), P.y + 1.0f / 8 * (Q.y - P.y), 2);
    glm::vec3 p2(P.x + 5.0f / 8 * (Q.x - P.x), P.y + 7.0f / 8 * (Q.y - P.y), 2);
    if (std::abs(p1.x - P.x) < 1e-3f) p1.x += 10, p2.x += 10;
    if (std::abs(p1.y - P.y) < 1e-3f) p1.y += 10, p2.y += 10;
    eng::Ptr<eng::GameObject> keep(cloud);
    eng::tween::Path(cloud->transform(), {p1, p2, Q}, 0.6f, eng::PathType::Linear)
        .OnComplete([this, keep] { onMoveCloudEnd(keep); });
    StartRoutine(EditTypeOfBubble(eng::Ptr<Bubble>(b)));
}

eng::Routine MovingBoard::EditTypeOfBubble(eng::Ptr<Bubble> b) {
    co_await eng::WaitForSeconds(0.7f);
    // A bubble removed meanwhile, or one that took a cloud again, is left alone.
    if (!b || b->moveColudCh) co_return;
    const int k = ToInt(b->type());
    if (k >= 61 && k <= 68) b->SetType(ToType(k - 60));
}

void MovingBoard::onMoveCloudEnd(eng::Ptr<eng::GameObject> cloud) {
    if (cloud) cloud->transform()->SetLocalPosition(glm::vec3(0.0f));
}

}  // namespace bubble
