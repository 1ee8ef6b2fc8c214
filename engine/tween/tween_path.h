// A path tween set up in a scene: the waypoints and timing are settings of
// the component, and game code starts it with Play.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/events/event.h"
#include "engine/tween/tween.h"

namespace eng {

class TweenPath : public Component {
    PG_COMPONENT(TweenPath, Component)
public:
    // --- settings (read when the tween is made) --------------------------------
    std::vector<glm::vec3> waypoints;  // world space, or local with isLocal
    float duration = 1;                // seconds, or units per second with speedBased
    bool speedBased = false;
    PathType pathType = PathType::CatmullRom;
    int resolution = 10;
    Ease ease = Ease::OutQuad;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool isLocal = false;
    bool relative = false;
    bool ignoreTimeScale = false;
    float lookAhead = 0;
    Axis lockRotation = Axis::None;
    bool autoPlay = true;  // made and played before the first frame
    bool autoKill = true;

    Event<> onStart;
    Event<> onComplete;
    Event<int> onWaypointChange;

    // Makes the tween from the settings when there is none, else resumes it.
    void Play();
    void Pause();
    // Makes a new tween from the settings (from where the object is now).
    void Restart();
    void Kill(bool complete = false);
    Tween tween() const { return tween_; }

    void OnStart() override;

private:
    void Make();
    Tween tween_;
};

}  // namespace eng
