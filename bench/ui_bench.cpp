// The interface's share of a frame with nothing changing: a retained-mode
// root and a canvas with N widgets between them (buttons with captions,
// anchored bars, a clipped list), at 540x960. UiFrameHeadless measures the
// headless frame (the tree serves the pointer dispatch only); UiFrameDrawn
// adds the drawing of the widget pass, text included.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/app/engine.h"
#include "engine/render/render_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_tweener.h"

namespace {

using namespace eng;

GameObject* Child(GameObject* parent, const std::string& name) { return GameObject::Create(name, parent->transform()); }

// A quarter of the widgets: retained-mode buttons (sprite, button, caption).
void RetainedButtons(GameObject* root, int n) {
    for (int i = 0; i < n; ++i) {
        GameObject* go = Child(root, "Button");
        go->transform()->SetLocalPosition({-200.0f + (i % 8) * 55.0f, 350.0f - (i / 8 % 14) * 50.0f, 0.0f});
        auto* face = go->AddComponent<UISprite>();
        face->SetDimensions(50, 40);
        face->color = Color(0.3f, 0.5f, 0.8f, 1.0f);
        go->AddComponent<UIButton>();
        auto* label = Child(go, "Label")->AddComponent<UILabel>();
        label->SetDimensions(44, 30);
        label->text = "Item " + std::to_string(i);
        label->fontSize = 14;
        label->depth = 1;
    }
}

// A quarter: anchored bars with a value label, under a clipped panel.
void RetainedList(GameObject* root, int n) {
    GameObject* list = Child(root, "List");
    auto* panel = list->AddComponent<UIPanel>();
    panel->depth = 1;
    panel->clipping = true;
    panel->baseClipRegion = {0, -200, 460, 300};
    for (int i = 0; i < n; ++i) {
        GameObject* row = Child(list, "Row");
        row->transform()->SetLocalPosition({0.0f, -60.0f - i * 30.0f, 0.0f});
        auto* bar = row->AddComponent<UISprite>();
        bar->SetDimensions(400, 26);
        bar->color = Color(0.2f, 0.2f, 0.2f, 0.8f);
        auto* value = Child(row, "Value")->AddComponent<UILabel>();
        value->SetAnchor(UIWidget::AnchorTarget::Parent, 8, 2, -8, -2);
        value->text = "Row " + std::to_string(i) + ": a longer line that has to wrap and shrink";
        value->fontSize = 12;
    }
}

// Half: canvas buttons (image, button, stretched caption) in a grid.
void CanvasButtons(GameObject* canvas, int n) {
    for (int i = 0; i < n; ++i) {
        GameObject* go = Child(canvas, "Tile");
        auto* rt = RectTransform::Of(go);
        rt->sizeDelta = {60, 36};
        rt->anchoredPosition = {-230.0f + (i % 8) * 64.0f, 440.0f - (i / 8 % 24) * 40.0f};
        go->AddComponent<Image>()->color = Color(0.8f, 0.6f, 0.3f, 1.0f);
        go->AddComponent<Button>();
        GameObject* caption = Child(go, "Text");
        RectTransform::Of(caption)->Stretch();
        auto* t = caption->AddComponent<Text>();
        t->text = "Tile " + std::to_string(i);
        t->alignment = TextAnchor::MiddleCenter;
        t->raycastTarget = false;
    }
}

void Build(int widgets) {
    GameObject* root = GameObject::Create("UI Root");
    root->AddComponent<UIRoot>();
    RetainedButtons(root, widgets / 4);
    RetainedList(root, widgets / 4);
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>()->sortingOrder = 1;
    CanvasButtons(canvas, widgets / 2);
}

void RunFrames(benchmark::State& state, bool drawn) {
    EngineConfig cfg;
    cfg.width = 540;
    cfg.height = 960;
    Engine engine(cfg);
    engine.GetSystem<RenderSystem>()->SetDrawEveryFrame(drawn);
    Build(static_cast<int>(state.range(0)));
    engine.Step();  // activation, fonts and text images
    engine.Step();
    for (auto _ : state) engine.Step();
    state.counters["widgets"] = static_cast<double>(state.range(0));
}

void UiFrameHeadless(benchmark::State& state) { RunFrames(state, false); }
void UiFrameDrawn(benchmark::State& state) { RunFrames(state, true); }

BENCHMARK(UiFrameHeadless)->Arg(40)->Arg(400)->Arg(4000)->Unit(benchmark::kMicrosecond);
BENCHMARK(UiFrameDrawn)->Arg(40)->Arg(400)->Unit(benchmark::kMicrosecond);

// The late-update tint of interactive controls: N canvas buttons, each three
// levels under nested canvas groups, and N retained-mode buttons tinting their
// sprite. Only the late-update pass is timed.
void BuildTinted(int n) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* outer = Child(canvas, "Outer");
    outer->AddComponent<CanvasGroup>();
    GameObject* inner = Child(Child(outer, "Panel"), "Inner");
    inner->AddComponent<CanvasGroup>();
    GameObject* root = GameObject::Create("UI Root");
    root->AddComponent<UIRoot>();
    for (int i = 0; i < n; ++i) {
        GameObject* row = Child(Child(inner, "Row"), "Cell");
        RectTransform::Of(row)->sizeDelta = {60, 36};
        row->AddComponent<Image>();
        row->AddComponent<Button>();
        GameObject* face = Child(root, "Button");
        face->AddComponent<UISprite>()->SetDimensions(50, 40);
        face->AddComponent<UIButton>();
    }
}

