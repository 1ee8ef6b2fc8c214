// The interface's part of the frame: pointer dispatch (widgets first, then
// the world), the UI tweeners in the animation step, the immediate-mode GUI
// pass in the render step, and the two screen-space drawing passes.
#include <map>
#include <memory>

#include "engine/core/world.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/render/overlay.h"
#include "engine/time/time.h"
#include "engine/ui/internal/gui_pass.h"
#include "engine/ui/internal/ui_state.h"
#include "engine/ui/internal/ui_tree.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_input.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_tweener.h"

namespace eng {

namespace ui_internal {
// The one state object shared by this system, the tweeners and the text fields. A function-local
// static is built on the first call, so code that runs during static initialisation can use it
// whatever the link order.
UiState& State() {
    static UiState s;
    return s;
}
}  // namespace ui_internal

namespace {

using namespace ui_internal;

// The initialiser exists to register the callback; the bool's value carries nothing. Assigning a
// fresh UiState drops the tweener list, the selection and the selected control together, so none
// of them outlives a reset.
const bool g_resetState = RegisterRunStaticReset([] {
    State() = UiState{};
    ResetGuiPass();
});

// Calls a hook on every enabled component of a live, active object.
template <class Fn>
void Deliver(GameObject* go, Fn&& fn) {
    if (!go) return;
    Ptr<GameObject> alive(go);
    // Hooks may add, remove or destroy components, so the loop runs over a snapshot of handles
    // instead of the live list. A component added by a hook isn't called in this delivery.
    std::vector<Ptr<Component>> comps;
    for (auto& c : go->components()) comps.emplace_back(c.get());
    for (auto& pc : comps) {
        Component* c = pc.get();
        // Checked again before each component: once a hook destroys or deactivates the object, the
        // remaining components get nothing. `alive` has to be tested first, because `go` may
        // dangle by then.
        if (!alive || !go->activeInHierarchy()) return;
        if (!c || c->state().destroyed || !c->enabled()) continue;
        fn(c);
    }
}

// Narrows Deliver to components that implement PointerHandler; Hover uses it for enter and exit.
template <class Fn>
void DeliverHandlers(GameObject* go, Fn&& fn) {
    Deliver(go, [&](Component* c) {
        if (auto* h = dynamic_cast<PointerHandler*>(c)) fn(h);
    });
}

// One pointer in one frame, with finger and mouse brought to the same form. `id` is the key into
// tracks_.
struct Sample {
    int id;
    glm::vec2 pos;  // y up
    TouchPhase phase;
};

// A press from its Began sample to its end. Either onWidget or `world` is set, or neither for a
// press on empty space, which is still tracked but has no object to receive events.
struct Track {
    PointerEventData data;
    bool onWidget = false;
    Ptr<GameObject> world;
};

class UiSystem : public System {
public:
    UiSystem() {
        // The tree is requested again at draw time, since the animation step and scripts may have
        // moved widgets after pointer dispatch. Both pass ids are kept for the destructor to
        // remove.
        widgetsPass_ = AddOverlayPass(overlay_order::kWidgets, [](Canvas2D& c) { DrawTree(c, BuildTree()); });
        guiPass_ = AddOverlayPass(overlay_order::kGui, [](Canvas2D& c) { DrawGuiPass(c); });
    }
    ~UiSystem() override {
        RemoveOverlayPass(widgetsPass_);
        RemoveOverlayPass(guiPass_);
    }

    // Forgets presses and hovers without calling up, exit or end-drag hooks. A finger still held
    // afterwards has no track, so its samples are ignored until it begins a new press.
    void OnSceneUnloading() override {
        tracks_.clear();
        hovered_.reset();
        worldHovered_.reset();
        State().selectedControl.reset();
    }

