/*
 * Turns asset paths into files under the asset folder and answers with textures or text. Textures
 * go through one cache keyed by the path without ".png"; a path whose image can't be loaded gets a
 * generated square in the same cache. Text is not cached and is read again on each call.
 */
#include "engine/res/resources.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <vector>

#include "engine/core/system.h"
#include "engine/log/log.h"
#include "engine/render/canvas2d.h"
#include "engine/data/file_read.h"

#ifndef PETGAME_ASSET_DIR
// Used when the build names no folder; being relative, it depends on the working directory.
#define PETGAME_ASSET_DIR "assets"
#endif

namespace eng {

namespace {

namespace fs = std::filesystem;

std::map<std::string, TexturePtr>& TextureCache() {
    static std::map<std::string, TexturePtr> cache;
    return cache;
}
const bool g_resetCache = RegisterRunStaticReset([] { TextureCache().clear(); });


// The path is tried as it stands before ".png" is added. With the error_code overload, a failed
// file query counts as no file instead of throwing.
std::optional<fs::path> FindImage(const std::string& path) {
    for (const char* ext : {"", ".png"}) {
        fs::path p = Resources::AssetPath(path + ext);
        std::error_code ec;
        if (fs::is_regular_file(p, ec)) return p;
    }
    return std::nullopt;
}

// A stable, fairly saturated colour per name.
Rgba NameColor(const std::string& name) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    // hue runs from 0 to just under 6, one unit per switch case. A remainder of 90 gives hue 1.5
    // and x 0.5, so case 1 sets r 0.5, g 1, b 0, which become the bytes 135, 210, 60.
    const float hue = (h % 360) / 60.0f;
    const float x = 1.0f - std::abs(std::fmod(hue, 2.0f) - 1.0f);
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue)) {
        case 0: r = 1, g = x; break;
        case 1: r = x, g = 1; break;
        case 2: g = 1, b = x; break;
        case 3: g = x, b = 1; break;
        case 4: r = x, b = 1; break;
        default: r = 1, b = x; break;
    }
    // Channels stay within 60..210, so both the dark frame and the white label stand out from the
    // fill.
    auto byte = [](float v) { return static_cast<std::uint8_t>(60 + v * 150); };
    return {byte(r), byte(g), byte(b), 255};
}

TexturePtr Placeholder(const std::string& path) {
    constexpr int kSide = 64;
    std::string label = fs::path(path).filename().string();
    if (label.empty()) label = path;
    Canvas2D canvas(kSide, kSide);
    const Rgba fill = NameColor(path);
    canvas.Clear(fill);
    canvas.DrawRect({0, 0, float(kSide), float(kSide)}, {20, 20, 20, 255}, 2.0f);
    // The largest size at which the name fits, down to a still readable one.
    int size = 16;
    while (size > 7 && canvas.MeasureText(label, size).w > kSide - 6) --size;
    // Measured again at the final size to centre the label vertically; at size 7 it may still be
    // wider than the square.
    const SizeI m = canvas.MeasureText(label, size);
    canvas.DrawText(label, {kSide / 2.0f, (kSide - m.h) / 2.0f}, TextStyle{size, {255, 255, 255, 255}, true, TextAlign::Center});
    auto tex = Texture2D::Create(kSide, kSide, canvas.ReadPixels());
    tex->name = label;
    return tex;
}

}  // namespace

std::string Resources::AssetPath(const std::string& path) { return (fs::path(PETGAME_ASSET_DIR) / path).string(); }

TexturePtr Resources::LoadTexture(const std::string& path) {
    std::string key = path;
    // "ui/icon.png" and "ui/icon" share one cache entry.
    if (key.ends_with(".png")) key.resize(key.size() - 4);
    auto& cache = TextureCache();
    if (auto it = cache.find(key); it != cache.end()) return it->second;

    TexturePtr tex;
    if (auto file = FindImage(key)) {
        tex = Texture2D::Load(file->string());  // logs why it failed
        if (!tex) Log::Warning("Resources: using a placeholder for \"" + path + "\"");
    } else {
        Log::Warning("Resources: no texture \"" + path + "\"; using a placeholder");
    }
    if (!tex) tex = Placeholder(key);
    else tex->name = fs::path(key).filename().string();
    // Placeholders are cached too, so a missing image is searched for and warned about once, and a
    // file added later isn't seen until the entry is dropped.
    cache[key] = tex;
    return tex;
}

// Looks only for the file: it neither decodes it nor touches the cache.
bool Resources::HasTexture(const std::string& path) {
    std::string key = path;
    if (key.ends_with(".png")) key.resize(key.size() - 4);
    return FindImage(key).has_value();
}

std::optional<std::string> Resources::LoadText(const std::string& path, std::size_t maxBytes) {
    for (const char* ext : {"", ".txt", ".json", ".xml", ".bytes"}) {
        std::string text;
        switch (ReadFileAtMost(AssetPath(path + ext), maxBytes, text)) {
            case FileRead::Read: return text;
            // An oversized file ends the search; the remaining extensions are not tried.
            case FileRead::TooLarge: return std::nullopt;
            case FileRead::Missing: break;
        }
    }
    return std::nullopt;
}

void Resources::UnloadUnusedAssets() {
    // A count of 1 means the cache is the sole owner. A placeholder dropped here is looked up, and
    // warned about, again on its next load.
    std::erase_if(TextureCache(), [](const auto& kv) { return kv.second.use_count() == 1; });
}

}  // namespace eng
