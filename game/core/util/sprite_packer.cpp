/*
 * Holds images as pixel arrays with the bottom row first, and packs sprite cells into a sheet.
 * SpPixels flips the rows when it reads a texture and again in Apply. SpRect::Trim fixes the cell
 * size W x H including padding, so it has to run before SpMaxRects places the cell and before
 * ExpandedPixels draws it. The packer keeps a list of free rectangles that may overlap each other,
 * and cuts every one that a placed cell touches.
 */
#include "game/core/util/sprite_packer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/log/log.h"

using eng::Rgba;

namespace {
constexpr Rgba kClear{0, 0, 0, 0};

// Wraps into [0, n) for any sign; n > 0.
int Wrap(int v, int n) {
    // The remainder takes the sign of v: -1 % 4 is -1, which becomes 3.
    const int m = v % n;
    return m < 0 ? m + n : m;
}
}  // namespace

// --- SpPixels ------------------------------------------------------------------------

SpPixels::SpPixels(const eng::Texture2D* texture) {
    if (!texture) throw std::invalid_argument("SpPixels: texture missing");
    width = texture->width();
    height = texture->height();
    const std::vector<Rgba> top = texture->GetPixels32();
    pixels.resize(top.size());
    // Row 0 here is the texture's last row: with height 4, y = 0 copies row 3.
    for (int y = 0; y < height; ++y)
        std::copy_n(top.begin() + std::ptrdiff_t(height - 1 - y) * width, width, pixels.begin() + std::ptrdiff_t(y) * width);
}

SpPixels::SpPixels(int w, int h) {
    if (w < 0 || h < 0) throw std::out_of_range("SpPixels: negative size");
    width = w;
    height = h;
    // Widened before multiplying, so that a large image does not overflow int.
    pixels.assign(std::size_t(w) * std::size_t(h), kClear);
}

void SpPixels::Fill(Rgba c) { std::fill(pixels.begin(), pixels.end(), c); }

void SpPixels::FillRGB(Rgba c) {
    for (Rgba& p : pixels) p = Rgba{c.r, c.g, c.b, p.a};
}

void SpPixels::ReportOutside(int x, int y) const {
    // One warning per image is enough; a loop running past the edge would otherwise log every
    // pixel.
    if (reported_) return;
    reported_ = true;
    eng::Log::Warning("SpPixels: pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") outside a " +
                      std::to_string(width) + " x " + std::to_string(height) + " image, skipped");
}

Rgba SpPixels::GetPixel(int x, int y) const {
    if (!Inside(x, y)) {
        ReportOutside(x, y);
        return kClear;
    }
    return pixels[std::size_t(y) * width + x];
}

void SpPixels::SetPixel(int x, int y, Rgba c) {
    if (!Inside(x, y)) {
        ReportOutside(x, y);
        return;
    }
    pixels[std::size_t(y) * width + x] = c;
}

// Silent outside the image, unlike GetPixel, because subsets and padding read there on purpose.
Rgba SpPixels::GetPixelTransparent(int x, int y) const {
    return Inside(x, y) ? pixels[std::size_t(y) * width + x] : kClear;
}

Rgba SpPixels::GetPixelClamp(int x, int y) const {
    // With a zero size the upper bound would be -1, below the lower one, which std::clamp does not
    // allow.
    if (empty()) return kClear;
    return pixels[std::size_t(std::clamp(y, 0, height - 1)) * width + std::clamp(x, 0, width - 1)];
}

Rgba SpPixels::GetPixelRepeat(int x, int y) const {
    // Wrap divides by the size, so it must not be zero.
    if (empty()) return kClear;
    return pixels[std::size_t(Wrap(y, height)) * width + Wrap(x, width)];
}

void SpPixels::SetPixelClamp(int x, int y, Rgba c) {
    if (empty()) return;
    pixels[std::size_t(std::clamp(y, 0, height - 1)) * width + std::clamp(x, 0, width - 1)] = c;
}

