// Retained-mode scrolling: UIScrollView, UIGrid and UICenterOnChild.
//
// UIScrollView sits on a clipping UIPanel; drags on any widget below it move
// the panel (and shift its clip offset back, so the window stays put while
// the content moves). On release the content springs back inside the clip
// region (restrictWithinPanel) or, with a UICenterOnChild below, centres the
// nearest child.
// UIGrid lays its active children out in cells, row by row (Horizontal) or
// column by column (Vertical), `maxPerLine` to a line (0: one line).
// UICenterOnChild, on the grid (or any content object) of a scroll view,
// springs the view so a child sits in the centre of the clip region.
#pragma once

#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr.h"
#include "engine/input/input.h"
#include "engine/ui/pointer_events.h"

namespace eng {

class UIPanel;
class UICenterOnChild;

class UIScrollView : public Component, public PointerHandler {
    PG_COMPONENT(UIScrollView, Component)
public:
    enum class Movement { Horizontal, Vertical, Unrestricted };

    Movement movement = Movement::Horizontal;
    bool restrictWithinPanel = true;
    bool disableDragIfFits = false;
    float springStrength = 13.0f;
    std::function<void()> onDragStarted;
    std::function<void()> onDragFinished;
    Ptr<UICenterOnChild> centerOnChild;  // set by a UICenterOnChild below

    UIPanel* panel() const;
    bool isDragging() const { return dragging_; }
    // Bounds of the widgets below, in the panel's local space.
    Rect bounds() const;
    bool shouldMove() const;

    // Moves the content by a local offset (the clip region stays on screen).
    void MoveRelative(glm::vec2 delta);
    // Moves the content back inside the clip region, at once or with a spring.
    bool RestrictWithinBounds(bool instant);
    // Springs the content by `delta` (local units); `done` runs when it
    // arrives. A strength below 0 uses springStrength.
    void SpringBy(glm::vec2 delta, std::function<void()> done = {}, float strength = -1.0f);
    bool isSpringing() const { return springing_; }

    bool HandlesPress() const override { return false; }
    bool HandlesDrag() const override { return true; }
    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnEndDrag(const PointerEventData& e) override;
    void OnLateUpdate() override;

private:
    glm::vec2 ConstrainOffset() const;
    glm::vec2 ScreenToLocal(glm::vec2 screenDelta) const;
    mutable CachedComponent<UIPanel> panel_;  // read at every late update
    bool dragging_ = false;
    bool springing_ = false;
    glm::vec2 springLeft_{0.0f};
    float springK_ = 13.0f;
    std::function<void()> springDone_;
};

class UIGrid : public Component {
    PG_COMPONENT(UIGrid, Component)
public:
    enum class Arrangement { Horizontal, Vertical };
    enum class Sorting { None, Alphabetic };

    Arrangement arrangement = Arrangement::Horizontal;
    Sorting sorting = Sorting::None;
    int maxPerLine = 0;
    float cellWidth = 200.0f;
    float cellHeight = 200.0f;
    bool hideInactive = true;
    bool repositionNow = false;  // reposition at the next update
    std::function<void()> onReposition;

    std::vector<Transform*> GetChildList() const;
    void Reposition();
    void OnStart() override { Reposition(); }
    void OnUpdate() override;
};

class UICenterOnChild : public Component {
    PG_COMPONENT(UICenterOnChild, Component)
public:
    float springStrength = 8.0f;
    std::function<void()> onFinished;            // the spring arrived
    std::function<void(GameObject*)> onCenter;   // a child was chosen

    GameObject* centeredObject() const { return centered_.get(); }
    // Centres the child nearest to the centre of the clip region.
    void Recenter();
    void CenterOn(Transform* target);

    void OnEnable() override;
    void OnDisable() override;

private:
    UIScrollView* scrollView() const;
    Ptr<GameObject> centered_;
};

}  // namespace eng
