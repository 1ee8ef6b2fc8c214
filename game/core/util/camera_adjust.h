// Fits a camera designed for a 480 x 800 screen to the screen it runs on:
// its size (orthographic) or field of view (perspective), and with IsSetBg
// the background's scale, grow by the ratio of the screen's shape to the
// design's.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ptr.h"

namespace eng {
class Transform;
}

class CameraAdjust : public eng::Component {
    PG_COMPONENT(CameraAdjust, eng::Component)
public:
    float width = 480;
    float height = 800;
    bool IsSetBg = false;
    eng::Ptr<eng::Transform> BgTrans;

    // Screen ratio over design ratio (1 when either is not a size).
    static float Factor(float width, float height, int screenWidth, int screenHeight);
    void OnStart() override;
};
