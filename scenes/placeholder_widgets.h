// Placeholder interface pieces for the front-door scenes while no art
// exists: flat coloured panels, captions and labelled buttons of both
// interface toolkits. Positions are layout units of a 480-wide screen
// (canvas: from the parent's centre; retained: from the screen's centre), y up.
#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <string>

#include "engine/core/game_object.h"
#include "engine/render/color.h"
#include "engine/ui/callbacks.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"

namespace placeholder {

inline constexpr eng::Color kCaption{0.96f, 0.96f, 0.96f, 1.0f};

// --- canvas interface ---------------------------------------------------------
// A screen canvas scaled so the screen is 480 units wide.
eng::GameObject* CanvasRoot(const std::string& name, int sortingOrder = 0);
// A plain rectangle of `size` at `pos` from the parent's centre.
eng::Image* Panel(eng::GameObject* parent, const std::string& name, glm::vec2 size, glm::vec2 pos,
                  eng::Color color);
// A rectangle covering the whole parent.
eng::Image* FullPanel(eng::GameObject* parent, const std::string& name, eng::Color color);
// Centred text over the whole parent.
eng::Text* Caption(eng::GameObject* parent, const std::string& text, int fontSize,
                   eng::Color color = kCaption);
eng::Button* CanvasButton(eng::GameObject* parent, const std::string& name,
                          const std::string& label, glm::vec2 size, glm::vec2 pos, eng::Color color,
                          std::function<void()> onClick);
// Pins `go` at `pos` from the parent's point `anchor` (0..1 on each axis).
void Anchor(eng::GameObject* go, glm::vec2 anchor, glm::vec2 pos);
// The loading screens' canvas: their backdrop and "Loading..." title.
eng::GameObject* LoadingCanvas();

// --- retained-mode interface --------------------------------------------------
// A root 480 units wide; `depth` orders it against other roots and panels.
eng::GameObject* RetainedRoot(const std::string& name, int depth = 0);
// A root of its own whose full-screen "Blocker" of `dim` takes every touch.
eng::GameObject* Overlay(const std::string& name, int depth, eng::Color dim);
eng::UISprite* Sprite(eng::GameObject* parent, const std::string& name, glm::vec2 size,
                      glm::vec2 pos, eng::Color color, int depth = 0);
eng::UILabel* Label(eng::GameObject* parent, const std::string& name, const std::string& text,
                    glm::vec2 size, glm::vec2 pos, int fontSize, int depth = 1);
eng::UIButton* RetainedButton(eng::GameObject* parent, const std::string& name,
                              const std::string& caption, glm::vec2 size, glm::vec2 pos,
                              eng::Color color, eng::EventDelegate onClick, int depth = 0);

}  // namespace placeholder
