// Cameras: what part of the world is drawn where.
//
// A camera looks along its transform's forward (+z) axis. Screen points are
// pixels with y up from the bottom of the screen (or of the target texture)
// and z the distance in front of the camera; viewport points are the same
// in 0..1 of the camera's rect. Matrices follow the usual GL convention:
// camera space looks down -z, clip depth runs -1 (near) .. 1 (far).
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/game_object.h"
#include "engine/core/ray.h"
#include "engine/input/input.h"
#include "engine/render/color.h"
#include "engine/render/render_texture.h"

namespace eng {

// Skybox draws like SolidColor (there is no sky): the background colour.
enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

class Camera : public Component {
    PG_COMPONENT(Camera, Component)
public:
    Camera();
    ~Camera() override;

    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view height, world units
    float fieldOfView = 60.0f;      // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float depth = 0.0f;             // lower draws first
    Rect rect{0, 0, 1, 1};          // normalised viewport, y up
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.192f, 0.302f, 0.475f, 0.0f};
    int cullingMask = ~0;           // bit per layer
    RenderTexturePtr targetTexture;  // null: the screen
    // Target pixels (x, y from the bottom-left, width, height) that alone
    // this camera touches: it clears and draws only there and leaves out
    // renderers that lie wholly outside, so a picture read only in part is
    // drawn only in part (a see-through clear still clears it all). Unset:
    // the whole viewport.
    std::optional<Rect> scissorRect;

    // Width over height of the pixel rect unless set.
    float aspect() const;
    void SetAspect(float a) { aspect_ = a; }
    void ResetAspect() { aspect_ = 0; }

    // Pixels of the target: x, y from the bottom-left, width, height.
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;

    glm::mat4 worldToCameraMatrix() const;
    void SetWorldToCameraMatrix(const glm::mat4& m);
    void ResetWorldToCameraMatrix() { customView_ = false; }
    glm::mat4 projectionMatrix() const;
    void SetProjectionMatrix(const glm::mat4& m);
    void ResetProjectionMatrix() { customProjection_ = false; }
    glm::mat4 cameraToWorldMatrix() const { return glm::inverse(worldToCameraMatrix()); }
    // The projection with its near plane replaced by `clipPlane` (camera space).
    glm::mat4 CalculateObliqueMatrix(const glm::vec4& clipPlane) const;

    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    // WorldToViewportPoint of each, the camera's matrices worked out once.
    std::vector<glm::vec3> WorldToViewportPoints(const std::vector<glm::vec3>& world) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
    glm::vec3 ScreenToViewportPoint(const glm::vec3& screen) const;
    glm::vec3 ViewportToScreenPoint(const glm::vec3& viewport) const;
    // From the near plane through the point (z ignored).
    Ray ScreenPointToRay(const glm::vec3& screen) const;
    Ray ScreenPointToRay(const glm::vec2& screen) const { return ScreenPointToRay(glm::vec3(screen, 0)); }
    Ray ViewportPointToRay(const glm::vec3& viewport) const;

    // Draws this camera now into its target (the frame canvas when none),
    // enabled or not.
    void Render();

    // The enabled camera tagged "MainCamera", else the first enabled one.
    static Camera* main();
    // Enabled cameras of active objects, by depth.
    static std::vector<Camera*> allCameras();
    static int allCamerasCount() { return static_cast<int>(allCameras().size()); }
    // The camera drawing right now (null outside a render).
    static Camera* current();

    // --- engine bookkeeping ------------------------------------------------
    static const std::vector<Camera*>& Registered();
    unsigned serial() const { return serial_; }

private:
    float aspect_ = 0;
    bool customView_ = false, customProjection_ = false;
    glm::mat4 view_{1.0f}, projection_{1.0f};
    // worldToCameraMatrix's last answer, by its transform's version.
    mutable glm::mat4 viewCache_{1.0f};
    mutable const Transform* viewCacheFor_ = nullptr;
    mutable unsigned viewCacheVersion_ = 0;
    unsigned serial_;
};

// Global drawing switches.
struct Graphics {
    // Swaps front and back faces (drawing mirrored views).
    static bool invertCulling;
};

}  // namespace eng