SpPixels SpPixels::GetSubset(int x, int y, int w, int h) const {
    // A negative size extends left or down from the corner: x = 10 with w = -4 covers columns 6 to
    // 9.
    const int x0 = x + std::min(w, 0), y0 = y + std::min(h, 0);
    SpPixels out(std::abs(w), std::abs(h));
    for (int j = 0; j < out.height; ++j)
        for (int i = 0; i < out.width; ++i) out.pixels[std::size_t(j) * out.width + i] = GetPixelTransparent(x0 + i, y0 + j);
    return out;
}

SpPixels SpPixels::GetSubset(const glm::vec4& rect) const {
    return GetSubset(int(std::trunc(rect.x)), int(std::trunc(rect.y)), int(std::trunc(rect.z)), int(std::trunc(rect.w)));
}

// Copies without blending, so transparent source pixels overwrite too; those that land outside are
// dropped.
void SpPixels::SetPixels(int x, int y, const SpPixels& source) {
    for (int j = 0; j < source.height; ++j)
        for (int i = 0; i < source.width; ++i)
            if (Inside(x + i, y + j)) pixels[std::size_t(y + j) * width + (x + i)] = source.pixels[std::size_t(j) * source.width + i];
}

// Pixels beyond the edge pile up on it and the last one written stays: in a target 4 wide, a
// source 3 wide at x = 3 leaves its last column in column 3.
void SpPixels::SetPixelsClamp(int x, int y, const SpPixels& source) {
    for (int j = 0; j < source.height; ++j)
        for (int i = 0; i < source.width; ++i) SetPixelClamp(x + i, y + j, source.pixels[std::size_t(j) * source.width + i]);
}

// A clockwise quarter turn: in a 3 x 2 image the bottom left pixel (0, 0) goes to (0, 2), the top
// left of the 2 x 3 result.
SpPixels SpPixels::GetRotated90() const {
    SpPixels out(height, width);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) out.pixels[std::size_t(width - 1 - x) * out.width + y] = pixels[std::size_t(y) * width + x];
    return out;
}

// The counterclockwise turn, which undoes GetRotated90: (0, 0) of a 3 x 2 image goes to (1, 0).
SpPixels SpPixels::GetRotated270() const {
    SpPixels out(height, width);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) out.pixels[std::size_t(x) * out.width + (height - 1 - y)] = pixels[std::size_t(y) * width + x];
    return out;
}

SpPixels SpPixels::GetFlippedHorizontally() const {
    SpPixels out(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) out.pixels[std::size_t(y) * width + (width - 1 - x)] = pixels[std::size_t(y) * width + x];
    return out;
}

SpPixels SpPixels::GetFlippedVertically() const {
    SpPixels out(width, height);
    for (int y = 0; y < height; ++y)
        std::copy_n(pixels.begin() + std::ptrdiff_t(y) * width, width, out.pixels.begin() + std::ptrdiff_t(height - 1 - y) * width);
    return out;
}

// Cuts fully transparent columns and then rows off the four sides. Each one removed takes 1 off
// the border of its side while that is above 0, so a left border of 3 is 0 after five columns. An
// image with no visible pixel shrinks to 0 x 0.
SpPixels SpPixels::GetTrimmed(glm::vec4& trimmed, glm::vec4& border) const {
    auto opaque = [&](int x, int y) { return pixels[std::size_t(y) * width + x].a != 0; };
    auto columnClear = [&](int x) {
        for (int y = 0; y < height; ++y)
            if (opaque(x, y)) return false;
        return true;
    };
    auto rowClear = [&](int y, int x0, int x1) {
        for (int x = x0; x < x1; ++x)
            if (opaque(x, y)) return false;
        return true;
    };
    auto lower = [](float& v) {
        if (v > 0) v -= 1;
    };
    int x0 = 0;
    while (x0 < width && columnClear(x0)) {
        ++x0;
        lower(border.x);
    }
    int x1 = width;
    while (x1 > x0 && columnClear(x1 - 1)) {
        --x1;
        lower(border.z);
    }
    int y0 = 0;
    // Only the kept columns need checking, since the others are known to be clear.
    while (y0 < height && rowClear(y0, x0, x1)) {
        ++y0;
        lower(border.y);
    }
    int y1 = height;
    while (y1 > y0 && rowClear(y1 - 1, x0, x1)) {
        --y1;
        lower(border.w);
    }
    // Position and size of the kept part, in the coordinates of the untrimmed image.
    trimmed = glm::vec4(float(x0), float(y0), float(x1 - x0), float(y1 - y0));
    return GetSubset(x0, y0, x1 - x0, y1 - y0);
}

