// Retained-mode pieces the puzzle mini-game scenes build alike: a flat
// camera over the board, a dimmed dialog, a caption over a number and the
// "Leave the game?" question.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/color.h"
#include "engine/ui/ui_label.h"

namespace placeholder {

inline constexpr eng::Color kDimColor{0.0f, 0.0f, 0.0f, 0.55f};
inline constexpr eng::Color kDialogColor{0.12f, 0.14f, 0.20f};
inline constexpr eng::Color kNoColor{0.35f, 0.62f, 0.40f};

// An orthographic camera tagged "MainCamera" at `pos`, looking along +z.
eng::Camera* FlatCamera(float orthographicSize, eng::Color background, glm::vec3 pos);

struct DialogDef {
    std::string name;
    int depth = 0;
    glm::vec2 size{0, 0};
    glm::vec2 at{0, 0};  // the box's centre; the dim covers the whole screen
    eng::Color dim = kDimColor;
    bool hidden = true;  // hidden at start, for its controller to show
};
// A root of its own holding the dim and the dialog box. The dim takes every
// press, so nothing under an open dialog can be pressed.
eng::GameObject* Dialog(const DialogDef& def);

struct CounterStyle {
    float width = 140;
    float numberHeight = 40;
    float captionRise = 20;  // the caption's centre above `pos`; the number's is 14 below
    int fontSize = 30;
};
// A caption over a number, the number returned.
eng::UILabel* Counter(eng::GameObject* parent, const std::string& name, const std::string& caption, glm::vec2 pos,
                      int depth, const CounterStyle& style = {});

// The score, best and coins of a running game in one row on an opaque bar
// across the top, so that the world scrolling under it never shows behind
// the numbers; room is left at the right for the scene's leave button.
struct RunHud {
    eng::UILabel* score = nullptr;
    eng::UILabel* best = nullptr;
    eng::UILabel* coins = nullptr;
};
inline constexpr glm::vec2 kRunHudButtonAt{172, 385};
RunHud RunHudBar(eng::GameObject* parent, int depth);

// "Leave the game?" with Yes (`target`'s "ButtonYes") and No ("ButtonNo"); its
// root draws by `depth` among the scene's roots.
eng::GameObject* LeaveQuestion(const std::string& name, eng::Component* target, bool hidden = true,
                               int depth = 10);

}  // namespace placeholder
