/*
 * Turns the enabled roots of both toolkits into one flat list of items, bottom to top, then
 * hit-tests and draws from it. BuildTree sorts the roots; each walk refreshes one kept node per
 * object, lays parents out before their children and passes its items to Put, which overwrites the
 * slots of the last pass. HitTest reads the list backwards and DrawTree forwards, so what is drawn
 * last takes the pointer first. The list, the nodes and the handler chain are plain function
 * statics, so passes must not overlap or nest.
 */
#include "engine/ui/internal/ui_tree.h"

#include <algorithm>
#include <cstdint>
#include <memory>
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

// No clip means unlimited, so the first rectangle is taken whole and later ones can only shrink
// it. {0,0,100,100} cut with {60,40,80,30} leaves {60,40,40,30}.
void IntersectClip(std::optional<RectI>& clip, const RectI& r) {
    if (!clip) {
        clip = r;
        return;
    }
    const int x0 = std::max(clip->x, r.x), y0 = std::max(clip->y, r.y);
    const int x1 = std::min(clip->x + clip->w, r.x + r.w), y1 = std::min(clip->y + clip->h, r.y + r.h);
    // Rectangles that don't meet would give a negative size; clamped to 0, they reject every point
    // in InClip and make DrawTree skip the item.
    clip = RectI{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// The right and bottom edges are outside: x 60 with w 40 takes 60 but not 100, so adjoining clips
// never share a point.
bool InClip(const std::optional<RectI>& clip, glm::vec2 p) {
    if (!clip) return true;
    return p.x >= clip->x && p.x < clip->x + clip->w && p.y >= clip->y && p.y < clip->y + clip->h;
}

// All four corners are mapped because a turn or a mirrored axis can make a different one the
// lowest; a turned rectangle gets its upright bounding box.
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

float PixelsPerUnit(const glm::mat4& m) {
    const float l = glm::length(glm::vec3(m[0]));
    return l > 0.0f ? l : 1.0f;
}

// --- the kept tree -----------------------------------------------------------------
//
// Every object under a root has a node that remembers the object's
// components (by identity) and the interface parts among them, and its
// children. A layout pass checks each node it visits against its object and
// reads it again only when the components or the children changed, so a
// frame without changes walks the kept nodes without looking up a type.

struct Node {
    // Compared by address to recognise the object; holding it also keeps that address from being
    // given to another object's token.
    std::shared_ptr<LifeToken> token;  // the object's transform
    GameObject* go = nullptr;
    std::vector<std::shared_ptr<LifeToken>> parts;  // the object's components when they were read
    std::vector<UIWidget*> widgets;
    std::vector<UIPanel*> panels;
    std::vector<bool> panelIsRoot;
    std::vector<std::pair<Component*, PointerHandler*>> handlers;
    std::vector<Graphic*> graphics;
    std::vector<CanvasGroup*> groups;
    std::vector<RectMask2D*> masks;
    std::vector<RectTransform*> rects;
    std::vector<std::unique_ptr<Node>> kids;
};

long long& PartReads() {
    static long long n = 0;
    return n;
}

// Asked at each use and not stored in the node, since switching a component on or off leaves the
// component list as it was and causes no new read.
bool Live(const Component* c) { return !c->state().destroyed && c->enabled(); }

template <class T>
T* FirstLive(const std::vector<T*>& list) {
    for (T* c : list)
        if (Live(c)) return c;
    return nullptr;
}

void ReadParts(Node& n) {
    ++PartReads();
    n.parts.clear();
    n.widgets.clear();
    n.panels.clear();
    n.panelIsRoot.clear();
    n.handlers.clear();
    n.graphics.clear();
    n.groups.clear();
    n.masks.clear();
    n.rects.clear();
    for (const auto& owned : n.go->components()) {
        Component* c = owned.get();
        n.parts.push_back(c->Life());
        if (auto* w = dynamic_cast<UIWidget*>(c)) n.widgets.push_back(w);
        if (auto* p = dynamic_cast<UIPanel*>(c)) {
            n.panels.push_back(p);
            n.panelIsRoot.push_back(dynamic_cast<UIRoot*>(c) != nullptr);
        }
        if (auto* h = dynamic_cast<PointerHandler*>(c)) n.handlers.emplace_back(c, h);
        if (auto* g = dynamic_cast<Graphic*>(c)) n.graphics.push_back(g);
        if (auto* g = dynamic_cast<CanvasGroup*>(c)) n.groups.push_back(g);
        if (auto* m = dynamic_cast<RectMask2D*>(c)) n.masks.push_back(m);
        if (auto* r = dynamic_cast<RectTransform*>(c)) n.rects.push_back(r);
    }
}

// Reads this object only. Its kids stay empty until Refresh reaches it, so nothing below an object
// that was never active gets read.
std::unique_ptr<Node> MakeNode(Transform* t) {
    auto n = std::make_unique<Node>();
    n->token = t->Life();
    n->go = t->gameObject();
    ReadParts(*n);
    return n;
}

// Tokens are compared in order: a freed component's address could come back for a new one, and
// FirstLive depends on the order.
bool SameParts(const Node& n) {
    const auto& comps = n.go->components();
    if (comps.size() != n.parts.size()) return false;
    for (std::size_t i = 0; i < comps.size(); ++i)
        if (comps[i]->Life().get() != n.parts[i].get()) return false;
    return true;
}

bool SameKids(const Node& n, const std::vector<Transform*>& children) {
    if (children.size() != n.kids.size()) return false;
    for (std::size_t i = 0; i < children.size(); ++i)
        if (children[i]->Life().get() != n.kids[i]->token.get()) return false;
    return true;
}

// Brings a node up to date with its object before the pass uses it: kept
// children are reused, new ones read.
void Refresh(Node& n) {
    if (!SameParts(n)) ReadParts(n);
    const std::vector<Transform*>& children = n.go->transform()->children();
    if (SameKids(n, children)) return;
    std::vector<std::unique_ptr<Node>> old = std::move(n.kids);
    n.kids.clear();
    n.kids.reserve(children.size());
    for (Transform* k : children) {
        // Reused nodes are moved out and leave null behind, hence the test of o. Children A, B, C
        // turning into C, A, D keep the nodes of C and A, read D, and drop B together with old.
        auto it = std::find_if(old.begin(), old.end(),
                               [k](const std::unique_ptr<Node>& o) { return o && o->token.get() == k->Life().get(); });
        n.kids.push_back(it != old.end() ? std::move(*it) : MakeNode(k));
    }
}

bool HandlesAny(const Node& n) {
    for (const auto& [c, h] : n.handlers)
        if (Live(c) && (h->HandlesPress() || h->HandlesDrag())) return true;
    return false;
}

// The kept nodes of every root of the last pass, by the root's object.
struct Kept {
    std::vector<std::unique_ptr<Node>> roots;
    std::vector<std::unique_ptr<Node>> previous;
    // Scratch of the retained walk, kept to avoid allocating each pass.
    struct Keyed {
        int panelDepth, panelIndex, depth, order;
        Widget* widget;
        WidgetPaint paint;
        bool raycast;
    };
    std::vector<Keyed> keyed;
    std::vector<int> sorted;
    std::size_t used = 0;  // items written by this pass
};

Kept& KeptTree() {
    static Kept k;
    return k;
}

// Works only after BuildTree has swapped the lists. A claimed node leaves null in previous, and
// the returned reference survives growth of roots because each node has its own allocation.
Node& RootNode(GameObject* go) {
    Kept& k = KeptTree();
    Transform* t = go->transform();
    for (auto& n : k.previous)
        if (n && n->token.get() == t->Life().get()) {
            k.roots.push_back(std::move(n));
            return *k.roots.back();
        }
    k.roots.push_back(MakeNode(t));
    return *k.roots.back();
}

void Put(std::vector<Item>& items, Widget* w, const WidgetPaint& p, Toolkit toolkit, bool raycast) {
    Kept& k = KeptTree();
    if (k.used == items.size()) items.emplace_back();
    Item& item = items[k.used++];
    if (item.widget.get() != w) item.widget = Ptr<Widget>(w);
    item.paint = p;
    item.toolkit = toolkit;
    item.raycast = raycast;
}

// --- retained mode -------------------------------------------------------------

struct RetainedCtx {
    int panelDepth = 0;
    int panelIndex = 0;
    float alpha = 1.0f;
    std::optional<RectI> clip;
};

struct RetainedWalk {
    glm::mat4 base{1.0f};      // root-relative world -> screen
    glm::mat4 toRoot{1.0f};    // world -> root units
    Rect screenInRoot{};
    std::vector<Kept::Keyed>* out = nullptr;
    int order = 0;
    int panels = 0;

    // The screen rect in the local space of `space` (root space when null).
    Rect ScreenIn(Transform* space) const {
        if (!space) return screenInRoot;
        const glm::mat4 inv = glm::inverse(toRoot * space->localToWorldMatrix());
        return Bounds(inv, screenInRoot);
    }

    // ctx comes by value, so panel, alpha and clip set here reach this object's widgets and its
    // descendants but not its siblings.
    void Visit(Node& n, RetainedCtx ctx, const Rect& parentRect) {
        GameObject* go = n.go;
        if (!go->activeInHierarchy()) return;
        Refresh(n);
        Transform* t = go->transform();
        UIWidget* first = FirstLive(n.widgets);
        // Anchors go first because they may move the transform from which m is computed.
        if (first && first->anchorTarget != UIWidget::AnchorTarget::None)
            first->ApplyAnchors(first->anchorTarget == UIWidget::AnchorTarget::Parent ? parentRect : ScreenIn(t->parent()));
        const glm::mat4 m = base * t->localToWorldMatrix();
        UIPanel* panel = nullptr;
        for (std::size_t i = 0; i < n.panels.size() && !panel; ++i) {
            if (!Live(n.panels[i])) continue;
            panel = n.panels[i];
            panel->SetScreenMatrix(m);
            // A UIRoot keeps the depth and index handed down, which for the walked root are its
            // own depth and 0. Other panels get a running number, so the widgets of two panels
            // with equal depth never mix.
            if (!n.panelIsRoot[i]) {
                ctx.panelDepth = panel->depth;
                ctx.panelIndex = ++panels;
            }
            ctx.alpha *= panel->alpha;
            if (panel->clipping) IntersectClip(ctx.clip, ToRectI(ScreenBounds(m, panel->clipRect())));
        }
        const bool handler = HandlesAny(n);
        const float ppu = PixelsPerUnit(m);
        for (UIWidget* w : n.widgets) {
            if (!Live(w)) continue;
            WidgetPaint p{m, ctx.alpha, ppu, ctx.clip};
            w->SetPaint(p);
            // Only collected here: panel and widget depths can demand another order than the
            // hierarchy, so WalkRetained sorts before calling Put. A handler on the object makes
            // its widgets take the pointer even without raycastTarget.
            out->push_back({ctx.panelDepth, ctx.panelIndex, w->depth, order++, w, p, w->raycastTarget || handler});
        }
        RetainedCtx child = ctx;
        Rect childRect;
        if (first) {
            // The widget's own colour alpha is added for its children only. With ctx.alpha 0.5 and
            // a colour alpha of 0.4, the widget is painted with 0.5 and its children start at 0.2.
            child.alpha *= first->color.a;
            childRect = first->localRect();
        } else if (panel && panel->clipping) {
            childRect = panel->clipRect();
        } else {
            childRect = ScreenIn(t);
        }
        for (auto& k : n.kids) Visit(*k, child, childRect);
    }
};

void WalkRetained(UIRoot* root, int sw, int sh, std::vector<Item>& items) {
    Kept& kept = KeptTree();
    RetainedWalk w;
    const float s = root->pixelScale();
    w.toRoot = glm::inverse(root->transform()->localToWorldMatrix());
    // Applied right to left: into root units, scaled with y turned down, moved to the middle. On a
    // 1280x720 screen with s 2, root point (100,50) becomes (200,-100), then (840,260).
    w.base = glm::translate(glm::mat4(1.0f), glm::vec3(sw / 2.0f, sh / 2.0f, 0.0f)) *
             glm::scale(glm::mat4(1.0f), glm::vec3(s, -s, 1.0f)) * w.toRoot;
    // The screen in root units around its centre: 1280x720 at s 2 gives {-320,-180,640,360}.
    w.screenInRoot = {-sw / 2.0f / s, -sh / 2.0f / s, sw / s, sh / s};
    kept.keyed.clear();
    w.out = &kept.keyed;
    RetainedCtx ctx;
    ctx.panelDepth = root->depth;
    GameObject* go = root->gameObject();
    w.Visit(RootNode(go), ctx, w.ScreenIn(go->transform()->parent()));
    // Panels by depth, then the widgets of a panel by depth, then in hierarchy
    // order; usually the order is already right.
    const auto& keyed = kept.keyed;
    // Widget depth counts only inside a panel: depth 9 in panel 1 still comes before depth 1 in
    // panel 2 of the same panel depth. order is unique in a walk, so no two entries tie and the
    // unstable std::sort has one result.
    auto before = [&keyed](int ia, int ib) {
        const Kept::Keyed &a = keyed[ia], &b = keyed[ib];
        if (a.panelDepth != b.panelDepth) return a.panelDepth < b.panelDepth;
        if (a.panelIndex != b.panelIndex) return a.panelIndex < b.panelIndex;
        if (a.depth != b.depth) return a.depth < b.depth;
        return a.order < b.order;
    };
    auto& sorted = kept.sorted;
    sorted.resize(keyed.size());
    for (std::size_t i = 0; i < sorted.size(); ++i) sorted[i] = static_cast<int>(i);
    if (!std::is_sorted(sorted.begin(), sorted.end(), before)) std::sort(sorted.begin(), sorted.end(), before);
    for (int i : sorted) {
        const Kept::Keyed& k = keyed[i];
        Put(items, k.widget, k.paint, Toolkit::Retained, k.raycast);
    }
}

// --- canvas ----------------------------------------------------------------------

struct CanvasCtx {
    float alpha = 1.0f;
    bool blocks = true;
    std::optional<RectI> clip;
};

// Unlike FirstLive it accepts a disabled RectTransform; only a destroyed one is passed over.
RectTransform* FirstRect(const Node& n) {
    for (RectTransform* r : n.rects)
        if (!r->state().destroyed) return r;
    return nullptr;
}

// Needs no sorting: a parent is listed before its children and later siblings after earlier ones,
// which is already the drawing order.
struct CanvasWalk {
    glm::mat4 flip{1.0f};
    GameObject* rootObject = nullptr;
    std::vector<Item>* items = nullptr;

    void Visit(Node& n, CanvasCtx ctx, const Rect& parentRect) {
        GameObject* go = n.go;
        if (!go->activeInHierarchy()) return;
        Refresh(n);
        Transform* t = go->transform();
        RectTransform* rt = FirstRect(n);
        // The canvas's own rectangle was set by WalkCanvas and must not be laid out against a
        // parent. The others are placed before m reads their transform.
        if (rt && go != rootObject) rt->Apply(parentRect);
        const glm::mat4 m = flip * t->localToWorldMatrix();
        if (auto* g = FirstLive(n.groups)) {
            // A parent alpha of 0.5 and an own alpha of 0.8 give 0.4, or 0.8 when parent groups
            // are ignored.
            ctx.alpha = g->ignoreParentGroups ? g->alpha : ctx.alpha * g->alpha;
            ctx.blocks = ctx.blocks && g->blocksRaycasts;
        }
        if (rt && FirstLive(n.masks)) IntersectClip(ctx.clip, ToRectI(ScreenBounds(m, rt->rect())));
        const float ppu = PixelsPerUnit(m);
        for (Graphic* g : n.graphics) {
            if (!Live(g)) continue;
            WidgetPaint p{m, ctx.alpha, ppu, ctx.clip};
            g->SetPaint(p);
            Put(*items, g, p, Toolkit::Canvas, g->raycastTarget && ctx.blocks);
        }
        const Rect childRect = rt ? rt->rect() : parentRect;
        for (auto& k : n.kids) Visit(*k, ctx, childRect);
    }
};

void WalkCanvas(Canvas* canvas, int sw, int sh, std::vector<Item>& items) {
    const float s = canvas->scaleFactor();
    Transform* t = canvas->transform();
    const glm::vec3 pos{sw / 2.0f, sh / 2.0f, 0.0f};
    if (t->position() != pos) t->SetPosition(pos);
    if (t->localScale() != glm::vec3(s, s, 1.0f)) t->SetLocalScale({s, s, 1.0f});
    RectTransform* rt = RectTransform::Of(canvas->gameObject());
    // Pixels to canvas units: 1920x1080 at a scale of 1.5 is 1280x720, and the root rectangle
    // becomes {-640,-360,1280,720}.
    const glm::vec2 size{sw / s, sh / s};
    rt->sizeDelta = size;
    rt->SetRootRect({-size.x / 2, -size.y / 2, size.x, size.y});
    CanvasWalk w;
    // World y runs up and screen y down: on a screen 1080 high, y 1000 becomes 80.
    w.flip = glm::translate(glm::mat4(1.0f), glm::vec3(0.0f, static_cast<float>(sh), 0.0f)) *
             glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, -1.0f, 1.0f));
    w.rootObject = canvas->gameObject();
    w.items = &items;
    w.Visit(RootNode(canvas->gameObject()), CanvasCtx{}, rt->rect());
}

