// The canvas's own rasteriser for the two hot paths, textured quads (sprites
// and text) and colour-interpolated triangles. Through SDL's software
// renderer (tinted copies, SDL_RenderGeometry) a busy portrait frame took
// three times its budget, and its blends rounded alpha down, so drawing over
// an opaque surface left it slightly translucent. Blending here is exact.
#pragma once

#include <cstdint>
#include <span>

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

// Nearest-texel mapping of `source` (inside the image) onto `dest`, turned
// clockwise by `rotationDeg` about `pivot` (absolute pixels). `tint` multiplies
// colour and alpha.
void DrawImage(const Target& target, const Image& image, const RectI& source, const RectF& dest,
               Rgba tint, float rotationDeg, PointF pivot);

}  // namespace eng::raster
