/*
 * Keeps one table of callables through which the HUD reaches panels, windows and sounds it does
 * not own. Each setter swaps in a new callable and hands back the old one; each getter runs the
 * stored callable at the moment of the call, so the pointer is looked up afresh and can be null.
 */
#include "game/home/hud/hud_links.h"

#include <array>
#include <utility>

namespace {
// Program wiring, set from static initialisers: not reset between runs.
struct Links {
    HudLinks::MoreAppsFinder moreApps;
    HudLinks::PromoFinder promo;
    HudLinks::CarouselFinder carousel;
    std::array<HudLinks::ObjectFinder, 3> common;
    HudLinks::PanelFinder decoration;
    HudLinks::Action click;
};
// A function-local static is built on first use, so a setter called from another file's static
// initialiser finds the table ready whatever the order of initialisation.
Links& TheLinks() {
    static Links links;
    return links;
}
// An empty slot gives null, so callers need one test for both cases.
template <class F>
auto Ask(const F& finder) -> decltype(finder()) {
    return finder ? finder() : nullptr;
}
}  // namespace

HudLinks::MoreAppsFinder HudLinks::SetMoreApps(MoreAppsFinder finder) {
    return std::exchange(TheLinks().moreApps, std::move(finder));
}
MoreAppsButton* HudLinks::MoreApps() { return Ask(TheLinks().moreApps); }

HudLinks::PromoFinder HudLinks::SetPromoWindow(PromoFinder finder) {
    return std::exchange(TheLinks().promo, std::move(finder));
}
PromoWindow* HudLinks::Promo() { return Ask(TheLinks().promo); }

HudLinks::CarouselFinder HudLinks::SetFoodCarousel(CarouselFinder finder) {
    return std::exchange(TheLinks().carousel, std::move(finder));
}
FoodCarousel* HudLinks::Carousel() { return Ask(TheLinks().carousel); }

HudLinks::ObjectFinder HudLinks::SetCommonPanel(Common which, ObjectFinder finder) {
    return std::exchange(TheLinks().common[static_cast<int>(which)], std::move(finder));
}
eng::GameObject* HudLinks::CommonPanel(Common which) {
    return Ask(TheLinks().common[static_cast<int>(which)]);
}

HudLinks::PanelFinder HudLinks::SetDecorationPanel(PanelFinder finder) {
    return std::exchange(TheLinks().decoration, std::move(finder));
}
HomePanel* HudLinks::DecorationPanel() { return Ask(TheLinks().decoration); }

HudLinks::Action HudLinks::SetClickSound(Action play) {
    return std::exchange(TheLinks().click, std::move(play));
}
void HudLinks::ButtonClick() {
    if (TheLinks().click) TheLinks().click();
}
