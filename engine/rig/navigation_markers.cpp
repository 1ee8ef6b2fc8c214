/*
 * Layout turns the enabled targets into labelled boxes in screen pixels: it filters them by
 * distance, projects them, pins those out of view to the margin, and then spreads the boxes apart.
 * Two outlets draw that result: OnLateUpdate fills reusable canvas widgets when a canvas is set,
 * and OnGUI draws directly when none is. Both show nothing while a covering panel is active.
 */
#include "engine/rig/navigation_markers.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/gui.h"
#include "engine/ui/rect_transform.h"

namespace eng {

namespace {

constexpr float kBoxWidth = 160.0f, kBoxHeight = 22.0f;  // room for "> Crate target 105 m"
constexpr float kBoxGap = 2.0f;
constexpr int kMaxShifts = 40;  // steps tried each way along the screen's height

// Strict comparisons: boxes that merely share an edge do not overlap.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

// Where an interface piece lies on the screen, pixels, y up.
Rect ScreenRect(GameObject* go) {
    const RectTransform* rt = RectTransform::Of(go);
    // The horizontal scale serves as pixels per unit for both axes. The rect's x and y are offsets
    // from the pivot, which is where the transform's position lies.
    const float ppu = std::fabs(go->transform()->lossyScale().x);
    const glm::vec2 at = glm::vec2(go->transform()->position()) + glm::vec2(rt->rect().x, rt->rect().y) * ppu;
    return {at.x, at.y, rt->rect().width * ppu, rt->rect().height * ppu};
}

// The box centred on `at`, kept whole on a w x h screen.
Rect BoxOnScreen(glm::vec2 at, glm::vec2 size, float w, float h) {
    // A 160 wide box centred on x = 50 would begin at -30 and is moved to 0. The inner max keeps
    // the upper bound from falling below the lower on a screen smaller than the box, which then
    // starts at 0.
    const float x = std::clamp(at.x - size.x / 2, 0.0f, std::max(0.0f, w - size.x));
    const float y = std::clamp(at.y - size.y / 2, 0.0f, std::max(0.0f, h - size.y));
    return {x, y, size.x, size.y};
}

}  // namespace

glm::vec2 NavigationMarkers::BoxSize() const {
    const float scale = canvas ? std::max(canvas->scaleFactor(), 1e-4f) : 1.0f;
    return glm::vec2(kBoxWidth, kBoxHeight) * scale;
}

std::vector<NavigationMarkers::Marker> NavigationMarkers::Layout() const {
    std::vector<Marker> out;
    Camera* cam = camera ? camera.get() : Camera::main();
    if (!cam) return out;
    const float w = float(Screen::width()), h = float(Screen::height());
    const glm::vec2 mid{w / 2, h / 2};
    for (NavigationTarget* t : FindObjectsOfType<NavigationTarget>()) {
        if (!t->isActiveAndEnabled()) continue;
        const glm::vec3 place = t->transform()->position() + t->markerOffset;
        Marker m;
        m.target = t;
        // Without a player the distance is 0, so a maximum range hides nothing, while a
        // minDistance above 0 hides every target.
        m.distance = player ? glm::length(place - player->position()) : 0.0f;
        // The tighter range wins: a target's 50 against the markers' 200 gives 50, and a target's
        // 0 leaves 200.
        const float reach = t->maxDistance > 0 ? std::min(t->maxDistance, maxDistance) : maxDistance;
        if (m.distance > reach || m.distance < minDistance) continue;
        glm::vec3 s = cam->WorldToScreenPoint(place);
        glm::vec2 p{s.x, s.y};
        // Projection mirrors a point behind the camera through the screen's middle, so it is
        // mirrored back: on a 1920 wide screen, x = 1200 becomes 720.
        if (s.z < 0) p = mid - (p - mid);  // behind: point the other way
        m.onScreen = s.z > 0 && p.x >= edgeMargin && p.x <= w - edgeMargin && p.y >= edgeMargin &&
                     p.y <= h - edgeMargin;
        if (!m.onScreen) {
            // Along the line from the screen's middle, stopped at the margin.
            glm::vec2 d = p - mid;
            // A target straight behind has no usable direction; its marker goes to the bottom
            // edge.
            if (glm::length(d) < 1e-3f) d = {0, -1};
            const float sx = d.x != 0 ? (w / 2 - edgeMargin) / std::fabs(d.x) : 1e9f;
            const float sy = d.y != 0 ? (h / 2 - edgeMargin) / std::fabs(d.y) : 1e9f;
            // The smaller factor is the edge met first. On 1920 x 1080 with margin 40, an offset
            // of (1840, 250) gives 0.5 and 2, so the marker stops at (1880, 665). A factor above 1
            // pushes a point near the middle out to the edge, as happens for targets behind the
            // camera.
            p = mid + d * std::min(sx, sy);
        }
        m.screen = p;
        m.text = t->label + " " + std::to_string(int(std::lround(m.distance))) + " m";
        out.push_back(std::move(m));
    }
    std::stable_sort(out.begin(), out.end(), [](const Marker& a, const Marker& b) { return a.distance < b.distance; });

    // Nearest first: each label takes the free place nearest its own.
    std::vector<Rect> taken;
    // Entered before any label, so labels give way to these pieces and never the reverse.
    for (const Ptr<GameObject>& piece : avoid)
        if (piece && piece->activeInHierarchy()) taken.push_back(ScreenRect(piece.get()));
    const glm::vec2 size = BoxSize();
    const float step = size.y + kBoxGap;
    for (Marker& m : out) {
        // Kept when no free place is found: the label then overlaps rather than disappearing.
        m.box = BoxOnScreen(m.screen, size, w, h);
        for (int k = 0; k <= 2 * kMaxShifts; ++k) {
            // Tries alternate outward, upward first: with a 22 pixel box the step is 24 and the
            // shifts run 0, 24, -24, 48, -48, up to 960 each way.
            const float shift = float((k + 1) / 2) * (k % 2 ? 1.0f : -1.0f) * step;
            const Rect r = BoxOnScreen(m.screen + glm::vec2(0, shift), size, w, h);
            if (std::none_of(taken.begin(), taken.end(), [&r](const Rect& o) { return Overlap(r, o); })) {
                m.box = r;
                break;
            }
        }
        taken.push_back(m.box);
    }
    return out;
}

namespace {

GameObject* MarkerWidget(Transform* parent) {
    GameObject* box = GameObject::Create("Marker", parent);
    RectTransform* rt = RectTransform::Of(box);
    // Anchored to the canvas's bottom-left corner with the pivot at the widget's own top-left, so
    // the anchored position is simply that corner measured from the screen's origin.
    rt->anchorMin = rt->anchorMax = {0.0f, 0.0f};
    rt->pivot = {0.0f, 1.0f};
    rt->sizeDelta = {kBoxWidth, kBoxHeight};
    auto* back = box->AddComponent<Image>();
    back->color = Color(0.0f, 0.0f, 0.0f, 0.6f);  // the GUI box's dark ground
    // Neither the ground nor the text takes pointer hits, so a marker does not block controls
    // beneath it.
    back->raycastTarget = false;
    GameObject* label = GameObject::Create("Text", box->transform());
    RectTransform::Of(label)->Stretch();
    auto* text = label->AddComponent<Text>();
    text->fontSize = 14;
    text->alignment = TextAnchor::MiddleCenter;
    text->raycastTarget = false;
    return box;
}

}  // namespace

bool NavigationMarkers::Covered() const {
    for (const Ptr<GameObject>& c : covers)
        if (c && c->activeInHierarchy()) return true;
    return false;
}

void NavigationMarkers::OnLateUpdate() {
    if (!canvas) return;
    std::vector<Marker> shown;
    if (!Covered()) shown = Layout();
    // Layout works in pixels and widgets in canvas units: at scale 1.5, a box at x = 300 is placed
    // at 200.
    const float scale = std::max(canvas->scaleFactor(), 1e-4f);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (i == widgets_.size()) widgets_.emplace_back();
        Widget& w = widgets_[i];
        // Holds for a new slot and also for one whose widget has been destroyed, which is then
        // built again.
        if (!w.box) {
            w.box = MarkerWidget(canvas->transform());
            w.text = w.box->GetComponentInChildren<Text>();
        }
        w.box->SetActive(true);
        const Marker& m = shown[i];
        // The widget's pivot is its top-left corner.
        RectTransform::Of(w.box.get())->anchoredPosition = glm::vec2(m.box.x, m.box.yMax()) / scale;
        if (w.text) {
            w.text->text = (m.onScreen ? "" : "> ") + m.text;
            w.text->color = m.target ? m.target->color : Color::white;
        }
    }
    // Surplus widgets are hidden and kept for later frames. While covered, `shown` is empty, so
    // this hides them all.
    for (std::size_t i = shown.size(); i < widgets_.size(); ++i)
        if (widgets_[i].box) widgets_[i].box->SetActive(false);
}

void NavigationMarkers::OnGUI() {
    if (canvas || Covered()) return;
    const float h = float(Screen::height());
    for (const Marker& m : Layout()) {
        // The GUI pass measures y downward from the top: on a 1080 high screen, a box from y = 100
        // to 122 starts at 958.
        const Rect r{m.box.x, h - m.box.yMax(), m.box.width, m.box.height};
        GUI::color = m.target ? m.target->color : Color::white;
        GUI::Box(r, (m.onScreen ? "" : "> ") + m.text);
    }
    // The colour is shared GUI state; left as it was, the last marker's tint would carry over to
    // whatever is drawn next.
    GUI::color = Color::white;
}

}  // namespace eng
