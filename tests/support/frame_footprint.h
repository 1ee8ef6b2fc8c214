// Where an object shows in the rendered frame: the pixels that change when
// it is switched off, so whatever lies over it is left out. Two objects
// drawn over each other have crossing bounds; an object something covers
// shows fewer pixels than with that thing switched off.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/canvas2d.h"
#include "engine/render/render_system.h"

struct Footprint {
    int width = 0, height = 0;
    std::vector<bool> on;
    int count = 0;
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;  // bounds, y down; empty when x1 < x0

    bool empty() const { return x1 < x0; }
    // The bounds of the two meet.
    bool Crosses(const Footprint& o) const {
        return !empty() && !o.empty() && x0 <= o.x1 && o.x0 <= x1 && y0 <= o.y1 && o.y0 <= y1;
    }
};

inline std::vector<std::uint8_t> RenderedPixels() {
    eng::RenderSystem* rs = eng::RenderSystem::Get();
    rs->RenderFrame();
    return rs->frame().ReadPixels();
}

// `go` must be active; it is active again afterwards.
inline Footprint FootprintOf(eng::GameObject* go) {
    const eng::Canvas2D& frame = eng::RenderSystem::Get()->frame();
    const std::vector<std::uint8_t> with = RenderedPixels();
    go->SetActive(false);
    const std::vector<std::uint8_t> without = RenderedPixels();
    go->SetActive(true);
    Footprint f;
    f.width = frame.Width();
    f.height = frame.Height();
    f.on.assign(static_cast<std::size_t>(f.width * f.height), false);
    f.x0 = f.width;
    f.y0 = f.height;
    for (int i = 0; i < f.width * f.height; ++i) {
        if (std::memcmp(&with[4 * i], &without[4 * i], 4) == 0) continue;
        f.on[static_cast<std::size_t>(i)] = true;
        ++f.count;
        const int x = i % f.width, y = i / f.width;
        f.x0 = std::min(f.x0, x);
        f.x1 = std::max(f.x1, x);
        f.y0 = std::min(f.y0, y);
        f.y1 = std::max(f.y1, y);
    }
    return f;
}
