// Clips as the animation modules see them: no poses, only a name, a length
// and the events that call operations of the object's components by name.
#pragma once

#include <string>
#include <vector>

#include "engine/calls/method_table.h"

namespace eng {

// Runs `function` on every component of the object answering it (a message),
// when the clip's time passes `time` (normalised, 0 at the start, 1 at the end).
struct AnimationEvent {
    float time = 0;
    std::string function;
    Arg arg;  // optional int, float or string
};

struct AnimationClip {
    std::string name;
    float length = 1.0f;  // seconds; a state without a clip lasts 1 s
    bool loop = false;
    std::vector<AnimationEvent> events;
};

}  // namespace eng
