/*
 * Runs the food shop in two layers, a menu of numbered categories and the food pages behind it.
 * ButtonFood turns a menu button into an index for OpenCategory, which slides the menu away and
 * calls ShowPanelFoodList; the arrows step the same current_panel_tag and call it with a slide
 * direction. Shop items rely on IsLocked and PageOf before a sale and on AddSnapFood after it.
 * ButtonExit goes back one layer at a time, and from the menu it closes the shop, brings back the
 * HUD and rebuilds the kitchen's carousel.
 */
#include "game/home/kitchen/ui_food_shop.h"

#include <charconv>
#include <iterator>

#include "engine/core/clone.h"
#include "engine/data/number_text.h"
#include "engine/log/log.h"
#include "engine/physics3d/collider.h"
#include "engine/render/camera.h"
#include "engine/time/random.h"
#include "engine/tween/tweens.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/ui_label.h"
#include "game/core/state/player_prefs_key.h"
#include "game/core/state/player_state_manager.h"
#include "game/core/voice/repeat_state_machine.h"
#include "game/home/hud/ui_hud.h"
#include "game/home/kitchen/shop_food.h"
#include "game/home/panels/sounds_manager.h"
#include "game/services/ads/mobile_ads_manager.h"

PG_METHODS(UIFoodShop) {
    PG_METHOD(UIFoodShop, ButtonExit);
    PG_METHOD(UIFoodShop, ButtonFood);
    PG_METHOD(UIFoodShop, ButtonLeft);
    PG_METHOD(UIFoodShop, ButtonRight);
    PG_METHOD(UIFoodShop, ChangeSpecialFoodNum);
}

eng::Ptr<UIFoodShop> UIFoodShop::instance;

namespace {

using Repeat = RepeatStateMachine::RepeatStates;

void SetShown(const eng::Ptr<eng::GameObject>& go, bool shown) {
    if (go && go->activeSelf() != shown) go->SetActive(shown);
}

eng::Transform* MenuBackground(eng::GameObject* menu) {
    return menu ? menu->transform()->Find("Panel/FoodShopBg") : nullptr;
}

void ButtonClick() {
    if (SoundsManager* s = SoundsManager::Instance.get()) s->ButtonClick();
}

}  // namespace

void UIFoodShop::OnCreate() {
    instance = this;
    _down_label.assign(std::begin(kCategoryNames), std::end(kCategoryNames));
    _panel_lock.assign(std::begin(kUnlockLevels), std::end(kUnlockLevels));
}

void UIFoodShop::OnUpdate() {
    // The balance is read on each update while the shop is open, so no purchase path has to
    // refresh the label.
    if (labelcoin && IsOpen()) labelcoin->text = eng::IntText(PlayerPrefsKey::GetGameCoins());
}

void UIFoodShop::OnDestroy() {
    // Only the registered shop clears the pointer; an older one destroyed after a newer was
    // created must not unregister it.
    if (instance.get() == this) instance = nullptr;
}

void UIFoodShop::Show() {
    if (instance) instance->_Show();
}

void UIFoodShop::Hide() {
    if (instance) instance->_Hide();
}

void UIFoodShop::SetVoiceRepeat(int state) {
    if (auto* repeat = eng::FindObjectOfType<RepeatStateMachine>()) repeat->SetCurrentState(static_cast<Repeat>(state));
}

void UIFoodShop::PlaceDisplay() {
    eng::Camera* cam = eng::Camera::main();
    if (!foodgameobj || !cam) return;
    eng::Transform* view = cam->transform();
    // Sets the display displayDistance ahead of the camera and turned like it. This is a one-time
    // placement at opening, not a follow.
    foodgameobj->transform()->SetPosition(view->position() + view->forward() * displayDistance);
    foodgameobj->transform()->SetRotation(view->rotation());
}

void UIFoodShop::_Show() {
    if (!_game_obj) return;
    SetShown(_game_obj, true);
    SetShown(foodgameobj, true);
    PlaceDisplay();
    ShowPanelShop();
    if (MobileAdsManager* ads = MobileAdsManager::Instance.get()) ads->HideBannerAds();
    SetVoiceRepeat(static_cast<int>(Repeat::Stop));
}

