// A finger press on a widget: down at its middle for a frame, then up.
#pragma once

#include <string>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/app/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/ui/widget.h"

// The widget's rect is measured from the top; pointer positions from the bottom.
inline void PressMiddle(eng::Engine& engine, const eng::Widget& w) {
    const eng::RectF r = w.screenRect();
    const glm::vec2 at{r.x + r.w / 2, static_cast<float>(eng::Screen::height()) - (r.y + r.h / 2)};
    eng::ScriptedInput::PointerDown(at);
    engine.Step();
    eng::ScriptedInput::PointerUp(at);
    engine.Step();
}

// The same on the widget of the scene object at `path`, laid out already.
inline void PressMiddle(eng::Engine& engine, const std::string& path) {
    const eng::GameObject* go = eng::GameObject::Find(path);
    ASSERT_NE(go, nullptr) << path;
    const eng::Widget* w = go->GetComponent<eng::Widget>();
    ASSERT_TRUE(w && w->laidOut()) << path;
    PressMiddle(engine, *w);
}
