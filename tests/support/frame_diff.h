// Rendered frames compared: where a piece of a scene lands on screen is the
// box of pixels that change when it is hidden, so whatever lies over it is
// left out. Two pieces drawn over each other have crossing boxes; a piece
// something covers shows fewer pixels than with that thing hidden.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/canvas2d.h"
#include "engine/render/render_system.h"

namespace frame_diff {

struct Frame {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
};

// Renders the current scene; PETGAME_TEST_SHOTS names a folder to keep it in.
inline Frame Render(const std::string& shotName = {}) {
    eng::RenderSystem* rs = eng::RenderSystem::Get();
    rs->RenderFrame();
    const eng::Canvas2D& f = rs->frame();
    if (const char* out = std::getenv("PETGAME_TEST_SHOTS"); out && !shotName.empty())
        f.WritePng(std::string(out) + "/" + shotName + ".png");
    return {f.Width(), f.Height(), f.ReadPixels()};
}

struct Box {
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;  // inclusive pixel bounds; empty when x1 < x0
    bool empty() const { return x1 < x0; }
    bool overlaps(const Box& o) const {
        return !empty() && !o.empty() && x0 <= o.x1 && o.x0 <= x1 && y0 <= o.y1 && o.y0 <= y1;
    }
};

// A pixel of two frames of one size differs in its colour (`channels` 3) or
// in its colour or alpha (4).
inline bool Differs(const Frame& a, const Frame& b, std::size_t pixel, int channels) {
    const std::size_t i = pixel * 4;
    for (int c = 0; c < channels; ++c)
        if (a.rgba[i + c] != b.rgba[i + c]) return true;
    return false;
}

// The bounds of the pixels that differ between two frames of one size, and
// how many do.
inline Box Changed(const Frame& a, const Frame& b, int channels = 3, int* count = nullptr) {
    Box box{a.width, a.height, -1, -1};
    int n = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            if (!Differs(a, b, static_cast<std::size_t>(y) * a.width + x, channels)) continue;
            ++n;
            box.x0 = std::min(box.x0, x);
            box.y0 = std::min(box.y0, y);
            box.x1 = std::max(box.x1, x);
            box.y1 = std::max(box.y1, y);
        }
    if (count) *count = n;
    if (box.x1 < 0) return {};
    return box;
}

// How many pixels inside the box differ between two frames of one size.
inline int ChangedIn(const Frame& a, const Frame& b, const Box& box) {
    int n = 0;
    for (int y = std::max(box.y0, 0); y <= std::min(box.y1, a.height - 1); ++y)
        for (int x = std::max(box.x0, 0); x <= std::min(box.x1, a.width - 1); ++x)
            n += Differs(a, b, static_cast<std::size_t>(y) * a.width + x, 3);
    return n;
}

// The screen box of what the objects draw: the change when they are hidden.
inline Box Drawn(const std::vector<eng::GameObject*>& objects) {
    const Frame with = Render();
    std::vector<bool> was;
    for (auto* o : objects) {
        was.push_back(o->activeSelf());
        o->SetActive(false);
    }
    const Frame without = Render();
    for (std::size_t i = 0; i < objects.size(); ++i) objects[i]->SetActive(was[i]);
    return Changed(with, without);
}

// What one active object shows: the box and the number of pixels (colour or
// alpha) that change when it is switched off. It is active again afterwards.
struct Footprint : Box {
    int count = 0;
};

inline Footprint FootprintOf(eng::GameObject* go) {
    const Frame with = Render();
    go->SetActive(false);
    const Frame without = Render();
    go->SetActive(true);
    Footprint f;
    static_cast<Box&>(f) = Changed(with, without, 4, &f.count);
    return f;
}

}  // namespace frame_diff