void UIFoodShop::_Hide() {
    SetShown(_game_obj, false);
    SetShown(foodgameobj, false);
    if (MobileAdsManager* ads = MobileAdsManager::Instance.get()) ads->ShowBannerAds(eng::ScreenAnchor::UpperCenter);
    SetVoiceRepeat(static_cast<int>(Repeat::Restart));
}

// An index outside the table counts as locked, which also covers the -1 PageOf gives for an item
// under no page. Reaching the level is enough: with a threshold of 5, level 4 is locked and level
// 5 is open.
bool UIFoodShop::IsLocked(int index) const {
    if (index < 0 || index >= static_cast<int>(_panel_lock.size())) return true;
    return PlayerPrefsKey::GetGameCurrentLevelData() < _panel_lock[static_cast<size_t>(index)];
}

eng::GameObject* UIFoodShop::Page(int index) const {
    if (index < 0 || index >= static_cast<int>(foodlist.size())) return nullptr;
    return foodlist[static_cast<size_t>(index)].get();
}

int UIFoodShop::PageOf(const eng::GameObject* item) const {
    // Climbs from the item through its parents and stops at the first one that is a page, so an
    // item may sit at any depth inside it.
    for (const eng::Transform* t = item ? item->transform() : nullptr; t; t = t->parent())
        for (size_t i = 0; i < foodlist.size(); ++i)
            if (foodlist[i] && foodlist[i]->transform() == t) return static_cast<int>(i);
    return -1;
}

void UIFoodShop::ShowPanelShop() {
    SetShown(panelshop, true);
    if (eng::Transform* bg = MenuBackground(panelshop.get())) {
        // A hide slide may still be running, and its end would switch off the menu just shown.
        eng::tween::Kill(bg);
        eng::tween::LocalMoveX(bg, 0.0f, 0.4f, true).SetDelay(0.1f);
    }
    for (size_t i = 0; i < buttonshop_list.size(); ++i) SetShown(buttonshop_list[i], IsLocked(static_cast<int>(i)));
}

void UIFoodShop::HidePanelShop() {
    eng::Transform* bg = MenuBackground(panelshop.get());
    if (!bg) {
        SetShown(panelshop, false);
        return;
    }
    eng::tween::Kill(bg);
    // The slide outlasts this call, so its callback keeps a checked pointer in case the menu is
    // destroyed meanwhile.
    eng::Ptr<eng::GameObject> menu = panelshop;
    eng::tween::LocalMoveX(bg, -600.0f, 0.4f, true).OnComplete([menu] {
        if (menu) menu->SetActive(false);
    });
}

void UIFoodShop::ButtonFood(eng::GameObject* label) {
    int number = 0;
    const std::string name = label ? label->name : "";
    const auto r = std::from_chars(name.data(), name.data() + name.size(), number);
    // The whole name must be a number from 1 to kCategories: "3" opens index 2, while "3a" is
    // refused because parsing stops before its end. A null label gives an empty name, which fails
    // to parse.
    if (r.ec != std::errc() || r.ptr != name.data() + name.size() || number < 1 || number > kCategories) {
        eng::Log::Warning("food shop: category button \"" + name + "\" names no category; ignored");
        return;
    }
    OpenCategory(number - 1);
}

void UIFoodShop::OpenCategory(int index) {
    if (index < 0 || index >= kCategories) return;
    current_panel_tag = index;
    HidePanelShop();
    SetShown(panelfooddown, true);
    // Tag 3 is neither arrow, so the page is put in place without a slide.
    ShowPanelFoodList(3);
}

