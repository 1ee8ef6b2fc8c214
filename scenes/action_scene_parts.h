// Pieces the 3D action mini-game scenes build alike: the camera, the sun,
// labelled canvas panels and a short burst of particles.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/game_object.h"
#include "engine/render/color.h"
#include "engine/ui/graphic.h"

namespace placeholder {

inline constexpr eng::Color kPanelColor{0.10f, 0.12f, 0.18f, 0.90f};
inline constexpr eng::Color kPlayColor{0.25f, 0.65f, 0.35f, 1.0f};
inline constexpr eng::Color kButtonColor{0.30f, 0.55f, 0.85f, 1.0f};
inline constexpr eng::Color kExitColor{0.75f, 0.33f, 0.30f, 1.0f};
inline constexpr eng::Color kClearColor{0, 0, 0, 0};

// A perspective camera tagged "MainCamera" under `parent` (world when null),
// at `pos` looking at `target` (both in the parent's space).
eng::GameObject* MainCamera(eng::Transform* parent, glm::vec3 pos, glm::vec3 target, eng::Color background,
                            float fieldOfView = 50.0f);
eng::GameObject* Sun(glm::vec3 eulerAngles = {50, -30, 0});
// A transparent box of `size` at `pos` holding centred text.
eng::Text* CanvasLabel(eng::GameObject* parent, const std::string& name, const std::string& text, glm::vec2 size,
                       glm::vec2 pos, int fontSize);
// A dark panel with a title line at its top.
eng::GameObject* TitledPanel(eng::GameObject* canvas, const std::string& name, const std::string& title,
                             glm::vec2 size, glm::vec2 pos = {0, 0});
// A box of `size` around `center` drawn by `go` itself (not by a child), so
// that its components hear when it comes into and out of view.
void SizedBox(eng::GameObject* go, glm::vec3 size, glm::vec3 center, eng::Color color);
// A short burst of `color` sparks that removes itself after `life` seconds.
eng::GameObject* Burst(const std::string& name, eng::Color color, float life);

}  // namespace placeholder
