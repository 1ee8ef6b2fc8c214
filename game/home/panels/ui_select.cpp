/*
 * Turns a tap on a room marker into a zoom followed by a HUD call. SelectScene stores the room
 * name and starts the tweens, and the end of the move calls OpenRoom, which looks the name up
 * again and opens the room. IsMove blocks taps in between, and OnEnable clears it and runs the
 * zoom back out.
 */
#include "game/home/panels/ui_select.h"

#include <array>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/tween/tweens.h"
#include "game/home/hud/hud_links.h"
#include "game/home/hud/ui_hud.h"

PG_METHODS(UISelect) { PG_METHOD(UISelect, SelectScene); }

namespace {

// The name serves twice: as the argument the button passes and as the name of the map's child
// object.
struct Marker {
    const char* name;
    void (UIHUD::*open)();
};

constexpr std::array<Marker, 7> kMarkers{{
    {"Out", &UIHUD::OpenOutDoorScene},
    {"Walk", &UIHUD::WalkScene},
    {"Dress", &UIHUD::OpenDressScene},
    {"Living", &UIHUD::OpenLivingRoomScene},
    {"Bath", &UIHUD::OpenBathScene},
    {"Bed", &UIHUD::OpenBedRoomScene},
    {"Kitchen", &UIHUD::OpenKitchenScene},
}};

const Marker* MarkerNamed(const std::string& name) {
    for (const Marker& m : kMarkers)
        if (name == m.name) return &m;
    return nullptr;
}

}  // namespace

void UISelect::OnEnable() {
    // A zoom cut short when the map was closed would otherwise keep taps off for good.
    eng::tween::Kill(transform());
    // Reset by hand, because a zoom that was cut short never reached the callback that clears it.
    IsMove = false;
    if (transform()->localPosition() == glm::vec3(0.0f)) return;
    IsMove = true;
    eng::tween::LocalMove(transform(), glm::vec3(0.0f), kZoomOut).OnComplete([this] { IsMove = false; });
    eng::tween::Scale(transform(), 1.0f, kZoomOut);
}

void UISelect::SelectScene(std::string sceneName) {
    if (IsMove) return;
    const Marker* marker = MarkerNamed(sceneName);
    if (!marker) {
        eng::Log::Warning("UISelect: no room marker \"" + sceneName + "\"");
        return;
    }
    CurrentRoomName = sceneName;
    HudLinks::ButtonClick();
    eng::Transform* child = transform()->Find(marker->name);
    if (!child) {
        eng::Log::Warning("UISelect: the map has no marker object \"" + sceneName + "\"");
        return;
    }
    MovePos = child->localPosition();
    AniSet = child->gameObject()->GetComponent<eng::Animator>();
    IsMove = true;
    if (AniSet) AniSet->SetTrigger("Play");
    // The map moves by the negated marker position: a marker at (200, -100, 0) sends it to (-200,
    // 100, 0). Only the move carries the callback, as the scaling takes the same time.
    eng::tween::LocalMove(transform(), -MovePos, kZoomIn).OnComplete([this] { OpenRoom(); });
    eng::tween::Scale(transform(), kZoomScale, kZoomIn);
}

void UISelect::OpenRoom() {
    // Cleared before the lookups, so taps work again even if there is no HUD to open the room.
    IsMove = false;
    const Marker* marker = MarkerNamed(CurrentRoomName);
    UIHUD* hud = UIHUD::instance.get();
    if (marker && hud) (hud->*(marker->open))();
}