void UiTintLateUpdate(benchmark::State& state) {
    EngineConfig cfg;
    cfg.width = 540;
    cfg.height = 960;
    Engine engine(cfg);
    BuildTinted(static_cast<int>(state.range(0)));
    engine.Step();
    engine.Step();
    for (auto _ : state) engine.world().RunHook(Hook::LateUpdate);
    state.SetItemsProcessed(state.iterations() * state.range(0) * 2);
}
BENCHMARK(UiTintLateUpdate)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The interface tweeners' step: N looping tweens of alpha, colour, fill and
// anchored position on canvas and retained-mode widgets.
void UiTweenerStep(benchmark::State& state) {
    EngineConfig cfg;
    cfg.width = 540;
    cfg.height = 960;
    Engine engine(cfg);
    const int n = static_cast<int>(state.range(0));
    GameObject* root = GameObject::Create("UI Root");
    root->AddComponent<UIRoot>();
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    for (int i = 0; i < n; ++i) {
        GameObject* s = Child(root, "Sprite");
        s->AddComponent<UISprite>()->SetDimensions(20, 20);
        auto* a = s->AddComponent<TweenAlpha>();
        a->from = 0.2f;
        a->style = UITweener::Style::PingPong;
        auto* f = s->AddComponent<TweenFill>();
        f->from = 0.0f;
        f->style = UITweener::Style::Loop;
        GameObject* tile = Child(canvas, "Tile");
        tile->AddComponent<Image>();
        auto* c = tile->AddComponent<TweenColor>();
        c->to = Color(1, 0, 0, 1);
        c->style = UITweener::Style::PingPong;
        auto* p = tile->AddComponent<TweenPosition>();
        p->to = {40, 0, 0};
        p->style = UITweener::Style::Loop;
    }
    engine.Step();
    engine.Step();
    System* ui = engine.world().FindSystem("ui");
    for (auto _ : state) ui->OnAnimate();
    state.SetItemsProcessed(state.iterations() * n * 4);
}
BENCHMARK(UiTweenerStep)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// N canvases and N retained roots, each twelve levels down a chain of plain
// objects, with one image or sprite each: the tree pass's check of which
// roots stand under another, and the graphics' canvas lookups.
void UiDeepRoots(benchmark::State& state) {
    EngineConfig cfg;
    cfg.width = 540;
    cfg.height = 960;
    Engine engine(cfg);
    const int n = static_cast<int>(state.range(0));
    std::vector<Graphic*> graphics;
    for (int i = 0; i < n; ++i) {
        GameObject* top = GameObject::Create("Holder");
        GameObject* at = top;
        for (int d = 0; d < 12; ++d) at = Child(at, "Level");
        GameObject* c = Child(at, "Canvas");
        c->AddComponent<Canvas>()->sortingOrder = i;
        graphics.push_back(Child(c, "Tile")->AddComponent<Image>());
        GameObject* r = Child(at, "UI Root");
        r->AddComponent<UIRoot>();
        Child(r, "Sprite")->AddComponent<UISprite>()->SetDimensions(20, 20);
    }
    engine.Step();
    engine.Step();
    for (auto _ : state) {
        engine.Step();
        for (Graphic* g : graphics) benchmark::DoNotOptimize(g->canvas());
    }
    state.counters["roots"] = static_cast<double>(2 * n);
}
BENCHMARK(UiDeepRoots)->Arg(20)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
