/*
 * Draws shapes, images and text in software onto one SDL surface held in memory. Each drawing call
 * checks that the surface exists, turns its input into pixel rects, triangles or image draws, and
 * passes them to the rasteriser with a target made of the surface's pixels, its pitch and the
 * current clip. Textures and rendered text are premultiplied once, when they are stored, and fonts
 * and text images are cached for reuse. The finished pixels can be read singly, copied out,
 * written as a PNG or accessed in place.
 */
#include "engine/render/canvas2d.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <unordered_map>
#include <utility>

#include "engine/log/log.h"
#include "engine/render/internal/int_text.h"
#include "engine/render/internal/raster.h"

namespace eng {
namespace {

constexpr const char* kFontRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kFontBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr int kMaxFontSize = 512;
// Larger images are a mistake or a hostile file, not a sprite.
constexpr int kMaxTextureSize = 16384;
// Labels that change every frame (counters, timers) would otherwise grow the
// cache without bound.
constexpr std::size_t kTextCacheCap = 512;
// Far enough outside any surface to be invisible, small enough that integer
// maths on it cannot overflow.
constexpr float kCoordLimit = 1 << 20;

// Huge values must not reach a float-to-int conversion; callers drop
// non-finite input before.
float Sane(float v) { return std::clamp(v, -kCoordLimit, kCoordLimit); }

bool Finite(PointF p) { return std::isfinite(p.x) && std::isfinite(p.y); }
bool Finite(const RectF& r) {
    return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.w) && std::isfinite(r.h);
}

// Halves round away from zero, so 2.5 becomes 3 and -2.5 becomes -3.
int ToPixel(float v) { return static_cast<int>(std::lround(Sane(v))); }

using render_internal::IntText;

// The result is written even when there is no overlap, with a zero width or height, and some
// callers rely on that and ignore the return value. {0, 0, 10, 10} and {20, 0, 5, 5} give {20, 0,
// 0, 5} and false. Both inputs are read before the write, so out may point at one of them.
bool Intersect(const RectI& a, const RectI& b, RectI* out) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    *out = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    return out->w > 0 && out->h > 0;
}

}  // namespace

// Owns the surface, the open fonts and one start of the font library, and releases them in its
// destructor. The helpers here expect the surface to exist where they call Target(), so the public
// methods check Ready() first.
struct Canvas2D::Impl {
    int width = 1, height = 1;
    SDL_Surface* surface = nullptr;
    bool ttf = false;

    // Premultiplied pixels kept by the canvas: sprites and text are drawn by
    // the own rasteriser (see internal/raster.h), not by SDL textures.
    struct Texture {
        std::vector<std::uint8_t> rgba;
        int w = 0, h = 0;
    };
    std::unordered_map<TextureId, Texture> textures;
    // Counts up and is not wound back when a texture is destroyed, so a stale id finds nothing
    // instead of a newer image.
    TextureId nextTexture = 1;

    std::map<std::pair<int, bool>, TTF_Font*> fonts;  // null: failed to open, logged once

    struct CachedText {
        Texture image;
        std::uint64_t lastUse = 0;
    };
    std::unordered_map<std::string, CachedText> textCache;
    // A clock for eviction, raised on each cache hit and each new entry, so no two entries share a
    // lastUse value.
    std::uint64_t textUse = 0;
    std::string textKey;  // reused: labels look up their image every frame

    std::vector<RectI> clips;
    // Scratch list for FillRects, kept to reuse its memory. FillRect can return early and leave an
    // entry behind, so whoever fills the list must first reset it.
    std::vector<RectI> rects;

    bool Ready() const { return surface != nullptr; }

    raster::Target Target() {
        RectI clip{0, 0, width, height};
        // Only the innermost clip is needed because PushClip has already cut it by the outer ones.
        // A clip off the surface leaves an empty target.
        if (!clips.empty()) Intersect(clip, clips.back(), &clip);
        return {static_cast<std::uint8_t*>(surface->pixels), surface->pitch, clip};
    }

