#include "engine/ui/internal/ui_tree.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/world.h"
#include "engine/core/game_object.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/internal/draw_util.h"
#include "engine/ui/internal/texture_uploads.h"
#include "engine/ui/internal/ui_state.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_widget.h"

namespace eng::ui_internal {

namespace {

Tree& Stored() {
    static Tree t;
    return t;
}

void IntersectClip(std::optional<RectI>& clip, const RectI& r) {
    if (!clip) {
        clip = r;
        return;
    }
    const int x0 = std::max(clip->x, r.x), y0 = std::max(clip->y, r.y);
    const int x1 = std::min(clip->x + clip->w, r.x + r.w), y1 = std::min(clip->y + clip->h, r.y + r.h);
    clip = RectI{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

bool InClip(const std::optional<RectI>& clip, glm::vec2 p) {
    if (!clip) return true;
    return p.x >= clip->x && p.x < clip->x + clip->w && p.y >= clip->y && p.y < clip->y + clip->h;
}

Rect Bounds(const glm::mat4& m, const Rect& r) {
    glm::vec2 c[4] = {MapPoint(m, {r.x, r.y}), MapPoint(m, {r.xMax(), r.y}), MapPoint(m, {r.x, r.yMax()}),
                      MapPoint(m, {r.xMax(), r.yMax()})};
    glm::vec2 lo = c[0], hi = c[0];
    for (auto& p : c) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

template <class T>
T* Enabled(GameObject* go) {
    for (T* c : go->GetComponents<T>())
        if (c->enabled()) return c;
    return nullptr;
}

float PixelsPerUnit(const glm::mat4& m) {
    const float l = glm::length(glm::vec3(m[0]));
    return l > 0.0f ? l : 1.0f;
}

// --- retained mode -------------------------------------------------------------

struct RetainedCtx {
    int panelDepth = 0;
    int panelIndex = 0;
    float alpha = 1.0f;
    std::optional<RectI> clip;
};

struct Keyed {
    int panelDepth, panelIndex, depth, order;
    Item item;
};

struct RetainedWalk {
    glm::mat4 base{1.0f};      // root-relative world -> screen
    glm::mat4 toRoot{1.0f};    // world -> root units
    Rect screenInRoot{};
    std::vector<Keyed> out;
    int order = 0;
    int panels = 0;

    // The screen rect in the local space of `space` (root space when null).
    Rect ScreenIn(Transform* space) const {
        if (!space) return screenInRoot;
        const glm::mat4 inv = glm::inverse(toRoot * space->localToWorldMatrix());
        return Bounds(inv, screenInRoot);
    }

    void Visit(GameObject* go, RetainedCtx ctx, const Rect& parentRect) {
        if (!go->activeInHierarchy()) return;
        Transform* t = go->transform();
        UIWidget* first = Enabled<UIWidget>(go);
        if (first && first->anchorTarget != UIWidget::AnchorTarget::None)
            first->ApplyAnchors(first->anchorTarget == UIWidget::AnchorTarget::Parent ? parentRect : ScreenIn(t->parent()));
        const glm::mat4 m = base * t->localToWorldMatrix();
        UIPanel* panel = Enabled<UIPanel>(go);
        if (panel) {
            panel->SetScreenMatrix(m);
            if (!dynamic_cast<UIRoot*>(panel)) {
                ctx.panelDepth = panel->depth;
                ctx.panelIndex = ++panels;
            }
            ctx.alpha *= panel->alpha;
            if (panel->clipping) IntersectClip(ctx.clip, ToRectI(ScreenBounds(m, panel->clipRect())));
        }
        const bool handler = HasHandler(go, false) || HasHandler(go, true);
        const float ppu = PixelsPerUnit(m);
        for (UIWidget* w : go->GetComponents<UIWidget>()) {
            if (!w->enabled()) continue;
            WidgetPaint p{m, ctx.alpha, ppu, ctx.clip};
            w->SetPaint(p);
            out.push_back({ctx.panelDepth, ctx.panelIndex, w->depth, order++,
                           Item{Ptr<Widget>(w), p, Toolkit::Retained, w->raycastTarget || handler}});
        }
        RetainedCtx child = ctx;
        Rect childRect;
        if (first) {
            child.alpha *= first->color.a;
            childRect = first->localRect();
        } else if (panel && panel->clipping) {
            childRect = panel->clipRect();
        } else {
            childRect = ScreenIn(t);
        }
        const std::vector<Transform*> kids = t->children();
        for (Transform* k : kids) Visit(k->gameObject(), child, childRect);
    }
};

void WalkRetained(UIRoot* root, int sw, int sh, std::vector<Item>& items) {
    RetainedWalk w;
    const float s = root->pixelScale();
    w.toRoot = glm::inverse(root->transform()->localToWorldMatrix());
    w.base = glm::translate(glm::mat4(1.0f), glm::vec3(sw / 2.0f, sh / 2.0f, 0.0f)) *
             glm::scale(glm::mat4(1.0f), glm::vec3(s, -s, 1.0f)) * w.toRoot;
    w.screenInRoot = {-sw / 2.0f / s, -sh / 2.0f / s, sw / s, sh / s};
    RetainedCtx ctx;
    ctx.panelDepth = root->depth;
    GameObject* go = root->gameObject();
    w.Visit(go, ctx, w.ScreenIn(go->transform()->parent()));
    std::stable_sort(w.out.begin(), w.out.end(), [](const Keyed& a, const Keyed& b) {
        if (a.panelDepth != b.panelDepth) return a.panelDepth < b.panelDepth;
        if (a.panelIndex != b.panelIndex) return a.panelIndex < b.panelIndex;
        if (a.depth != b.depth) return a.depth < b.depth;
        return a.order < b.order;
    });
    for (auto& k : w.out) items.push_back(std::move(k.item));
}

// --- canvas ----------------------------------------------------------------------

struct CanvasCtx {
    float alpha = 1.0f;
    bool blocks = true;
    std::optional<RectI> clip;
};

struct CanvasWalk {
    glm::mat4 flip{1.0f};
    GameObject* rootObject = nullptr;
    std::vector<Item>* items = nullptr;

    void Visit(GameObject* go, CanvasCtx ctx, const Rect& parentRect) {
        if (!go->activeInHierarchy()) return;
        Transform* t = go->transform();
        RectTransform* rt = go->GetComponent<RectTransform>();
        if (rt && go != rootObject) rt->Apply(parentRect);
        const glm::mat4 m = flip * t->localToWorldMatrix();
        if (auto* g = Enabled<CanvasGroup>(go)) {
            ctx.alpha = g->ignoreParentGroups ? g->alpha : ctx.alpha * g->alpha;
            ctx.blocks = ctx.blocks && g->blocksRaycasts;
        }
        if (rt && Enabled<RectMask2D>(go)) IntersectClip(ctx.clip, ToRectI(ScreenBounds(m, rt->rect())));
        const float ppu = PixelsPerUnit(m);
        for (Graphic* g : go->GetComponents<Graphic>()) {
            if (!g->enabled()) continue;
            WidgetPaint p{m, ctx.alpha, ppu, ctx.clip};
            g->SetPaint(p);
            items->push_back(Item{Ptr<Widget>(g), p, Toolkit::Canvas, g->raycastTarget && ctx.blocks});
        }
        const Rect childRect = rt ? rt->rect() : parentRect;
        const std::vector<Transform*> kids = t->children();
        for (Transform* k : kids) Visit(k->gameObject(), ctx, childRect);
    }
};

void WalkCanvas(Canvas* canvas, int sw, int sh, std::vector<Item>& items) {
    const float s = canvas->scaleFactor();
    Transform* t = canvas->transform();
    const glm::vec3 pos{sw / 2.0f, sh / 2.0f, 0.0f};
    if (t->position() != pos) t->SetPosition(pos);
    if (t->localScale() != glm::vec3(s, s, 1.0f)) t->SetLocalScale({s, s, 1.0f});
    RectTransform* rt = RectTransform::Of(canvas->gameObject());
    const glm::vec2 size{sw / s, sh / s};
    rt->sizeDelta = size;
    rt->SetRootRect({-size.x / 2, -size.y / 2, size.x, size.y});
    CanvasWalk w;
    w.flip = glm::translate(glm::mat4(1.0f), glm::vec3(0.0f, static_cast<float>(sh), 0.0f)) *
             glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, -1.0f, 1.0f));
    w.rootObject = canvas->gameObject();
    w.items = &items;
    w.Visit(canvas->gameObject(), CanvasCtx{}, rt->rect());
}

bool UnderAnotherRoot(UIRoot* r) {
    for (Transform* p = r->transform()->parent(); p; p = p->parent())
        if (p->gameObject()->GetComponent<UIRoot>()) return true;
    return false;
}
bool UnderAnotherCanvas(Canvas* c) {
    for (Transform* p = c->transform()->parent(); p; p = p->parent())
        if (p->gameObject()->GetComponent<Canvas>()) return true;
    return false;
}

}  // namespace

const Tree& BuildTree() {
    Tree& tree = Stored();
    tree.items.clear();
    tree.frame = Time::frameCount();
    tree.engine = World::Current();
    const int sw = Screen::width(), sh = Screen::height();
    auto& st = State();
    std::vector<Ptr<UIRoot>> roots = st.roots;
    for (auto& r : roots)
        if (r && r->isActiveAndEnabled() && !UnderAnotherRoot(r.get())) WalkRetained(r.get(), sw, sh, tree.items);
    std::vector<Ptr<Canvas>> canvases = st.canvases;
    std::erase_if(canvases, [](const Ptr<Canvas>& c) { return !c || !c->isActiveAndEnabled() || UnderAnotherCanvas(c.get()); });
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Ptr<Canvas>& a, const Ptr<Canvas>& b) { return a->sortingOrder < b->sortingOrder; });
    for (auto& c : canvases) WalkCanvas(c.get(), sw, sh, tree.items);
    return tree;
}

