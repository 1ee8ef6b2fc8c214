// Drawing one camera, shared by Camera::Render and the render system.
#pragma once

namespace eng {
class Camera;
class Canvas2D;
}  // namespace eng

namespace eng::render_internal {

// Draws the camera into its target texture, else into the frame canvas of
// the current engine's render system (nothing when there is none).
void RenderCamera(Camera& camera);
void RenderCamera(Camera& camera, Canvas2D& screen);
// Returns the previous one.
Camera* SetCurrentCamera(Camera* camera);

}  // namespace eng::render_internal
