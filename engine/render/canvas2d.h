// Off-screen 2D drawing surface: the software renderer's low level. Cameras,
// sprite and mesh renderers and widgets draw through it; it needs no display,
// so headless runs draw and take screenshots exactly like windowed ones.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

namespace raster {
class DepthBuffer;
}

// 8-bit colour with straight (not premultiplied) alpha.
struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
    friend bool operator==(const Rgba&, const Rgba&) = default;
};

struct PointF {
    float x = 0, y = 0;
};

// Pixel coordinates, origin top-left, y down.
struct RectF {
    float x = 0, y = 0, w = 0, h = 0;
};

struct RectI {
    int x = 0, y = 0, w = 0, h = 0;
    friend bool operator==(const RectI&, const RectI&) = default;
};

struct ColorVertex {
    PointF pos{};
    Rgba color{};
};

// Colours are interpolated across the triangle.
struct Triangle {
    ColorVertex v[3]{};
};

// Textures are owned by the canvas that made them. Ids are never reused, so a
// stale id draws nothing instead of another texture.
using TextureId = std::uint32_t;
inline constexpr TextureId kNoTexture = 0;

struct TextureDraw {
    RectF dest{};
    std::optional<RectI> source = std::nullopt;  // whole texture when empty
    Rgba tint{255, 255, 255, 255};               // multiplies the texture's colour and alpha
    float alpha = 1.0f;                          // multiplies the tint's alpha
    float rotationDeg = 0.0f;                    // clockwise on screen, about the pivot
    PointF pivot{0.5f, 0.5f};                    // in dest, 0..1
};

enum class TextAlign { Left, Center, Right };

struct TextStyle {
    int size = 16;  // em height in pixels (points at 72 dpi)
    Rgba color{255, 255, 255, 255};
    bool bold = false;
    TextAlign align = TextAlign::Left;  // about the x of the anchor
};

struct SizeI {
    int w = 0, h = 0;
};

class Canvas2D {
public:
    // RGBA surface of the given size, cleared to transparent black. A size
    // below 1 is raised to 1.
    Canvas2D(int width, int height);
    ~Canvas2D();
    Canvas2D(const Canvas2D&) = delete;
    Canvas2D& operator=(const Canvas2D&) = delete;

    int Width() const;
    int Height() const;

    // Sets every pixel, ignoring blending and the clip.
    void Clear(Rgba color);

    // Shapes blend with the surface by their alpha and respect the clip.
    void FillRect(const RectF& rect, Rgba color);
    void DrawRect(const RectF& rect, Rgba color, float thickness = 1.0f);  // inside the rect
    void DrawLine(PointF a, PointF b, Rgba color, float width = 1.0f);
    void FillCircle(PointF centre, float radius, Rgba color);
    void FillTriangles(std::span<const Triangle> triangles);
    // For 3D passes: tested against and (when opaque) written to `depth`,
    // which the caller sizes to this canvas; `depths` has each vertex's
    // clip-space z/w, one entry per triangle.
    void FillTriangles(std::span<const Triangle> triangles, std::span<const std::array<float, 3>> depths,
                       raster::DepthBuffer& depth);

    // `rgba` holds width*height pixels, 4 bytes each, rows top to bottom;
    // sides up to 16384.
    TextureId CreateTexture(int width, int height, std::span<const std::uint8_t> rgba);
    // PNG (or any format stb_image reads); kNoTexture with a log line on failure.
    TextureId LoadTexture(const std::string& path);
    void DestroyTexture(TextureId id);
    std::optional<SizeI> TextureSize(TextureId id) const;
    void DrawTexture(TextureId id, const TextureDraw& draw);

    // Text in DejaVu Sans (Bold); `anchor` is the top of the first line, and
    // '\n' starts a new line. Rendered strings are cached.
    void DrawText(std::string_view text, PointF anchor, const TextStyle& style);
    SizeI MeasureText(std::string_view text, int size, bool bold = false);
    // Lets go of the rendered strings and the open font sizes; both come
    // back on their next use (after a scene change, when few are reused).
    void DropCaches();

    // Clips nest: each push intersects with the current clip.
    void PushClip(const RectI& rect);
    void PopClip();
    std::optional<RectI> CurrentClip() const;

    // Reading finishes all pending drawing first.
    Rgba GetPixel(int x, int y) const;             // transparent black outside
    std::vector<std::uint8_t> ReadPixels() const;  // width*height*4 bytes, RGBA
    bool WritePng(const std::string& path) const;

    // For presenting in a window: bytes R,G,B,A per pixel, rows `Pitch()` apart.
    const std::uint8_t* Pixels() const;
    int Pitch() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
