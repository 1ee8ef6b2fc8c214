// The canvas's own rasteriser for the two hot paths, textured quads (sprites
// and text) and colour-interpolated triangles. Through SDL's software
// renderer (tinted copies, SDL_RenderGeometry) a busy portrait frame took
// three times its budget, and its blends rounded alpha down, so drawing over
// an opaque surface left it slightly translucent. Blending here is exact.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "engine/render/canvas2d.h"

namespace eng::raster {

// RGBA bytes; `clip` lies inside the surface.
struct Target {
    std::uint8_t* pixels = nullptr;
    int pitch = 0;
    RectI clip;
};

// RGBA bytes with premultiplied alpha, rows tightly packed.
struct Image {
    const std::uint8_t* pixels = nullptr;
    int width = 0, height = 0;
};

// Straight to premultiplied alpha, in place (4 bytes a pixel).
void Premultiply(std::span<std::uint8_t> rgba);

void FillTriangles(const Target& target, std::span<const Triangle> triangles);
// The same for triangles whose every vertex has `color`, pixel for pixel.
void FillOneColour(const Target& target, std::span<const Triangle> triangles, Rgba color);

// Whole-pixel rectangles of one straight colour, inside the clip: opaque ones
// by plain copies, translucent ones blended.
void FillRects(const Target& target, std::span<const RectI> rects, Rgba color);
// One pixel, skipped outside the clip.
void BlendPixel(const Target& target, int x, int y, Rgba color);

// Per-pixel depth of a 3D pass over a surface of the same size: smaller is
// nearer (clip-space z/w). Only what was written since the last Clear is
// cleared again.
class DepthBuffer {
public:
    static constexpr float kFar = std::numeric_limits<float>::infinity();
    // A pixel this little behind the stored depth still passes, so of two
    // coplanar faces the later drawn (nearer by the sort) shows, not a mix.
    static constexpr float kTieMargin = 1e-6f;

    // Resizes; everything far.
    void Prepare(int width, int height);
    void Clear();
    float At(int x, int y) const;  // kFar outside

    float* Row(int y) { return depth_.data() + static_cast<std::size_t>(y) * width_; }
    void Touch(int x0, int x1, int y);  // marks a written span
    int width() const { return width_; }
    int height() const { return height_; }

private:
    std::vector<float> depth_;
    int width_ = 0, height_ = 0;
    RectI dirty_;
};

// The depth of each vertex of a triangle.
using VertexDepths = std::array<float, 3>;

// Triangles tested against `depth` (which covers the target's surface);
// opaque ones write it. `depths` has one entry per triangle.
void FillTriangles(const Target& target, std::span<const Triangle> triangles,
                   std::span<const VertexDepths> depths, DepthBuffer& depth);

// Nearest-texel mapping of `source` (inside the image) onto `dest`, turned
// clockwise by `rotationDeg` about `pivot` (absolute pixels). `tint` multiplies
// colour and alpha.
void DrawImage(const Target& target, const Image& image, const RectI& source, const RectF& dest,
               Rgba tint, float rotationDeg, PointF pivot);

}  // namespace eng::raster