    void Draw(const Texture& t, const RectI* source, const RectF& dest, Rgba tint,
              float rotationDeg, PointF pivot) {
        RectI src{0, 0, t.w, t.h};
        // Like SDL: the part of the source outside the texture is dropped and
        // what is left still fills the whole destination.
        if (source && !Intersect(src, *source, &src)) return;
        raster::DrawImage(Target(), {t.rgba.data(), t.w, t.h}, src, dest, tint, rotationDeg, pivot);
    }

    TTF_Font* Font(int size, bool bold) {
        size = std::clamp(size, 1, kMaxFontSize);
        auto key = std::make_pair(size, bold);
        // A null entry counts as found, so a font that failed is not opened or logged again until
        // CloseFonts empties the map. The size is clamped before the lookup, so 600 and 512 share
        // one font.
        if (auto it = fonts.find(key); it != fonts.end()) return it->second;
        TTF_Font* font = nullptr;
        if (ttf) {
            const char* path = bold ? kFontBold : kFontRegular;
            font = TTF_OpenFont(path, size);
            if (!font)
                Log::Error(std::string("canvas: cannot open font ") + path + ": " + TTF_GetError());
        }
        fonts[key] = font;
        return font;
    }

    // Returns the image of one line, rendering it on a miss. The pointer refers to the cache entry
    // and holds until that entry is evicted or DropCaches runs, so use it at once and do not keep
    // it.
    const CachedText* Text(std::string_view line, const TextStyle& style, TTF_Font* font) {
        std::string& key = textKey;
        key.assign(line);
        // Separates the text from the size: without it "a1" at size 2 and "a" at size 12 would
        // both begin "a12" and share an image. The colour belongs to the key because it is
        // rendered into the pixels.
        key.push_back('\0');
        key += IntText(style.size);
        key.push_back(style.bold ? 'b' : 'r');
        key.append({static_cast<char>(style.color.r), static_cast<char>(style.color.g),
                    static_cast<char>(style.color.b), static_cast<char>(style.color.a)});
        if (auto it = textCache.find(key); it != textCache.end()) {
            it->second.lastUse = ++textUse;
            return &it->second;
        }
        if (textCache.size() >= kTextCacheCap) EvictOldText();

        // SDL_ttf needs a string that ends in a zero byte, which a string_view does not promise.
        std::string str(line);
        SDL_Color fg{style.color.r, style.color.g, style.color.b, style.color.a};
        SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, str.c_str(), fg);
        // Failures are not cached, so the same line is tried again at its next draw.
        if (!rendered) return nullptr;
        SDL_Surface* s = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(rendered);
        if (!s) return nullptr;
        CachedText entry{
            {std::vector<std::uint8_t>(static_cast<std::size_t>(s->w) * s->h * 4), s->w, s->h},
            ++textUse};
        const auto* src = static_cast<const std::uint8_t*>(s->pixels);
        // Copied row by row because the surface's rows may be padded to a longer pitch, while the
        // stored image is tightly packed.
        for (int y = 0; y < s->h; ++y)
            std::memcpy(entry.image.rgba.data() + static_cast<std::size_t>(y) * s->w * 4,
                        src + static_cast<std::size_t>(y) * s->pitch,
                        static_cast<std::size_t>(s->w) * 4);
        SDL_FreeSurface(s);
        raster::Premultiply(entry.image.rgba);
        return &textCache.emplace(key, std::move(entry)).first->second;
    }

    // Drops the least recently used half.
    void EvictOldText() {
        std::vector<std::uint64_t> uses;
        uses.reserve(textCache.size());
        for (const auto& [k, v] : textCache) uses.push_back(v.lastUse);
        auto mid = uses.begin() + uses.size() / 2;
        std::nth_element(uses.begin(), mid, uses.end());
        // The middle use count. Since the counts are all different, a full cache of 512 entries
        // loses exactly the 256 below it, and the entry at the cutoff stays.
        const std::uint64_t cutoff = *mid;
        for (auto it = textCache.begin(); it != textCache.end();) {
            if (it->second.lastUse < cutoff) {
                it = textCache.erase(it);
            } else {
                ++it;
            }
        }
    }

    // Fills whole pixels between rounded edges, so adjacent rects neither
    // overlap nor leave gaps.
    static bool PixelRect(const RectF& r, RectI* out) {
        if (!Finite(r)) return false;
        // Edges are rounded rather than sizes: x 0.4 with width 1.2 covers pixels 0 and 1, as its
        // right edge 1.6 rounds to 2, and a neighbour starting at 1.6 begins at pixel 2. Rounding
        // the width to 1 would leave a gap.
        const int x0 = ToPixel(r.x), y0 = ToPixel(r.y);
        const int x1 = ToPixel(r.x + r.w), y1 = ToPixel(r.y + r.h);
        *out = {x0, y0, x1 - x0, y1 - y0};
        return out->w > 0 && out->h > 0;  // empty or negative sizes draw nothing
    }

    void FillRects(Rgba color) {
        raster::FillRects(Target(), rects, color);
        rects.clear();
    }

    void CloseFonts() {
        for (auto& [k, f] : fonts)
            if (f) TTF_CloseFont(f);
        fonts.clear();
    }

    // Fonts must be closed before TTF_Quit, which shuts down the library they belong to.
    ~Impl() {
        CloseFonts();
        if (surface) SDL_FreeSurface(surface);
        if (ttf) TTF_Quit();
    }
};

