// The room map: a marker per room. Tapping one plays the marker's animation
// and zooms the map into it over 3 s, then opens that room (or the walk).
// Reopening the map zooms it back out over 2 s. Taps wait for a zoom to end.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ptr.h"

namespace eng {
class Animator;
}

class UISelect : public eng::Component {
    PG_COMPONENT(UISelect, eng::Component)
public:
    glm::vec3 MovePos{0.0f};  // local position of the chosen marker
    bool IsMove = false;      // a zoom runs: taps are ignored
    std::string CurrentRoomName;
    eng::Ptr<eng::Animator> AniSet;  // the chosen marker's animation

    static constexpr float kZoomIn = 3.0f;
    static constexpr float kZoomOut = 2.0f;
    static constexpr float kZoomScale = 1.6f;

    // Bound to the markers: "Out", "Walk", "Dress", "Living", "Bath", "Bed" or "Kitchen".
    void SelectScene(std::string sceneName);

    void OnEnable() override;

private:
    void OpenRoom();
};