void UIFoodShop::ShowPanelFoodList(int moveTag) {
    const int n = static_cast<int>(foodlist.size());
    if (n == 0) return;
    // The category count and the list of pages are separate, so an index past the pages falls back
    // to the first: index 5 with 4 pages becomes 0.
    if (current_panel_tag < 0 || current_panel_tag >= n) current_panel_tag = 0;
    const bool syrup = current_panel_tag == kSyrupPage;
    if (syrup) ChangeSpecialFoodNum();
    SetShown(foodlistobj, !syrup);
    SetShown(panelfoodlist, !syrup);
    SetShown(foodsyrupobj, syrup);
    SetShown(panelfoodsyrup, syrup);
    SetShown(cart, !syrup);
    if (!syrup) {
        MobileAdsManager* ads = MobileAdsManager::Instance.get();
        // This marker is what Food::OnClickFood tests, so refreshing it here decides whether a
        // free food on the page is offered for an ad or for coins.
        SetShown(AdsFoodPoint, ads && ads->IsCanShowReward());
    }

    if (panellock) {
        const bool locked = IsLocked(current_panel_tag);
        SetShown(panellock, locked);
        if (locked)
            if (eng::Transform* t = panellock->transform()->Find("Label"))
                if (auto* text = t->gameObject()->GetComponent<eng::UILabel>())
                    text->text = "Level " + eng::IntText(_panel_lock[static_cast<size_t>(current_panel_tag)]) + " Unlock";
    }
    if (_panelfoodlabel && current_panel_tag < static_cast<int>(_down_label.size()))
        _panelfoodlabel->text = _down_label[static_cast<size_t>(current_panel_tag)];
    // Comes after the cart's visibility is set, since an arrow shakes the cart only when it is
    // active.
    SlidePages(moveTag);
}

void UIFoodShop::SlidePages(int moveTag) {
    const int n = static_cast<int>(foodlist.size());
    eng::GameObject* page = Page(current_panel_tag);
    if (moveTag == 1 || moveTag == 2) {
        // The page shown before: the one the arrow came from.
        const int before = moveTag == 1 ? (current_panel_tag + 1) % n : (current_panel_tag - 1 + n) % n;
        if (page) {
            page->SetActive(true);
            // If this page was still sliding out from an earlier arrow, that slide's end would
            // deactivate it after it is shown.
            eng::tween::Kill(page->transform());
            page->transform()->SetLocalPosition({5.0f, 0, 0});
            eng::tween::LocalMoveX(page->transform(), 0.0f, 0.4f);
        }
        // With a single page the old and the new are the same object, and sliding it out would
        // hide the page just opened.
        if (eng::GameObject* old = Page(before); old && old != page) {
            eng::tween::Kill(old->transform());
            eng::Ptr<eng::GameObject> held(old);
            eng::tween::LocalMoveX(old->transform(), moveTag == 1 ? 5.0f : -5.0f, 0.4f).OnComplete([held] {
                if (held) held->SetActive(false);
            });
        }
        if (cart && cart->activeSelf()) {
            eng::tween::Kill(cart->transform());
            eng::tween::ShakePosition(cart->transform(), 0.4f, glm::vec3(moveTag == 1 ? 1.0f : -1.0f, 0, 0), 1, 90.0f,
                                      false, true);
        }
        return;
    }
    // Without a slide, running tweens are stopped and just the current page stays active. The
    // others keep whatever offset they had, since a page is positioned again whenever it is shown.
    for (int i = 0; i < n; ++i) {
        eng::GameObject* p = Page(i);
        if (!p) continue;
        eng::tween::Kill(p->transform());
        if (i == current_panel_tag) p->transform()->SetLocalPosition(glm::vec3(0));
        if (p->activeSelf() != (i == current_panel_tag)) p->SetActive(i == current_panel_tag);
    }
}

void UIFoodShop::ButtonLeft() {
    ButtonClick();
    const int n = static_cast<int>(foodlist.size());
    if (n == 0) return;
    // The pages form a ring: from page 0 of 5 the index drops to -1 and becomes 4.
    if (--current_panel_tag < 0) current_panel_tag = n - 1;
    ShowPanelFoodList(1);
}