    // Presses, moves and releases are handled first, then hover, then the Submit button, so hover
    // and submit see whatever the press hooks changed.
    void OnPointerDispatch() override {
        const Tree& tree = BuildTree();
        for (const Sample& s : Samples()) {
            switch (s.phase) {
                case TouchPhase::Began: Press(tree, s); break;
                case TouchPhase::Moved:
                case TouchPhase::Stationary: Move(s); break;
                case TouchPhase::Ended:
                case TouchPhase::Canceled:
                    // Move runs first so that Release hit-tests at the final position, and so that
                    // a drag crossing the threshold in the last frame still begins before it ends.
                    Move(s);
                    Release(s, s.phase == TouchPhase::Canceled);
                    break;
            }
        }
        Hover(tree);
        WorldHover(tree);
        SubmitSelected();
    }

    void OnAnimate() override {
        // Iterates a copy because a finishing tween disables itself, which removes it from the
        // shared list, and its callbacks may enable others. The null test covers tweens destroyed
        // by an earlier one in the same step.
        const auto tweeners = State().tweeners;
        for (auto& t : tweeners)
            if (t && t->isActiveAndEnabled()) t->Advance();
    }

    void OnRender() override { RunGuiPass(); }

private:
    static std::vector<Sample> Samples() {
        std::vector<Sample> out;
        const int n = Input::touchCount();
        for (int i = 0; i < n; ++i) {
            const Touch t = Input::GetTouch(i);
            out.push_back({t.fingerId, t.position, t.phase});
        }
        // Any touch hides the mouse completely. With no finger and no button held or changing, the
        // list is empty and hovering alone follows the mouse.
        if (n > 0) return out;
        // The mouse is pointer 0 while no finger touches.
        const glm::vec2 m = glm::vec2(Input::mousePosition());
        if (Input::GetMouseButtonDown(0)) out.push_back({0, m, TouchPhase::Began});
        else if (Input::GetMouseButtonUp(0)) out.push_back({0, m, TouchPhase::Ended});
        else if (Input::GetMouseButton(0)) out.push_back({0, m, TouchPhase::Moved});
        return out;
    }

    void Press(const Tree& tree, const Sample& s) {
        // A track left under this id means its end was not seen. It is released as cancelled, so
        // the old target gets its up event but no click.
        if (tracks_.count(s.id)) Release(s, true);
        Track t;
        PointerEventData& d = t.data;
        d.pointerId = s.id;
        d.position = d.pressPosition = s.pos;
        d.eligibleForClick = true;
        // Samples are y up and the widget tree is y down, hence the conversion. A widget hit stops
        // the press from reaching the world behind it.
        const Item* hit = HitTest(tree, ToYDown(s.pos));
        GameObject* pressed = nullptr;
        if (hit) {
            GameObject* raw = hit->widget->gameObject();
            t.onWidget = true;
            d.rawPointerPress = raw;
            d.pointerEnter = raw;
            d.pointerCurrentRaycast = d.pointerPressRaycast = {Ptr<GameObject>(raw), s.pos, true};
            // The press and drag handlers are looked up separately from the widget hit and may be
            // different objects, such as a button inside a scroll view. Move relies on this
            // difference.
            pressed = FindHandler(raw, false);
            d.pointerPress = pressed;
            d.pointerDrag = FindHandler(raw, true);
        } else if (GameObject* w = PickWorld(s.pos)) {
            // In the world the picked object itself plays every role, so press and drag targets
            // are equal and starting a drag doesn't end its press.
            t.world = w;
            d.rawPointerPress = d.pointerPress = d.pointerDrag = d.pointerEnter = w;
            d.pointerCurrentRaycast = d.pointerPressRaycast = {Ptr<GameObject>(w), s.pos, false};
            pressed = w;
        }
        // A press anywhere but on the selected text field ends its typing.
        if (UIInput* sel = State().selection.get())
            if (!pressed || pressed != sel->gameObject()) sel->SetSelected(false);
        // `t` is moved from here, so the hooks below use the stored entry, which Move and Release
        // later find by the same id.
        Track& stored = tracks_[s.id] = std::move(t);
        PointerEventData& sd = stored.data;
        if (GameObject* w = stored.world.get()) {
            // Two full passes: every component gets OnMouseDown before the first gets
            // OnPointerDown.
            Deliver(w, [](Component* c) { c->OnMouseDown(); });
            Deliver(w, [&](Component* c) { c->OnPointerDown(sd); });
        } else if (GameObject* p = sd.pointerPress.get()) {
            Deliver(p, [&](Component* c) { c->OnPointerDown(sd); });
        }
    }

