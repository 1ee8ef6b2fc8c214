/*
 * Turns header height, screen size, zoom and scroll into rectangles for drawing and hit testing,
 * keeping no state between calls. The key width is the screen width over the zoom, so the zoom
 * must not be zero, and the scroll shifts the keys left. Header controls are sized mainly from
 * fractions of the header height.
 */
#include "game/piano/piano_layout.h"

namespace piano {

HeaderLayout LayOutHeader(int Y, int t, float W, float keys) {
    const float y = static_cast<float>(Y);
    // Integer division drops the fraction before any float joins in: Y = 250 gives y4 = 62, not
    // 62.5.
    const int y4 = Y / 4, y8 = Y / 8;
    HeaderLayout l;
    l.header = {0, static_cast<float>(t), W, y};

    l.coinBackground = {W * 0.25f - y4 * 0.5f - y8, y / 3.8f - Y / 40 + t, y / 1.5f, float(y4)};
    const eng::Rect& c = l.coinBackground;
    // Lines the icon's right edge up with the background's, since the icon is y4 wide.
    l.coinIcon = {c.x + (y / 1.5f - y4), c.y, float(y4), float(y4)};
    l.coinLabel = {c.x + y / 5.5f, c.y + 5, y / 1.5f, float(y4)};
    l.coinFontSize = Y / 6;

    l.scrollSlider = {W * 0.5f + y4 - y8, y / 3.8f - Y / 80 + t, y / 1.5f, float(y4)};
    // Keyboard width less one screen: W = 1920 and keys = 16 give 6240 - 1920 = 4320.
    l.scrollMax = W * 52 / keys - W;
    l.thumbHeight = static_cast<float>(y8);

    const float side = y / 3.5f;
    const float top = y / 1.8f - Y / 80 + t;
    l.sustainButton = {W * 0.5f - 5 * y4 - y8, top, side, side};
    l.instrumentButtons[0] = {W * 0.5f - 2 * (Y / 3) - y8, top, side, side};
    l.instrumentButtons[1] = {W * 0.5f + y4 * 0.1f - y8, top, side, side};
    l.instrumentButtons[2] = {W * 0.5f + y4 * 2.8f - y8, top, side, side};
    return l;
}

void LayOutKeys(int Y, int t, float W, float H, float keys, float scroll, KeyRects& out) {
    const float kw = W / keys;
    const int keyTop = t + Y;
    const int halfShift = t / 2;
    // With Y = 400, H = 800 and t = 20 the upper areas span 420 to 810 and the lower ones 810 to
    // 1200, so the halves meet without a gap.
    const float upperHeight = H * 0.5f - halfShift;
    for (int k = 0; k < kWhiteKeyCount; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const float x = kw * k - scroll;
        out.play[i] = {x, H * 0.5f + Y + halfShift, kw, upperHeight};
        out.drawn[i] = {x, float(keyTop), kw, H - t};
        // An upper area is the half that a neighbouring black key leaves free; the last white key
        // has no black key beside it and keeps its full width.
        const float topWidth = k == kWhiteKeyCount - 1 ? kw : kw * 0.5f;
        out.top[i] = {kw * values2[i] - scroll, float(keyTop), topWidth, upperHeight};
    }
    for (int j = 0; j < kBlackKeyCount; ++j) {
        const auto k = static_cast<std::size_t>(kFirstBlackKey + j);
        out.play[k] = {kw * 0.5f + kw * values1[static_cast<std::size_t>(j)] - scroll, float(keyTop), kw,
                       upperHeight};
    }
}

eng::Rect BackButtonRect(float screensize, float buttonsize, float top) {
    return {screensize - buttonsize, top, buttonsize, buttonsize};
}

float BackButtonScale(int screenWidth, float screensize) { return static_cast<float>(screenWidth) / screensize; }

// At keys = 10 this is 2.1 W, half of the 4.2 W scroll range.
float StartScroll(float W, float keys) { return (W * 62 / keys) * 0.5f - W; }

UnrolledHeaderLayout LayOutUnrolledHeader(int Y, float W, float keys) {
    const int y2 = Y / 2, y4 = Y / 4, y8 = Y / 8, y10 = Y / 10;
    UnrolledHeaderLayout l;
    l.header = {0, 0, W, static_cast<float>(Y)};
    l.scrollSlider = {float(y4), float(y2 - y10), W / 5, 40};
    l.scrollMax = W * 52 / keys - W;
    l.zoomSlider = {W - y4 - W / 5, float(y2 - y10), W / 5, 40};
    // m counts steps of y4 to the left of the centre; a negative m goes right.
    auto button = [&](int m) { return eng::Rect{W * 0.5f - m * y4 - y8, float(y2 - y4), float(y2), float(y2)}; };
    l.sustainButton = button(5);
    l.instrumentButtons = {button(2), button(-1), button(-4)};
    return l;
}

UnrolledWhiteKey LayOutUnrolledWhiteKey(int key, int Y, float H, float keys, float W, float scroll) {
    const float kw = W / keys;
    const float x = kw * key - scroll;
    UnrolledWhiteKey r;
    r.lower = {x, H * 0.5f + Y, kw, H * 0.5f};
    r.face = {x, float(Y), kw, H};
    // Also false for a key outside 0..51, which keeps the table lookup in range.
    if (HasUpperArea(key)) {
        const float width = key == kWhiteKeyCount - 1 ? kw : kw * 0.5f;
        r.upper = {kw * values2[static_cast<std::size_t>(key)] - scroll, float(Y), width, H * 0.5f};
    }
    return r;
}

eng::Rect LayOutUnrolledBlackKey(int blackIndex, int Y, float H, float keys, float W, float scroll) {
    const float kw = W / keys;
    const int left = blackIndex >= 0 && blackIndex < kBlackKeyCount ? values1[static_cast<std::size_t>(blackIndex)] : 0;
    return {kw * 0.5f + kw * left - scroll, float(Y), kw, H * 0.5f};
}

}  // namespace piano
