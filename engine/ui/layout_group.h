// Layout of the canvas interface's lists: VerticalLayoutGroup stacks the
// active children of its object top to bottom, each stretched across the
// width less the padding and keeping its own height; ContentSizeFitter sizes
// its object to fit the group's content (a scroll view's content grows with
// its rows). Both lay out in their late update, before the frame is drawn,
// or at once through SetLayoutNow.
#pragma once

#include "engine/core/component.h"

namespace eng {

class RectTransform;

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class VerticalLayoutGroup : public Component {
    PG_COMPONENT(VerticalLayoutGroup, Component)
public:
    Padding padding;
    float spacing = 0.0f;

    // Places the children; returns the height they need with the padding.
    float SetLayoutNow();
    // The height the active children need with padding and spacing.
    float preferredHeight() const;
    void OnLateUpdate() override { SetLayoutNow(); }
};

class ContentSizeFitter : public Component {
    PG_COMPONENT(ContentSizeFitter, Component)
public:
    enum class FitMode { Unconstrained, PreferredSize };
    FitMode verticalFit = FitMode::PreferredSize;

    void SetLayoutNow();
    void OnLateUpdate() override { SetLayoutNow(); }
};

}  // namespace eng
