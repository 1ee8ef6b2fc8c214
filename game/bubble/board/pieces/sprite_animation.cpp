/*
 * Links the character's throws to the board: firing, loading and sounds. Shoot_begin raises
 * _begin, and throws are ignored until SHOOT_AIN_BEGIN lowers it a second later and loads the
 * shooter bubble. Board calls are skipped while no controller is found.
 */
#include "game/bubble/board/pieces/sprite_animation.h"

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "game/bubble/board/controller/bubble_manager.h"

namespace bubble {

PG_METHODS(Sprite_Animation) { PG_METHOD(Sprite_Animation, SHOOT_AIN_BEGIN); }

BubbleManager* Sprite_Animation::Board() {
    if (!bullemanage)
        if (eng::GameObject* c = eng::GameObject::Find("Controller")) bullemanage = c->GetComponent<BubbleManager>();
    return bullemanage.get();
}

void Sprite_Animation::OnStart() { Board(); }

void Sprite_Animation::Shoot_begin() {
    _begin = true;
    Invoke("SHOOT_AIN_BEGIN", 1.0f);
}

void Sprite_Animation::SHOOT_AIN_BEGIN() {
    _begin = false;
    if (BubbleManager* b = Board()) {
        b->LoadShooterBubble();
        b->ball_is_fire = false;
    }
}

void Sprite_Animation::Throw(const Clip& clip, float lean) {
    if (_begin) return;
    if (BubbleManager* b = Board()) {
        b->StartFire();
        // Cleared after StartFire, so the flag is down whatever that call left in it.
        b->ball_is_fire = false;
        b->Play(clip);
    }
    // A small lean toward the throw, so the player sees the character act.
    eng::Transform* t = transform();
    // A throw during the last lean would otherwise start from a half-turned pose, with two tweens
    // on one rotation.
    eng::tween::Kill(t);
    t->SetLocalEulerAngles({0, 0, 0});
    eng::tween::NewSequence(t)
        .Append(eng::tween::LocalRotate(t, {0, 0, lean}, 0.1f))
        .Append(eng::tween::LocalRotate(t, {0, 0, 0}, 0.15f));
}

// A positive z angle turns counterclockwise, so 12 leans left and -12 leans right.
void Sprite_Animation::Shoot_left() { Throw(clip_left, 12.0f); }
void Sprite_Animation::Shoot_middle() { Throw(clip_middle, 0.0f); }
void Sprite_Animation::Shoot_right() { Throw(clip_right, -12.0f); }

void Sprite_Animation::Shoot_Five() {
    if (BubbleManager* b = Board()) b->Play(clip_win);
}

void Sprite_Animation::Shoot_win() {
    if (BubbleManager* b = Board()) {
        // Winning or failing hides the five-shot effect; Shoot_Five leaves it as it is.
        if (b->fiveshooteffect) b->fiveshooteffect->SetActive(false);
        b->Play(clip_win);
    }
}

void Sprite_Animation::Shoot_faild() {
    if (BubbleManager* b = Board()) {
        if (b->fiveshooteffect) b->fiveshooteffect->SetActive(false);
        b->Play(clip_faild);
    }
}

}  // namespace bubble
