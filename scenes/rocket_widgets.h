// Canvas pieces shared by the rocket flight's two scenes: plain labels that
// game code finds by name, and screens that fade in and out.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/game_object.h"
#include "engine/render/color.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"

#include <functional>

namespace rocketui {

// A text object named `name` (so code finds it by that name).
eng::Text* Label(eng::GameObject* parent, const std::string& name, const std::string& text, glm::vec2 size,
                 glm::vec2 pos, int fontSize);

// A full-screen screen with its alpha group and fader, shown or hidden at start.
eng::GameObject* Screen(eng::GameObject* canvas, const std::string& name, bool shown);

// The scene's click sound on the canvas root; every Button plays it.
void AddClickSound(eng::GameObject* canvas);

// A canvas button that plays the scene's click before its action.
eng::Button* Button(eng::GameObject* parent, const std::string& name, const std::string& label, glm::vec2 size,
                    glm::vec2 pos, eng::Color color, std::function<void()> onClick);

}  // namespace rocketui
