/*
 * Keeps RGBA pixels in CPU memory and hands each drawing surface its own uploaded copy on demand.
 * Pixel edits touch only the CPU array; Apply raises a version number, and the next IdFor call on
 * a surface sees the difference and uploads again. Destroying a texture does not touch any
 * surface: its ids go into a shared queue, which ReleaseTextures empties for the one surface
 * passed to it. An epoch number, raised at each engine start, marks every upload and queued id, so
 * those of an earlier run are dropped unused.
 */
#include "engine/ui/texture2d.h"

#include <stb_image.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <mutex>

#include "engine/core/system.h"
#include "engine/log/log.h"
#include "engine/ui/internal/texture_uploads.h"

namespace eng {

namespace {
// Larger images are a mistake or a hostile file, not interface art.
constexpr int kMaxSide = 16384;

// One uploaded copy whose texture has died, waiting for its surface to destroy it.
struct PendingDelete {
    Canvas2D* canvas;
    TextureId id;
    unsigned epoch;
};
struct UploadBook {
    // Bumped by every engine start: surfaces of an earlier run may be gone and
    // their addresses reused, so their ids are never trusted again.
    unsigned epoch = 1;
    // Filled by ~Texture2D, which may run when no surface can be called, and drained in
    // ReleaseTextures.
    std::vector<PendingDelete> deletes;
};
// Never destroyed: textures held by other statics may die after it would.
UploadBook& Book() {
    static UploadBook* b = new UploadBook;
    return *b;
}
// Queued ids belong to the run that just ended, so they are forgotten rather than destroyed.
const bool g_reset = RegisterRunStaticReset([] {
    ++Book().epoch;
    Book().deletes.clear();
});

// Both limits are inclusive: 0 becomes 1 and 20000 becomes 16384.
int ClampSide(int v) { return std::clamp(v, 1, kMaxSide); }
}  // namespace

namespace ui_internal {
void ReleaseTextures(Canvas2D& canvas) {
    auto& b = Book();
    // An entry of an old epoch is dropped before its canvas pointer is compared, since a new
    // surface may sit at the same address. Entries of other surfaces stay queued until their own
    // turn.
    std::erase_if(b.deletes, [&](const PendingDelete& d) {
        if (d.epoch != b.epoch) return true;
        if (d.canvas != &canvas) return false;
        canvas.DestroyTexture(d.id);
        return true;
    });
}
}  // namespace ui_internal

Texture2D::Texture2D(int width, int height, Rgba fill) : width_(ClampSide(width)), height_(ClampSide(height)) {
    // Uses the clamped members, not the arguments, so the array always matches width() and
    // height(). The cast makes the product a size_t.
    rgba_.resize(static_cast<std::size_t>(width_) * height_ * 4);
    for (std::size_t i = 0; i < rgba_.size(); i += 4) {
        rgba_[i] = fill.r;
        rgba_[i + 1] = fill.g;
        rgba_[i + 2] = fill.b;
        rgba_[i + 3] = fill.a;
    }
}

Texture2D::~Texture2D() {
    auto& b = Book();
    // Ids of an earlier epoch are skipped, as are uploads that never got an id.
    for (const Upload& u : uploads_)
        if (u.epoch == b.epoch && u.id != kNoTexture) b.deletes.push_back({u.canvas, u.id, u.epoch});
    // A surface that is never drawn again would keep its entries forever.
    if (b.deletes.size() > 4096) b.deletes.erase(b.deletes.begin(), b.deletes.begin() + 2048);
}

std::shared_ptr<Texture2D> Texture2D::Create(int width, int height, std::span<const std::uint8_t> rgba) {
    // Built before the check so that bad input still yields a usable transparent texture, with its
    // sides clamped: a request for 0x5 gives 1x5.
    auto t = std::make_shared<Texture2D>(width, height);
    // The sides are tested first, so a negative value never reaches the cast in the size product.
    // A 2x3 image needs exactly 24 bytes.
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide ||
        rgba.size() != static_cast<std::size_t>(width) * height * 4) {
        Log::Error("Texture2D::Create: " + std::to_string(rgba.size()) + " bytes do not make a " +
                   std::to_string(width) + "x" + std::to_string(height) + " image");
        return t;
    }
    std::copy(rgba.begin(), rgba.end(), t->rgba_.begin());
    return t;
}

