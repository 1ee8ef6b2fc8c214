// Places an interface container once, before the first frame (or every frame
// when asked), so the interface keeps clear of the screen's unsafe edge (a
// notch, rounded corners) and, where asked, of the banner ad. It uses the
// safe area and banner height the start screen recorded for the run and a
// reference layout 480 units wide in portrait or 480 high in landscape.
//
// The unsafe edge lies along the screen's long side in both orientations;
// the safe area's long side is compared with it, so an area recorded in
// either orientation gives the same inset. An empty area, or one that does
// not span the screen's short side (recorded for another screen, or the
// run's default before the start screen recorded one), gives none.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ptr.h"
#include "engine/input/input.h"

namespace eng {
class RectTransform;
class Transform;
}  // namespace eng

class UIPosition : public eng::Component {
    PG_COMPONENT(UIPosition, eng::Component)
public:
    enum class UIType { Toolkit = 0, Canvas = 1 };

    UIType CurrentUIType = UIType::Toolkit;
    float UIWidth = 480;
    float UILandscapeHeight = 480;
    glm::vec3 Offset{0};
    eng::Ptr<eng::Transform> ContainerToolkit;
    eng::Ptr<eng::RectTransform> ContainerCanvas;
    bool IsBannerAdapt = false;  // toolkit containers only
    bool IsUpdate = false;       // place the canvas container every frame

    void SetToolkit();
    void SetCanvas();
    const glm::vec3& setVec() const { return SetVec; }

    // The unsafe share of the screen's long side for a safe area.
    static float UnsafeShare(int screenWidth, int screenHeight, const eng::Rect& safeArea);

    void OnStart() override;
    void OnUpdate() override;

private:
    glm::vec3 SetVec{0};
};
