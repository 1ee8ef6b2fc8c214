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
        m.distance = player ? glm::length(place - player->position()) : 0.0f;
        if (m.distance > maxDistance || m.distance < minDistance) continue;
        glm::vec3 s = cam->WorldToScreenPoint(place);
        glm::vec2 p{s.x, s.y};
        if (s.z < 0) p = mid - (p - mid);  // behind: point the other way
        m.onScreen = s.z > 0 && p.x >= edgeMargin && p.x <= w - edgeMargin && p.y >= edgeMargin &&
                     p.y <= h - edgeMargin;
        if (!m.onScreen) {
            // Along the line from the screen's middle, stopped at the margin.
            glm::vec2 d = p - mid;
            if (glm::length(d) < 1e-3f) d = {0, -1};
            const float sx = d.x != 0 ? (w / 2 - edgeMargin) / std::fabs(d.x) : 1e9f;
            const float sy = d.y != 0 ? (h / 2 - edgeMargin) / std::fabs(d.y) : 1e9f;
            p = mid + d * std::min(sx, sy);
        }
        m.screen = p;
        m.text = t->label + " " + std::to_string(int(std::lround(m.distance))) + " m";
        out.push_back(std::move(m));
    }
    return out;
}

namespace {

constexpr float kBoxWidth = 130.0f, kBoxHeight = 22.0f;

// The box's top-left corner, in the units of a w x h area with y up, for a
// marker at `at`, kept inside the area.
glm::vec2 BoxCorner(glm::vec2 at, float w, float h) {
    return {std::clamp(at.x - kBoxWidth / 2, 0.0f, std::max(0.0f, w - kBoxWidth)),
            std::clamp(at.y + kBoxHeight / 2, std::min(h, kBoxHeight), h)};
}

GameObject* MarkerWidget(Transform* parent) {
    GameObject* box = GameObject::Create("Marker", parent);
    RectTransform* rt = RectTransform::Of(box);
    rt->anchorMin = rt->anchorMax = {0.0f, 0.0f};
    rt->pivot = {0.0f, 1.0f};
    rt->sizeDelta = {kBoxWidth, kBoxHeight};
    auto* back = box->AddComponent<Image>();
    back->color = Color(0.0f, 0.0f, 0.0f, 0.6f);  // the GUI box's dark ground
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
    const float scale = std::max(canvas->scaleFactor(), 1e-4f);
    const glm::vec2 area = canvas->size();
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (i == widgets_.size()) widgets_.emplace_back();
        Widget& w = widgets_[i];
        if (!w.box) {
            w.box = MarkerWidget(canvas->transform());
            w.text = w.box->GetComponentInChildren<Text>();
        }
        w.box->SetActive(true);
        const Marker& m = shown[i];
        RectTransform::Of(w.box.get())->anchoredPosition = BoxCorner(m.screen / scale, area.x, area.y);
        if (w.text) {
            w.text->text = (m.onScreen ? "" : "> ") + m.text;
            w.text->color = m.target ? m.target->color : Color::white;
        }
    }
    for (std::size_t i = shown.size(); i < widgets_.size(); ++i)
        if (widgets_[i].box) widgets_[i].box->SetActive(false);
}

void NavigationMarkers::OnGUI() {
    if (canvas || Covered()) return;
    const float w = float(Screen::width()), h = float(Screen::height());
    for (const Marker& m : Layout()) {
        const glm::vec2 corner = BoxCorner(m.screen, w, h);
        const Rect r{corner.x, h - corner.y, kBoxWidth, kBoxHeight};
        GUI::color = m.target ? m.target->color : Color::white;
        GUI::Box(r, (m.onScreen ? "" : "> ") + m.text);
    }
    GUI::color = Color::white;
}

}  // namespace eng
