// The program's screenshot writer: the frame as the main camera and the
// interface show it, as PNG.
#include <stb_image_write.h>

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

// The pixels of the frame just drawn, written later.
std::function<bool(const std::string&)> CaptureFrame(Engine& engine) {
    auto* rs = engine.GetSystem<RenderSystem>();
    if (!rs) return {};
    if (rs->lastDrawnFrame() != Time::frameCount()) rs->RenderFrame();
    const Canvas2D& frame = rs->frame();
    return [w = frame.Width(), h = frame.Height(), pixels = frame.ReadPixels()](const std::string& path) {
        if (stbi_write_png(path.c_str(), w, h, 4, pixels.data(), w * 4)) return true;
        Log::Error("screenshot: cannot write " + path);
        return false;
    };
}

const bool g_writer = (SetScreenshotWriter(WriteScreenshot), SetFrameCapture(CaptureFrame), true);

}  // namespace
}  // namespace eng