// A nested root is already visited in the walk of the one above it; walking it by itself would
// list its widgets twice.
bool UnderAnotherRoot(UIRoot* r) { return r->enclosingRoot() != nullptr; }
bool UnderAnotherCanvas(Canvas* c) { return c->enclosingCanvas() != nullptr; }

}  // namespace

const Tree& BuildTree() {
    Tree& tree = Stored();
    // Stamped before the walks, so that CurrentTree called from within one returns this tree and
    // doesn't start a second pass.
    tree.frame = Time::frameCount();
    tree.engine = World::Current();
    const int sw = Screen::width(), sh = Screen::height();
    auto& st = State();
    Kept& kept = KeptTree();
    kept.previous.swap(kept.roots);
    kept.roots.clear();
    kept.used = 0;
    // A copy, because a root enabled or disabled during a walk could change the list under the
    // loop.
    std::vector<Ptr<UIRoot>> roots = st.roots;
    // Roots draw (and take the pointer) by depth like any panel; equal
    // depths keep the order in which they were enabled.
    std::stable_sort(roots.begin(), roots.end(), [](const Ptr<UIRoot>& a, const Ptr<UIRoot>& b) {
        return (a ? a->depth : 0) < (b ? b->depth : 0);
    });
    for (auto& r : roots)
        if (r && r->isActiveAndEnabled() && !UnderAnotherRoot(r.get())) WalkRetained(r.get(), sw, sh, tree.items);
    std::vector<Ptr<Canvas>> canvases = st.canvases;
    std::erase_if(canvases, [](const Ptr<Canvas>& c) { return !c || !c->isActiveAndEnabled() || UnderAnotherCanvas(c.get()); });
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Ptr<Canvas>& a, const Ptr<Canvas>& b) { return a->sortingOrder < b->sortingOrder; });
    // Canvases follow every UIRoot in the list, so they lie on top whatever the roots' depth.
    for (auto& c : canvases) WalkCanvas(c.get(), sw, sh, tree.items);
    tree.items.resize(kept.used);
    // Roots not laid out in this pass let go of their nodes.
    kept.previous.clear();
    return tree;
}