    void Move(const Sample& s) {
        auto it = tracks_.find(s.id);
        if (it == tracks_.end()) return;
        Track& t = it->second;
        PointerEventData& d = t.data;
        // The delta is taken against the previous sample, so it must be computed before position
        // is overwritten.
        d.delta = s.pos - d.position;
        d.position = s.pos;
        GameObject* drag = d.pointerDrag.get();
        if (!d.dragging && drag) {
            const glm::vec2 moved = d.position - d.pressPosition;
            const float th = EventSystem::pixelDragThreshold;
            // Compares squared lengths, measured from the press position and not from the last
            // sample. With a threshold of 10, a move of (6, 8) gives 36 + 64 = 100 and starts the
            // drag.
            if (glm::dot(moved, moved) >= th * th) {
                d.dragging = true;
                Deliver(drag, [&](Component* c) { c->OnBeginDrag(d); });
                // A drag taken elsewhere (a scroll view under a button) ends the press.
                GameObject* press = d.pointerPress.get();
                // The press handler gets its up event now, and clearing pointerPress keeps Release
                // from sending a second one. When one object takes both roles, the press stays
                // eligible for a click.
                if (press && press != drag) {
                    Deliver(press, [&](Component* c) { c->OnPointerUp(d); });
                    d.eligibleForClick = false;
                    d.pointerPress.reset();
                }
            }
        }
        // The frame that begins a drag also delivers its first OnDrag. The target is looked up
        // again because OnBeginDrag may have destroyed it.
        if (d.dragging && d.delta != glm::vec2(0.0f) && d.pointerDrag)
            Deliver(d.pointerDrag.get(), [&](Component* c) { c->OnDrag(d); });
        // Sent for every sample of a held press, even one without movement, unlike OnDrag.
        if (GameObject* w = t.world.get()) Deliver(w, [](Component* c) { c->OnMouseDrag(); });
    }

    void Release(const Sample& s, bool canceled) {
        auto it = tracks_.find(s.id);
        if (it == tracks_.end()) return;
        // The track leaves the map before any hook runs, so a hook that unloads the scene and
        // clears the map can't invalidate the data in use here.
        Track t = std::move(it->second);
        tracks_.erase(it);
        PointerEventData& d = t.data;
        const Item* hit = t.onWidget ? HitTest(CurrentTree(), ToYDown(d.position)) : nullptr;
        if (t.onWidget) {
            GameObject* over = hit ? hit->widget->gameObject() : nullptr;
            d.pointerEnter = over;
            d.pointerCurrentRaycast = {Ptr<GameObject>(over), d.position, true};
        }
        if (GameObject* w = t.world.get()) {
            // Decided before the up hooks, which may move or destroy the object. A cancelled
            // release counts as not over it, which suppresses both OnMouseUpAsButton and the
            // click.
            const bool over = !canceled && PickWorld(d.position) == w;
            Deliver(w, [](Component* c) { c->OnMouseUp(); });
            if (over) Deliver(w, [](Component* c) { c->OnMouseUpAsButton(); });
            Deliver(w, [&](Component* c) { c->OnPointerUp(d); });
            if (over && d.eligibleForClick) Click(w, d);
        } else if (GameObject* p = d.pointerPress.get()) {
            Deliver(p, [&](Component* c) { c->OnPointerUp(d); });
            // Compares handlers, not the widgets hit: a press on a button's label released on its
            // icon still resolves to the same button and clicks it.
            GameObject* releasedOn = hit ? FindHandler(hit->widget->gameObject(), false) : nullptr;
            if (!canceled && d.eligibleForClick && releasedOn == p) Click(p, d);
        }
        // Comes after up and click, and also on cancel, so a drag that began is ended as long as
        // its target still exists.
        if (d.dragging && d.pointerDrag) Deliver(d.pointerDrag.get(), [&](Component* c) { c->OnEndDrag(d); });
    }

