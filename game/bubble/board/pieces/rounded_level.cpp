/*
 * Turns the round board a little each frame and takes out bubbles that leave its bounds on the
 * way. Rotate stores a target rotation with the bounds and grid; OnUpdate steps toward the target
 * and sweeps after each step until AtRest holds. Sweep does nothing before the first Rotate, as it
 * has no grid until then.
 */
#include "game/bubble/board/pieces/rounded_level.h"

#include <cmath>

#include "engine/time/time.h"
#include "engine/tween/tweens.h"
#include "game/bubble/board/controller/bubble_manager.h"

namespace bubble {

namespace {
eng::Ptr<RoundedLevel> g_instance;
constexpr float kRestDegrees = 0.01f;

float DegreesBetween(const glm::quat& a, const glm::quat& b) {
    // A quaternion and its negative are the same rotation, hence the absolute value; the cap keeps
    // rounding from pushing acos out of range.
    const float d = std::min(1.0f, std::abs(glm::dot(a, b)));
    return glm::degrees(2.0f * std::acos(d));
}
}  // namespace

float RoundTurnAngle(glm::vec2 dir, glm::vec2 ballPos, glm::vec2 centre) {
    const glm::vec2 u = dir - ballPos, w = ballPos - centre;
    const float lu = glm::length(u), lw = glm::length(w);
    if (!(lu > 1e-4f) || !(lw > 1e-4f) || !std::isfinite(lu) || !std::isfinite(lw)) return 0.0f;
    const float cosine = std::clamp(glm::dot(u, w) / (lu * lw), -1.0f, 1.0f);
    float a = glm::degrees(std::acos(cosine)) / 3.0f;
    // With the centre at (0,0), a hit at (100,0) and dir (100,-100), the rays are 90 degrees
    // apart, a third is 30, and the result is -30.
    if (centre.x < ballPos.x) a = -a;
    return std::isfinite(a) ? a : 0.0f;
}

glm::quat RoundTurnStep(const glm::quat& current, const glm::quat& target, float dt) {
    const float t = std::clamp(2.0f * dt, 0.0f, 1.0f);
    glm::quat to = target;
    if (glm::dot(current, to) < 0.0f) to = -to;  // the short way round
    glm::quat q = glm::normalize(current * (1.0f - t) + to * t);
    // Each step covers only a share of what is left, so the snap is what ends the turn and the
    // sweeping.
    if (DegreesBetween(q, target) < kRestDegrees) q = target;
    return q;
}

RoundedLevel* RoundedLevel::Instance() { return g_instance.get(); }

void RoundedLevel::OnStart() { g_instance = this; }
void RoundedLevel::OnDestroy() {
    // A newer level may already have taken the slot, and it must not be cleared by an older one.
    if (g_instance.get() == this) g_instance.reset();
}

BubbleManager* RoundedLevel::board() {
    if (!_board)
        if (eng::GameObject* c = eng::GameObject::Find("Controller")) _board = c->GetComponent<BubbleManager>();
    return _board.get();
}

void RoundedLevel::Rotate(glm::vec2 dir, glm::vec2 ballPos, const LBRect& rect, BubbleGrid* grid) {
    g_instance = this;
    _rect = rect;
    _grid = grid;
    angle = RoundTurnAngle(dir, ballPos, glm::vec2(transform()->position()));
    // Built on the current rotation, so a hit during a turn replaces whatever was left of it.
    newRot = transform()->rotation() * glm::angleAxis(glm::radians(angle), glm::vec3(0.0f, 0.0f, -1.0f));
}

void RoundedLevel::Reset() {
    // The target is reset too; otherwise OnUpdate would turn the board back toward the old one.
    newRot = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    transform()->SetRotation(newRot);
    angle = 0.0f;
}

bool RoundedLevel::AtRest() const { return DegreesBetween(transform()->rotation(), newRot) < kRestDegrees; }

void RoundedLevel::OnUpdate() {
    if (!BubbleGameType::IsRoundBoard(CommonDataBubble::current_game_type) || CommonDataBubble::game_is_pause) return;
    if (AtRest()) return;
    transform()->SetRotation(RoundTurnStep(transform()->rotation(), newRot, eng::Time::deltaTime()));
    Sweep();
}

bool RoundedLevel::Sweep() {
    BubbleManager* m = board();
    if (!_grid || !m) return false;
    const float R = G::radius;
    bool swept = false;
    for (int r = 0; r < G::rows; ++r)
        for (int c = 0; c < G::cols; ++c) {
            Bubble* b = _grid->Get(r, c);
            if (!b) continue;
            const glm::vec3 p = b->transform()->position();
            // The side limits lie one radius inside the bounds, and the lower limit is the top
            // mirrored through height 0.
            const bool off = p.x > _rect.right() - R || p.x < _rect.left() + R || p.y > _rect.top() || p.y < -_rect.top();
            if (!off) continue;
            swept = true;
            _grid->Remove(r, c);
            m->createEffect(G::effect_boom2, p);
            const int k = ToInt(b->type());
            if (b->gameObject()->CompareTag(Bubble::kPoolName)) {
                eng::tween::Kill(b->transform());
                b->RemoveForDespawn(false);
            } else if (k >= 91 && k <= 96) {
                _grid->Set(r, c, b);  // the laser handler empties its own cell
                m->RemoveLaser(b, r, c, false);
                if (_grid->Get(r, c) == b) _grid->Remove(r, c);
            } else {
                eng::Destroy(b->gameObject());
            }
        }
    // Runs once after the full scan, so the search for unlinked bubbles sees every cell emptied
    // above.
    if (swept) m->RemoveBubbles(m->search().GetUnlinkedRotate(_grid->cells()), BubbleManager::RemoveType::UnlinkRemoval);
    return swept;
}

}  // namespace bubble