// Sizes below 1 are raised to 1. If the surface cannot be made, the canvas still exists and
// reports its size, but drawing does nothing; the font library is then not started, so text
// measures as zero.
Canvas2D::Canvas2D(int width, int height) : impl_(std::make_unique<Impl>()) {
    Impl& m = *impl_;
    m.width = std::max(1, width);
    m.height = std::max(1, height);
    // Bytes R,G,B,A in memory on any platform: what PNG files and window
    // textures expect without conversion.
    m.surface = SDL_CreateRGBSurfaceWithFormat(0, m.width, m.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!m.surface) {
        Log::Error(std::string("canvas: cannot create surface: ") + SDL_GetError());
        return;
    }
    SDL_FillRect(m.surface, nullptr, 0);
    m.ttf = TTF_Init() == 0;
    // Shapes and images still work without the font library; only text is missing.
    if (!m.ttf) Log::Error(std::string("canvas: cannot start font rendering: ") + TTF_GetError());
}

Canvas2D::~Canvas2D() = default;

int Canvas2D::Width() const { return impl_->width; }
int Canvas2D::Height() const { return impl_->height; }

void Canvas2D::Clear(Rgba color) {
    Impl& m = *impl_;
    if (!m.Ready()) return;
    // Every pixel set, translucent colours too: a plain copy, clip ignored.
    const std::uint8_t px[4] = {color.r, color.g, color.b, color.a};
    auto* row0 = static_cast<std::uint8_t*>(m.surface->pixels);
    // Builds the first row pixel by pixel, then copies it whole to the others. Rows lie a pitch
    // apart, but only the visible width is written.
    for (int x = 0; x < m.width; ++x) std::memcpy(row0 + x * 4, px, 4);
    for (int y = 1; y < m.height; ++y)
        std::memcpy(row0 + static_cast<std::size_t>(y) * m.surface->pitch, row0, static_cast<std::size_t>(m.width) * 4);
}

void Canvas2D::FillRect(const RectF& rect, Rgba color) {
    Impl& m = *impl_;
    if (!m.Ready()) return;
    m.rects.resize(1);
    // False here covers non-finite, empty and negative rects.
    if (!Impl::PixelRect(rect, &m.rects[0])) return;
    m.FillRects(color);
}

