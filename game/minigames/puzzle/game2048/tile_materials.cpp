#include "game/minigames/puzzle/game2048/tile_materials.h"

#include <charconv>
#include <map>
#include <set>

#include "engine/core/system.h"
#include "engine/log/log.h"

namespace Game2048 {
namespace {

constexpr int kHighestValue = 131072;  // 2^17: the largest tile 16 squares can make

// Cool colours for small values warming towards the large ones.
constexpr std::pair<int, eng::Color> kFaces[] = {
    {2, {0.86f, 0.90f, 0.95f}},    {4, {0.74f, 0.84f, 0.95f}},    {8, {0.55f, 0.78f, 0.93f}},
    {16, {0.40f, 0.76f, 0.75f}},   {32, {0.45f, 0.80f, 0.50f}},   {64, {0.70f, 0.84f, 0.35f}},
    {128, {0.95f, 0.85f, 0.35f}},  {256, {0.96f, 0.70f, 0.30f}},  {512, {0.95f, 0.55f, 0.28f}},
    {1024, {0.92f, 0.38f, 0.30f}}, {2048, {0.85f, 0.25f, 0.45f}}, {4096, {0.62f, 0.28f, 0.62f}},
    {8192, {0.45f, 0.28f, 0.65f}},
};
constexpr eng::Color kLargerFace{0.25f, 0.22f, 0.35f};

bool isTileValue(int v) { return v >= 2 && v <= kHighestValue && (v & (v - 1)) == 0; }

// The value a path names, or 0.
int valueOf(const std::string& path) {
    const std::string prefix = kMaterialPath;
    if (path.size() <= prefix.size() || path.compare(0, prefix.size(), prefix) != 0) return 0;
    const char* first = path.data() + prefix.size();
    const char* last = path.data() + path.size();
    int v = 0;
    auto [end, ec] = std::from_chars(first, last, v);
    if (ec != std::errc() || end != last || !isTileValue(v)) return 0;
    return v;
}

eng::Color faceColor(int value) {
    for (const auto& [v, c] : kFaces)
        if (v == value) return c;
    return kLargerFace;
}

// Materials are shared for the program's life; the paths already reported
// are forgotten with every engine run, so each run logs its own.
std::map<int, eng::MaterialPtr> cache;
std::set<std::string> reported;
const bool g_resetReported = eng::RegisterRunStaticReset([] { reported.clear(); });

}  // namespace

eng::MaterialPtr LoadTileMaterial(const std::string& path) {
    const int value = valueOf(path);
    if (value == 0) {
        if (reported.insert(path).second) eng::Log::Warning("2048: no material \"" + path + "\"");
        return nullptr;
    }
    eng::MaterialPtr& m = cache[value];
    if (!m) {
        m = eng::Material::Create(faceColor(value), path);
        m->shader = "Unlit/Color";
    }
    return m;
}

eng::Color NumberColor(int value) {
    // Dark numbers on light faces, white on dark ones.
    const eng::Color face = faceColor(value);
    const float luminance = 0.2126f * face.r + 0.7152f * face.g + 0.0722f * face.b;
    if (luminance > 0.65f) return {0.20f, 0.22f, 0.28f};
    return {1.0f, 1.0f, 1.0f};
}

float NumberSize(std::size_t digits) {
    // Line height in world units: glyphs are about 0.6 of it wide, and the
    // number keeps a margin inside the tile.
    if (digits <= 2) return 0.55f;
    if (digits == 3) return 0.45f;
    if (digits == 4) return 0.36f;
    if (digits == 5) return 0.29f;
    return 0.24f;
}

}  // namespace Game2048
