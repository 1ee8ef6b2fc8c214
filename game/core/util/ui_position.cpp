/*
 * Turns the screen size and the recorded safe area into a container's local position, measured
 * from the middle of the reference layout. UnsafeShare gives the lost part of the long side as a
 * fraction, and both placement methods multiply it by that side's length in layout units. The
 * start hook picks one method by container type; the update hook repeats the canvas placement or
 * switches the component off.
 */
#include "game/core/util/ui_position.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "game/core/state/player_prefs_key.h"

PG_METHODS(UIPosition) {
    PG_METHOD(UIPosition, SetToolkit);
    PG_METHOD(UIPosition, SetCanvas);
}

// A 1000 x 2000 screen with a 1000 x 1900 safe area gives (2000 - 1900) / 2000 = 0.05.
float UIPosition::UnsafeShare(int screenWidth, int screenHeight, const eng::Rect& safeArea) {
    const float screenLong = static_cast<float>(std::max(screenWidth, screenHeight));
    const float safeLong = std::max(safeArea.width, safeArea.height);
    // Written as negated comparisons so that NaN also ends here, before the division.
    if (!(screenLong > 0) || !(safeLong > 0)) return 0;
    // A safe area spans the whole short side; one that does not was recorded
    // for another screen (or never), and says nothing about this one.
    const float screenShort = static_cast<float>(std::min(screenWidth, screenHeight));
    if (std::abs(std::min(safeArea.width, safeArea.height) - screenShort) > 0.5f) return 0;
    return std::clamp((screenLong - safeLong) / screenLong, 0.0f, 1.0f);
}

void UIPosition::SetToolkit() {
    if (!ContainerToolkit) return;
    const float sw = static_cast<float>(eng::Screen::width()), sh = static_cast<float>(eng::Screen::height());
    if (!(sw > 0)) return;
    // Screen height in layout units: 1000 x 2000 pixels at width 480 gives 960, so a share of 0.05
    // puts the container at 480 - 48 = 432 before the offset.
    const float h = sh / (sw / UIWidth);
    const float f = UnsafeShare(eng::Screen::width(), eng::Screen::height(), PlayerPrefsKey::SafeArea);
    float y = h / 2 - h * f + Offset.y;
    if (IsBannerAdapt) y -= PlayerPrefsKey::BannerHeight;
    ContainerToolkit->SetLocalPosition({Offset.x, y, Offset.z});
}

void UIPosition::SetCanvas() {
    eng::RectTransform* rt = ContainerCanvas.get();
    if (!rt) return;
    const int w = eng::Screen::width(), hpx = eng::Screen::height();
    const float sw = static_cast<float>(w), sh = static_cast<float>(hpx);
    if (!(sw > 0) || !(sh > 0)) return;
    const float f = UnsafeShare(w, hpx, PlayerPrefsKey::SafeArea);
    const glm::vec2 lo = rt->anchorMin, hi = rt->anchorMax;
    float x = 0, y = 0;
    if (sh < sw) {
        const float W = sw / (sh / UILandscapeHeight);
        const float inset = W * f;
        if (lo.x == 0) x = -W / 2 + inset + Offset.x;
        else if (lo.x == 0.5f) x = inset + Offset.x;
        else if (lo.x == 1) x = W / 2 - inset + Offset.x;
        // Both anchors are compared because a stretched rectangle also has its lower anchor at 0,
        // and that one stays centred.
        if (lo.y == 0 && hi.y == 0) y = -UILandscapeHeight / 2 + Offset.y;
        else if ((lo.y == 0 && hi.y == 1) || lo.y == 0.5f) y = Offset.y;
        else if (lo.y == 1) y = UILandscapeHeight / 2 + Offset.y;
    } else {
        if (lo.x == 0 && hi.x == 0) x = -UIWidth / 2 + Offset.x;
        else if ((lo.x == 0 && hi.x == 1) || lo.x == 0.5f) x = Offset.x;
        else if (lo.x == 1) x = UIWidth / 2 + Offset.x;
        const float H = sh / (sw / UIWidth);
        // Any vertical anchoring other than bottom is measured from the top edge, and only there
        // is the inset taken off.
        if (lo.y == 0 && hi.y == 0) y = -H / 2 + Offset.y;
        else y = H / 2 - H * f + Offset.y;
    }
    SetVec = {x, y, Offset.z};
    rt->SetLocalPosition(SetVec);
}

void UIPosition::OnStart() {
    if (CurrentUIType == UIType::Canvas) SetCanvas();
    else SetToolkit();
}

void UIPosition::OnUpdate() {
    if (IsUpdate) SetCanvas();
    else SetEnabled(false);
}
