// Screen geometry of the two piano components, in drawing coordinates
// (pixels, y down from the top edge). Pure functions of the screen size, the
// header height, the zoom (white keys across the screen) and the scroll, so
// the drawing passes and the tests share one source of truth.
//
// Integer quantities (header height, top-bar shift and their integer
// quotients) stay integers until they meet a float term, as the layout has
// always been computed; that fixes where pixel edges fall.
#pragma once

#include <array>

#include "engine/input/input.h"
#include "game/piano/piano_keys.h"

namespace piano {

// --- main piano: header band of height Y shifted down by t ------------------

struct HeaderLayout {
    eng::Rect header;
    eng::Rect coinBackground;
    eng::Rect coinIcon;
    eng::Rect coinLabel;
    int coinFontSize = 0;
    eng::Rect scrollSlider;
    float scrollMax = 0;    // the slider runs from 0 to this
    float thumbHeight = 0;  // fixed height of the slider thumb
    eng::Rect sustainButton;
    std::array<eng::Rect, 3> instrumentButtons{};
};

// `keys` is the zoom in force before this pass sets it (it feeds the range).
HeaderLayout LayOutHeader(int Y, int t, float W, float keys);

// Keys of the main piano: drawn white keys, lower hit areas (white) and drawn
// areas (black), upper hit areas of the white keys. Entries 52..87 of `top`
// are left as they are (zero).
struct KeyRects {
    std::array<eng::Rect, kWhiteKeyCount> drawn{};
    std::array<eng::Rect, kKeyCount> play{};
    std::array<eng::Rect, kKeyCount> top{};
};
void LayOutKeys(int Y, int t, float W, float H, float keys, float scroll, KeyRects& out);

// The back button in the scaled space whose width is `screensize`, and the
// scale that maps it onto a screen `screenWidth` pixels wide.
eng::Rect BackButtonRect(float screensize, float buttonsize, float top);
float BackButtonScale(int screenWidth, float screensize);

// Scroll that set-up starts from: the keyboard's right part in view.
float StartScroll(float W, float keys);

// --- unrolled piano: header band of height Y at the top ----------------------

struct UnrolledHeaderLayout {
    eng::Rect header;
    eng::Rect scrollSlider;
    float scrollMax = 0;
    eng::Rect zoomSlider;
    eng::Rect sustainButton;
    std::array<eng::Rect, 3> instrumentButtons{};
};
inline constexpr float kMinZoom = 5.0f;
inline constexpr float kMaxZoom = 20.0f;

UnrolledHeaderLayout LayOutUnrolledHeader(int Y, float W, float keys);

// One key of the unrolled piano: its face and its hit areas. `upper` is
// meaningful only when HasUpperArea(whiteKey).
struct UnrolledWhiteKey {
    eng::Rect lower, face, upper;
};
UnrolledWhiteKey LayOutUnrolledWhiteKey(int key, int Y, float H, float keys, float W, float scroll);
eng::Rect LayOutUnrolledBlackKey(int blackIndex, int Y, float H, float keys, float W, float scroll);

}  // namespace piano
