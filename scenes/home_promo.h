// The home's ads, promotion and screenshot pieces as build data: the yard's
// gift box, the more-apps page with its HUD button, the full-screen
// promotion window (made once per run; it outlives the scene), and the
// screenshot feature with its camera button and preview on the HUD, and the
// fixed promotion panels.
#pragma once

namespace eng {
class Transform;
}
class UIHUD;

void BuildGiftBox(eng::Transform* room);
void BuildMoreAppsPage(UIHUD* hud);
void BuildPromoWindow();
void BuildScreenShot(UIHUD* hud);
// The fixed promotion panels: the app grid in the HUD's more-apps panel with
// its detail panel, the featured apps and the small one-app card.
void BuildPromoPanels(UIHUD* hud);
