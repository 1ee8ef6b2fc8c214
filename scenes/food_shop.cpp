/*
 * Builds the whole food shop and leaves it hidden: the world-space pages and cart, the category
 * menu, the page panel, and the exit, coin and video widgets. Each builder stores what it makes in
 * the UIFoodShop component and points its buttons at that component or at a Food. The display must
 * be built before the page panel, because it collects the syrups that the Buy buttons call. Lists
 * on the component are filled in category order, so one index means the same category in each of
 * them.
 */
#include "scenes/food_shop.h"

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/physics3d/collider.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "game/home/hud/ui_hud.h"
#include "game/home/kitchen/shop_food.h"
#include "game/home/kitchen/ui_food_shop.h"
#include "game/services/ads/ads_video.h"
#include "scenes/food_catalogue.h"
#include "scenes/kitchen_room.h"
#include "scenes/placeholder_shapes.h"
#include "scenes/placeholder_widgets.h"

namespace {

using eng::Color;
using eng::EventDelegate;
using eng::GameObject;
using eng::Transform;
using placeholder::Label;
using placeholder::RetainedButton;
using placeholder::Sprite;

constexpr Color kBack{0.98f, 0.93f, 0.82f, 1.0f};
// Used for the menu's background, the syrup count plates and the coin plate, so a change here
// shows in all three.
constexpr Color kDialog{0.12f, 0.14f, 0.20f, 0.92f};
constexpr Color kCategory{0.90f, 0.55f, 0.25f, 1.0f};
// Covers both a locked category's button and a locked page; nearly opaque, so little of what lies
// beneath shows through.
constexpr Color kLock{0.22f, 0.2f, 0.2f, 0.97f};
constexpr Color kArrow{0.55f, 0.45f, 0.75f, 1.0f};
constexpr Color kClose{0.55f, 0.30f, 0.30f, 1.0f};
constexpr Color kBuy{0.95f, 0.70f, 0.20f, 1.0f};
constexpr Color kAd{0.30f, 0.60f, 0.85f, 1.0f};
constexpr Color kInk{0.15f, 0.10f, 0.10f, 1.0f};

// The display's scale: a page spans about four units across the screen.
constexpr float kDisplayScale = 0.3f;


// A food of a page: its look and name, a collider to tap, and its price
// beside it on the page (a copy in the cart carries no price).
Food* ShopItem(Transform* page, const FoodLook& f, glm::vec3 pos) {
    // The object takes the catalogue name, not the label the player reads.
    GameObject* item = GameObject::Create(f.name, page);
    item->transform()->SetLocalPosition(pos);
    placeholder::Shape(item->transform(), f.shape, "Look", {0, 0, 0}, f.size * 3.0f, f.color);
    KitchenText(item->transform(), "Name", {0, 0.62f, -0.1f}, f.label, 0.05f, kInk);
    // Bread reads "10 coins / Free by ad", while Cake, which has no free flag, reads "20 coins".
    std::string price = std::to_string(f.price) + " coins";
    if (f.free) price += " / Free by ad";
    KitchenText(page, (std::string(f.name) + "Price").c_str(), pos + glm::vec3(0, -0.6f, -0.1f), price, 0.045f,
         Color(0.45f, 0.3f, 0.05f));
    // Fits the page grid: columns are 1.3 apart and rows 2.0, so boxes 1.2 wide and 1.5 high never
    // overlap and a tap hits one food.
    item->AddComponent<eng::BoxCollider>()->size = {1.2f, 1.5f, 0.8f};
    auto* food = item->AddComponent<Food>();
    food->Coin = f.price;
    food->EatValueAdd = f.hunger;
    food->IsFreeFood = f.free;
    // BuildDisplay reads this flag to pick out the syrups, so it has to be set before the food is
    // returned.
    food->IsSpecialFood = f.page == UIFoodShop::kSyrupPage;
    return food;
}

// Fills the shop's page list and appends the syrup foods to `syrups` in catalogue order;
// BuildPagePanel relies on that order.
GameObject* BuildDisplay(UIFoodShop* shop, std::vector<Food*>& syrups) {
    GameObject* display = GameObject::Create("FoodGameObj");
    display->transform()->SetLocalScale(glm::vec3(kDisplayScale));
    // The backdrop hides the room and keeps taps off it.
    GameObject* back = placeholder::Shape(display->transform(), eng::PrimitiveType::Cube, "Backdrop", {0, 0, 0.6f},
                                          {6, 10, 0.05f}, kBack);
    back->AddComponent<eng::BoxCollider>();
    GameObject* ordinary = GameObject::Create("FoodListObj", display->transform());
    GameObject* syrup = GameObject::Create("FoodSyrupObj", display->transform());
    shop->foodlistobj = ordinary;
    shop->foodsyrupobj = syrup;
    // Pages are pushed in category order, so foodlist[i] is category i although its object is
    // named from 1. All start hidden, and the syrup page gets a parent of its own so that it can
    // be switched apart from the ordinary ones.
    for (int i = 0; i < UIFoodShop::kCategories; ++i) {
        GameObject* page = GameObject::Create("FoodPage" + std::to_string(i + 1),
                                              (i == UIFoodShop::kSyrupPage ? syrup : ordinary)->transform());
        page->SetActive(false);
        shop->foodlist.push_back(page);
    }
    // Counts the foods already placed on each page; the count before the increment is the next
    // food's place.
    std::vector<int> perPage(UIFoodShop::kCategories, 0);
    for (const FoodLook& f : FoodCatalogue()) {
        // This check must come before the page number is used as an index. A food with a page out
        // of range is skipped without a message.
        if (f.page < 0 || f.page >= UIFoodShop::kCategories) continue;
        const int n = perPage[static_cast<size_t>(f.page)]++;
        // Syrups stand in one row at x -1.4, 0 and 1.4. Other foods fill rows of three: Croissant
        // is the fifth on its page, so n is 4, the column is 4 % 3 = 1 and it stands at x 0, y
        // -0.3.
        const glm::vec3 pos = f.page == UIFoodShop::kSyrupPage
                                  ? glm::vec3(-1.4f + 1.4f * static_cast<float>(n), 1.2f, 0)
                                  : glm::vec3(-1.3f + 1.3f * static_cast<float>(n % 3), n < 3 ? 1.7f : -0.3f, 0);
        Food* food = ShopItem(shop->foodlist[static_cast<size_t>(f.page)]->transform(), f, pos);
        if (food->IsSpecialFood) syrups.push_back(food);
    }
    // The snack cart under the page; bought foods land on it.
    GameObject* cart = GameObject::Create("Cart", display->transform());
    cart->transform()->SetLocalPosition({0, -3.55f, 0});
    placeholder::Shape(cart->transform(), eng::PrimitiveType::Cube, "Basket", {0, 0, 0}, {2.6f, 0.7f, 0.6f},
                       Color(0.7f, 0.45f, 0.25f));
    // The wheels are flat cylinders, thin along y; the quarter turn about x points their round
    // faces at the viewer.
    for (float x : {-0.9f, 0.9f})
        placeholder::Shape(cart->transform(), eng::PrimitiveType::Cylinder, "Wheel", {x, -0.45f, 0}, {0.35f, 0.05f, 0.35f},
                           Color(0.2f, 0.2f, 0.2f))
            ->transform()
            ->SetLocalEulerAngles({90, 0, 0});
    KitchenText(cart->transform(), "Caption", {0, 0, -0.35f}, "Snack cart", 0.06f, Color(1, 1, 1));
    shop->cart = cart;
    cart->SetActive(false);  // shown on ordinary pages
    display->SetActive(false);
    return display;
}

// Makes one button per category, each with a lock plate laid over it, and adds the plates to
// buttonshop_list in category order.
void BuildMenu(UIFoodShop* shop, GameObject* root) {
    GameObject* menu = GameObject::Create("PanelShop", root->transform());
    GameObject* panel = GameObject::Create("Panel", menu->transform());
    GameObject* bg = Sprite(panel, "FoodShopBg", {440, 640}, {0, -10}, kDialog, 2)->gameObject();
    bg->transform()->SetLocalPosition({-600, -10, 0});  // slides in
    Label(bg, "Title", "Food shop: pick a category", {400, 40}, {0, 280}, 24, 3);
    for (int i = 0; i < UIFoodShop::kCategories; ++i) {
        // Buttons are 62 high and 75 apart, which leaves a gap of 13. Index 6 sits at -250; an
        // index of 7 would be centred at -325, beyond the panel's lower edge at -320.
        const float y = 200.0f - 75.0f * static_cast<float>(i);
        eng::UISprite* face = Sprite(bg, "ButtonCategory" + std::to_string(i + 1), {300, 62}, {0, y}, kCategory, 3);
        // The label's name is the category counted from 1.
        GameObject* label = Label(face->gameObject(), std::to_string(i + 1), UIFoodShop::kCategoryNames[i], {280, 50},
                                  {0, 0}, 24, 4)
                                ->gameObject();
        // All the categories share one handler; the label passed along is what tells the buttons
        // apart.
        face->gameObject()->AddComponent<eng::UIButton>()->onClick.push_back(EventDelegate(shop, "ButtonFood", label));
        // Same size as the button but at depth 5, above the face at 3 and the caption at 4, so it
        // hides both when shown.
        GameObject* lock = Sprite(face->gameObject(), "Lock", {300, 62}, {0, 0}, kLock, 5)->gameObject();
        Label(lock, "Text", std::string(UIFoodShop::kCategoryNames[i]) + ": level " +
                                std::to_string(UIFoodShop::kUnlockLevels[i]) + " unlocks",
              {280, 50}, {0, 0}, 20, 6);
        lock->SetActive(false);
        shop->buttonshop_list.push_back(lock);
    }
    shop->panelshop = menu;
    menu->SetActive(false);
}

// Expects `syrups` already filled by BuildDisplay; with an empty list the syrup panel would get no
// Buy buttons or counts.
void BuildPagePanel(UIFoodShop* shop, GameObject* root, const std::vector<Food*>& syrups) {
    GameObject* down = GameObject::Create("PanelFoodDown", root->transform());
    shop->_panelfoodlabel = Label(down, "LabelCategory", "", {300, 44}, {0, 330}, 30, 3);
    shop->_panelfoodlabel->color = kInk;
    // Depth 10 keeps the arrows above the lock plate at 8 and its text at 9. The plate covers the
    // area where they sit, so a lower depth would bury them on a locked page.
    RetainedButton(down, "ButtonLeft", "<", {60, 80}, {-205, 80}, kArrow, EventDelegate(shop, "ButtonLeft"), 10);
    RetainedButton(down, "ButtonRight", ">", {60, 80}, {205, 80}, kArrow, EventDelegate(shop, "ButtonRight"), 10);

    GameObject* list = GameObject::Create("PanelFoodList", down->transform());
    Label(list, "Hint", "Tap a food to buy it", {400, 30}, {0, 290}, 20, 3)->color = kInk;
    shop->panelfoodlist = list;
    GameObject* ad = Sprite(down, "AdsFoodPoint", {420, 34}, {0, -135}, kAd, 3)->gameObject();
    Label(ad, "Text", "Free by ad foods: tap to watch an ad", {410, 30}, {0, 0}, 18, 4);
    shop->AdsFoodPoint = ad;

    GameObject* syrup = GameObject::Create("PanelFoodSyrup", down->transform());
    Label(syrup, "Hint", "Syrups: press Buy", {400, 30}, {0, 290}, 20, 3)->color = kInk;
    // Addresses of the shop's three label fields, so the loop can fill them by index: the
    // all-round syrup gets A, energy B and hunger C, as the catalogue orders them.
    eng::Ptr<eng::UILabel>* counts[] = {&shop->specialfoodA, &shop->specialfoodB, &shop->specialfoodC};
    // Stops at three because there are only three count fields; a fourth syrup would get neither a
    // button nor a count.
    for (size_t i = 0; i < syrups.size() && i < 3; ++i) {
        const float x = -145.0f + 145.0f * static_cast<float>(i);
        // The press goes straight to the Food on the page, not to the shop.
        RetainedButton(syrup, "ButtonBuy" + std::to_string(i + 1), "Buy", {110, 50}, {x, -20}, kBuy,
                       EventDelegate(syrups[i], "ButtonBuy"), 4);
        GameObject* holder = Sprite(syrup, "Count" + std::to_string(i + 1), {90, 30}, {x, 235}, kDialog, 4)->gameObject();
        Label(holder, "Label", "Have", {40, 26}, {-20, 0}, 16, 5);
        *counts[i] = Label(holder, "Num", "0", {40, 26}, {25, 0}, 18, 5);
        // Only the plate is hidden; the number label inside it stays reachable through the shop's
        // field.
        holder->SetActive(false);
    }
    shop->panelfoodsyrup = syrup;

    GameObject* lock = Sprite(down, "PanelLock", {480, 400}, {0, 100}, kLock, 8)->gameObject();
    lock->GetComponent<eng::UISprite>()->raycastTarget = true;  // catches the taps on a locked page
    Label(lock, "Label", "", {400, 50}, {0, 0}, 30, 9);
    shop->panellock = lock;
    lock->SetActive(false);
    shop->panelfooddown = down;
    down->SetActive(false);
}

}  // namespace

