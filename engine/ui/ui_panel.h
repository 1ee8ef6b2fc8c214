// Retained-mode toolkit roots and panels.
//
// UIRoot sits on the root object of a retained-mode interface. Its children
// are laid out in layout units with the origin at the centre of the screen
// and y up; by default the screen is `manualWidth` (480) units wide, so an
// interface keeps its proportions on every screen width.
//
// UIPanel groups the widgets below it: panels draw in order of `depth`, the
// widgets of a panel by their own depth; `alpha` fades everything below; with
// `clipping` the panel shows (and lets the pointer reach) only what lies in
// its clip region, which is how scroll views show a window on their content.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"

namespace eng {

class UIPanel : public Component {
    PG_COMPONENT(UIPanel, Component)
public:
    int depth = 0;
    float alpha = 1.0f;
    bool clipping = false;
    glm::vec4 baseClipRegion{0, 0, 300, 200};  // centre x, y and size, in the panel's local units
    glm::vec2 clipOffset{0.0f};                // moves the region (scroll views shift it while they move the panel)

    // The clip region in local units, offset included.
    Rect clipRect() const;
    // The panel's local-to-screen matrix of the last layout (pixels, y down).
    const glm::mat4& screenMatrix() const { return screenMatrix_; }
    void SetScreenMatrix(const glm::mat4& m) { screenMatrix_ = m; }

    // The nearest panel at or above an object, or null.
    static UIPanel* Find(Transform* t);

private:
    glm::mat4 screenMatrix_{1.0f};
};

class UIRoot : public UIPanel {
    PG_COMPONENT(UIRoot, UIPanel)
public:
    enum class Scaling { Flexible, Constrained };
    Scaling scalingStyle = Scaling::Constrained;
    int manualWidth = 480;
    int manualHeight = 800;
    bool fitWidth = true;
    bool fitHeight = false;

    // Screen pixels per layout unit (Flexible: 1).
    float pixelScale() const;
    // The screen's size in layout units.
    glm::vec2 screenSize() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The nearest root above this one (it then lays this one out), or null.
    UIRoot* enclosingRoot() const;

private:
    mutable CachedInParent<UIRoot> enclosing_;  // read at every tree pass
};

}  // namespace eng