const Tree& CurrentTree() {
    Tree& tree = Stored();
    // The world is compared as well, since a new one can reach the same frame number.
    if (tree.frame != Time::frameCount() || tree.engine != World::Current()) return BuildTree();
    return tree;
}

namespace {
// A screen point in a widget's local space. Flat, unturned widgets (nearly
// all) skip the full inverse: the hover test runs every frame.
glm::vec2 ToLocal(const glm::mat4& m, glm::vec2 p) {
    // Only scale and translation may be present, and no scale may be zero, or the divisions below
    // would fail.
    const bool flat = m[0][1] == 0.0f && m[1][0] == 0.0f && m[0][2] == 0.0f && m[1][2] == 0.0f &&
                      m[2][0] == 0.0f && m[2][1] == 0.0f && m[0][3] == 0.0f && m[1][3] == 0.0f &&
                      m[2][3] == 0.0f && m[3][3] == 1.0f && m[0][0] != 0.0f && m[1][1] != 0.0f && m[2][2] != 0.0f;
    if (flat) return {(p.x - m[3][0]) / m[0][0], (p.y - m[3][1]) / m[1][1]};
    const glm::vec4 local = glm::inverse(m) * glm::vec4(p, 0.0f, 1.0f);
    return {local.x, local.y};
}
}  // namespace

