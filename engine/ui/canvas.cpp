/*
 * Turns the screen's pixel size into canvas units and keeps the shared list of enabled canvases up
 * to date. The scale is worked out anew at each call from the scaler on the same object, and the
 * size follows from it.
 */
#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/ui/internal/ui_state.h"
#include "engine/ui/internal/ui_tree.h"
#include "engine/ui/rect_transform.h"

namespace eng {

float Canvas::scaleFactor() const {
    auto* scaler = scaler_.Get(gameObject());
    const float s = scaler && scaler->enabled() ? scaler->ScaleFor(Screen::width(), Screen::height()) : 1.0f;
    // Zero, negative, infinite and NaN scales become 1, because size() divides by this value.
    return s > 0.0f && std::isfinite(s) ? s : 1.0f;
}

glm::vec2 Canvas::size() const {
    const float s = scaleFactor();
    return {Screen::width() / s, Screen::height() / s};
}

void Canvas::ForceUpdateCanvases() { ui_internal::BuildTree(); }

void Canvas::OnCreate() {
    RectTransform::Of(gameObject());
    // Under a plain object (a panel's root of the other toolkit) a canvas is a
    // root canvas; only one inside another canvas loses its nesting.
    if (enclosingCanvas())
        Log::Warning("Canvas on \"" + name() + "\" is inside another canvas; it is laid out as a root");
}
void Canvas::OnEnable() { ui_internal::AddUnique(ui_internal::State().canvases, this); }
void Canvas::OnDisable() { ui_internal::RemoveItem(ui_internal::State().canvases, this); }
void Canvas::OnDestroy() { ui_internal::RemoveItem(ui_internal::State().canvases, this); }

float CanvasScaler::ScaleFor(int w, int h) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
    if (!(referenceResolution.x > 0) || !(referenceResolution.y > 0) || w <= 0 || h <= 0) return 1.0f;
    const float lw = std::log2(w / referenceResolution.x), lh = std::log2(h / referenceResolution.y);
    const float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // Blending logarithms lets doubling and halving cancel: 1600x300 against 800x600 gives 1 and
    // -1, so a match of 0.5 yields a scale of 1, where a plain mean would yield 1.25.
    return std::exp2(lw + (lh - lw) * m);
}

Canvas* Canvas::enclosingCanvas() const {
    // The lookup starts at the parent so that this canvas does not find itself.
    Transform* p = transform()->parent();
    return enclosing_.Get(p ? p->gameObject() : nullptr);
}

}  // namespace eng
