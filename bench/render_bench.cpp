// One busy portrait frame of the software renderer: sprites, labels and a
// triangle batch. Goal: median frame at most 4 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

#include "engine/render/canvas2d.h"

namespace {

using eng::Canvas2D;

// Builds a random but repeatable scene for one canvas, then times how long that canvas takes to
// draw it over and over. The scene holds texture ids handed out by the canvas, so it must be drawn
// on the canvas it was made with. Drawing calls can leave work queued, so a frame counts as done
// once its pixels have been asked for. Each iteration adds its own time to a list, from which the
// reported median is taken.
constexpr int kWidth = 540, kHeight = 960;
constexpr int kSprites = 300, kLabels = 50, kTriangles = 2000;
// Labels whose text changes every frame (counters, timers), so the text
// cache misses a few times per frame as in play.
constexpr int kChangingLabels = 5;

// A soft disc with a darker rim, like a generated placeholder sprite.
std::vector<std::uint8_t> SpritePixels(int size, eng::Rgba base) {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(size) * size * 4);
    const float r = size / 2.0f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Distance from the centre in radii, taken at the pixel's middle: for size 64 the
            // corner pixel gives hypot(31.5, 31.5) / 32, about 1.39, and so ends up transparent.
            const float d = std::hypot(x + 0.5f - r, y + 0.5f - r) / r;
            std::uint8_t* p = &px[(static_cast<std::size_t>(y) * size + x) * 4];
            const float shade = d > 0.8f ? 0.6f : 1.0f;
            p[0] = static_cast<std::uint8_t>(base.r * shade);
            p[1] = static_cast<std::uint8_t>(base.g * shade);
            p[2] = static_cast<std::uint8_t>(base.b * shade);
            p[3] = d > 1.0f ? 0 : 255;
        }
    return px;
}

struct Scene {
    struct Sprite {
        eng::TextureId tex;
        eng::TextureDraw draw;
    };
    struct Label {
        int id;
        eng::PointF at;
        eng::TextStyle style;
    };
    std::vector<Sprite> sprites;
    std::vector<Label> labels;
    std::vector<eng::Triangle> triangles;
};

Scene MakeScene(Canvas2D& canvas, bool rotated) {
    // The fixed seed makes the scene repeatable. The order and number of draws below matter too:
    // an extra one shifts everything after it.
    std::mt19937 rng(7);
    auto uni = [&](float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); };
    auto byte = [&] {
        return static_cast<std::uint8_t>(std::uniform_int_distribution<int>(0, 255)(rng));
    };

    Scene s;
    std::vector<eng::TextureId> textures;
    for (int i = 0; i < 8; ++i)
        textures.push_back(
            canvas.CreateTexture(64, 64, SpritePixels(64, {byte(), byte(), byte(), 255})));
    for (int i = 0; i < kSprites; ++i) {
        const float size = uni(32, 96);
        // The angle is drawn only when needed, so the rotated scene uses up more random numbers,
        // and its later sprites, labels and triangles lie elsewhere than in the upright one.
        eng::TextureDraw d{.dest = {uni(-20, kWidth - 40), uni(-20, kHeight - 40), size, size},
                           .tint = {byte(), byte(), byte(), 255},
                           .alpha = i % 4 == 0 ? 0.6f : 1.0f,
                           .rotationDeg = rotated && i % 3 == 0 ? uni(1, 359) : 0.0f};
        s.sprites.push_back({textures[i % textures.size()], d});
    }
    for (int i = 0; i < kLabels; ++i) {
        const auto align = static_cast<eng::TextAlign>(i % 3);
        s.labels.push_back({i,
                            {uni(60, kWidth - 60), uni(0, kHeight - 30)},
                            {.size = 16 + i % 4 * 4,
                             .color = {byte(), byte(), byte(), 255},
                             .bold = i % 5 == 0,
                             .align = align}});
    }
    for (int i = 0; i < kTriangles; ++i) {
        const eng::PointF c{uni(0, kWidth), uni(0, kHeight)};
        eng::Triangle t;
        // Corners lie within 12 pixels of the centre on each axis, so a triangle fits in a box of
        // 24 by 24.
        for (auto& v : t.v)
            v = {{c.x + uni(-12, 12), c.y + uni(-12, 12)}, {byte(), byte(), byte(), 220}};
        s.triangles.push_back(t);
    }
    return s;
}

void DrawFrame(Canvas2D& canvas, const Scene& s, int frame) {
    canvas.Clear({40, 60, 90, 255});
    canvas.FillTriangles(s.triangles);
    for (const auto& sp : s.sprites) canvas.DrawTexture(sp.tex, sp.draw);
    char text[32];
    for (const auto& l : s.labels) {
        // Frame 3 gives the ids 0 to 4 the numbers 21 to 25 and frame 4 starts at 28, so a
        // changing label never repeats an earlier frame's text.
        if (l.id < kChangingLabels)
            std::snprintf(text, sizeof text, "Score %d", frame * 7 + l.id);
        else
            std::snprintf(text, sizeof text, "Label %d", l.id);
        canvas.DrawText(text, l.at, l.style);
    }
}

void RenderFrame(benchmark::State& state) {
    Canvas2D canvas(kWidth, kHeight);
    const Scene scene = MakeScene(canvas, state.range(0) != 0);
    int frame = 0;
    DrawFrame(canvas, scene, frame++);  // warm the text cache and fonts
    benchmark::DoNotOptimize(canvas.Pixels());

    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        DrawFrame(canvas, scene, frame++);
        benchmark::DoNotOptimize(canvas.Pixels());  // finishes the queued drawing
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    // The median needs just the middle element in place, not a full sort; with an even count it is
    // the upper of the two middle times.
    std::nth_element(ms.begin(), ms.begin() + ms.size() / 2, ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
}
// Arg: 0 = upright sprites, 1 = a third of them rotated.
BENCHMARK(RenderFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