void UIFoodShop::ButtonRight() {
    ButtonClick();
    const int n = static_cast<int>(foodlist.size());
    if (n == 0) return;
    if (++current_panel_tag > n - 1) current_panel_tag = 0;
    ShowPanelFoodList(2);
}

void UIFoodShop::ChangeSpecialFoodNum() {
    const std::pair<eng::UILabel*, const char*> counts[] = {
        {specialfoodA.get(), "SyrupRecoverAll"}, {specialfoodB.get(), "SyrupEnergy"}, {specialfoodC.get(), "SyrupHungry"}};
    for (const auto& [label, name] : counts) {
        if (!label) continue;
        const int n = PlayerPrefsKey::GetCurrentFoodNum(name);
        eng::Transform* parent = label->transform()->parent();
        // The label's parent is hidden along with it when there is one, so a syrup with no units
        // shows no empty badge. The text is left alone at zero because nothing of it is visible.
        eng::GameObject* holder = parent ? parent->gameObject() : label->gameObject();
        if (holder->activeSelf() != (n > 0)) holder->SetActive(n > 0);
        if (n > 0) label->text = eng::IntText(n);
    }
}

void UIFoodShop::AddSnapFood(eng::GameObject* food) {
    if (!food || !cart) return;
    // A copy is only a look: it is neither sold nor tapped, nor in the way of a tap.
    eng::GameObject* copy = eng::CloneObject(food, cart->transform(), [](const eng::Component& c) {
        // True marks a component to leave out of the copy; with Food and its trigger kept, tapping
        // the copy would buy another unit.
        return dynamic_cast<const Food*>(&c) || dynamic_cast<const eng::EventTrigger*>(&c) ||
               dynamic_cast<const eng::Collider*>(&c);
    });
    if (!copy) return;
    copy->transform()->SetPosition(food->transform()->position());
    // Offsets and jump height scale with the cart. At scale 2 the copy lands up to 1 unit to
    // either side and 2.4 to 3.4 above the cart's origin, with a jump of 6.
    const glm::vec3 to = cart->transform()->position() +
                         glm::vec3(eng::Random::Range(-0.5f, 0.5f), 1.2f + eng::Random::Range(0.0f, 0.5f), 0.0f) *
                             cart->transform()->lossyScale().x;
    eng::tween::Jump(copy->transform(), to, 3.0f * cart->transform()->lossyScale().x, 1, 0.6f);
    // Copies gather here across pages and purchases until ButtonExit closes the shop and destroys
    // them.
    snap_food_list.push_back(copy);
}

void UIFoodShop::ButtonExit() {
    // From a page, exit only returns to the menu; the shop stays open and the cart keeps its
    // copies.
    if (IsPageShown()) {
        SetShown(panelfooddown, false);
        ShowPanelShop();
        return;
    }
    // With neither layer showing there is nothing to leave, so the press is ignored.
    if (!panelshop || !panelshop->activeSelf()) return;
    for (auto& copy : snap_food_list)
        if (copy) eng::Destroy(copy.get());
    snap_food_list.clear();
    _Hide();
    UIHUD::Show();
    if (PlayerStateManager* needs = PlayerStateManager::instance.get()) {
        // Only the yard and the living room have their common panel switched on here; in other
        // rooms this step does nothing.
        const auto room = needs->GetCurrentRoom();
        if (room == PlayerStateManager::Room::OutDoor) {
            if (eng::GameObject* common = HudLinks::CommonPanel(HudLinks::Common::Yard)) common->SetActive(true);
        } else if (room == PlayerStateManager::Room::LivingRoom) {
            if (eng::GameObject* common = HudLinks::CommonPanel(HudLinks::Common::LivingRoom)) common->SetActive(true);
        }
    }
    // The carousel shows the saved stock, so it is rebuilt to take in what was just bought.
    if (FoodCarousel* carousel = HudLinks::Carousel()) carousel->Rebuild();
    ButtonClick();
    // Must follow _Hide, which asks for Restart; set earlier, Idle would be replaced by it.
    SetVoiceRepeat(static_cast<int>(Repeat::Idle));
}
