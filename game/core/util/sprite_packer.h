// A small library for packing sprite images into one atlas: per-source
// settings, an image buffer with sampling, trimming and transforms, a
// placement record per sprite, and a free-rectangle packer (first fit among
// maximal free rectangles).
//
// Images here count rows from the bottom: pixel (x, y) is at index
// y * width + x and row 0 is the bottom row, so a record's (X, Y) is its
// cell's lower-left corner in the atlas. Textures count rows from the top;
// the conversions flip.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/canvas2d.h"
#include "engine/ui/sprite.h"
#include "engine/ui/texture2d.h"

enum class SpFlag : int { None = 0, JustCreated = 1, MarkedForDestruction = 2 };
// How a sprite's padding border is filled.
enum class SpPadStyle : int { Transparent = 0, Clamp = 1, Repeat = 2 };

struct SpHelper {
    // a / b, or 0 when b is 0.
    static float Divide(float a, float b) { return b == 0 ? 0.0f : a / b; }
};

// Settings of one source image.
struct SpSource {
    SpFlag Flag = SpFlag::JustCreated;
    std::string Identifier;
    bool Dirty = true;
    bool Trim = false;
    int PadSize = 0;
    SpPadStyle PadStyle = SpPadStyle::Transparent;
    bool UseCustomPivot = false;
    glm::vec2 CustomPivot{0.5f, 0.5f};
    bool UseCustomBorder = false;
    glm::vec4 CustomBorder{0.0f};
};

// An atlas and its sources (a shared data asset). Nothing here builds it:
// how sources become records and how the size is chosen is the builder's.
struct SpAtlas {
    bool Dirty = true;
    bool AutoUpdate = false;
    bool ForceSquare = false;
    bool DefaultTrim = true;
    int DefaultPadSize = 1;
    std::string Identifier;
    int Width = 0, Height = 0;
    SpPadStyle DefaultPadStyle = SpPadStyle::Transparent;
    eng::TexturePtr Texture;
    std::vector<std::shared_ptr<SpSource>> Sources;
    std::vector<std::shared_ptr<eng::Sprite>> Sprites;
};

// An image in memory, rows from the bottom.
class SpPixels {
public:
    SpPixels() = default;
    // Copies the texture's size and pixels (flipped to rows from the
    // bottom); a missing texture throws std::invalid_argument.
    explicit SpPixels(const eng::Texture2D* texture);
    explicit SpPixels(const eng::TexturePtr& texture) : SpPixels(texture.get()) {}
    // All pixels (0, 0, 0, 0); a negative side throws std::out_of_range.
    SpPixels(int width, int height);

    int width = 0, height = 0;
    std::vector<eng::Rgba> pixels;

    bool empty() const { return width <= 0 || height <= 0; }

    void Fill(eng::Rgba c);
    // Takes the colour's red, green and blue; keeps each pixel's alpha.
    void FillRGB(eng::Rgba c);

    // Direct access. A point outside reads transparent and is not written
    // (logged once per image), so a wrong index cannot corrupt memory.
    eng::Rgba GetPixel(int x, int y) const;
    void SetPixel(int x, int y, eng::Rgba c);

    // Samplers for padding: transparent outside, the nearest edge pixel, or
    // wrapped around. An empty image reads transparent for all three.
    eng::Rgba GetPixelTransparent(int x, int y) const;
    eng::Rgba GetPixelClamp(int x, int y) const;
    eng::Rgba GetPixelRepeat(int x, int y) const;
    void SetPixelClamp(int x, int y, eng::Rgba c);

    // A |w| x |h| copy from the area whose lower-left corner is
    // (x + min(w, 0), y + min(h, 0)); parts outside this image read transparent.
    SpPixels GetSubset(int x, int y, int w, int h) const;
    // x, y, width, height truncated toward zero.
    SpPixels GetSubset(const glm::vec4& rect) const;

    // this(x + i, y + j) = source(i, j); the part outside this image is dropped.
    void SetPixels(int x, int y, const SpPixels& source);
    // Each source pixel written at its place clamped into this image.
    void SetPixelsClamp(int x, int y, const SpPixels& source);

    SpPixels GetRotated90() const;
    SpPixels GetRotated270() const;
    SpPixels GetFlippedHorizontally() const;
    SpPixels GetFlippedVertically() const;

    // The image cut to its non-transparent pixels. `trimmed` receives
    // (x0, y0, width, height) of the kept area; `border` (left, bottom,
    // right, top) loses one per cut column or row while it is above 0.
    // A fully transparent image gives a 0 x 0 image.
    SpPixels GetTrimmed(glm::vec4& trimmed, glm::vec4& border) const;

    // A new texture holding these pixels; the caller owns it.
    eng::TexturePtr Apply() const;

private:
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    void ReportOutside(int x, int y) const;
    mutable bool reported_ = false;
};

// One sprite's placement: its image and the padded cell it takes in the atlas.
struct SpRect {
    std::string Name;
    std::shared_ptr<SpSource> Source;
    std::shared_ptr<SpPixels> Pixels;
    glm::vec4 Border{0.0f};  // left, bottom, right, top
    glm::vec2 Pivot{0.5f, 0.5f};
    int X = 0, Y = 0;  // the cell's lower-left corner
    int W = 0, H = 0;  // the cell's size, padding included

    int R() const { return X + W; }
    int T() const { return Y + H; }
    int PadSize() const { return Source ? Source->PadSize : 0; }
    // The sprite's own area in the atlas: inside the padding.
    glm::vec4 Rect() const;

    // Every field copied; image and source shared.
    SpRect GetClone() const { return *this; }
    // Cuts the image to its visible pixels when the source asks for it
    // (transparent padding only), keeping the pivot on its pixel, then sizes
    // the cell.
    void Trim();
    // The padded cell's image, the padding filled by the source's style.
    SpPixels ExpandedPixels() const;
    void PasteInto(SpPixels& atlas) const { atlas.SetPixels(X, Y, ExpandedPixels()); }
};

// The packer of one atlas: the free rectangles, in order.
class SpMaxRects {
public:
    SpMaxRects(int width, int height) : SpMaxRects(0, 0, width, height) {}
    SpMaxRects(int x, int y, int width, int height);

    struct Free {
        int x = 0, y = 0, w = 0, h = 0;
        int r() const { return x + w; }
        int t() const { return y + h; }
        friend bool operator==(const Free&, const Free&) = default;
    };

    int x = 0, y = 0, w = 0, h = 0;
    int r() const { return x + w; }
    int t() const { return y + h; }
    std::vector<Free> children;

    // In list order; false at the first that does not fit (those before it
    // stay placed).
    bool TryPack(std::vector<SpRect>& rects);
    // Places the rect at the corner of the first free rectangle it fits in;
    // false (and nothing changed) when none holds it or its size is negative.
    bool TryPack(SpRect& rect);
    // Cuts every free rectangle the placed rect overlaps into the parts
    // around it, then drops rectangles another one contains.
    void Subdivide(const SpRect& rect);

private:
    void Prune();
    // Working lists, kept to save allocations; each packer has its own, so
    // packers on different threads do not share them.
    std::vector<Free> newChildrenA, newChildrenB;
};