// Returns the component, while the HUD is given the object that holds it. Without a HUD the shop
// is still built and returned.
UIFoodShop* BuildFoodShop(UIHUD* hud) {
    // The component sits on an always-active holder, so it is found and
    // created while the panel starts hidden.
    GameObject* holder = GameObject::Create("FoodShop");
    auto* shop = holder->AddComponent<UIFoodShop>();
    GameObject* root = placeholder::RetainedRoot("UIFoodShop", 14);
    shop->_game_obj = root;
    std::vector<Food*> syrups;
    shop->foodgameobj = BuildDisplay(shop, syrups);
    BuildMenu(shop, root);
    BuildPagePanel(shop, root, syrups);
    RetainedButton(root, "ButtonExit", "Back", {110, 56}, {-170, 390}, kClose, EventDelegate(shop, "ButtonExit"), 10);
    GameObject* coins = Sprite(root, "Coins", {150, 44}, {150, 390}, kDialog, 10)->gameObject();
    shop->labelcoin = Label(coins, "Label", "0", {140, 40}, {0, 0}, 24, 11);
    // A video for coins beside the count it raises. It is a canvas button: the
    // reward ignores presses that land on this panel's own toolkit. The button
    // keeps to its anchor's place (the component centres its object there).
    GameObject* canvas = placeholder::CanvasRoot("VideoCoinsCanvas", 14);
    // As a child of the root, the canvas is hidden and shown together with the rest of the panel.
    canvas->transform()->SetParent(root->transform(), false);
    // The anchor is fully transparent and takes no presses itself; it only fixes the button's
    // place, between the Back button and the coin plate.
    eng::Image* rewardAt = placeholder::Panel(canvas, "RewardButtonAnchor", {150, 56}, {-5, 390}, Color(0, 0, 0, 0));
    rewardAt->raycastTarget = false;
    eng::Button* video = placeholder::CanvasButton(rewardAt->gameObject(), "ButtonVideoCoins", "Video: +50 coins",
                                                   {150, 56}, {0, 0}, kAd, {});
    auto* reward = video->gameObject()->AddComponent<AdsVideo>();
    reward->IsReward = true;
    // Needs labelcoin, so the coin plate has to be created before this.
    reward->CoinText = shop->labelcoin;
    // The listener holds an engine pointer instead of a raw one and tests it on each press, so a
    // press does nothing once the pointer gives null.
    video->onClick.AddListener([held = eng::Ptr<AdsVideo>(reward)] {
        if (AdsVideo* r = held.get()) r->OnClickBox();
    });
    // Hidden last, after all the widgets are in place; the display was already hidden by its own
    // builder.
    root->SetActive(false);
    if (hud) hud->FoodShop = holder;
    return shop;
}
