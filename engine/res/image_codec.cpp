/*
 * Moves images between encoded bytes, PixelImage buffers and textures, leaving the file formats to
 * stb. Decoding yields four channels whatever the file holds, and encoding refuses a buffer that
 * isn't width x height x 4 bytes. Failure comes back as nullopt or an empty vector, not as an
 * exception of its own.
 */
#include "engine/res/image_codec.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <climits>

#include "engine/log/log.h"

namespace eng {

namespace {
// stb may call this several times for one image, so each piece is added to the end.
void Append(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* p = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), p, p + size);
}
}  // namespace

std::optional<PixelImage> DecodeImage(std::span<const std::uint8_t> bytes, int maxSide) {
    // stb takes the length as an int, so a longer span could not be passed on whole.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) return std::nullopt;
    const int len = static_cast<int>(bytes.size());
    int w = 0, h = 0, comp = 0;
    // The header first, so a forged size is refused before any allocation.
    if (!stbi_info_from_memory(bytes.data(), len, &w, &h, &comp)) return std::nullopt;
    // maxSide can only lower the limit: 20000 still means 8192, and 0 refuses every image.
    if (w < 1 || h < 1 || w > std::min(maxSide, kMaxImageSide) || h > std::min(maxSide, kMaxImageSide)) {
        Log::Warning("image: " + std::to_string(w) + "x" + std::to_string(h) + " is too large");
        return std::nullopt;
    }
    stbi_uc* pixels = stbi_load_from_memory(bytes.data(), len, &w, &h, &comp, 4);
    if (!pixels) return std::nullopt;
    PixelImage img;
    img.width = w;
    img.height = h;
    img.rgba.assign(pixels, pixels + static_cast<std::size_t>(w) * h * 4);
    stbi_image_free(pixels);
    return img;
}

std::vector<std::uint8_t> EncodeImage(const PixelImage& image, ImageFormat format, int jpgQuality,
                                      ImageChannels channels) {
    std::vector<std::uint8_t> out;
    // stb gets a bare pointer with no length, so a buffer shorter than the stated size would be
    // read past its end.
    if (image.width < 1 || image.height < 1 ||
        image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4)
        return out;
    const std::uint8_t* pixels = image.rgba.data();
    int comp = 4;
    std::vector<std::uint8_t> rgb;
    if (channels == ImageChannels::Rgb) {
        rgb.reserve(static_cast<std::size_t>(image.width) * image.height * 3);
        for (std::size_t i = 0; i < image.rgba.size(); i += 4)
            rgb.insert(rgb.end(), {image.rgba[i], image.rgba[i + 1], image.rgba[i + 2]});
        // pixels now points into rgb, which is declared outside this block so that it lives until
        // the write below.
        pixels = rgb.data();
        comp = 3;
    }
    const int ok = format == ImageFormat::Png
                       ? stbi_write_png_to_func(Append, &out, image.width, image.height, comp, pixels,
                                                image.width * comp)
                       : stbi_write_jpg_to_func(Append, &out, image.width, image.height, comp, pixels,
                                                std::clamp(jpgQuality, 1, 100));
    // A failed write may already have appended some bytes; dropping them makes empty the one sign
    // of failure.
    if (!ok) out.clear();
    return out;
}

TexturePtr ToTexture(const PixelImage& image) { return Texture2D::Create(image.width, image.height, image.rgba); }

PixelImage FromTexture(const Texture2D& texture) {
    PixelImage img;
    img.width = texture.width();
    img.height = texture.height();
    img.rgba.reserve(static_cast<std::size_t>(img.width) * img.height * 4);
    for (const Rgba& c : texture.GetPixels32()) img.rgba.insert(img.rgba.end(), {c.r, c.g, c.b, c.a});
    return img;
}

}  // namespace eng
