/*
 * Draws the cameras of a frame into one canvas and tells components when their renderer enters or
 * leaves view. OnRender settles visibility first; then RenderFrame draws texture cameras, screen
 * cameras and overlay passes, in that order. Each camera goes through RenderCamera, which clears,
 * culls, lets the remaining renderers collect into a DrawList and draws that list. A
 * willRenderObject hook may render another camera in the middle of this, so lists are kept per
 * nesting depth and the current camera is put back afterwards.
 */
#include "engine/render/render_system.h"

#include <algorithm>
#include <cmath>

#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/render/canvas2d.h"
#include "engine/render/internal/draw_list.h"
#include "engine/render/internal/frame.h"
#include "engine/render/light.h"
#include "engine/render/overlay.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"

namespace eng {

namespace {

// Reflections render cameras from inside a camera's render; each level of
// nesting has its own list. Deeper nesting than this is refused.
constexpr int kMaxNesting = 4;
// An outer render holds a reference to its list while a nested one may grow the vector; the
// unique_ptr keeps that list at the same address. The pool is never deleted, so it outlives other
// statics at exit.
std::vector<std::unique_ptr<render_internal::DrawList>>& ListPool() {
    static auto* pool = new std::vector<std::unique_ptr<render_internal::DrawList>>();
    return *pool;
}
// How many RenderCamera calls are in progress, which is also the index of the next free list.
int g_nesting = 0;

// Layers outside 0..31 are seen by no camera, which also keeps the shift defined. With mask 5
// (bits 0 and 2), layer 2 gives 5 >> 2 = 1 and is seen; layer 1 gives 2, whose low bit is 0.
bool SeesLayer(const Camera& cam, const Renderer& r) {
    const int layer = r.gameObject()->layer();
    return layer >= 0 && layer < 32 && ((static_cast<unsigned>(cam.cullingMask) >> layer) & 1u);
}

bool Drawable(const Renderer& r) {
    return r.isActiveAndEnabled() && !r.state().destroyed && !r.gameObject()->destroyQueued();
}

// The camera's viewport on a canvas, y down.
RectF CanvasRect(const Camera& cam, const Canvas2D& canvas) {
    // pixelRect counts y from the bottom. On a canvas 600 high, a viewport at y 100 with height
    // 200 has its top at 600 - 300 = 300.
    const Rect r = cam.pixelRect();
    return {r.x, float(canvas.Height()) - (r.y + r.height), r.width, r.height};
}

// The whole pixels a camera draws on.
RectI PixelClip(const RectF& px) {
    return {static_cast<int>(std::lround(px.x)), static_cast<int>(std::lround(px.y)),
            static_cast<int>(std::lround(px.w)), static_cast<int>(std::lround(px.h))};
}

// The camera's drawing pixels: its viewport, within its scissor if it has one.
RectI DrawClip(const Camera& cam, const RectF& px, const Canvas2D& canvas) {
    RectI clip = PixelClip(px);
    if (!cam.scissorRect) return clip;
    const Rect& s = *cam.scissorRect;
    const RectI cut = PixelClip({s.x, float(canvas.Height()) - (s.y + s.height), s.width, s.height});
    // Spans 0..100 and 80..150 meet in 80..100, a width of 20. Spans that do not meet would give a
    // negative size; it becomes 0, which RenderCamera takes as nothing to draw.
    const int x0 = std::max(clip.x, cut.x), y0 = std::max(clip.y, cut.y);
    const int x1 = std::min(clip.x + clip.w, cut.x + cut.w), y1 = std::min(clip.y + clip.h, cut.y + cut.h);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// False only when the box surely draws no pixel of `clip`: every corner in
// front of the camera and their canvas extent (a pixel's slack around it)
// off the clip. Faces lie within the box, so their pictures within that extent.
bool MayReach(const render_internal::View& view, const Bounds& b, const RectI& clip) {
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (int i = 0; i < 8; ++i) {
        // The low three bits of i choose the signs, so 5 is the corner (+, -, +).
        const glm::vec3 corner = b.center + b.extents * glm::vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
        const glm::vec4 c = view.Clip(corner);
        // A corner at or behind the eye has no usable canvas position, so the box is kept. The
        // negated test also catches NaN.
        if (!(c.w > 1e-4f)) return true;
        const PointF p = view.ToCanvas(c);
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    // NaN coordinates lose the comparisons inside min and max, so the extent keeps its inverted
    // start values and the box is kept.
    if (!(x1 >= x0 && y1 >= y0)) return true;  // not finite
    return x1 >= float(clip.x) - 1.0f && x0 <= float(clip.x + clip.w) + 1.0f && y1 >= float(clip.y) - 1.0f &&
           y0 <= float(clip.y + clip.h) + 1.0f;
}

// With other flags the camera draws over what the canvas already holds.
bool Clears(const Camera& cam) {
    return cam.clearFlags == CameraClearFlags::SolidColor || cam.clearFlags == CameraClearFlags::Skybox;
}

bool CoversCanvas(const RectI& clip, const Canvas2D& canvas) {
    return clip.w > 0 && clip.h > 0 && clip.x <= 0 && clip.y <= 0 && clip.x + clip.w >= canvas.Width() &&
           clip.y + clip.h >= canvas.Height();
}

// A null canvas leaves the pixel rectangle empty, which is enough for frustum tests. invertCulling
// is read here, so a mirrored render has to set it before it calls RenderCamera.
void SetView(render_internal::View& view, Camera& cam, Canvas2D* canvas) {
    const RectF px = canvas ? CanvasRect(cam, *canvas) : RectF{};
    view.Set(&cam, canvas, cam.worldToCameraMatrix(), cam.projectionMatrix(), px, Graphics::invertCulling);
}

const bool g_registered = RegisterSystem("render", [](World&) { return std::make_unique<RenderSystem>(); });

}  // namespace

namespace render_internal {

void RenderCamera(Camera& cam, Canvas2D& screen) {
    Canvas2D& canvas = cam.targetTexture ? cam.targetTexture->canvas() : screen;
    if (g_nesting >= kMaxNesting) {
        Log::Warning("camera " + cam.name() + ": renders nested too deep, skipped");
        return;
    }
    auto& pool = ListPool();
    // Depth grows by one per call, so the pool is at most one list short.
    if (static_cast<int>(pool.size()) <= g_nesting) pool.push_back(std::make_unique<DrawList>());
    DrawList& list = *pool[g_nesting];
    ++g_nesting;
    Camera* previous = SetCurrentCamera(&cam);

    list.Reset();
    SetView(list.view, cam, &canvas);
    const RectF px = list.view.pixels;
    const bool scissored = cam.scissorRect.has_value();
    const RectI clip = DrawClip(cam, px, canvas);
    if (clip.w > 0 && clip.h > 0) {
        if (Clears(cam)) {
            Color bg = cam.backgroundColor;
            // The screen has no transparency, and the sky stands in for an opaque one.
            if (!cam.targetTexture || cam.clearFlags == CameraClearFlags::Skybox) bg.a = 1;
            const Rgba c = ToRgba(bg);
            // A see-through colour would blend over a rectangle rather than replace.
            if (CoversCanvas(clip, canvas) || (scissored && c.a != 255 && CoversCanvas(PixelClip(px), canvas))) {
                // In the scissored, see-through case this also replaces the pixels outside the
                // scissor. It arises only for target textures, since the screen's alpha was set to
                // 1 above.
                canvas.Clear(c);
            } else {
                canvas.PushClip(clip);
                canvas.FillRect({px.x, px.y, px.w, px.h}, c);
                canvas.PopClip();
            }
        }
        canvas.PushClip(clip);
        // A snapshot: hooks below may add renderers.
        const std::vector<Renderer*> renderers = Renderer::All();
        for (Renderer* r : renderers) {
            if (!Drawable(*r) || !SeesLayer(cam, *r) || !list.view.InFrustum(r->bounds())) continue;
            if (r->willRenderObject) {
                // The hook may destroy this renderer; the Ptr then turns empty and the raw pointer
                // must not be used again.
                Ptr<Renderer> alive(r);
                r->willRenderObject.Invoke(&cam);
                if (!alive) continue;
            }
            // Tested after the hook, so the hook also runs for renderers outside the scissor, and
            // with bounds asked for anew in case the hook moved the object.
            if (scissored && !MayReach(list.view, r->bounds(), clip)) continue;
            list.Begin(*r);
            r->Collect(list);
        }
        // Drawing waits until everything is collected, because back to front order needs the whole
        // set.
        list.Draw();
        canvas.PopClip();
    }
    // Done even when the clip was empty, but not when the nesting limit refused the render.
    if (cam.targetTexture) cam.targetTexture->MarkRendered();

    SetCurrentCamera(previous);
    --g_nesting;
}

// A camera with a target needs no render system. One without a target draws to the current
// system's frame, or not at all when there is none.
void RenderCamera(Camera& cam) {
    if (cam.targetTexture) {
        RenderCamera(cam, cam.targetTexture->canvas());
        return;
    }
    if (RenderSystem* rs = RenderSystem::Get()) RenderCamera(cam, rs->frame());
}

}  // namespace render_internal

struct RenderSystem::Impl {
    std::unique_ptr<Canvas2D> frame;
    render_internal::View probe;

    ~Impl() {
        // Runs before the members are destroyed, so the canvas still exists when it is forgotten.
        if (frame) render_internal::ForgetCanvas(*frame);
    }

    Canvas2D& Frame() {
        const int w = std::max(1, Screen::width()), h = std::max(1, Screen::height());
        // A change of screen size replaces the canvas, so references from earlier calls must not
        // be kept across frames. A screen of size 0 still gets one pixel.
        if (!frame || frame->Width() != w || frame->Height() != h) {
            if (frame) render_internal::ForgetCanvas(*frame);
            frame = std::make_unique<Canvas2D>(w, h);
        }
        return *frame;
    }

    // Renderers entering or leaving the view of every camera hear of it.
    void UpdateVisibility() {
        std::vector<Camera*> cams = Camera::allCameras();
        std::vector<render_internal::View> views(cams.size());
        for (std::size_t i = 0; i < cams.size(); ++i) SetView(views[i], *cams[i], nullptr);
        // Callbacks wait until the loop over the live registry is done, since they may create or
        // destroy renderers. By then every visibility flag has its new value.
        std::vector<Ptr<Renderer>> shown, hidden;
        for (Renderer* r : Renderer::All()) {
            bool seen = false;
            // A disabled or destroyed renderer counts as unseen, so switching one off also reports
            // it as hidden.
            if (Drawable(*r)) {
                const Bounds b = r->bounds();
                for (std::size_t i = 0; i < cams.size() && !seen; ++i)
                    seen = SeesLayer(*cams[i], *r) && views[i].InFrustum(b);
            }
            if (seen == r->isVisible()) continue;
            r->SetVisible(seen);
            (seen ? shown : hidden).emplace_back(r);
        }
        auto tell = [](const std::vector<Ptr<Renderer>>& list, bool visible) {
            for (const Ptr<Renderer>& r : list) {
                if (!r) continue;
                // Held as Ptrs in a separate list, because a callback may add or remove components
                // of the same object.
                std::vector<Ptr<Component>> comps;
                for (auto& c : r->gameObject()->components()) comps.emplace_back(c.get());
                for (const Ptr<Component>& c : comps) {
                    if (!c || c->state().destroyed) continue;
                    if (visible) c->OnBecameVisible();
                    else c->OnBecameInvisible();
                }
            }
        };
        tell(hidden, false);
        tell(shown, true);
    }
};

RenderSystem::RenderSystem() : impl_(std::make_unique<Impl>()) {}

RenderSystem::~RenderSystem() = default;

RenderSystem* RenderSystem::Get() {
    World* w = World::Current();
    return w ? w->GetSystem<RenderSystem>() : nullptr;
}

Canvas2D& RenderSystem::frame() { return impl_->Frame(); }

void RenderSystem::RenderFrame() {
    Canvas2D& canvas = impl_->Frame();
    render_internal::SweepTextures();
    std::vector<Camera*> cams = Camera::allCameras();
    // Cameras drawing into textures go first, so the screen shows this frame's images.
    for (Camera* c : cams)
        if (c->targetTexture) render_internal::RenderCamera(*c, canvas);
    // The screen starts black, unless its first camera paints every pixel over.
    bool started = false;
    for (Camera* c : cams) {
        if (c->targetTexture) continue;
        if (!started && !(Clears(*c) && CoversCanvas(PixelClip(CanvasRect(*c, canvas)), canvas)))
            canvas.Clear({0, 0, 0, 255});
        started = true;
        render_internal::RenderCamera(*c, canvas);
    }
    // Without a screen camera the overlays would otherwise be drawn over the previous frame.
    if (!started) canvas.Clear({0, 0, 0, 255});
    RunOverlayPasses(canvas);
    lastDrawnFrame_ = Time::frameCount();
}

void RenderSystem::OnAnimate() {
    const float dt = Time::deltaTime(), udt = Time::unscaledDeltaTime();
    // A copy, so Advance may add or remove systems without disturbing the loop.
    const std::vector<ParticleSystem*> systems = ParticleSystem::Registered();
    for (ParticleSystem* p : systems)
        if (p->isActiveAndEnabled()) p->Advance(dt, udt);
}

void RenderSystem::OnSceneUnloading() { RenderSettings::Reset(); }

void RenderSystem::OnRender() {
    // Comes before drawing, so hooks raised by the cameras read this frame's visibility.
    impl_->UpdateVisibility();
    if (drawEveryFrame_) RenderFrame();
}

}  // namespace eng
