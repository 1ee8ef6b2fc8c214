// Texture2D: an RGBA image for the interface (canvas images, raw images,
// sprites, the immediate-mode GUI). The pixels live on the CPU side, so a
// texture can be made before any drawing surface exists (scene builders,
// headless runs); each surface gets its own copy on first draw.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/canvas2d.h"

namespace eng {

class Texture2D {
public:
    // A texture of the given size filled with `fill`; sizes below 1 are raised to 1.
    Texture2D(int width, int height, Rgba fill = {0, 0, 0, 0});
    ~Texture2D();
    Texture2D(const Texture2D&) = delete;
    Texture2D& operator=(const Texture2D&) = delete;

    // `rgba` holds width*height pixels, 4 bytes each, rows top to bottom; a
    // span of the wrong length gives a blank texture and a log line.
    static std::shared_ptr<Texture2D> Create(int width, int height, std::span<const std::uint8_t> rgba);
    // A plain texture of one colour (backgrounds of GUI styles, veils).
    static std::shared_ptr<Texture2D> Solid(Rgba color, int width = 1, int height = 1);
    // PNG (or any format stb_image reads); nullptr with a log line on failure.
    static std::shared_ptr<Texture2D> Load(const std::string& path);

    std::string name;

    int width() const { return width_; }
    int height() const { return height_; }

    // Transparent black outside the texture.
    Rgba GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Rgba c);  // ignored outside
    std::vector<Rgba> GetPixels32() const;
    // Needs width*height colours; anything else is logged and ignored.
    void SetPixels32(std::span<const Rgba> pixels);
    // Makes pixel changes visible to the surfaces that already hold a copy.
    void Apply() { ++version_; }

    // The texture's id in `canvas`, uploaded on first use (drawing code only).
    TextureId IdFor(Canvas2D& canvas) const;

private:
    int width_ = 1, height_ = 1;
    std::vector<std::uint8_t> rgba_;
    unsigned version_ = 1;
    struct Upload {
        Canvas2D* canvas = nullptr;
        TextureId id = kNoTexture;
        unsigned version = 0;
        unsigned epoch = 0;
    };
    mutable std::vector<Upload> uploads_;
};

using TexturePtr = std::shared_ptr<Texture2D>;

}  // namespace eng
