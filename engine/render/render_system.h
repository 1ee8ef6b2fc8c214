// The frame's renderer: owns the frame canvas (the screen's size), draws
// every enabled camera by depth and then the overlay passes (widgets, GUI,
// ads). Windowed runs draw every frame; headless runs draw on request (a
// screenshot, a test) and only track which renderers the cameras see. The
// overlay passes only draw: the GUI's logic runs in its own system.
#pragma once

#include <memory>

#include "engine/core/world.h"

namespace eng {

class Canvas2D;

class RenderSystem : public System {
public:
    RenderSystem();
    ~RenderSystem() override;

    // The render system of the current engine (null when none).
    static RenderSystem* Get();

    Canvas2D& frame();
    // Draws cameras and overlay passes into the frame canvas now.
    void RenderFrame();
    // Whether each frame's render step draws (the default when windowed).
    void SetDrawEveryFrame(bool on) { drawEveryFrame_ = on; }
    bool drawEveryFrame() const { return drawEveryFrame_; }
    // Frame count of the last frame drawn in full (-1 when none yet).
    long long lastDrawnFrame() const { return lastDrawnFrame_; }

    void OnAnimate() override;
    void OnRender() override;
    // The scene's look (ambient light, fog) goes with the scene.
    void OnSceneUnloading() override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    bool drawEveryFrame_ = false;
    long long lastDrawnFrame_ = -1;
};

}  // namespace eng
