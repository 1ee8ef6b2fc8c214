// The canvas interface's containers.
//
// Canvas: a screen-space overlay drawn over the cameras and the retained-mode
// toolkit; canvases draw by sortingOrder, their objects in hierarchy order
// (later siblings on top). Put it on a root object: its rectangle is the
// screen in canvas units, and its children's world positions are screen
// pixels.
// CanvasScaler: on the canvas object, sets the canvas units per pixel:
// constant, or scaled so the reference resolution fits, matching width (0),
// height (1) or a blend of both.
// CanvasGroup: fades its subtree and turns its interaction or its raycasts off.
// RectMask2D: shows (and lets the pointer reach) its subtree only inside its
// rectangle; a scroll rect's viewport carries one.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace eng {

class CanvasScaler;

class Canvas : public Component {
    PG_COMPONENT(Canvas, Component)
public:
    int sortingOrder = 0;

    // Pixels per canvas unit (from the CanvasScaler, else 1).
    float scaleFactor() const;
    // The screen's size in canvas units.
    glm::vec2 size() const;

    // Lays out every interface (both toolkits) now.
    static void ForceUpdateCanvases();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The nearest canvas above this one (it then lays this one out), or null.
    Canvas* enclosingCanvas() const;

private:
    mutable CachedComponent<CanvasScaler> scaler_;  // read at every layout
    mutable CachedInParent<Canvas> enclosing_;      // read at every tree pass
};

class CanvasScaler : public Component {
    PG_COMPONENT(CanvasScaler, Component)
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1.0f;                     // ConstantPixelSize
    glm::vec2 referenceResolution{800.0f, 600.0f};  // ScaleWithScreenSize
    float matchWidthOrHeight = 0.0f;              // 0 width .. 1 height

    float ScaleFor(int screenWidth, int screenHeight) const;
};

class CanvasGroup : public Component {
    PG_COMPONENT(CanvasGroup, Component)
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

class RectMask2D : public Component {
    PG_COMPONENT(RectMask2D, Component)
};

}  // namespace eng
