// The immediate-mode GUI pass: runs every OnGUI of the frame with the
// frame's pointer, records what they draw, and replays it on a surface.
#pragma once

namespace eng {
class Canvas2D;
namespace ui_internal {

void RunGuiPass();
void DrawGuiPass(Canvas2D& canvas);
void ResetGuiPass();

}  // namespace ui_internal
}  // namespace eng
