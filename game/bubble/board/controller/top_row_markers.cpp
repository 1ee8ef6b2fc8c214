// The top-row markers of the "clear the top row" levels: one per column,
// shown over each emptied top cell; the copy that flies from a burst top
// bubble to the goal counter; and their part in the celebration (the two
// firework chains along the top and the markers shrinking away).
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scenes/scenes.h"
#include "engine/tween/tweens.h"
#include "game/bubble/board/controller/bubble_manager.h"

namespace bubble {

namespace {
bool IsTopRowLevel() { return CommonDataBubble::current_game_type == BubbleGameType::TopRow; }
}  // namespace

void BubbleManager::initTopNum() {
    // Made once, one per column; a marker something else destroyed is made again.
    if (!eng::Templates::Has(kTopMarkerTemplate)) return;
    top_nume.resize(G::cols);
    for (auto& m : top_nume) {
        if (m) continue;
        m = eng::Instantiate(kTopMarkerTemplate, glm::vec3(0.0f));
        if (m && ball_parent) m->transform()->SetParent(ball_parent->transform(), true);
    }
    for (auto& m : top_nume) {
        if (!m) continue;
        eng::tween::Kill(m->transform());
        m->transform()->SetLocalScale(glm::vec3(1.0f));
        if (auto* r = m->GetComponent<eng::SpriteRenderer>()) {
            eng::tween::Kill(r);
            r->color.a = 1.0f;
        }
        m->SetActive(false);
    }
}

void BubbleManager::resetTop() {
    if (!IsTopRowLevel()) return;
    // The markers hang from the board; place them by the board parent so a
    // settle move under way cannot shift them off their cells.
    const float parentY = ball_parent ? ball_parent->transform()->position().y : _boundRect.top();
    for (int c = 0; c < static_cast<int>(top_nume.size()) && c < G::cols; ++c) {
        eng::GameObject* m = top_nume[static_cast<size_t>(c)].get();
        if (!m) continue;
        m->SetActive(_grid->Get(0, c) == nullptr);
        glm::vec3 p = Misc::IndexToPosition(_boundRect, Index(0, c), -1.0f);
        p.y += parentY - _boundRect.top();
        m->transform()->SetPosition(p);
    }
}

eng::Routine BubbleManager::showAfterRemove(glm::vec3 p, float delay) {
    const int serial = _buildSerial;
    co_await eng::WaitForSeconds(delay);
    if (serial != _buildSerial || !eng::Templates::Has(kTopMarkerFlightTemplate)) co_return;
    eng::GameObject* copy = eng::Instantiate(kTopMarkerFlightTemplate, p);
    if (!copy) co_return;
    copy->SetActive(true);
    copy->transform()->SetPosition(p);
    const glm::vec3 end = SavaAnimationEndPos ? SavaAnimationEndPos->transform()->position() : p;
    eng::Ptr<eng::GameObject> keep(copy);
    eng::tween::Scale(copy->transform(), {0.6f, 0.6f, 1.0f}, 1.5f).SetEase(eng::Ease::InOutSine);
    eng::tween::Move(copy->transform(), {end.x, end.y, 0.0f}, 1.5f)
        .SetEase(eng::Ease::InOutSine)
        .OnComplete([this, keep] {
            if (keep) BallComeplete(keep.get());
        });
}

void BubbleManager::BallComeplete(eng::GameObject* marker) {
    Play(moveToPoint);
    if (marker) eng::Destroy(marker);
}

eng::Routine BubbleManager::GameComplateFireWorkChain() {
    const int serial = _buildSerial;
    eng::GameObject* startA = eng::GameObject::Find("FireworkChani");
    eng::GameObject* startB = eng::GameObject::Find("FireworkChani2");
    if (!startA || !startB) co_return;
    static constexpr int kChain[] = {G::effect_small_firework1, G::effect_small_firework2, G::effect_small_firework3,
                                     G::effect_small_firework4, G::effect_small_firework1};
    glm::vec3 a = startA->transform()->position(), b = startB->transform()->position();
    for (int i = 0; i < 5; ++i) {
        a.x += 40.0f;
        createEffect(kChain[i], a);
        for (int k = 0; k < 5 - i; ++k) {
            b.x -= 40.0f;
            createEffect(kChain[i], b);
        }
        co_await eng::WaitForSeconds(0.1f);
        if (serial != _buildSerial) co_return;
    }
}

eng::Routine BubbleManager::TopBallANimtion(eng::Ptr<eng::GameObject> marker, float delay) {
    const int serial = _buildSerial;
    co_await eng::WaitForSeconds(delay);
    if (serial != _buildSerial || !marker) co_return;
    marker->transform()->SetLocalScale(glm::vec3(1.0f));
    eng::tween::Scale(marker->transform(), 0.0f, 0.8f);
    if (auto* r = marker->GetComponent<eng::SpriteRenderer>()) {
        r->color.a = 1.0f;
        eng::tween::Fade(
            r, [r] { return r->color; }, [r](eng::Color c) { r->color = c; }, 0.4f, 2.0f);
    }
}

}  // namespace bubble
