// Canvas pieces shared by the rocket flight's two scenes: plain labels that
// game code finds by name, and screens that fade in and out.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"

namespace rocketui {

// A text object named `name` (so code finds it by that name).
eng::Text* Label(eng::GameObject* parent, const std::string& name, const std::string& text, glm::vec2 size,
                 glm::vec2 pos, int fontSize);

// A full-screen screen with its alpha group and fader, shown or hidden at start.
eng::GameObject* Screen(eng::GameObject* canvas, const std::string& name, bool shown);

}  // namespace rocketui
