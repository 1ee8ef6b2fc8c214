// Drawing helpers of the interface: shapes and textures through a widget's
// local-to-screen matrix (text boxes are in text_layout.h).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/input/input.h"
#include "engine/render/canvas2d.h"
#include "engine/render/color.h"
#include "engine/ui/internal/text_layout.h"
#include "engine/ui/text_style.h"

namespace eng {
class Texture2D;
namespace ui_internal {

Rgba ToRgba(const glm::vec4& c);
Rgba ToRgba(const Color& c);

// Maps a point through a local-to-screen matrix (screen y down).
glm::vec2 MapPoint(const glm::mat4& m, glm::vec2 p);
// Screen bounding box of a local rect.
RectF ScreenBounds(const glm::mat4& m, const Rect& local);
RectI ToRectI(const RectF& r);
// True when the matrix keeps rects axis-aligned (no rotation or shear).
bool AxisAligned(const glm::mat4& m);

// A local rect filled with a colour; `cornerRadius` in local units rounds it.
void FillLocalRect(Canvas2D& c, const glm::mat4& m, const Rect& local, Rgba color, float cornerRadius = 0.0f);
// A texture region (texel rect, whole texture when empty) over a local rect.
void DrawLocalTexture(Canvas2D& c, const glm::mat4& m, const Rect& local, const Texture2D& tex,
                      std::optional<RectI> source, Rgba tint);
// A pie of `amount` (0..1) of a local rect, clockwise from the top.
void FillLocalRadial(Canvas2D& c, const glm::mat4& m, const Rect& local, float amount, bool clockwise, Rgba color);

// A small surface used only to measure text when no drawing surface is at hand.
Canvas2D& MeasureCanvas();

}  // namespace ui_internal
}  // namespace eng
