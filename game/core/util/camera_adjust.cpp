/*
 * Scales a camera, and optionally a background, once at start by a factor computed from the two
 * height-to-width ratios.
 */
#include "game/core/util/camera_adjust.h"

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

float CameraAdjust::Factor(float width, float height, int screenWidth, int screenHeight) {
    // Written as !(x > 0) so that a NaN is refused too.
    if (!(width > 0) || !(height > 0) || screenWidth <= 0 || screenHeight <= 0) return 1;
    const float design = height / width;
    const float screen = static_cast<float>(screenHeight) / static_cast<float>(screenWidth);
    // A design of 480 x 800 gives 1.667; a 1080 x 2160 screen gives 2, so the factor is 1.2.
    return screen / design;
}

void CameraAdjust::OnStart() {
    const float f = Factor(width, height, eng::Screen::width(), eng::Screen::height());
    if (auto* cam = GetComponent<eng::Camera>()) {
        if (cam->orthographic) cam->orthographicSize *= f;
        else cam->fieldOfView *= f;
    }
    if (IsSetBg && BgTrans) BgTrans->SetLocalScale(BgTrans->localScale() * f);
}
