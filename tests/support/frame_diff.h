// Rendered frames compared: where a piece of a scene lands on screen is the
// box of pixels that change when it is hidden.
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

// The bounds of the pixels that differ between two frames of one size.
inline Box Changed(const Frame& a, const Frame& b) {
    Box box{a.width, a.height, -1, -1};
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            const std::size_t i = (static_cast<std::size_t>(y) * a.width + x) * 4;
            if (a.rgba[i] == b.rgba[i] && a.rgba[i + 1] == b.rgba[i + 1] && a.rgba[i + 2] == b.rgba[i + 2]) continue;
            box.x0 = std::min(box.x0, x);
            box.y0 = std::min(box.y0, y);
            box.x1 = std::max(box.x1, x);
            box.y1 = std::max(box.y1, y);
        }
    if (box.x1 < 0) return {};
    return box;
}

// How many pixels inside the box differ between two frames of one size.
inline int ChangedIn(const Frame& a, const Frame& b, const Box& box) {
    int n = 0;
    for (int y = std::max(box.y0, 0); y <= std::min(box.y1, a.height - 1); ++y)
        for (int x = std::max(box.x0, 0); x <= std::min(box.x1, a.width - 1); ++x) {
            const std::size_t i = (static_cast<std::size_t>(y) * a.width + x) * 4;
            n += a.rgba[i] != b.rgba[i] || a.rgba[i + 1] != b.rgba[i + 1] || a.rgba[i + 2] != b.rgba[i + 2];
        }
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

}  // namespace frame_diff