long long TreePartReads() { return PartReads(); }

// Walks from the top item down and returns at the first match. The result points into the tree and
// holds until the next pass.
const Item* HitTest(const Tree& tree, glm::vec2 p, std::optional<Toolkit> only) {
    for (auto it = tree.items.rbegin(); it != tree.items.rend(); ++it) {
        const Item& item = *it;
        Widget* w = item.widget.get();
        if (!item.raycast || !w || !w->isActiveAndEnabled()) continue;
        if (only && item.toolkit != *only) continue;
        // A faded retained widget lets the pointer through; canvas graphics aren't tested for
        // alpha and still take it.
        if (item.toolkit == Toolkit::Retained && !(item.paint.alpha * w->color.a > 0.001f)) continue;
        if (!InClip(item.paint.clip, p)) continue;
        if (w->localRect().Contains(ToLocal(item.paint.toScreen, p))) return &item;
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

namespace {
// The pointer handlers of an object and of its parents up to its interface's
// root, kept for the last object asked about until the structure stamp moves
// (the hover test asks every frame). Whether each is enabled and what it
// handles is read at every ask.
struct HandlerChain {
    const GameObject* hit = nullptr;
    std::uint64_t stamp = 0;
    struct Link {
        GameObject* go;
        std::vector<std::pair<Component*, PointerHandler*>> handlers;
    };
    std::vector<Link> links;
};

// Returns a static that the next call for another object overwrites. The raw pointers in it are
// only as good as the stamp, which has to move whenever components or parents change.
const HandlerChain& ChainOf(GameObject* hit) {
    static HandlerChain chain;
    if (chain.hit == hit && chain.stamp == StructureStamp()) return chain;
    chain.hit = hit;
    chain.stamp = StructureStamp();
    chain.links.clear();
    for (GameObject* go = hit; go;) {
        HandlerChain::Link& link = chain.links.emplace_back();
        link.go = go;
        for (auto& c : go->components())
            if (auto* h = dynamic_cast<PointerHandler*>(c.get())) link.handlers.emplace_back(c.get(), h);
        // The pointer stays within the interface it hit.
        if (go->GetComponent<UIRoot>() || go->GetComponent<Canvas>()) break;
        Transform* p = go->transform()->parent();
        go = p ? p->gameObject() : nullptr;
    }
    return chain;
}
}  // namespace

// Links run from the hit object upwards, so the nearest enabled handler wins and an inner object
// without one defers to its parents.
GameObject* FindHandler(GameObject* hit, bool drag) {
    for (const HandlerChain::Link& link : ChainOf(hit).links)
        for (const auto& [c, h] : link.handlers) {
            if (c->state().destroyed || !c->enabled()) continue;
            if (drag ? h->HandlesDrag() : h->HandlesPress()) return link.go;
        }
    return nullptr;
}

void DrawTree(Canvas2D& canvas, const Tree& tree) {
    ReleaseTextures(canvas);
    for (const Item& item : tree.items) {
        Widget* w = item.widget.get();
        if (!w || !w->isActiveAndEnabled()) continue;
        if (item.paint.clip) {
            // Left before PushClip, so that pushes and pops stay paired.
            if (item.paint.clip->w <= 0 || item.paint.clip->h <= 0) continue;
            canvas.PushClip(*item.paint.clip);
        }
        w->Draw(canvas, item.paint);
        if (item.paint.clip) canvas.PopClip();
    }
}

glm::vec2 ToYDown(glm::vec2 p) { return {p.x, static_cast<float>(Screen::height()) - p.y}; }

}  // namespace eng::ui_internal
