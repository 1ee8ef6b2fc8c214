// A camera's target: an off-screen image of its own size. Materials and raw
// images show it through texture(), a Texture2D refreshed after each render.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/canvas2d.h"
#include "engine/ui/texture2d.h"

namespace eng {

class RenderTexture {
public:
    // Sides are kept within 1..8192.
    RenderTexture(int width, int height, int depth = 16);
    ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;
    static std::shared_ptr<RenderTexture> Create(int width, int height, int depth = 16);

    std::string name;
    int width() const { return width_; }
    int height() const { return height_; }
    int depth() const { return depth_; }

    // The drawing surface (made at first use).
    Canvas2D& canvas();
    // The image as a texture for materials and widgets; the same object
    // every time, its pixels replaced after each render.
    const TexturePtr& texture();
    // Called after a camera drew into the canvas.
    void MarkRendered();

    // Rows top to bottom, like Texture2D; transparent black outside.
    Rgba GetPixel(int x, int y) const;
    std::vector<Rgba> ReadPixels() const;
    // A new texture holding the current image.
    TexturePtr ToTexture2D() const;

private:
    int width_, height_, depth_;
    std::unique_ptr<Canvas2D> canvas_;
    TexturePtr texture_;
};

using RenderTexturePtr = std::shared_ptr<RenderTexture>;

}  // namespace eng
