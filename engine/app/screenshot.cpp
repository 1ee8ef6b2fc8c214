// The program's screenshot writer: the frame as the main camera and the
// interface show it, as PNG.
#include "engine/app/engine.h"
#include "engine/app/runner.h"
#include "engine/log/log.h"
#include "engine/render/canvas2d.h"
#include "engine/render/render_system.h"

namespace eng {
namespace {

bool WriteScreenshot(Engine& engine, const std::string& path) {
    auto* rs = engine.GetSystem<RenderSystem>();
    if (!rs) {
        Log::Error("screenshot: no render system");
        return false;
    }
    if (rs->lastDrawnFrame() != Time::frameCount()) rs->RenderFrame();
    return rs->frame().WritePng(path);
}

const bool g_writer = (SetScreenshotWriter(WriteScreenshot), true);

}  // namespace
}  // namespace eng
