// Pointer events: what the pointer dispatch delivers, the marker by which a
// component asks for pointer events on a widget, the world pickers, and the
// two "is the pointer over the interface" questions.
//
// Each frame (the frame's pointer-dispatch step) every pressed, moved or
// released pointer (each touch; the mouse as pointer 0 while no finger
// touches) is tested against the widgets first, top-most first, then against
// the world through the registered pickers. A press over a widget never
// reaches the world behind it.
//
// Widget side: the press goes to the nearest object, from the widget hit
// upwards, that carries a PointerHandler (buttons, toggles, sliders, inputs,
// event listeners and triggers, or a game component that derives from
// PointerHandler); drags go to the nearest one whose handler takes drags
// (scroll views, sliders...). All enabled components of that object get the
// Component hooks OnPointerDown / OnPointerUp / OnPointerClick / OnBeginDrag /
// OnDrag / OnEndDrag. A drag taken by another object than the press cancels
// the click (a button in a scroll view is not clicked by a scroll).
//
// World side: all enabled components of the object the picker returns get
// OnMouseDown, OnMouseDrag (every frame while held), OnMouseUp,
// OnMouseUpAsButton (released over the same object) and the pointer hooks.
// The object under the current pointer (first touch, else the mouse; none
// behind a widget) gets OnMouseEnter, then OnMouseOver every frame it stays
// under it, pressed or not, and OnMouseExit when the pointer leaves it.
//
// Positions are screen pixels with y up from the bottom, as Input gives them.
#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "engine/core/game_object.h"
#include "engine/core/ptr.h"

namespace eng {

struct RaycastResult {
    Ptr<GameObject> gameObject;
    glm::vec2 screenPosition{0.0f};
    bool isWidget = false;  // a widget rather than a world object
};

struct PointerEventData {
    enum class InputButton { Left = 0, Right = 1, Middle = 2 };

    int pointerId = 0;              // the finger id; 0 for the mouse
    glm::vec2 position{0.0f};       // now, y up
    glm::vec2 delta{0.0f};          // since the last frame
    glm::vec2 pressPosition{0.0f};  // where the press began
    InputButton button = InputButton::Left;
    Ptr<GameObject> pointerPress;     // object that took the press (null once a drag elsewhere cancelled it)
    Ptr<GameObject> rawPointerPress;  // object hit by the press
    Ptr<GameObject> pointerDrag;      // object that takes the drag
    Ptr<GameObject> pointerEnter;     // object under the pointer now
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    bool dragging = false;
    bool eligibleForClick = false;
    int clickCount = 0;
    float clickTime = 0.0f;  // unscaled time of the last click
    bool used = false;
    void Use() { used = true; }
    bool IsPointerMoving() const { return delta != glm::vec2(0.0f); }
};

// Mix into a component (beside eng::Component) to receive pointer events on
// a widget of its object. Components of the interface derive from it already.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual bool HandlesPress() const { return true; }
    virtual bool HandlesDrag() const { return false; }
    // The mouse came over / left the object (no touches down).
    virtual void OnPointerEnter(const PointerEventData&) {}
    virtual void OnPointerExit(const PointerEventData&) {}
};

// A world picker returns the object under a screen point (y up), or null.
using WorldPicker = std::function<GameObject*(glm::vec2 screenPos)>;
// Pickers are asked in order (lower first, then registration order); the first
// object returned wins. Returns an id for UnregisterWorldPicker.
int RegisterWorldPicker(WorldPicker picker, int order = 0);
void UnregisterWorldPicker(int id);
// The object the pickers find under a point, or null.
GameObject* PickWorld(glm::vec2 screenPos);

// The retained-mode toolkit's pointer questions.
class UICamera {
public:
    // A widget of the retained-mode toolkit that takes the pointer (a button,
    // listener, input... or one marked raycastTarget) is under this point (y up).
    static bool Raycast(glm::vec2 screenPos);
    // That widget's object from the last Raycast, or null.
    static GameObject* lastHit();
    // The current pointer (first touch, else the mouse) is over such a widget.
    static bool IsOverUI();
    static bool isOverUI() { return IsOverUI(); }
    // The widget object under the current pointer, or null.
    static GameObject* hoveredObject();
};

// The canvas interface's pointer questions.
class EventSystem {
public:
    // A raycast-target graphic of a canvas is under the pointer: the touch with
    // that finger id, or the mouse for -1 (and for 0 while no finger touches).
    static bool IsPointerOverGameObject(int pointerId = -1);
    // The canvas object under a point (y up), or null.
    static GameObject* RaycastCanvas(glm::vec2 screenPos);
    // Pixels a pointer must move before a press becomes a drag.
    static float pixelDragThreshold;
    // The control with the keyboard and gamepad focus: it shows highlighted,
    // and the "Submit" button clicks it while it is active. Null for none;
    // a scene load clears it.
    static GameObject* currentSelectedGameObject();
    static void SetSelectedGameObject(GameObject* go);
};

}  // namespace eng
