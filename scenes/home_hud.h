// The home HUD as build data: the retained-mode interface "UI Root(Player
// State)" carrying UIHUD, with the coin and level boxes, the room name, the
// five room buttons with their need bars, the shop sub-panel, the games and
// walk buttons, the bedroom and kitchen extras, and the coin-by-ad,
// more-apps and room-map panels. Placeholder art: coloured shapes with
// labels. The scene sets the room cameras and the needs model on the HUD.
#pragma once

#include <string>

namespace eng {
class GameObject;
}
class UIHUD;

UIHUD* BuildHomeHud(bool selectMode);

// A holder pinned to the top of the screen's safe area, below the banner's
// height, for a panel's top row (its children hang down from y 0).
eng::GameObject* BannerTopAnchor(eng::GameObject* parent, const std::string& name);