void Canvas2D::DrawRect(const RectF& rect, Rgba color, float thickness) {
    Impl& m = *impl_;
    if (!m.Ready()) return;
    RectI r;
    if (!Impl::PixelRect(rect, &r)) return;
    const int t = std::max(1, ToPixel(thickness));
    // When opposite strips would meet or overlap, the frame is the whole rect, filled once. A rect
    // 10 by 4 with thickness 2 is such a case.
    if (2 * t >= r.w || 2 * t >= r.h) {
        m.rects = {r};
    } else {
        // Four strips that do not overlap, so translucent corners blend once.
        m.rects = {{r.x, r.y, r.w, t},
                   {r.x, r.y + r.h - t, r.w, t},
                   {r.x, r.y + t, t, r.h - 2 * t},
                   {r.x + r.w - t, r.y + t, t, r.h - 2 * t}};
    }
    m.FillRects(color);
}

void Canvas2D::DrawLine(PointF a, PointF b, Rgba color, float width) {
    Impl& m = *impl_;
    // Written as !(width > 0) so that a NaN width is refused too.
    if (!m.Ready() || !(width > 0.0f) || !Finite(a) || !Finite(b)) return;
    width = std::min(width, kCoordLimit);
    a = {Sane(a.x), Sane(a.y)};
    b = {Sane(b.x), Sane(b.y)};
    if (width <= 1.0f) {
        // A hairline through whole pixels, both ends included, each pixel
        // blended once.
        const raster::Target target = m.Target();
        const RectI& c = target.clip;
        // A line wholly beyond one side of the clip is dropped here; otherwise the loop below
        // would step through each of its pixels, which can be over a million.
        if ((a.x < c.x && b.x < c.x) || (a.y < c.y && b.y < c.y) || (a.x >= c.x + c.w && b.x >= c.x + c.w) ||
            (a.y >= c.y + c.h && b.y >= c.y + c.h))
            return;
        int x0 = static_cast<int>(a.x), y0 = static_cast<int>(a.y);
        const int x1 = static_cast<int>(b.x), y1 = static_cast<int>(b.y);
        const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
        const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
        // The error term decides per step whether to move in x, in y or both. From (0, 0) to (3,
        // 1) it starts at 3 - 1 = 2, and the pixels are (0, 0), (1, 0), (2, 1) and (3, 1).
        int err = dx + dy;
        for (;;) {
            raster::BlendPixel(target, x0, y0, color);
            if (x0 == x1 && y0 == y1) break;
            // Taken once before both tests, because the first one changes err and the second must
            // judge the old value.
            const int e2 = 2 * err;
            if (e2 >= dy) err += dy, x0 += sx;
            if (e2 <= dx) err += dx, y0 += sy;
        }
        return;
    }
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float len = std::sqrt(dx * dx + dy * dy);
    // Too short to have a direction, and dividing by its length would blow up, so it becomes a
    // square as wide as the line.
    if (len < 1e-4f) {
        FillRect({a.x - width / 2, a.y - width / 2, width, width}, color);
        return;
    }
    // Half the width, at right angles to the line. From (0, 0) to (10, 0) with width 4 this is (0,
    // 2), so the quad spans y from -2 to 2 and ends flush with both points.
    const float nx = -dy / len * width / 2, ny = dx / len * width / 2;
    const ColorVertex p0{{a.x + nx, a.y + ny}, color}, p1{{b.x + nx, b.y + ny}, color};
    const ColorVertex p2{{b.x - nx, b.y - ny}, color}, p3{{a.x - nx, a.y - ny}, color};
    const Triangle quad[2] = {{{p0, p1, p2}}, {{p0, p2, p3}}};
    raster::FillTriangles(m.Target(), quad);
}

