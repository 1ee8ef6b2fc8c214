// What the home HUD calls in parts of the home that are built beside it:
// the panels it opens, the room panels it shows and hides, the promotion
// window, the more-apps button, the kitchen's food carousel and the click
// sound.
//
// Panels the scene hands the HUD (level, level reward, naming, food shop)
// carry a HomePanel component on their object; the screenshot feature
// carries ScreenShotState on the HUD's own object. The scene singletons of
// other parts register a finder once, from a static initialiser; a finder
// answers null while its object does not exist. With nothing built the HUD
// skips every such call, and a button that would only open a missing panel
// does nothing.
#pragma once

#include <functional>

namespace eng {
class GameObject;
}

// A home panel with the scene-singleton pair _Show / _Hide.
class HomePanel {
public:
    virtual ~HomePanel() = default;
    virtual void _Show() = 0;
    virtual void _Hide() {}
    // What the home's back key does to the open panel (a shop's exit button).
    virtual void Back() { _Hide(); }
    // Showing now; a panel whose component sits on an always-active holder says so itself.
    virtual bool IsShown() const { return true; }
};

// The screenshot feature on the HUD's object.
class ScreenShotState {
public:
    virtual ~ScreenShotState() = default;
    virtual bool IsTakeShot() const = 0;
    // Its preview panel is showing.
    virtual bool IsPanelOpen() const = 0;
};

// The more-apps page's button (MoreAppsHandler::Instance).
class MoreAppsButton {
public:
    virtual ~MoreAppsButton() = default;
    virtual void ShowButton() = 0;
    virtual void HideButton() = 0;
};

// The full-screen promotion window (CrossPromoController::Instance).
class PromoWindow {
public:
    virtual ~PromoWindow() = default;
    // The window may open: `hours` have passed since it last did.
    virtual bool CanShowAds(int hours) = 0;
    virtual void ShowPromoWindow() = 0;
};

// The kitchen's mouth zone (MouseZoon::instance): its start-up rebuilds the
// food carousel from the saved stock.
class FoodCarousel {
public:
    virtual ~FoodCarousel() = default;
    virtual void Rebuild() = 0;
};

class HudLinks {
public:
    // Each setter returns the finder it replaces (tests put it back).
    using MoreAppsFinder = std::function<MoreAppsButton*()>;
    static MoreAppsFinder SetMoreApps(MoreAppsFinder finder);
    static MoreAppsButton* MoreApps();

    using PromoFinder = std::function<PromoWindow*()>;
    static PromoFinder SetPromoWindow(PromoFinder finder);
    static PromoWindow* Promo();

    using CarouselFinder = std::function<FoodCarousel*()>;
    static CarouselFinder SetFoodCarousel(CarouselFinder finder);
    static FoodCarousel* Carousel();

    // The common panels of the room panels: the yard's "Panel_Common"
    // (UIOutDoor::instance), the living room's (UILivingRoom::instance) and
    // the dress room's (UIDressUp::instance).
    enum class Common { Yard, LivingRoom, Dress };
    using ObjectFinder = std::function<eng::GameObject*()>;
    static ObjectFinder SetCommonPanel(Common which, ObjectFinder finder);
    static eng::GameObject* CommonPanel(Common which);

    // The decoration panel (UIFurnitureInfo::instance; its static Show opens it).
    using PanelFinder = std::function<HomePanel*()>;
    static PanelFinder SetDecorationPanel(PanelFinder finder);
    static HomePanel* DecorationPanel();

    // The click sound (SoundsManager::Instance->ButtonClick).
    using Action = std::function<void()>;
    static Action SetClickSound(Action play);
    static void ButtonClick();
};
