/*
 * Drives the decoration panel: _Show opens the current room's set of category buttons, a click on
 * one runs its collection, and ShowFurnitureInfo starts the browsing of a category's items. Each
 * step previews an item in the room until ButtonOk or ButtonBuy keeps it, or HideFurnitureInfo
 * puts the chosen one back. The category and position being browsed live in replacefurniture and
 * current_tag; a null replacefurniture means that no category is open.
 */
#include "game/home/furniture/ui_furniture_info.h"

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_tweener.h"
#include "game/build_settings.h"
#include "game/core/state/player_prefs_key.h"
#include "game/core/voice/repeat_state_machine.h"
#include "game/home/hud/ui_hud.h"
#include "game/home/panels/sounds_manager.h"

PG_METHODS(UIFurnitureInfo) {
    PG_METHOD(UIFurnitureInfo, ButtonLeft);
    PG_METHOD(UIFurnitureInfo, ButtonRight);
    PG_METHOD(UIFurnitureInfo, ButtonOk);
    PG_METHOD(UIFurnitureInfo, ButtonBuy);
    PG_METHOD(UIFurnitureInfo, ButtonCloseNotEnoughGold);
    PG_METHOD(UIFurnitureInfo, ButtonCloseNotUnlock);
    PG_METHOD(UIFurnitureInfo, Buttonback);
}
PG_METHODS(UIFurnitureButton) { PG_METHOD(UIFurnitureButton, ButtonClick); }

eng::Ptr<UIFurnitureInfo> UIFurnitureInfo::instance;
// Called in place of opening the hats when the build sets HatTogglesCompanionHat; it may be empty.
std::function<void()> UIFurnitureButton::CompanionHatToggle;

