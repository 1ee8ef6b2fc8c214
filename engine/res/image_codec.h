// Images as bytes: decoding a downloaded or saved PNG / JPG into RGBA pixels,
// and encoding pixels as PNG or JPG for files and sharing.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/ui/texture2d.h"

namespace eng {

// RGBA, 4 bytes a pixel, rows top to bottom.
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

enum class ImageFormat { Png, Jpg };
// What an encoded file keeps: all four channels, or colour only (24-bit RGB,
// the alpha dropped).
enum class ImageChannels { Rgba, Rgb };

// Larger sides are refused: a hostile file cannot ask for gigabytes.
inline constexpr int kMaxImageSide = 8192;

// Any format stb reads; nullopt for bytes that are no image or have a side
// above maxSide (checked in the header, before anything is decoded).
std::optional<PixelImage> DecodeImage(std::span<const std::uint8_t> bytes, int maxSide = kMaxImageSide);
// Empty for an image without pixels. JPG drops the alpha channel.
std::vector<std::uint8_t> EncodeImage(const PixelImage& image, ImageFormat format, int jpgQuality = 75,
                                      ImageChannels channels = ImageChannels::Rgba);

// Between images and interface textures.
TexturePtr ToTexture(const PixelImage& image);
PixelImage FromTexture(const Texture2D& texture);

}  // namespace eng
