/*
 * Pairs a canvas that cameras draw on with a Texture2D that shows the result, each made at first
 * request. MarkRendered carries the pixels from the canvas to the texture after a render. Until
 * there is a canvas, reads give transparent black.
 */
#include "engine/render/render_texture.h"

#include <algorithm>
#include <cstring>

#include "engine/render/internal/draw_list.h"

namespace eng {

namespace {
constexpr int kMaxSide = 8192;

// Trailing bytes that fill no whole pixel are dropped: 10 bytes give 2 pixels.
std::vector<Rgba> ToRgbaPixels(const std::vector<std::uint8_t>& bytes) {
    std::vector<Rgba> out(bytes.size() / 4);
    static_assert(sizeof(Rgba) == 4);
    if (!out.empty()) std::memcpy(out.data(), bytes.data(), out.size() * 4);
    return out;
}
}  // namespace

RenderTexture::RenderTexture(int width, int height, int depth)
    : width_(std::clamp(width, 1, kMaxSide)), height_(std::clamp(height, 1, kMaxSide)), depth_(depth) {}

RenderTexture::~RenderTexture() {
    // The canvas must still be alive here; the member is destroyed after this body.
    if (canvas_) render_internal::ForgetCanvas(*canvas_);
}

std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height, int depth) {
    return std::make_shared<RenderTexture>(width, height, depth);
}

Canvas2D& RenderTexture::canvas() {
    if (!canvas_) canvas_ = std::make_unique<Canvas2D>(width_, height_);
    return *canvas_;
}

const TexturePtr& RenderTexture::texture() {
    if (!texture_) {
        texture_ = std::make_shared<Texture2D>(width_, height_);
        texture_->name = name;
        // Picks up an image drawn earlier, since MarkRendered copies nothing while no texture
        // exists.
        if (canvas_) {
            texture_->SetPixels32(ReadPixels());
            texture_->Apply();
        }
    }
    return texture_;
}

void RenderTexture::MarkRendered() {
    if (!texture_) return;
    // Straight from the canvas when its rows lie end to end (one copy a frame).
    if (canvas_ && canvas_->Pixels() && canvas_->Pitch() == width_ * 4) {
        // A width of 256 needs a pitch of exactly 1024 bytes to get here; padded rows would shift
        // the image and go through ReadPixels instead.
        const auto* px = reinterpret_cast<const Rgba*>(canvas_->Pixels());
        texture_->SetPixels32({px, static_cast<std::size_t>(width_) * height_});
    } else {
        texture_->SetPixels32(ReadPixels());
    }
    texture_->Apply();
}

Rgba RenderTexture::GetPixel(int x, int y) const {
    if (!canvas_) return {0, 0, 0, 0};
    return canvas_->GetPixel(x, y);
}

std::vector<Rgba> RenderTexture::ReadPixels() const {
    if (!canvas_) return std::vector<Rgba>(static_cast<std::size_t>(width_) * height_, Rgba{0, 0, 0, 0});
    return ToRgbaPixels(canvas_->ReadPixels());
}

TexturePtr RenderTexture::ToTexture2D() const {
    auto t = std::make_shared<Texture2D>(width_, height_);
    t->name = name;
    t->SetPixels32(ReadPixels());
    return t;
}

}  // namespace eng
