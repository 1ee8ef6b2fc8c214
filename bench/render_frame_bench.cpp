// A whole software-rendered frame through the render system and a camera:
// 300 sprites, 50 world-space labels and 2,000 mesh triangles at 540x960,
// some of them moving every frame. Goal: median frame at most 4 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

#include "engine/app/engine.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"

namespace {

using namespace eng;

// Fills a world with a camera, sprites, labels and meshes, then times whole engine steps over it.
// The builder runs once the engine exists and hands back the transforms to animate along with a
// triangle count. Those transforms change before each timed step, so the renderer meets new
// positions every frame while the cost of setting them stays out of the measurement. Both camera
// types get the same layout, because the choice of camera does not affect the random draws.
constexpr int kSprites = 300, kLabels = 50;

TexturePtr DiscTexture(Rgba base) {
    constexpr int kSize = 64;
    std::vector<std::uint8_t> px(kSize * kSize * 4);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float dx = x + 0.5f - kSize / 2.0f, dy = y + 0.5f - kSize / 2.0f;
            // Comparing squares avoids a root: the limit is 32 * 32 = 1024, and the corner pixel,
            // 31.5 from the centre on both axes, gives 1984.5 and is transparent.
            const bool in = dx * dx + dy * dy < kSize * kSize / 4.0f;
            std::uint8_t* p = &px[(y * kSize + x) * 4];
            p[0] = base.r, p[1] = base.g, p[2] = base.b, p[3] = in ? 255 : 0;
        }
    return Texture2D::Create(kSize, kSize, px);
}

struct BenchScene {
    std::vector<Transform*> movers;
    std::vector<Transform*> spinners;
    int triangles = 0;
};

BenchScene Build(bool perspective) {
    std::mt19937 rng(11);
    auto uni = [&](float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); };
    BenchScene s;

    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->tag = "MainCamera";
    camGo->transform()->SetPosition({0, 0, -10});
    auto* cam = camGo->AddComponent<Camera>();
    cam->orthographic = !perspective;
    cam->clearFlags = CameraClearFlags::SolidColor;
    cam->backgroundColor = Color(0.15f, 0.2f, 0.3f, 1);

    // Visible area at z = 0: about 5.6 x 10 (ortho) or 6.5 x 11.5 (perspective).
    std::vector<TexturePtr> textures;
    // Over eight textures red runs from 40 up to 215 and blue from 200 down to 60, so neither cast
    // wraps; a tenth texture would take red to 265.
    for (int i = 0; i < 8; ++i)
        textures.push_back(DiscTexture({static_cast<std::uint8_t>(40 + i * 25), 120, static_cast<std::uint8_t>(200 - i * 20), 255}));
    for (int i = 0; i < kSprites; ++i) {
        GameObject* go = GameObject::Create("Sprite");
        go->transform()->SetPosition({uni(-2.6f, 2.6f), uni(-4.8f, 4.8f), 0});
        auto* sr = go->AddComponent<SpriteRenderer>();
        if (i % 2 == 0) {
            sr->sprite = Sprite::FromTexture("disc", textures[i % textures.size()]);
            // A 64-pixel disc comes out between about 0.36 units (64 / 180) and 1.07 units (64 /
            // 60) across.
            sr->pixelsPerUnit = uni(60, 180);
        } else {
            // Call arguments may be evaluated in any order, so which draw lands in which colour
            // channel is up to the compiler; braced lists draw from left to right.
            sr->sprite = Sprite::Placeholder("block", glm::vec4(uni(0, 1), uni(0, 1), uni(0, 1), 1));
            sr->size = {uni(0.3f, 0.9f), uni(0.3f, 0.9f)};
        }
        sr->sortingOrder = i % 5;
        if (i % 3 == 0) go->transform()->SetEulerAngles({0, 0, uni(0, 360)});
        if (i % 10 == 0) s.movers.push_back(go->transform());
    }
    for (int i = 0; i < kLabels; ++i) {
        GameObject* go = GameObject::Create("Label");
        go->transform()->SetPosition({uni(-2.5f, 1.5f), uni(-4.5f, 4.5f), -0.5f});
        auto* t = go->AddComponent<TextMesh>();
        t->text = i % 5 == 0 ? "Score 12345" : "Label";
        t->characterSize = 0.25f;
        t->color = Color::white;
        // Sprites use the orders 0 to 4, so 10 keeps the labels apart from them.
        t->sortingOrder = 10;
    }
    // 4 spheres and 50 cubes: 2,008 triangles submitted.
    for (int i = 0; i < 4; ++i) {
        GameObject* go = CreatePrimitive(PrimitiveType::Sphere);
        go->transform()->SetPosition({uni(-2, 2), uni(-4, 4), uni(-1, 1)});
        go->transform()->SetLocalScale(glm::vec3(uni(1, 2)));
        go->GetComponent<MeshRenderer>()->material()->color = Color(uni(0, 1), uni(0, 1), uni(0, 1), 1);
        // Three indices make a triangle. The sphere's count is read from its mesh and follows any
        // change there, while each cube below adds a fixed 12, two for each of its six faces.
        s.triangles += static_cast<int>(Mesh::SharedPrimitive(PrimitiveType::Sphere)->triangles().size() / 3);
        s.spinners.push_back(go->transform());
    }
    for (int i = 0; i < 50; ++i) {
        GameObject* go = CreatePrimitive(PrimitiveType::Cube);
        go->transform()->SetPosition({uni(-2.5f, 2.5f), uni(-4.5f, 4.5f), uni(-1, 1)});
        go->transform()->SetLocalScale(glm::vec3(uni(0.3f, 0.8f)));
        go->transform()->SetEulerAngles({uni(0, 360), uni(0, 360), 0});
        go->GetComponent<MeshRenderer>()->material()->color = Color(uni(0, 1), uni(0, 1), uni(0, 1), 1);
        s.triangles += 12;
        if (i % 5 == 0) s.spinners.push_back(go->transform());
    }
    return s;
}

void RenderSceneFrame(benchmark::State& state) {
    EngineConfig cfg;
    cfg.width = 540;
    cfg.height = 960;
    Engine engine(cfg);
    RenderSystem* rs = engine.GetSystem<RenderSystem>();
    rs->SetDrawEveryFrame(true);
    BenchScene scene = Build(state.range(0) != 0);
    engine.Step();  // warm fonts, text and texture uploads

    std::vector<double> ms;
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        // Frames 1 to 59 add up to +0.59, frames 60 to 119 to -0.60, and so on, so the sprites
        // swing by about 0.6 units and stay near their places however many iterations run.
        for (Transform* t : scene.movers) t->Translate({0.01f * ((frame / 60) % 2 ? -1.0f : 1.0f), 0, 0});
        for (Transform* t : scene.spinners) t->Rotate({0, 2, 0});
        const auto start = std::chrono::steady_clock::now();
        engine.Step();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    // This reorders the times, so their frame order is lost from here on.
    std::nth_element(ms.begin(), ms.begin() + ms.size() / 2, ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["triangles"] = scene.triangles;
}
// Arg: 0 = orthographic camera, 1 = perspective camera.
BENCHMARK(RenderSceneFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
