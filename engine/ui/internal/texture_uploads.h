// Surface copies of textures that died are freed when that surface is drawn
// next (only then is it known to be alive).
#pragma once

namespace eng {
class Canvas2D;
namespace ui_internal {
void ReleaseTextures(Canvas2D& canvas);
}
}  // namespace eng
