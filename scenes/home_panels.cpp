/*
 * Builds the panels for the yard, living room and dress room, and the tiles of the room map, on
 * top of an existing UIHUD. Each room panel is a root with its component and an inactive child
 * named kCommonPanel that holds the buttons; clicks go to the component by operation name. The
 * builders read the room cameras from the HUD to find the pet, and skip that wiring when a camera
 * is missing. Cameras must therefore be set on the HUD first, as nothing here looks for them
 * again. The yard's dialogs are separate overlays kept in the yard component's fields.
 */
#include "scenes/home_panels.h"

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/rig/camera_shaker.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "game/build_settings.h"
#include "game/core/pet/player_ani_controller.h"
#include "game/core/pet/player_dress.h"
#include "game/home/hud/ui_hud.h"
#include "game/home/panels/room_panels.h"
#include "game/home/panels/shake_camera.h"
#include "game/home/panels/test_button_pos.h"
#include "game/home/panels/ui_out_door.h"
#include "game/home/panels/ui_select.h"
#include "game/services/promo/promo_descriptor.h"
#include "scenes/dress_picker.h"
#include "scenes/home_style.h"
#include "scenes/placeholder_widgets.h"
#include "scenes/yard_item_buttons.h"

namespace {

using eng::Color;
using eng::EventDelegate;
using eng::GameObject;
using placeholder::Label;
using placeholder::RetainedButton;
using placeholder::Sprite;

constexpr Color kTrick{0.35f, 0.55f, 0.85f, 1.0f};
constexpr Color kLink{0.45f, 0.65f, 0.45f, 1.0f};
constexpr Color kRate{0.95f, 0.70f, 0.20f, 1.0f};
constexpr Color kShake{0.65f, 0.40f, 0.70f, 1.0f};
constexpr Color kVideo{0.85f, 0.20f, 0.20f, 1.0f};
constexpr Color kYes{0.30f, 0.65f, 0.35f, 1.0f};
constexpr Color kNo{0.55f, 0.30f, 0.30f, 1.0f};

// The family's apps the yard links to, by index (per-build data; the build's own app among them).
std::vector<std::string> MoreAppLinks() {
    // The order is part of the contract: buttons pass a position counted from 0, such as 9 for
    // "pony" and 12 for "cat". Add new names at the end, since one inserted earlier would shift
    // the links behind it.
    const char* apps[] = {"monkey", "puppy", "chick", "mouse", "dragon", "snake", "rabbit", "sheep",
                          "pig", "pony", "calf", "tiger", "cat", "puppyandchick", "huskydog", "dinosaur",
                          "bird", "parrot", "dog", "basset", "unicorn", "likepet"};
    std::vector<std::string> links;
    for (const char* app : apps) links.push_back(StoreLink(std::string("com.petgame.") + app));
    return links;
}

// A full-screen dialog above the HUD that takes every touch.
GameObject* Dialog(const std::string& name, const std::string& text) {
    // Depth 30 puts the dialog above the HUD's own overlays at 20. It is returned inactive, and
    // the caller adds the buttons and keeps the pointer to show it.
    GameObject* root = placeholder::Overlay(name, 30, kHomeDim);
    Sprite(root, "Box", {400, 260}, {0, 20}, kHomeDialog, 1);
    Label(root, "Text", text, {360, 90}, {0, 80}, 26, 2);
    root->SetActive(false);
    return root;
}

// The five trick buttons: 1..3 down the left side, 4 and 5 right of the middle,
// at the heights the pins keep.
void TrickButtons(GameObject* parent, eng::Component* panel) {
    // Numbers start at 1 and appear in the object name, the caption and the click argument. The
    // yard panel later looks up "ButtonAction4" by that name.
    for (int n = 1; n <= 5; ++n) {
        const float x = n <= 3 ? -190.0f : 100.0f;
        // Each column starts at y 20 and steps down by 80: button 3 lands at 20 - 160 = -140,
        // button 4 at 20 again and button 5 at -60. The right column's third place, y -140, is
        // free for the Rate button.
        const float y = (n <= 3) ? 20.0f - 80.0f * static_cast<float>(n - 1) : 20.0f - 80.0f * static_cast<float>(n - 4);
        // The number is passed as text, and the panel given must offer an operation called
        // ClickPlayerAni; both the yard and the living room are passed in here.
        RetainedButton(parent, "ButtonAction" + std::to_string(n), "Trick " + std::to_string(n), {90, 56}, {x, y},
                       kTrick, EventDelegate(panel, "ClickPlayerAni", std::string(std::to_string(n))), 2);
    }
}

ShakeCamera* ShakeButton(GameObject* parent, bool yard, glm::vec2 pos) {
    // Created without a click action, because the action's target is a component on the button's
    // own object, which exists only after this call. The binding is added below.
    eng::UIButton* b = RetainedButton(parent, "ButtonShake", "Shake", {90, 50}, pos, kShake, EventDelegate{}, 2);
    auto* shake = b->gameObject()->AddComponent<ShakeCamera>();
    // Tells the yard's button from the living room's. The two rooms have separate rigs, which
    // BuildRoomPanels attaches to their cameras.
    shake->IsOut = yard;
    b->onClick.push_back(EventDelegate(shake, "Shake"));
    return shake;
}

// The camera of a room carries its shake rig.
void ShakeRig(const eng::Ptr<GameObject>& room, const char* rig) {
    // A missing room, or a room without a child named "Camera", gets no shaker and raises no
    // error.
    if (!room) return;
    eng::Transform* cam = room->transform()->Find("Camera");
    if (!cam) return;
    cam->gameObject()->AddComponent<eng::CameraShaker>()->rigName = rig;
}

UIOutDoor* BuildYardPanel(UIHUD* hud) {
    GameObject* root = placeholder::RetainedRoot("UIOutDoor", 2);
    auto* yard = root->AddComponent<UIOutDoor>();
    yard->moreApp = MoreAppLinks();
    // Without a yard camera, playerSet keeps its default and the rest of the panel is still built.
    if (hud->outdoor_camera) yard->playerSet = hud->outdoor_camera->GetComponentInChildren<PlayerAniController>(true);

    GameObject* common = GameObject::Create(UIOutDoor::kCommonPanel, root->transform());
    TrickButtons(common, yard);
    // Relies on TrickButtons having run just before: the result is used without a null check, so
    // the name and the order must stay as they are.
    GameObject* four = common->transform()->Find("ButtonAction4")->gameObject();
    // The badge overlaps the upper right corner of the 90x56 button, reaching x 50 and y 37 where
    // the button ends at 45 and 28. It is a child, so it moves with the button.
    GameObject* badge = Sprite(four, "AdsIcon", {40, 22}, {30, 26}, kVideo, 4)->gameObject();
    Label(badge, "Text", "video", {40, 20}, {0, 0}, 13, 5);
    yard->AdsIcon = badge;
    RetainedButton(common, "ButtonRate", "Rate", {90, 56}, {100, -140}, kRate, EventDelegate(yard, "ShowRatePanel"), 2);
    common->AddComponent<TestButtonPos>();

    // Placed one step of 80 above trick 1, so it extends the left column. The living room puts its
    // Shake button in this spot instead.
    RetainedButton(common, "ButtonSmallGames", "Yard\ngames", {90, 56}, {-190, 100}, kGamesButton,
                   EventDelegate(yard, "SmallGames"), 2);
    // Two links to the family's other games (indexes into moreApp).
    RetainedButton(common, "ButtonMoreApp12", "Cat game", {110, 44}, {-70, -220}, kLink,
                   EventDelegate(yard, "ClickMoreApp", std::string("12")), 2);
    RetainedButton(common, "ButtonMoreApp9", "Pony game", {110, 44}, {70, -220}, kLink,
                   EventDelegate(yard, "ClickMoreApp", std::string("9")), 2);
    ShakeButton(common, true, {100, 100});
    BuildYardItemButtons(yard, common, hud->outdoor_camera.get());

    // The dialog isn't a child of the common panel, so hiding that panel leaves it open; it is
    // closed through its own field.
    GameObject* rate = Dialog("RatePanel", "Do you like your pet?\nRate us or tell a friend!");
    RetainedButton(rate, "ButtonRate", "Rate", {110, 56}, {-125, -40}, kRate, EventDelegate(yard, "Rate"), 2);
    RetainedButton(rate, "ButtonShare", "Share", {110, 56}, {0, -40}, kLink, EventDelegate(yard, "Share"), 2);
    RetainedButton(rate, "ButtonClose", "Later", {110, 56}, {125, -40}, kNo, EventDelegate(yard, "CloseRatePanel"), 2);
    yard->RatePanel = rate;

    GameObject* exit = Dialog("ExitPanel", "Leave the game?");
    RetainedButton(exit, "ButtonYes", "Yes", {140, 56}, {-85, -40}, kYes, EventDelegate(yard, "Exit"), 2);
    RetainedButton(exit, "ButtonNo", "No", {140, 56}, {85, -40}, kNo, EventDelegate(yard, "HideExitPanel"), 2);
    yard->ExitPanel = exit;

    common->SetActive(false);  // the HUD shows it in the yard
    return yard;
}

void BuildLivingRoomPanel(UIHUD* hud) {
    GameObject* root = placeholder::RetainedRoot("UILivingRoom", 2);
    GameObject* common = GameObject::Create(UIOutDoor::kCommonPanel, root->transform());
    auto* living = root->AddComponent<UILivingRoom>();
    if (hud->livingroom_camera) {
        living->playerSet = hud->livingroom_camera->GetComponentInChildren<PlayerAniController>(true);
        // The anchor is looked up under the room camera's object by the name "PetPos", so renaming
        // that child in the scene breaks the link without a compile error.
        living->petAnchor = hud->livingroom_camera->transform()->Find("PetPos");
    }
    TrickButtons(common, living);
    RetainedButton(common, "ButtonRate", "Rate", {90, 56}, {100, -140}, kRate, EventDelegate(living, "ShowRatePanel"),
                   2);
    ShakeButton(common, false, {-190, 100});
    common->SetActive(false);
}

void BuildDressPanel(UIHUD* hud) {
    GameObject* root = placeholder::RetainedRoot("UIDressUp", 2);
    GameObject* common = GameObject::Create(UIOutDoor::kCommonPanel, root->transform());
    auto* panel = root->AddComponent<UIDressUp>();
    // The picker builds its row inside the common panel, so that panel has to exist first. When no
    // picker comes back, both fields stay unset; when one does, the path "DressRow/DressName" must
    // exist, as it is followed without a check.
    if (PlayerDressUp* picker = BuildDressPicker(hud->dress_camera.get(), common)) {
        panel->playerdress = picker;
        panel->dress_name = common->transform()->Find("DressRow/DressName")->gameObject()->GetComponent<eng::UILabel>();
    }
    common->SetActive(false);
}

// The room map's markers: a tile per room, each bound to the map's zoom.
void BuildMapMarkers(UIHUD* hud) {
    // The map panel comes from BuildHomeHud; without it there is nothing to hang the markers on,
    // and the map is skipped.
    if (!hud->select_panel) return;
    GameObject* map = GameObject::Create("Map", hud->select_panel->transform());
    auto* select = map->AddComponent<UISelect>();
    struct Tile {
        // Used both as the object's name and as the argument of SelectScene, so renaming a tile
        // also changes which scene it asks for. Only the caption is free to change.
        const char* name;
        const char* caption;
        glm::vec2 pos;
        Color color;
    };
    // Two columns left of the HUD's side buttons.
    const Tile tiles[] = {
        {"Out", "Yard", {-130, 130}, Color(0.45f, 0.75f, 0.35f)},
        {"Walk", "Walk", {40, 130}, Color(0.30f, 0.65f, 0.45f)},
        {"Living", "Living room", {-130, 26}, Color(0.85f, 0.60f, 0.35f)},
        {"Kitchen", "Kitchen", {40, 26}, Color(0.90f, 0.75f, 0.30f)},
        {"Bed", "Bedroom", {-130, -78}, Color(0.45f, 0.45f, 0.80f)},
        {"Bath", "Bathroom", {40, -78}, Color(0.35f, 0.70f, 0.85f)},
        {"Dress", "Dress room", {-45, -182}, Color(0.80f, 0.45f, 0.75f)},
    };
    // Tiles are 160x90 with columns at x -130 and 40 and rows 104 apart, leaving gaps of 10 and
    // 14. The right column ends at 120, clear of the side buttons that start at 150. The last tile
    // stands alone at -45, midway between the columns.
    for (const Tile& t : tiles) {
        eng::UIButton* b = RetainedButton(map, t.name, t.caption, {160, 90}, t.pos, t.color,
                                          EventDelegate(select, "SelectScene", std::string(t.name)), 2);
        b->gameObject()->AddComponent<eng::Animator>()->SetController("anim/map_marker.json");
    }
}

}  // namespace

// Builds all room panels and returns only the yard's component; the others are reached through
// their roots. Run it once per HUD, since a second call would create another set of roots and add
// further shakers to the cameras.
UIOutDoor* BuildRoomPanels(UIHUD* hud) {
    UIOutDoor* yard = BuildYardPanel(hud);
    BuildLivingRoomPanel(hud);
    BuildDressPanel(hud);
    BuildMapMarkers(hud);
    ShakeRig(hud->outdoor_camera, ShakeCamera::kYardRig);
    ShakeRig(hud->livingroom_camera, ShakeCamera::kLivingRig);
    return yard;
}