void Canvas2D::FillCircle(PointF centre, float radius, Rgba color) {
    Impl& m = *impl_;
    if (!m.Ready() || !(radius > 0.0f) || !Finite(centre)) return;
    const float cx = Sane(centre.x), cy = Sane(centre.y);
    radius = std::min(radius, kCoordLimit);
    // One span per row over the pixels whose centres are inside; rows off the
    // surface are skipped so a huge circle costs no more than the surface.
    const int yTop = std::max(0, static_cast<int>(std::floor(cy - radius)));
    const int yBottom = std::min(m.height - 1, static_cast<int>(std::ceil(cy + radius)));
    m.rects.clear();
    for (int y = yTop; y <= yBottom; ++y) {
        const float dy = y + 0.5f - cy;
        const float h2 = radius * radius - dy * dy;
        if (h2 < 0.0f) continue;
        const float half = std::sqrt(h2);
        // For centre (5, 5) and radius 2, row 5 has dy 0.5 and half about 1.94, so the span runs
        // from ceil(2.56) = 3 to floor(6.44) = 6. The limits of -1 and the canvas width keep spans
        // short; the clip in the target bounds what lies outside.
        const int x0 = std::max(-1, static_cast<int>(std::ceil(cx - half - 0.5f)));
        const int x1 = std::min(m.width, static_cast<int>(std::floor(cx + half - 0.5f)));
        if (x1 >= x0) m.rects.push_back({x0, y, x1 - x0 + 1, 1});
    }
    m.FillRects(color);
}

void Canvas2D::FillTriangles(std::span<const Triangle> triangles) {
    Impl& m = *impl_;
    if (!m.Ready() || triangles.empty()) return;
    const Rgba color = triangles[0].v[0].color;
    const bool oneColour = std::all_of(triangles.begin(), triangles.end(), [&](const Triangle& t) {
        return t.v[0].color == color && t.v[1].color == color && t.v[2].color == color;
    });
    // A batch in which each vertex has the same colour is handed over as one shape; a single
    // triangle or mixed colours take the general path.
    if (oneColour && triangles.size() > 1) {
        raster::FillOneColour(m.Target(), triangles, color);
        return;
    }
    raster::FillTriangles(m.Target(), triangles);
}

void Canvas2D::FillTriangles(std::span<const Triangle> triangles, std::span<const std::array<float, 3>> depths,
                             raster::DepthBuffer& depth) {
    Impl& m = *impl_;
    if (!m.Ready() || triangles.empty()) return;
    // The depth buffer must match the canvas in size. A mismatch is logged on each such call, and
    // the triangles are still drawn.
    if (depth.width() != m.width || depth.height() != m.height) {
        Log::Error("canvas: depth buffer of another size, drawn without it");
        raster::FillTriangles(m.Target(), triangles);
        return;
    }
    raster::FillTriangles(m.Target(), triangles, depths, depth);
}

TextureId Canvas2D::CreateTexture(int width, int height, std::span<const std::uint8_t> rgba) {
    Impl& m = *impl_;
    if (!m.Ready()) return kNoTexture;
    // The sides are checked first, so the division is by a positive width, and dividing the byte
    // count avoids a product that could overflow. For 2x2, 15 bytes give 15 / 4 / 2 = 1 row and
    // are refused, while 16 give 2. Surplus bytes are accepted and ignored.
    if (width <= 0 || height <= 0 || width > kMaxTextureSize || height > kMaxTextureSize ||
        rgba.size() / 4 / static_cast<std::size_t>(width) < static_cast<std::size_t>(height)) {
        Log::Error("canvas: texture " + IntText(width) + "x" + IntText(height) +
                   " refused: sides must be 1.." + IntText(kMaxTextureSize) +
                   " and the data width*height*4 bytes, got " +
                   IntText(static_cast<long long>(rgba.size())));
        return kNoTexture;
    }
    const std::size_t bytes =
        static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    const TextureId id = m.nextTexture++;
    Impl::Texture& t = m.textures[id];
    t = {std::vector<std::uint8_t>(rgba.begin(), rgba.begin() + bytes), width, height};
    raster::Premultiply(t.rgba);
    return id;
}

