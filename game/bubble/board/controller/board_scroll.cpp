// The board's settle move after the build and each shot, and the pressure
// mode's creep toward the press line.
#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/time/time.h"
#include "engine/tween/tweens.h"
#include "game/bubble/board/controller/bubble_manager.h"

namespace bubble {

// Keeps the board at a height that fits its depth, in two separate ways. On settling boards
// SettleToDepth measures the lowest linked row, resetLayer slides the container, and checkMove
// reopens firing through ball_is_move. In pressure mode PressureStep lowers the board bit by bit
// and UpdateUnderpressure tests it against the press line. Depth is read from the marks of the
// last board search, so a link search must run first. current_max_rows is the new depth and
// last_row_count the one last acted on.
void BubbleManager::GetMax_Cross() {
    current_max_rows = _search.LowestLinkedRow();
    G::rowsInData = current_max_rows;
}

void BubbleManager::GetMoveDistance() {
    if (SettleToDepth()) resetTop();
}

bool BubbleManager::SettleToDepth() {
    const int type = CommonDataBubble::current_game_type;
    if (BubbleGameType::IsRoundBoard(type)) return false;
    GetMax_Cross();
    if (current_max_rows == 0) current_max_rows = G::rowsInData;
    current_max_rows = MovingBoardDepth(current_max_rows);
    // Pressure mode leaves only after the depth is measured, because UpdateUnderpressure compares
    // it with last_row_count.
    if (type == BubbleGameType::Pressure) return false;
    if (current_max_rows != last_row_count) StartRoutine(resetLayer(0.2f));
    return true;
}

eng::Routine BubbleManager::resetLayer(float wait) {
    // A level build during the wait changes _buildSerial, and this routine then stops instead of
    // moving the new board.
    const int serial = _buildSerial;
    ball_is_move = false;
    co_await eng::WaitForSeconds(wait);
    if (serial != _buildSerial || !ball_parent) co_return;
    // 0.2 s per row of change: going from 10 rows to 7 takes 0.6 s. The opening slide takes 2.5 s.
    const float d = is_first_loader ? 2.5f : 0.2f * static_cast<float>(std::abs(last_row_count - current_max_rows));
    const float top = SettleTop(current_max_rows, show_rows);
    // The bounds jump to the final top at once, so cell positions are reckoned for where the board
    // will rest, not where it is mid-slide.
    _boundRect.SetTop(top);
    eng::Transform* t = ball_parent->transform();
    eng::tween::Kill(t);
    const glm::vec3 p = t->position();
    if (d > 0.0f) eng::tween::Move(t, {p.x, top, p.z}, d).SetEase(eng::Ease::OutQuad);
    else t->SetPosition({p.x, top, p.z});
    last_row_count = current_max_rows;
    StartRoutine(checkMove(d + 0.1f));
}

eng::Routine BubbleManager::checkMove(float wait) {
    const int serial = _buildSerial;
    co_await eng::WaitForSeconds(wait);
    if (serial != _buildSerial) co_return;
    if (BubbleGameType::IsMonsterDrop(CommonDataBubble::current_game_type) && monster_54) monster_54->SetActive(true);
    displays->ChangeProgressBar();
    displays->ChangeNumLabel();
    if (is_first_loader) {
        is_first_loader = false;
        // Monsters get gravity only after the opening slide, so they do not drop while the board
        // is still travelling.
        for (auto& m : ball_monster_list) {
            if (!m) continue;
            auto* body = m->GetComponent<eng::Rigidbody2D>();
            if (!body) body = m->gameObject()->AddComponent<eng::Rigidbody2D>();
            body->SetIsKinematic(false);
            body->SetMass(1.0f);
            body->SetGravityScale(60.0f);
        }
    }
    // With a reward ball due, ball_is_move stays false here, so releases remain blocked as its
    // animation starts.
    if (reward_is_special_ball) {
        reward_is_special_ball = false;
        StartRoutine(playSpcialBallAnimation(1.9f));
    } else {
        ball_is_move = true;
    }
}

void BubbleManager::PressureStep() {
    if (CommonDataBubble::game_is_pause || iswinorlose || !costCoin ||
        CommonDataBubble::current_game_type != BubbleGameType::Pressure || !ball_parent)
        return;
    pressTimeSet += 0.02f;
    // Each call adds 0.02, so every second call moves the board 0.2 units; the small tolerance
    // keeps rounding from delaying the step.
    if (pressTimeSet < 0.04f - 1e-6f) return;
    pressTimeSet = 0.0f;
    // Bounds and container drop by the same amount, which keeps cells and bubbles aligned.
    _boundRect.SetTop(_boundRect.top() - 0.2f);
    eng::Transform* t = ball_parent->transform();
    t->SetPosition(t->position() + glm::vec3(0.0f, -0.2f, 0.0f));
    UpdateUnderpressure();
}

void BubbleManager::UpdateUnderpressure() {
    if (iswinorlose || !ball_parent) return;
    const float R = G::radius;
    // Only a board that lost rows is slid, and never upward: target replaces top only when it is
    // no higher. With show_rows at 8, a depth of 5 is placed as if 8 rows deep, a depth of 9 as if
    // 11.
    if (current_max_rows < last_row_count) {
        last_row_count = current_max_rows;
        const float top = _boundRect.top();
        float target = top;
        if (current_max_rows < show_rows) {
            const float t = 2 * R + Misc::kSqrt3 * R * static_cast<float>(show_rows);
            if (t <= top) target = t;
        } else {
            const float t = 2 * R + Misc::kSqrt3 * R * static_cast<float>(current_max_rows + 2);
            if (t < top) target = t;
        }
        _boundRect.SetTop(target);
        eng::Transform* tr = ball_parent->transform();
        const glm::vec3 p = tr->position();
        eng::tween::Kill(tr);
        eng::tween::Move(tr, {p.x, target, p.z}, 0.2f).SetEase(eng::Ease::Linear);
    }
    // The bottom of the lowest row: one bubble diameter for row 0, then sqrt(3) * R for each row
    // below it.
    const float edge = _boundRect.top() - Misc::kSqrt3 * R * static_cast<float>(current_max_rows) - 2 * R;
    const float line = underPressTrans ? underPressTrans->transform()->position().y : -250.0f;
    if (edge < line) {
        // Set first, so later pressure steps return early and the loss is raised once.
        iswinorlose = true;
        if (pressLine) pressLine->SetActive(false);
        if (TopParent) TopParent->SetActive(false);
        CancerPlayBuy();
        return;
    }
    if (edge < line + 80.0f) {
        pressTime += eng::Time::fixedDeltaTime();
        pressAudio += eng::Time::fixedDeltaTime();
        if (pressTime > 0.3f) {
            // Sound is tested only when the lines swap colour, just after each 0.3 s, so it plays
            // on about every third swap.
            if (pressAudio > 0.8f) {
                pressAudio = 0.0f;
                Play(pressAlert);
            }
            pressTime = 0.0f;
            pressColor = !pressColor;
            if (blueLine) blueLine->SetActive(!pressColor);
            if (redLine) redLine->SetActive(pressColor);
        }
    } else {
        if (blueLine) blueLine->SetActive(true);
        if (redLine) redLine->SetActive(false);
    }
    last_row_count = current_max_rows;
}

}  // namespace bubble
