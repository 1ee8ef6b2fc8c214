/*
 * Ties a path tween to a component's settings. OnStart, Play and Restart lead to Make, which
 * builds the tween and stores its handle in tween_. Later setting changes therefore reach only the
 * next tween made.
 */
#include "engine/tween/tween_path.h"

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"

namespace eng {

PG_METHODS(TweenPath) {
    PG_METHOD(TweenPath, Play);
    PG_METHOD(TweenPath, Pause);
    PG_METHOD(TweenPath, Restart);
}

void TweenPath::OnStart() {
    if (autoPlay && !tween_.IsActive()) Make();
}

void TweenPath::Play() {
    if (tween_.IsActive()) tween_.Play();
    else Make();
}

void TweenPath::Pause() { tween_.Pause(); }

void TweenPath::Restart() {
    // Make only overwrites the handle, so the old tween is ended first.
    tween_.Kill();
    Make();
}

void TweenPath::Kill(bool complete) { tween_.Kill(complete); }

void TweenPath::Make() {
    Transform* t = transform();
    tween_ = isLocal ? tween::LocalPath(t, waypoints, duration, pathType, resolution)
                     : tween::Path(t, waypoints, duration, pathType, resolution);
    // The callbacks test this Ptr before touching the component, since the tween holds them beyond
    // this call.
    Ptr<TweenPath> self(this);
    tween_.SetEase(ease)
        .SetDelay(delay)
        .SetLoops(loops, loopType)
        .SetSpeedBased(speedBased)
        .SetRelative(relative)
        .SetUpdate(ignoreTimeScale)
        .SetLookAhead(lookAhead)
        .SetLockRotation(lockRotation)
        .SetAutoKill(autoKill)
        .OnStart([self] { if (self) self->onStart.Invoke(); })
        .OnComplete([self] { if (self) self->onComplete.Invoke(); })
        .OnWaypointChange([self](int i) { if (self) self->onWaypointChange.Invoke(i); });
}

}  // namespace eng