const Tree& CurrentTree() {
    Tree& tree = Stored();
    if (tree.frame != Time::frameCount() || tree.engine != World::Current()) return BuildTree();
    return tree;
}

const Item* HitTest(const Tree& tree, glm::vec2 p, std::optional<Toolkit> only) {
    for (auto it = tree.items.rbegin(); it != tree.items.rend(); ++it) {
        const Item& item = *it;
        Widget* w = item.widget.get();
        if (!item.raycast || !w || !w->isActiveAndEnabled()) continue;
        if (only && item.toolkit != *only) continue;
        if (item.toolkit == Toolkit::Retained && !(item.paint.alpha * w->color.a > 0.001f)) continue;
        if (!InClip(item.paint.clip, p)) continue;
        const glm::vec4 local = glm::inverse(item.paint.toScreen) * glm::vec4(p, 0.0f, 1.0f);
        if (w->localRect().Contains({local.x, local.y})) return &item;
    }
    return nullptr;
}

bool HasHandler(GameObject* go, bool drag) {
    for (auto& c : go->components()) {
        if (c->state().destroyed || !c->enabled()) continue;
        if (auto* h = dynamic_cast<PointerHandler*>(c.get()))
            if (drag ? h->HandlesDrag() : h->HandlesPress()) return true;
    }
    return false;
}

GameObject* FindHandler(GameObject* hit, bool drag) {
    for (GameObject* go = hit; go;) {
        if (HasHandler(go, drag)) return go;
        // The pointer stays within the interface it hit.
        if (go->GetComponent<UIRoot>() || go->GetComponent<Canvas>()) break;
        Transform* p = go->transform()->parent();
        go = p ? p->gameObject() : nullptr;
    }
    return nullptr;
}

void DrawTree(Canvas2D& canvas, const Tree& tree) {
    ReleaseTextures(canvas);
    for (const Item& item : tree.items) {
        Widget* w = item.widget.get();
        if (!w || !w->isActiveAndEnabled()) continue;
        if (item.paint.clip) {
            if (item.paint.clip->w <= 0 || item.paint.clip->h <= 0) continue;
            canvas.PushClip(*item.paint.clip);
        }
        w->Draw(canvas, item.paint);
        if (item.paint.clip) canvas.PopClip();
    }
}

glm::vec2 ToYDown(glm::vec2 p) { return {p.x, static_cast<float>(Screen::height()) - p.y}; }

}  // namespace eng::ui_internal