std::shared_ptr<Texture2D> Texture2D::Solid(Rgba color, int width, int height) {
    return std::make_shared<Texture2D>(width, height, color);
}

std::shared_ptr<Texture2D> Texture2D::Load(const std::string& path) {
    int w = 0, h = 0, channels = 0;
    // Sizes first, so a huge image is refused before it is decoded.
    if (stbi_info(path.c_str(), &w, &h, &channels) && (w > kMaxSide || h > kMaxSide)) {
        Log::Error("Texture2D: image " + path + " is too large");
        return nullptr;
    }
    // The final 4 makes stb_image expand every format to RGBA; `channels` only reports what the
    // file held.
    unsigned char* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (!data) {
        Log::Error("Texture2D: cannot load image " + path + ": " + stbi_failure_reason());
        return nullptr;
    }
    std::shared_ptr<Texture2D> t;
    // The earlier test is passed over when stbi_info fails, so the decoded size is tested again.
    if (w > kMaxSide || h > kMaxSide) {
        Log::Error("Texture2D: image " + path + " is too large");
    } else {
        t = Create(w, h, {data, static_cast<std::size_t>(w) * h * 4});
        t->name = path;
    }
    // Create has copied the pixels by now, and the refused image must be freed as well.
    stbi_image_free(data);
    return t;
}

Rgba Texture2D::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    const std::size_t i = (static_cast<std::size_t>(y) * width_ + x) * 4;
    return {rgba_[i], rgba_[i + 1], rgba_[i + 2], rgba_[i + 3]};
}

// Changes the CPU pixels only; surfaces that hold a copy keep showing the old one until Apply is
// called.
void Texture2D::SetPixel(int x, int y, Rgba c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const std::size_t i = (static_cast<std::size_t>(y) * width_ + x) * 4;
    rgba_[i] = c.r;
    rgba_[i + 1] = c.g;
    rgba_[i + 2] = c.b;
    rgba_[i + 3] = c.a;
}

std::vector<Rgba> Texture2D::GetPixels32() const {
    std::vector<Rgba> out(static_cast<std::size_t>(width_) * height_);
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = {rgba_[i * 4], rgba_[i * 4 + 1], rgba_[i * 4 + 2], rgba_[i * 4 + 3]};
    return out;
}

// Like SetPixel, this does not raise the version, so Apply must follow.
void Texture2D::SetPixels32(std::span<const Rgba> pixels) {
    if (pixels.size() != static_cast<std::size_t>(width_) * height_) {
        Log::Error("Texture2D::SetPixels32: " + std::to_string(pixels.size()) + " colours for a " +
                   std::to_string(width_) + "x" + std::to_string(height_) + " texture");
        return;
    }
    // Rgba is the four bytes in this order: one copy (a render texture's
    // picture comes through here every frame).
    static_assert(sizeof(Rgba) == 4 && offsetof(Rgba, r) == 0 && offsetof(Rgba, a) == 3);
    if (!pixels.empty()) std::memcpy(rgba_.data(), pixels.data(), pixels.size() * 4);
}

TextureId Texture2D::IdFor(Canvas2D& canvas) const {
    const unsigned epoch = Book().epoch;
    // Must come before the loop: an old entry could match a new surface by address and return an
    // id that surface never gave out.
    std::erase_if(uploads_, [&](const Upload& u) { return u.epoch != epoch; });
    for (Upload& u : uploads_) {
        if (u.canvas != &canvas) continue;
        auto size = canvas.TextureSize(u.id);
        // The surface must still know the id, and at this texture's size, before the id is reused
        // or destroyed.
        const bool valid = size && size->w == width_ && size->h == height_;
        // After an upload at version 1, SetPixel and Apply make version_ 2, so this test fails
        // once and the pixels are uploaded anew.
        if (valid && u.version == version_) return u.id;
        if (valid) canvas.DestroyTexture(u.id);
        u.id = canvas.CreateTexture(width_, height_, rgba_);
        u.version = version_;
        return u.id;
    }
    Upload u{&canvas, canvas.CreateTexture(width_, height_, rgba_), version_, epoch};
    uploads_.push_back(u);
    return u.id;
}

}  // namespace eng