eng::TexturePtr SpPixels::Apply() const {
    // The texture is at least 1 x 1 even for an empty image, which has no pixels to copy into it.
    auto tex = std::make_shared<eng::Texture2D>(std::max(width, 1), std::max(height, 1));
    if (empty()) return tex;
    std::vector<Rgba> top(pixels.size());
    for (int y = 0; y < height; ++y)
        std::copy_n(pixels.begin() + std::ptrdiff_t(y) * width, width, top.begin() + std::ptrdiff_t(height - 1 - y) * width);
    tex->SetPixels32(top);
    tex->Apply();
    return tex;
}

// --- SpRect --------------------------------------------------------------------------

glm::vec4 SpRect::Rect() const {
    const float w = Pixels ? float(Pixels->width) : 0.0f, h = Pixels ? float(Pixels->height) : 0.0f;
    // The picture's own area without its padding: a cell at X = 10 with padding 2 starts its
    // picture at 12.
    return {float(X + PadSize()), float(Y + PadSize()), w, h};
}

void SpRect::Trim() {
    if (!Pixels) Pixels = std::make_shared<SpPixels>();
    // Clamp and Repeat padding is drawn from the picture's edge pixels, so trimming would change
    // what they show.
    if (Source && Source->Trim && Source->PadStyle == SpPadStyle::Transparent) {
        // The pivot must be turned into pixels while the old size is known. With width 10 and
        // pivot 0.5 that is 5; after two columns go from the left and 8 remain, the new pivot is
        // (5 - 2) / 8 = 0.375.
        const float px = Pivot.x * float(Pixels->width), py = Pivot.y * float(Pixels->height);
        glm::vec4 kept;
        // Builds a new image instead of changing the shared one, so other holders keep the
        // untrimmed pixels.
        Pixels = std::make_shared<SpPixels>(Pixels->GetTrimmed(kept, Border));
        Pivot = {SpHelper::Divide(px - kept.x, kept.z), SpHelper::Divide(py - kept.y, kept.w)};
    }
    W = Pixels->width + 2 * PadSize();
    H = Pixels->height + 2 * PadSize();
}

SpPixels SpRect::ExpandedPixels() const {
    // Held at 0 because the SpPixels constructor throws on a negative size.
    SpPixels cell(std::max(W, 0), std::max(H, 0));
    if (!Pixels) return cell;
    const int pad = PadSize();
    const SpPadStyle style = Source ? Source->PadStyle : SpPadStyle::Transparent;
    for (int y = 0; y < cell.height; ++y) {
        for (int x = 0; x < cell.width; ++x) {
            Rgba c = kClear;
            // The left and bottom padding gives negative coordinates. With padding 2 and a picture
            // 8 wide, cell column 0 asks for -2: clear, column 0 or column 6, by style.
            switch (style) {
                case SpPadStyle::Transparent: c = Pixels->GetPixelTransparent(x - pad, y - pad); break;
                case SpPadStyle::Clamp: c = Pixels->GetPixelClamp(x - pad, y - pad); break;
                case SpPadStyle::Repeat: c = Pixels->GetPixelRepeat(x - pad, y - pad); break;
            }
            cell.pixels[std::size_t(y) * cell.width + x] = c;
        }
    }
    return cell;
}