    static void Click(GameObject* go, PointerEventData& d) {
        const float now = Time::unscaledTime();
        d.clickCount = now - d.clickTime < 0.3f ? d.clickCount + 1 : 1;
        d.clickTime = now;
        Deliver(go, [&](Component* c) { c->OnPointerClick(d); });
    }

    // Enter / exit for the mouse while no finger touches.
    void Hover(const Tree& tree) {
        GameObject* now = nullptr;
        PointerEventData d;
        d.position = glm::vec2(Input::mousePosition());
        // While a finger touches, `now` stays null, so an object the mouse was hovering gets its
        // exit.
        if (Input::touchCount() == 0)
            if (const Item* hit = HitTest(tree, ToYDown(d.position))) now = FindHandler(hit->widget->gameObject(), false);
        // Hover is tracked by handler, so moving between children of the same handler sends
        // neither exit nor enter.
        if (now == hovered_.get()) return;
        if (GameObject* old = hovered_.get()) DeliverHandlers(old, [&](PointerHandler* h) { h->OnPointerExit(d); });
        hovered_ = now;
        d.pointerEnter = now;
        if (now) DeliverHandlers(now, [&](PointerHandler* h) { h->OnPointerEnter(d); });
    }

    // "Submit" clicks the selected control while it is shown.
    static void SubmitSelected() {
        GameObject* go = State().selectedControl.get();
        if (!go || !go->activeInHierarchy() || !Input::GetButtonDown("Submit")) return;
        PointerEventData d;
        // An id of -1 sets this event apart from the mouse, which uses 0. Just the Selectable
        // components receive the click, not other components on the object.
        d.pointerId = -1;
        d.pointerPress = d.rawPointerPress = go;
        Deliver(go, [&](Component* c) {
            if (dynamic_cast<Selectable*>(c)) c->OnPointerClick(d);
        });
    }

    // Enter / over / exit on world objects for the current pointer (the first
    // touch, else the mouse), unless a widget is in front.
    void WorldHover(const Tree& tree) {
        const glm::vec2 pos = Input::touchCount() > 0 ? Input::GetTouch(0).position : glm::vec2(Input::mousePosition());
        // A widget under the pointer makes this null, so the world object behind it gets
        // OnMouseExit as if the pointer had left.
        GameObject* now = HitTest(tree, ToYDown(pos)) ? nullptr : PickWorld(pos);
        if (now != worldHovered_.get()) {
            if (GameObject* old = worldHovered_.get()) Deliver(old, [](Component* c) { c->OnMouseExit(); });
            worldHovered_ = now;
            if (now) Deliver(now, [](Component* c) { c->OnMouseEnter(); });
        }
        // Runs every frame, including the one that sent OnMouseEnter, and reads the handle again
        // in case that hook destroyed the object.
        if (GameObject* over = worldHovered_.get()) Deliver(over, [](Component* c) { c->OnMouseOver(); });
    }

    // Holds the presses in progress by pointer id; Press adds entries, and Release or a scene
    // unload removes them.
    std::map<int, Track> tracks_;
    Ptr<GameObject> worldHovered_;
    Ptr<GameObject> hovered_;
    int widgetsPass_ = 0;
    int guiPass_ = 0;
};

// Registers the factory during static initialisation; the system itself is created when the
// factory is called with a world.
const bool g_registered = RegisterSystem("ui", [](World&) { return std::make_unique<UiSystem>(); });

}  // namespace
}  // namespace eng
