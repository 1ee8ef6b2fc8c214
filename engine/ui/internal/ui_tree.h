// The tree walk shared by both toolkits: lays out every root (retained-mode
// UIRoots, then canvases by sorting order), lists the visible widgets from
// bottom to top with their screen matrices, clips and alphas, hit-tests
// points against them and draws them.
#pragma once

#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/ptr.h"
#include "engine/ui/widget.h"

namespace eng {
class GameObject;
class Canvas2D;

namespace ui_internal {

enum class Toolkit { Retained, Canvas };

struct Item {
    Ptr<Widget> widget;
    WidgetPaint paint;
    Toolkit toolkit = Toolkit::Retained;
    bool raycast = false;  // takes the pointer
};

struct Tree {
    std::vector<Item> items;  // bottom to top
    long long frame = -1;
    const void* engine = nullptr;
};

// Lays out and lists everything now. The tree's nodes are kept between
// passes and read again only where an object's components or children
// changed.
const Tree& BuildTree();
// The tree of this frame, built when none was built in it yet.
const Tree& CurrentTree();

// How many times a node read its object's components (tests and benchmarks).
long long TreePartReads();

// The top-most raycast widget under a screen point (pixels, y down).
const Item* HitTest(const Tree& tree, glm::vec2 pointYDown, std::optional<Toolkit> only = std::nullopt);
// The nearest object from `hit` upwards whose components take presses (or drags), or null.
GameObject* FindHandler(GameObject* hit, bool drag);
// True when a PointerHandler component of the object takes presses (or drags).
bool HasHandler(GameObject* go, bool drag);

void DrawTree(Canvas2D& canvas, const Tree& tree);

// Screen point with y down from an input position (y up).
glm::vec2 ToYDown(glm::vec2 p);

}  // namespace ui_internal
}  // namespace eng