// --- SpMaxRects ----------------------------------------------------------------------

SpMaxRects::SpMaxRects(int x_, int y_, int width, int height) : x(x_), y(y_), w(width), h(height) {
    children.push_back({x_, y_, width, height});
}

bool SpMaxRects::TryPack(std::vector<SpRect>& rects) {
    // Stops at the first cell that does not fit; those before it keep their places and their space
    // stays taken.
    for (SpRect& r : rects)
        if (!TryPack(r)) return false;
    return true;
}

bool SpMaxRects::TryPack(SpRect& rect) {
    if (rect.W < 0 || rect.H < 0) {
        eng::Log::Warning("SpMaxRects: sprite \"" + rect.Name + "\" has a negative size, not packed");
        return false;
    }
    // The first free rectangle that is large enough wins, not the tightest, so the order of the
    // list affects the layout.
    auto fit = std::find_if(children.begin(), children.end(),
                            [&](const Free& f) { return f.w >= rect.W && f.h >= rect.H; });
    if (fit == children.end()) return false;
    // Copied, because the erase below invalidates the iterator.
    const Free f = *fit;
    rect.X = f.x;
    rect.Y = f.y;
    children.erase(fit);
    // Both leftovers keep their full length and overlap. A 30 x 20 cell in a free 100 x 100 leaves
    // {30, 0, 70, 100} and {0, 20, 100, 80}.
    if (f.w - rect.W > 0) children.push_back({f.x + rect.W, f.y, f.w - rect.W, f.h});
    if (f.h - rect.H > 0) children.push_back({f.x, f.y + rect.H, f.w, f.h - rect.H});
    Subdivide(rect);
    return true;
}

void SpMaxRects::Subdivide(const SpRect& rect) {
    newChildrenA.clear();
    newChildrenB.clear();
    for (const Free& f : children) {
        if (f.r() <= rect.X || f.t() <= rect.Y || rect.R() < f.x || rect.T() < f.y) {
            newChildrenA.push_back(f);
            continue;
        }
        // Up to four full-length strips around the cell. A 30 x 20 cell at (40, 40) in a free 100
        // x 100 leaves 40 on the left, 40 below, 30 on the right and 40 above. A rectangle that
        // only touches the cell's right or top edge comes back whole as one of the strips.
        const Free parts[] = {
            {f.x, f.y, rect.X - f.x, f.h},
            {f.x, f.y, f.w, rect.Y - f.y},
            {rect.R(), f.y, f.r() - rect.R(), f.h},
            {f.x, rect.T(), f.w, f.t() - rect.T()},
        };
        for (const Free& p : parts)
            if (p.w > 0 && p.h > 0) newChildrenB.push_back(p);
    }
    children = newChildrenA;
    children.insert(children.end(), newChildrenB.begin(), newChildrenB.end());
    Prune();
}

// Drops each free rectangle that lies inside another, as it offers no extra room and would
// lengthen every search.
void SpMaxRects::Prune() {
    auto contains = [](const Free& outer, const Free& inner) {
        return inner.x >= outer.x && inner.y >= outer.y && inner.r() <= outer.r() && inner.t() <= outer.t();
    };
    // Runs backwards, so an erase shifts only entries that were already checked.
    for (int i = int(children.size()) - 1; i >= 0; --i) {
        for (int j = 0; j < int(children.size()); ++j) {
            if (j == i || !contains(children[std::size_t(j)], children[std::size_t(i)])) continue;
            // Of two equal rectangles the later goes: an earlier twin only
            // removes i when i is the later one.
            if (children[std::size_t(j)] == children[std::size_t(i)] && j > i) continue;
            children.erase(children.begin() + i);
            break;
        }
    }
}
