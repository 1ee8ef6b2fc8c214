/*
 * Shows the streak count as a bar that slides in, fills, drains and slides out. setValue receives
 * each new count and picks the fill, sprites and effects; a broken streak only sets decrease, and
 * OnUpdate then drains the bar and sends it away. moveOut changes when a slide begins, not when it
 * ends.
 */
#include "game/bubble/displays/streak_bar.h"

#include "engine/time/time.h"
#include "engine/tween/tweens.h"
#include "game/bubble/board/model/game_state.h"

namespace bubble {

void RewardProgress::OnStart() {
    if (moveOut) transform()->SetLocalPosition(outPosition);
}

void RewardProgress::SetFill(float v) {
    if (pro) pro->SetValue(v);
}

// An entry beyond the list leaves the widget's sprite as it was.
void RewardProgress::SetSprite(const eng::Ptr<eng::UISprite>& widget, size_t entry) {
    if (widget && entry < spriteSet.size()) widget->spriteName = spriteSet[entry];
}

void RewardProgress::ChooseSprites() {
    setSpriteType = true;
    const bool timed = CommonDataBubble::current_game_type == BubbleGameType::Timed;
    SetSprite(foreSprite, timed ? 0 : 2);
    SetSprite(backSprite, timed ? 1 : 3);
    if (timed) SetSprite(streakSprite, 10);
}

void RewardProgress::Slide(bool in) {
    moveOut = !in;
    eng::Transform* t = transform();
    // Ends a slide still under way, so that an opposite one does not pull against it.
    eng::tween::Kill(t);
    eng::tween::LocalMove(t, in ? inPosition : outPosition, kSlideSeconds).SetEase(eng::Ease::OutQuad);
}

void RewardProgress::StopEffects() {
    if (smallParticle) smallParticle->SetActive(false);
    if (bigParticle) bigParticle->SetActive(false);
    if (progressTween) progressTween->SetEnabled(false);
}

void RewardProgress::setValue(int number) {
    if (CommonDataBubble::level_number <= 2) return;
    // A new count stops a running drain; only a 0 with the bar in view starts it again below.
    decrease = false;
    if (number == 0) {
        if (!moveOut) {
            StopEffects();
            decrease = true;
        } else {
            SetFill(0.0f);
        }
        return;
    }
    // The count that brings the bar in shows a fill of 0.4 whatever its value, and the number
    // sprite waits for the next count.
    if (number >= 2 && moveOut) {
        if (!setSpriteType) ChooseSprites();
        SetFill(0.4f);
        Slide(true);
        return;
    }
    if (number >= 3 && number <= 5 && !moveOut) {
        const bool timed = CommonDataBubble::current_game_type == BubbleGameType::Timed;
        // Counts 3 to 5 use entries 4 to 6, or 7 to 9 in a timed game.
        SetSprite(streakNumber, static_cast<size_t>(timed ? 4 + number : 1 + number));
        if (number == 3) SetFill(0.6f);
        if (number == 4) {
            if (progressTween) progressTween->PlayForward();
            if (smallParticle) smallParticle->SetActive(true);
            SetFill(0.8f);
        }
        if (number == 5) {
            if (bigParticle) bigParticle->SetActive(true);
            SetFill(1.0f);
        }
        if (spriteImage) {
            eng::Transform* t = spriteImage->transform();
            // A punch cut off midway would leave an odd size, so the scale returns to 1 before the
            // next one.
            eng::tween::Kill(t);
            t->SetLocalScale(glm::vec3(1.0f));
            eng::tween::PunchScale(t, glm::vec3(0.6f), 0.4f);
        }
        return;
    }
    // Reached by a count of 1, which gives 0.2, and by a 2 with the bar already in view, which
    // gives 0.4.
    SetFill(static_cast<float>(number) / 5.0f);
}

void RewardProgress::decreaseReaward() {
    StopEffects();
    decrease = true;
}

void RewardProgress::OnUpdate() {
    if (!decrease) return;
    // At 0.5 per second a fill of 0.8 takes 1.6 s to empty. Without a progress bar fill() is 0, so
    // the drain ends on its first frame.
    const float v = fill() - kDrainPerSecond * eng::Time::deltaTime();
    if (v > 0.0f) {
        SetFill(v);
        return;
    }
    SetFill(0.0f);
    decrease = false;
    if (!moveOut) Slide(false);
}

void cloudMoveControl::DestroySelf() { eng::Destroy(gameObject(), 1.0f); }

}  // namespace bubble
