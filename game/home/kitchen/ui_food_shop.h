// The food shop: a menu of seven food categories (some locked until a pet
// level), then one category page at a time with left and right arrows.
// Ordinary foods are bought for coins or, when marked free, for a finished
// rewarded ad; the three syrups have buy buttons of their own. A bought
// ordinary food's copy jumps into the snack cart. Leaving steps back from a
// page to the menu, and from the menu out of the shop, which clears the
// cart, brings the HUD back and refreshes the kitchen's carousel.
//
// The pages are world objects (each food a shape with a collider) drawn in
// front of the camera of the room the shop opens over; the menu, labels and
// the lock overlay are widgets, so a touch on the overlay never reaches a
// food of a locked page.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr.h"
#include "game/home/hud/hud_links.h"

namespace eng {
class UILabel;
}

class UIFoodShop : public eng::Component, public HomePanel {
    PG_COMPONENT(UIFoodShop, eng::Component)
public:
    static eng::Ptr<UIFoodShop> instance;

    static constexpr int kCategories = 7;
    static constexpr int kSyrupPage = 0;
    // The categories' names and unlock levels (_down_label, _panel_lock start as these).
    static constexpr const char* kCategoryNames[kCategories] = {"Syrup", "Bread",      "Fruit", "Vegetables",
                                                                "Juice", "Hamburgers", "Can"};
    static constexpr int kUnlockLevels[kCategories] = {0, 0, 5, 9, 14, 18, 22};

    // --- settings (build data) ---------------------------------------------------
    eng::Ptr<eng::GameObject> _game_obj;       // the shop's root
    eng::Ptr<eng::GameObject> foodgameobj;     // the food pages' display
    eng::Ptr<eng::GameObject> panelshop;       // the category menu ("Panel/FoodShopBg" slides)
    eng::Ptr<eng::GameObject> panelfooddown;   // the category page panel
    std::vector<eng::Ptr<eng::GameObject>> buttonshop_list;  // lock mark per category
    std::vector<eng::Ptr<eng::GameObject>> foodlist;         // food page per category
    eng::Ptr<eng::UILabel> _panelfoodlabel;
    eng::Ptr<eng::GameObject> panelfoodlist, foodlistobj;    // shown on ordinary pages
    eng::Ptr<eng::GameObject> panelfoodsyrup, foodsyrupobj;  // shown on the syrup page
    eng::Ptr<eng::GameObject> AdsFoodPoint;  // shown: free foods take an ad
    eng::Ptr<eng::GameObject> panellock;     // lock overlay, child "Label"
    eng::Ptr<eng::GameObject> cart;
    // Counts of "SyrupRecoverAll", "SyrupEnergy", "SyrupHungry"; each label's
    // parent is hidden at 0.
    eng::Ptr<eng::UILabel> specialfoodA, specialfoodB, specialfoodC;
    // The display sits this far in front of the room's camera while open.
    float displayDistance = 3.0f;
    // Shows the coins while the shop covers the HUD.
    eng::Ptr<eng::UILabel> labelcoin;

    // --- state -------------------------------------------------------------------------
    int current_panel_tag = 0;
    std::vector<eng::Ptr<eng::GameObject>> snap_food_list;  // copies in the cart
    std::vector<std::string> _down_label;                   // category names
    std::vector<int> _panel_lock;                           // unlock levels

    static void Show();
    static void Hide();
    void _Show() override;
    void _Hide() override;

    // --- bound to buttons ----------------------------------------------------------------
    void ButtonExit();
    // The pressed category button's label, named by the category counted from 1.
    void ButtonFood(eng::GameObject* label);
    void ButtonLeft();
    void ButtonRight();

    void OpenCategory(int index);
    void AddSnapFood(eng::GameObject* food);
    void ChangeSpecialFoodNum();
    void ShowPanelShop();
    void HidePanelShop();
    void ShowPanelFoodList(int moveTag);

    bool IsOpen() const { return _game_obj && _game_obj->activeSelf(); }
    bool IsShown() const override { return IsOpen(); }
    bool IsPageShown() const { return panelfooddown && panelfooddown->activeSelf(); }
    // Below the category's unlock level (an index out of range counts as locked).
    bool IsLocked(int index) const;
    // The category whose page holds `item`, or -1.
    int PageOf(const eng::GameObject* item) const;

    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    eng::GameObject* Page(int index) const;
    void SlidePages(int moveTag);
    void PlaceDisplay();
    static void SetVoiceRepeat(int state);
};
