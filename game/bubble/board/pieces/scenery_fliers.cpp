/*
 * Flies a decoration along its paths in an endless loop. PathStep starts the leg that flyModel
 * names, counting from 1; the end of its tween calls complete, which raises flyModel and calls
 * PathStep again. The subclasses supply the legs, the scale and the blink state.
 */
#include "game/bubble/board/pieces/scenery_fliers.h"

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"

namespace bubble {

void PathFlier::FindAnimator() {
    if (eng::Transform* body = transform()->Find("shenti")) ani = body->gameObject()->GetComponent<eng::Animator>();
}

void PathFlier::PathStep() {
    const std::vector<Leg> legs = Legs();
    // Without a single point to fly to the flier stays where it is.
    bool anyPoints = false;
    // Without this check, legs that are all empty would have PathStep and complete call each other
    // without end.
    for (const Leg& leg : legs) anyPoints = anyPoints || (leg.path && !leg.path->empty());
    if (!anyPoints) return;
    const float s = FacingScale();
    if (flyModel < 1 || flyModel > static_cast<int>(legs.size())) {
        transform()->SetLocalScale({s, s, 0.0f});
        // complete raises this to 1, so the first leg follows at once.
        flyModel = 0;
        complete();
        return;
    }
    const Leg& leg = legs[static_cast<size_t>(flyModel - 1)];
    // The flip lasts until the wrap above restores the scale, so a leg after the mirrored one
    // keeps it.
    if (leg.mirrored) transform()->SetLocalScale({-s, s, 0.0f});
    moveTime = leg.seconds;
    // A leg without points is over at once.
    if (!leg.path || leg.path->empty()) {
        complete();
        return;
    }
    eng::tween::Path(transform(), *leg.path, leg.seconds, eng::PathType::CatmullRom, 8)
        .SetEase(eng::Ease::Linear)
        .OnComplete([this] { complete(); });
}

void PathFlier::complete() {
    ++flyModel;
    PathStep();
    if (ani) ani->Play(BlinkState());
}

void TheBeesPath::OnStart() {
    flyModel = 1;
    FindAnimator();
    PathStep();
}

std::vector<PathFlier::Leg> TheBeesPath::Legs() const {
    return {{&path_one, 7.0f, false},
            {&path_two, 5.0f, false},
            {&path_three, 2.0f, false},
            {&path_four, 6.0f, true},
            {&path_five, 2.5f, false}};
}

void TheowlPath::OnStart() {
    flyModel = 1;
    PathStep();
    FindAnimator();
}

std::vector<PathFlier::Leg> TheowlPath::Legs() const {
    return {{&path_one, 5.0f, false}, {&path_two, 2.0f, false}, {&path_three, 6.0f, true}, {&path_four, 2.5f, false}};
}

}  // namespace bubble
