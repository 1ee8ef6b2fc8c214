/*
 * Links the living room and dress room panels to the HUD. During static initialisation one getter
 * per room is registered, and it reads that panel's static instance at call time, so the HUD gets
 * null while the panel is absent. Each panel sets its instance in OnCreate and then lets the base
 * class find the common buttons. The living room forwards its rate dialog calls to the yard panel
 * and does nothing when there is none.
 */
#include "game/home/panels/room_panels.h"

#include "engine/time/time.h"
#include "game/core/pet/player_ani_controller.h"
#include "game/home/hud/hud_links.h"
#include "game/home/panels/ui_out_door.h"

PG_METHODS(RoomCommonPanel) {
    PG_METHOD(RoomCommonPanel, ShowCommon);
    PG_METHOD(RoomCommonPanel, HideCommon);
}
PG_METHODS(UILivingRoom) {
    PG_METHOD(UILivingRoom, ClickPlayerAni);
    PG_METHOD(UILivingRoom, ShowRatePanel);
    PG_METHOD(UILivingRoom, CloseRatePanel);
}
PG_METHODS(UIDressUp) {
    PG_METHOD(UIDressUp, ButtonLeft);
    PG_METHOD(UIDressUp, ButtonRight);
    PG_METHOD(UIDressUp, ButtonSure);
    PG_METHOD(UIDressUp, ChangeUI);
    PG_METHOD(UIDressUp, ButtonClose);
}

eng::Ptr<UILivingRoom> UILivingRoom::instance;
eng::Ptr<UIDressUp> UIDressUp::instance;

namespace {

template <class Panel>
eng::GameObject* CommonOf() {
    Panel* p = Panel::instance.get();
    return p && p->CommonPanel ? p->CommonPanel->gameObject() : nullptr;
}

// The bool is there for its initialiser, which registers the getters before any panel exists.
const bool kLinked = [] {
    HudLinks::SetCommonPanel(HudLinks::Common::LivingRoom, CommonOf<UILivingRoom>);
    HudLinks::SetCommonPanel(HudLinks::Common::Dress, CommonOf<UIDressUp>);
    return true;
}();

}  // namespace

// --- RoomCommonPanel -------------------------------------------------------------------

void RoomCommonPanel::OnCreate() {
    // A link that is already set wins over the child lookup.
    if (!CommonPanel) CommonPanel = transform()->Find(UIOutDoor::kCommonPanel);
}

void RoomCommonPanel::ShowCommon() {
    if (CommonPanel) CommonPanel->gameObject()->SetActive(true);
}

void RoomCommonPanel::HideCommon() {
    if (CommonPanel) CommonPanel->gameObject()->SetActive(false);
}

// --- UILivingRoom -----------------------------------------------------------------------

void UILivingRoom::OnCreate() {
    instance = this;
    // This override replaces the base OnCreate, so without the explicit call the default for
    // CommonPanel would not be looked up.
    RoomCommonPanel::OnCreate();
}

void UILivingRoom::OnDestroy() {
    // If a newer panel has already taken over instance, destroying the older one must not clear
    // it.
    if (instance.get() == this) instance.reset();
}

// Time may still stand at scale 0 from the yard's rate or exit dialog.
void UILivingRoom::OnEnable() { eng::Time::SetTimeScale(1); }

void UILivingRoom::ClickPlayerAni(std::string name) {
    // The model swap replaces the pet; the new one stands under the same anchor.
    if (!playerSet && petAnchor) playerSet = petAnchor->gameObject()->GetComponentInChildren<PlayerAniController>(true);
    if (playerSet) playerSet->ClickAniButton(name);
}

void UILivingRoom::ShowRatePanel() {
    if (UIOutDoor* yard = UIOutDoor::instance.get()) yard->ShowRatePanel();
}

void UILivingRoom::CloseRatePanel() {
    if (UIOutDoor* yard = UIOutDoor::instance.get()) yard->CloseRatePanel();
}

// --- UIDressUp ----------------------------------------------------------------------------

void UIDressUp::OnCreate() {
    instance = this;
    RoomCommonPanel::OnCreate();
}

void UIDressUp::OnDestroy() {
    if (instance.get() == this) instance.reset();
}