namespace {

using Room = PlayerStateManager::Room;
using Repeat = RepeatStateMachine::RepeatStates;

// The initialiser runs for its side effect: it hands HudLinks a getter. The getter reads instance
// at each call, so it follows the panel as it is created and destroyed.
const bool kLinked = [] {
    HudLinks::SetDecorationPanel([]() -> HomePanel* { return UIFurnitureInfo::instance.get(); });
    return true;
}();

void SetShown(const eng::Ptr<eng::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

eng::GameObject* Child(const eng::Ptr<eng::GameObject>& go, const char* name) {
    if (!go) return nullptr;
    eng::Transform* t = go->transform()->Find(name);
    return t ? t->gameObject() : nullptr;
}

// Does nothing when the object, the child or its label is absent, so a scene may leave them out.
void SetChildText(const eng::Ptr<eng::GameObject>& go, const char* name, const std::string& text) {
    if (eng::GameObject* c = Child(go, name))
        if (auto* label = c->GetComponent<eng::UILabel>()) label->text = text;
}

void SetVoiceRepeat(Repeat state) {
    if (auto* repeat = eng::FindObjectOfType<RepeatStateMachine>()) repeat->SetCurrentState(state);
}

// With no state manager the saved room decides, and with no saved room the yard.
Room CurrentRoom() {
    if (PlayerStateManager* needs = PlayerStateManager::instance.get()) return needs->GetCurrentRoom();
    return PlayerStateManager::SavedRoom().value_or(Room::OutDoor);
}

}  // namespace

void UIFurnitureInfo::OnCreate() { instance = this; }
void UIFurnitureInfo::OnDestroy() {
    // Another panel may have taken instance in its own OnCreate by now, and that pointer must
    // stay.
    if (instance.get() == this) instance.reset();
}

void UIFurnitureInfo::Show() {
    if (instance) instance->_Show();
}
void UIFurnitureInfo::Hide() {
    if (instance) instance->_Hide();
}

// Gives the index into scenebuttonpanel. A room without a case of its own gets kBedRoom, whatever
// the pet type.
int UIFurnitureInfo::PanelFor(Room room) {
    switch (room) {
        case Room::OutDoor: return kYard;
        case Room::LivingRoom: return kLivingRoom;
        case Room::Kitchenroom: return kKitchen;
        case Room::BedRoom: return PlayerPrefsKey::GetPlayerType() == PlayerType::Puppy ? kPuppyBedRoom : kBedRoom;
        case Room::DressRoom: return kDressRoom;
        case Room::BathRoom: return kBathRoom;
        default: return kBedRoom;
    }
}

// The yard's and living room's common panels go off here and come back in _Hide. Both look up the
// current room, so it must not change between the two calls.
void UIFurnitureInfo::_Show() {
    SetShown(_game_obj, true);
    const Room room = CurrentRoom();
    const int shown = PanelFor(room);
    for (int i = 0; i < static_cast<int>(scenebuttonpanel.size()); ++i) {
        const eng::Ptr<eng::GameObject>& panel = scenebuttonpanel[static_cast<std::size_t>(i)];
        if (!panel) continue;
        panel->SetActive(i == shown);
        if (i != shown) continue;
        // Clears animationOn as well as the highlight, so no category counts as open from an
        // earlier visit.
        for (auto* button : panel->GetComponentsInChildren<UIFurnitureButton>(true)) button->SetLook(false);
        if (i == kDressRoom && BuildSettings::Current().HideEyeDress)
            if (eng::Transform* eye = panel->transform()->Find("FunitureButton(Eye)")) eye->gameObject()->SetActive(false);
    }
    if (room == Room::OutDoor)
        if (eng::GameObject* common = HudLinks::CommonPanel(HudLinks::Common::Yard)) common->SetActive(false);
    if (room == Room::LivingRoom)
        if (eng::GameObject* common = HudLinks::CommonPanel(HudLinks::Common::LivingRoom)) common->SetActive(false);
    SetVoiceRepeat(Repeat::Stop);
}

void UIFurnitureInfo::_Hide() {
    SetShown(_game_obj, false);
    const Room room = CurrentRoom();
    if (room == Room::OutDoor)
        if (eng::GameObject* common = HudLinks::CommonPanel(HudLinks::Common::Yard)) common->SetActive(true);
    if (room == Room::LivingRoom)
        if (eng::GameObject* common = HudLinks::CommonPanel(HudLinks::Common::LivingRoom)) common->SetActive(true);
    HideFurnitureInfo();
}

// May be called with no category open. After a choice or a purchase the same ShowSelecttagObj call
// shows the new item, since the selected flags have changed by then.
void UIFurnitureInfo::HideFurnitureInfo() {
    SetShown(panelfurniture, false);
    if (replacefurniture) {
        replacefurniture->ShowSelecttagObj();  // undoes a preview
        replacefurniture = nullptr;
    }
    SetShown(buttonbuy, false);
    SetShown(buttonselect, false);
}

void UIFurnitureInfo::ShowFurnitureInfo(ReplacFurnitureReaction* _replacefurniture) {
    SetShown(panelfurniture, true);
    // Moving straight to another category would otherwise leave the old one's preview in the room.
    if (replacefurniture && replacefurniture != _replacefurniture) replacefurniture->ShowSelecttagObj();
    replacefurniture = _replacefurniture;
    current_tag = 0;
    // Browsing starts at the chosen item, or at item 0 when none of the offered ones is flagged;
    // if several are, the last one wins.
    if (replacefurniture)
        for (int i = 0; i < replacefurniture->OfferedCount(); ++i)
            if (FurnitureData* item = replacefurniture->Item(i); item && item->furniture_is_slelect) current_tag = i;
    ReplaceFurniture();
}

void UIFurnitureInfo::ReplaceFurniture() {
    if (!replacefurniture || replacefurniture->OfferedCount() == 0) return;
    FurnitureData* item = replacefurniture->Item(current_tag);
    if (!item) return;
    // Strictly less: at a price of 100, 99 coins count as short and 100 do not.
    const bool shortOfCoins = PlayerPrefsKey::GetGameCoins() < item->furniture_price;
    auto showBuy = [&] {
        SetShown(buttonbuy, true);
        SetChildText(buttonbuy, "Label", std::to_string(item->furniture_price));
        if (eng::GameObject* bg = Child(buttonbuy, "SpriteBg")) bg->SetActive(shortOfCoins);
        SetShown(buttonselect, false);
        SetShown(label_current, false);
    };
    // Unlocking is tested along with buying, so an item that is bought but not unlocked still
    // shows as locked.
    if (item->furniture_is_unlock && item->furniture_is_buy) {
        SetShown(buttonlock, false);
        SetShown(buttonbuy, false);
        SetShown(buttonselect, true);
        SetShown(label_current, item->furniture_is_slelect);
    } else if (item->furniture_is_unlock) {
        SetShown(buttonlock, false);
        showBuy();
    } else {
        // A locked item keeps its price and buy button on view beside the level it needs.
        SetShown(buttonlock, true);
        SetChildText(buttonlock, "LabelNum", std::to_string(item->furniture_unlocklevel));
        showBuy();
    }
    replacefurniture->ShowCurrentTagObj(current_tag);
    if (label_name) label_name->text = item->furniture_name;
}

void UIFurnitureInfo::Step(int by) {
    HudLinks::ButtonClick();
    if (!replacefurniture) return;
    const int n = replacefurniture->OfferedCount();
    if (n <= 0) return;  // an empty category has nothing to wrap over
    // The remainder of a negative number is negative in C++, hence the added n. With n = 5, a step
    // left from 0 gives -1 % 5 = -1, then (-1 + 5) % 5 = 4; a step right from 4 gives 0.
    current_tag = ((current_tag + by) % n + n) % n;
    ReplaceFurniture();
}

void UIFurnitureInfo::ButtonLeft() { Step(-1); }
void UIFurnitureInfo::ButtonRight() { Step(+1); }

void UIFurnitureInfo::ButtonOk() {
    HudLinks::ButtonClick();
    if (!replacefurniture) return;
    FurnitureData* item = replacefurniture->Item(current_tag);
    if (!item || !item->furniture_is_unlock) return;
    // Choosing must come before hiding: HideFurnitureInfo shows whichever item is flagged as
    // chosen and then sets replacefurniture to null.
    replacefurniture->SelectCurrentTag(current_tag);
    HideFurnitureInfo();
}

void UIFurnitureInfo::ButtonBuy() {
    if (!replacefurniture) return;
    using Result = ReplacFurnitureReaction::BuyResult;
    // The purchase and its saving happen inside BuyCurrentTag; this only answers the result.
    // Bought closes the item view, while the two refusals open their message and leave the
    // browsing as it was.
    switch (replacefurniture->BuyCurrentTag(current_tag)) {
        case Result::Bought:
            SoundsManager::PlayBuy();
            if (UIHUD::instance) UIHUD::instance->ChangeCurrentCoin();
            HideFurnitureInfo();
            break;
        case Result::TooFewCoins:
            HudLinks::ButtonClick();
            SetShown(panelgoldnotenough, true);
            break;
        case Result::Locked:
            HudLinks::ButtonClick();
            SetShown(panelgoldnotunlock, true);
            break;
        case Result::NoItem: break;
    }
}

void UIFurnitureInfo::ButtonCloseNotEnoughGold() {
    HudLinks::ButtonClick();
    SetShown(panelgoldnotenough, false);
}

void UIFurnitureInfo::ButtonCloseNotUnlock() {
    HudLinks::ButtonClick();
    SetShown(panelgoldnotunlock, false);
}

void UIFurnitureInfo::Buttonback() {
    HudLinks::ButtonClick();
    // Hide comes before any room change, because _Hide picks the common panel to restore from the
    // current room.
    Hide();
    UIHUD::Show();
    SetVoiceRepeat(Repeat::Restart);
    // Only the dress room is left on the way back, for the room held in BeforeRoom; a value
    // without a case below leads to the yard.
    if (CurrentRoom() != Room::DressRoom) return;
    UIHUD* hud = UIHUD::instance.get();
    if (!hud) return;
    switch (PlayerPrefsKey::BeforeRoom) {
        case Room::LivingRoom: hud->OpenLivingRoomScene(); break;
        case Room::Kitchenroom: hud->OpenKitchenScene(); break;
        case Room::BedRoom: hud->OpenBedRoomScene(); break;
        case Room::BathRoom: hud->OpenBathScene(); break;
        case Room::SelectRoom: hud->OpenSelectScene(); break;
        default: hud->OpenOutDoorScene(); break;
    }
}

// --- UIFurnitureButton ---------------------------------------------------------------------

FurnitureType UIFurnitureButton::Category() const {
    // Only the first reaction is looked at. Bed also stands for "no goods reaction here", so a
    // caller can't tell that from a real bed category; ButtonClick compares with Hat alone.
    if (!replacefurniture || replacefurniture->reactions.empty()) return FurnitureType::Bed;
    auto* r = dynamic_cast<ReplacFurnitureReaction*>(replacefurniture->reactions.front().get());
    return r ? r->currentFurnitureType : FurnitureType::Bed;
}

void UIFurnitureButton::SetLook(bool selected) {
    normalSprite = selected ? kSelected : kNormal;
    // More than a look: TwoPlayerDress::SetReaction reads it to find the category to open again.
    animationOn = selected;
    if (auto* sprite = gameObject()->GetComponent<eng::UISprite>()) {
        sprite->spriteName = normalSprite;
        sprite->color = selected ? eng::Color(1.0f, 0.85f, 0.35f, 1.0f) : eng::Color(0.55f, 0.45f, 0.75f, 1.0f);
    }
}

void UIFurnitureButton::OnStart() {
    // The group is the buttons directly under the same parent, this one included, so a click can
    // light itself and clear the rest. Without a parent the list stays empty and a click changes
    // no look.
    uifurniturebutton.clear();
    if (eng::Transform* parent = transform()->parent())
        for (eng::Transform* child : parent->children())
            if (auto* b = child->gameObject()->GetComponent<UIFurnitureButton>()) uifurniturebutton.push_back(b);
    SetLook(false);
}

void UIFurnitureButton::ButtonClick() {
    HudLinks::ButtonClick();
    // In such a build the hat button is an action and not a category: its collection doesn't run
    // and no button in the group stays lit.
    if (BuildSettings::Current().HatTogglesCompanionHat && Category() == FurnitureType::Hat) {
        if (CompanionHatToggle) CompanionHatToggle();
        for (auto& b : uifurniturebutton)
            if (b) b->SetLook(false);
        return;
    }
    if (replacefurniture) replacefurniture->React();
    for (auto& b : uifurniturebutton)
        if (b) b->SetLook(b.get() == this);
}
