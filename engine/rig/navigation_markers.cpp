#include "engine/rig/navigation_markers.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/gui.h"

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

void NavigationMarkers::OnGUI() {
    for (const Marker& m : Layout()) {
        const float w = 130, h = 22;
        const Rect r{std::clamp(m.screen.x - w / 2, 0.0f, std::max(0.0f, float(Screen::width()) - w)),
                     std::clamp(float(Screen::height()) - m.screen.y - h / 2, 0.0f,
                                std::max(0.0f, float(Screen::height()) - h)),
                     w, h};
        GUI::color = m.target ? m.target->color : Color::white;
        GUI::Box(r, (m.onScreen ? "" : "> ") + m.text);
    }
    GUI::color = Color::white;
}

}  // namespace eng
