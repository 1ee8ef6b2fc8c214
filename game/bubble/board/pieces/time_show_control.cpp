/*
 * Drives the timer's number and segments from the shared game state. A raised time_model_show
 * starts a count-up; once it reaches the level time, time_is switches the display to the time
 * left. BanAnimation runs beside this and punches the segments in turn.
 */
#include "game/bubble/board/pieces/time_show_control.h"

#include <algorithm>
#include <string>

#include "engine/time/time.h"
#include "engine/tween/tweens.h"
#include "game/bubble/board/model/game_state.h"

namespace bubble {

int TimeShowControl::LitSegments(int n, int levelTime) {
    if (n <= 0) return 0;
    // Whole-number division: a level time of 60 gives 7, so 15 seconds light 3 segments and
    // anything above 49 lights all 8. Below a level time of 8 the share is 0 and any positive n
    // lights all.
    const int q = levelTime / kSegments;
    for (int k = 1; k <= kSegments; ++k)
        if (n <= q * k) return k;
    return kSegments;
}

void TimeShowControl::OnStart() { StartRoutine(BanAnimation()); }

void TimeShowControl::OnUpdate() {
    const int levelTime = CommonDataBubble::current_target_quliity;
    if (onlyInTimedLevels) {
        const bool timed = CommonDataBubble::current_game_type == BubbleGameType::Timed;
        for (auto& seg : image_list)
            if (seg && !timed) seg->transform()->SetLocalScale(glm::vec3(0.0f));
        if (text_num) text_num->gameObject()->SetActive(timed);
        if (!timed) {
            // No real value is -1, so the number and segments are redrawn when a timed level comes
            // back.
            last_num = last_ban_num = -1;
            return;
        }
    }
    if (CommonDataBubble::time_model_show) {
        CommonDataBubble::time_model_show = false;
        current_num = 0;
        time_start = true;
        time_is = false;
    }
    if (time_start) {
        time += eng::Time::deltaTime();
        if (time >= 0.03f) {
            // Dropping the remainder allows one step per frame at most, so counting to 60 takes at
            // least 1.8 seconds.
            time = 0.0f;
            ++current_num;
        }
        // At or past the level time: a time below 1 ends the count-up too.
        if (current_num >= levelTime) {
            time_start = false;
            time_is = true;
        }
    }
    int n = current_num;
    if (time_is) n = current_num = std::max(levelTime - CommonDataBubble::current_game_time, 0);
    // Text and segments are touched only on a change; otherwise the scale tweens would restart
    // every frame.
    if (n == last_num) return;
    last_num = n;
    if (text_num) text_num->text = std::to_string(n);
    const int lit = LitSegments(n, levelTime);
    if (lit != last_ban_num) {
        changeBanVisible(lit);
        last_ban_num = lit;
    }
}

void TimeShowControl::changeBanVisible(int lit) {
    for (int i = 0; i < kSegments; ++i) {
        eng::GameObject* seg = image_list[static_cast<size_t>(i)].get();
        if (!seg) continue;
        eng::Transform* t = seg->transform();
        eng::tween::Kill(t);
        eng::tween::Scale(t, i < lit ? 1.0f : 0.0f, 0.4f).SetEase(eng::Ease::InOutSine);
    }
}

eng::Routine TimeShowControl::BanAnimation() {
    while (true) {
        co_await eng::WaitForSeconds(6.0f);
        for (int i = 0; i < kSegments; ++i) {
            eng::GameObject* seg = image_list[static_cast<size_t>(i)].get();
            if (!seg) continue;
            eng::Transform* t = seg->transform();
            // Each segment starts 0.2 seconds after the one before; the last ends at 1.8 seconds,
            // well within the next 6-second wait.
            eng::tween::NewSequence(t)
                .AppendInterval(0.2f * static_cast<float>(i))
                .Append(eng::tween::PunchScale(t, {0.15f, 0.15f, 0.0f}, 0.4f));
        }
    }
}

}  // namespace bubble