TextureId Canvas2D::LoadTexture(const std::string& path) {
    int w = 0, h = 0, channels = 0;
    // Sizes first, so a huge image is refused before it is decoded.
    if (stbi_info(path.c_str(), &w, &h, &channels) &&
        (w > kMaxTextureSize || h > kMaxTextureSize)) {
        Log::Error("canvas: image " + path + " is " + IntText(w) + "x" + IntText(h) +
                   ", larger than " + IntText(kMaxTextureSize) + " a side");
        return kNoTexture;
    }
    // Asks for four channels whatever the file holds. A file whose header could not be read above
    // also ends up here, so this call's failure reason is the one logged.
    unsigned char* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (!data) {
        Log::Error("canvas: cannot load image " + path + ": " + stbi_failure_reason());
        return kNoTexture;
    }
    const std::size_t bytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
    // CreateTexture copies the pixels, so the decoded buffer is freed whether or not it succeeds.
    const TextureId id = CreateTexture(w, h, {data, bytes});
    stbi_image_free(data);
    return id;
}

// Text images and fonts come back on demand, and fonts that failed to open get another try.
// Textures stay, as their ids are held by callers.
void Canvas2D::DropCaches() {
    Impl& m = *impl_;
    m.textCache.clear();
    m.CloseFonts();
}

void Canvas2D::DestroyTexture(TextureId id) {
    Impl& m = *impl_;
    auto it = m.textures.find(id);
    if (it == m.textures.end()) return;
    m.textures.erase(it);
}

std::optional<SizeI> Canvas2D::TextureSize(TextureId id) const {
    auto it = impl_->textures.find(id);
    if (it == impl_->textures.end()) return std::nullopt;
    return SizeI{it->second.w, it->second.h};
}

void Canvas2D::DrawTexture(TextureId id, const TextureDraw& draw) {
    Impl& m = *impl_;
    auto it = m.textures.find(id);
    if (!m.Ready() || it == m.textures.end()) return;
    // Only NaN differs from itself; it counts as fully transparent, since clamp would let it
    // through to the rounding.
    const float alpha = std::clamp(draw.alpha == draw.alpha ? draw.alpha : 0.0f, 0.0f, 1.0f);
    Rgba tint = draw.tint;
    tint.a = static_cast<std::uint8_t>(std::lround(tint.a * alpha));
    // The pivot is given as a fraction of the destination: 0.5 on a rect at x 10 with width 40 is
    // x 30.
    const PointF pivot{draw.dest.x + draw.pivot.x * draw.dest.w,
                       draw.dest.y + draw.pivot.y * draw.dest.h};
    m.Draw(it->second, draw.source ? &*draw.source : nullptr, draw.dest, tint, draw.rotationDeg,
           pivot);
}

// Draws line by line from the top: the anchor's y is the top of the first line, and its x is the
// left edge, middle or right edge of each line, depending on the alignment.
void Canvas2D::DrawText(std::string_view text, PointF anchor, const TextStyle& style) {
    Impl& m = *impl_;
    if (!m.Ready() || text.empty() || style.color.a == 0) return;
    TTF_Font* font = m.Font(style.size, style.bold);
    if (!font) return;
    const int lineSkip = TTF_FontLineSkip(font);
    const int x = ToPixel(anchor.x);
    int y = ToPixel(anchor.y);
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        if (!line.empty()) {
            if (const auto* t = m.Text(line, style, font)) {
                int left = x;
                if (style.align == TextAlign::Center) left = x - t->image.w / 2;
                if (style.align == TextAlign::Right) left = x - t->image.w;
                const RectF dst{static_cast<float>(left), static_cast<float>(y),
                                static_cast<float>(t->image.w), static_cast<float>(t->image.h)};
                // The tint is white because the text's colour and alpha are already in the image.
                m.Draw(t->image, nullptr, dst, {255, 255, 255, 255}, 0.0f, {});
            }
        }
        // Outside the check above, so blank lines still take up their height.
        y += lineSkip;
        start = end + 1;
    }
}

