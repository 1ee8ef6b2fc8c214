// UIScreenOrientation: the walk scene is the one scene the device may turn
// in. While it is open the screen follows the device between portrait and
// landscape (never upside down), and every change re-lays the interface:
// the canvases' reference resolution, the get-out button, the follow
// camera's field of view, and the walking stick and first action button.
// The first visit ever shows a tip about turning the device, hidden by the
// first touch, the back key or a turn to landscape.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ptr.h"

namespace eng {
class CanvasScaler;
class FollowCamera;
class GameObject;
class OnScreenButton;
class OnScreenStick;
class RectTransform;
}  // namespace eng

class UIScreenOrientation : public eng::Component {
    PG_COMPONENT(UIScreenOrientation, eng::Component)
public:
    std::vector<eng::Ptr<eng::CanvasScaler>> UICanvas;
    eng::Ptr<eng::RectTransform> GetOffButton;
    eng::Ptr<eng::FollowCamera> CameraSet;
    eng::Ptr<eng::GameObject> Tips;
    eng::Ptr<eng::OnScreenStick> StickControl;
    std::vector<eng::Ptr<eng::OnScreenButton>> TouchButtons;
    glm::vec2 ResolutionLandscape{800.0f, 480.0f};
    glm::vec2 ResolutionPortrait{480.0f, 800.0f};
    bool IsLandscape = false;

    static constexpr const char* kTipsKey = "OrientationTips";
    static constexpr float kPortraitFov = 40.0f;
    static constexpr float kLandscapeFov = 30.0f;

    void ApplyPortrait();
    void ApplyLandscape();

    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void PlaceTouchControls();
};