// Needs a font but no surface. The width is that of the widest line. An empty text counts as one
// line, and a trailing line break adds another.
SizeI Canvas2D::MeasureText(std::string_view text, int size, bool bold) {
    TTF_Font* font = impl_->Font(size, bold);
    if (!font) return {};
    SizeI result;
    int lines = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string line(text.substr(start, end - start));
        int w = 0, h = 0;
        if (!line.empty() && TTF_SizeUTF8(font, line.c_str(), &w, &h) == 0)
            result.w = std::max(result.w, w);
        ++lines;
        start = end + 1;
    }
    // The last line counts with the font's height rather than the line skip, so three lines take
    // two skips and one height.
    result.h = (lines - 1) * TTF_FontLineSkip(font) + TTF_FontHeight(font);
    return result;
}

void Canvas2D::PushClip(const RectI& rect) {
    Impl& m = *impl_;
    RectI clip{rect.x, rect.y, std::max(0, rect.w), std::max(0, rect.h)};
    // Nested clips can only shrink. An empty result is still pushed, so that each PushClip has its
    // PopClip and nothing is drawn in between.
    if (!m.clips.empty()) Intersect(m.clips.back(), clip, &clip);
    m.clips.push_back(clip);
}

void Canvas2D::PopClip() {
    Impl& m = *impl_;
    if (m.clips.empty()) {
        Log::Warning("canvas: PopClip without a matching PushClip");
        return;
    }
    m.clips.pop_back();
}

std::optional<RectI> Canvas2D::CurrentClip() const {
    if (impl_->clips.empty()) return std::nullopt;
    return impl_->clips.back();
}

Rgba Canvas2D::GetPixel(int x, int y) const {
    const Impl& m = *impl_;
    // Points outside the canvas read as transparent black, as does a canvas without a surface.
    if (!m.surface || x < 0 || y < 0 || x >= m.width || y >= m.height) return {0, 0, 0, 0};
    const auto* p = static_cast<const std::uint8_t*>(m.surface->pixels) +
                    static_cast<std::size_t>(y) * m.surface->pitch +
                    static_cast<std::size_t>(x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

// Returns a tightly packed copy, width * 4 bytes per row, without the padding the surface's pitch
// may include.
std::vector<std::uint8_t> Canvas2D::ReadPixels() const {
    const Impl& m = *impl_;
    if (!m.surface) return {};
    const std::size_t row = static_cast<std::size_t>(m.width) * 4;
    std::vector<std::uint8_t> out(row * m.height);
    const auto* src = static_cast<const std::uint8_t*>(m.surface->pixels);
    for (int y = 0; y < m.height; ++y)
        std::memcpy(out.data() + y * row, src + static_cast<std::size_t>(y) * m.surface->pitch,
                    row);
    return out;
}

bool Canvas2D::WritePng(const std::string& path) const {
    const Impl& m = *impl_;
    if (!m.surface) return false;
    // The encoder counts bytes in int; past this its buffers overflow.
    constexpr long long kMaxPngBytes = std::numeric_limits<int>::max() / 4;
    // A PNG row carries one extra filter byte, hence the + 1. At 10000x10000 this is 400010000 and
    // passes; at 16384x16384 it is 1073758208 and is refused. The sum is done in long long so it
    // cannot overflow first.
    if ((static_cast<long long>(m.width) * 4 + 1) * m.height > kMaxPngBytes) {
        Log::Error("canvas: " + std::to_string(m.width) + "x" + std::to_string(m.height) +
                   " is too large for a PNG; " + path + " not written");
        return false;
    }
    if (!stbi_write_png(path.c_str(), m.width, m.height, 4, m.surface->pixels, m.surface->pitch)) {
        Log::Error("canvas: cannot write " + path);
        return false;
    }
    return true;
}

// Points into the live surface, so later drawing shows through it and it must not outlive the
// canvas. Step between rows by Pitch(), not by width * 4.
const std::uint8_t* Canvas2D::Pixels() const {
    if (!impl_->surface) return nullptr;
    return static_cast<const std::uint8_t*>(impl_->surface->pixels);
}

int Canvas2D::Pitch() const { return impl_->surface ? impl_->surface->pitch : 0; }

}  // namespace eng
