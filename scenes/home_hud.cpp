/*
 * Builds the home HUD in code as a tree of objects with one UIHUD at its root. The builders work
 * in turn: each creates its widgets, binds their clicks to UIHUD operations by name, and stores in
 * the HUD's fields the objects it has to reach later. The sprite atlas is filled before the room
 * and shop buttons that draw from it are built. Pop-ups, bedroom buttons and warning backgrounds
 * start inactive, and bars start empty with their tweens disabled, so building plays nothing.
 * Pop-ups that must cover other panels get roots of their own with a higher depth.
 */
#include "scenes/home_hud.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_tweener.h"
#include "game/core/util/ui_position.h"
#include "game/home/hud/ui_hud.h"
#include "game/build_settings.h"
#include "scenes/home_style.h"
#include "scenes/hud_pictures.h"
#include "scenes/placeholder_widgets.h"

namespace {

using eng::Color;
using eng::EventDelegate;
using eng::GameObject;
using placeholder::Label;
using placeholder::RetainedButton;
using placeholder::Sprite;

constexpr Color kBox{0.10f, 0.12f, 0.18f, 0.85f};
constexpr Color kCoin{0.96f, 0.78f, 0.18f, 1.0f};
constexpr Color kBarTrack{0.10f, 0.10f, 0.12f, 1.0f};
constexpr Color kBarFront{0.35f, 0.85f, 0.35f, 1.0f};
constexpr Color kBarBack{0.85f, 0.95f, 0.65f, 1.0f};
constexpr Color kWarning{0.90f, 0.20f, 0.18f, 1.0f};
constexpr Color kExp{0.35f, 0.70f, 1.0f, 1.0f};
constexpr Color kShop{0.80f, 0.45f, 0.75f, 1.0f};
constexpr Color kWalk{0.30f, 0.65f, 0.45f, 1.0f};
constexpr Color kBed{0.40f, 0.40f, 0.75f, 1.0f};
constexpr Color kVideo{0.30f, 0.45f, 0.80f, 1.0f};
constexpr Color kClose{0.55f, 0.30f, 0.30f, 1.0f};
constexpr Color kCounter{1.0f, 1.0f, 1.0f, 0.45f};

// The operation travels as plain text, so the compiler can't check it. A name changed in UIHUD has
// to be changed here letter for letter, odd spellings included.
EventDelegate Bind(UIHUD* hud, const char* operation) { return EventDelegate(hud, operation); }

// A filled bar that its tween moves; the tween waits until the HUD plays it.
eng::UISprite* FillBar(GameObject* parent, const char* name, glm::vec2 size, glm::vec2 pos, Color color,
                       int depth) {
    eng::UISprite* bar = Sprite(parent, name, size, pos, color, depth);
    // fillAmount only shows on a sprite of type Filled, which draws that fraction of its width: at
    // 0.5 the 54-unit need bar shows 27 units.
    bar->type = eng::UISprite::Type::Filled;
    bar->fillDirection = eng::UISprite::FillDirection::Horizontal;
    bar->fillAmount = 0.0f;
    // The tween is attached now but disabled; left enabled, it would start moving the bar as soon
    // as the HUD exists, before there is a value to move to.
    bar->gameObject()->AddComponent<eng::TweenFill>()->SetEnabled(false);
    return bar;
}

// A room button with its need bar: the front sprite, the warning
// background, the back and front fills, and the percentage label that
// fades out at the end of a change.
eng::Transform* RoomButton(UIHUD* hud, GameObject* parent, const eng::AtlasPtr& atlas, const char* name,
                           const char* caption, Color color, float x, const char* opener, hud_pictures::Need need) {
    // One height for the whole row, so callers choose only x. At 104 units high, the buttons span
    // y -352 to -248.
    constexpr float kY = -300.0f;
    eng::UIButton* button =
        RetainedButton(parent, name, caption, {88, 104}, {x, kY}, color, Bind(hud, opener), 1);
    GameObject* go = button->gameObject();
    // The caption sits in the lower half, under the front sprite.
    if (eng::Transform* text = go->transform()->Find("Label")) {
        // The label is found by the child name "Label". If there is none, the caption is simply
        // left as it was built.
        text->SetLocalPosition({0.0f, -14.0f, 0.0f});
        text->gameObject()->GetComponent<eng::UILabel>()->SetDimensions(84, 24);
        text->gameObject()->GetComponent<eng::UILabel>()->fontSize = 15;
    }
    eng::UISprite* front = Sprite(go, "SpriteFront", {64, 40}, {0, 24}, Color::white, 3);
    front->atlas = atlas;
    // This name must equal the one BuildHomeHud gives AddPetFace. Both join the same prefix with
    // BuildHudWord, so change them together, along with the shop button's front.
    front->spriteName = "DownBgFront" + BuildSettings::Current().BuildHudWord;

    // The need's sign at the left end of its bar.
    eng::UISprite* sign = Sprite(go, "SpriteNeed", {18, 18}, {-33, -38}, Color::white, 3);
    sign->atlas = atlas;
    // BuildHomeHud adds a sign to the atlas for each need it lists. A room button with a new need
    // also needs that need in the list there.
    sign->spriteName = hud_pictures::NeedSpriteName(need);
    // The bar is stacked by depth: warning 2, track 3, back fill 4, front fill 5. The back fill
    // therefore shows only where it reaches further than the front one, which makes a change in
    // the value visible.
    Sprite(go, "SpriteProgressTrack", {58, 14}, {9, -38}, kBarTrack, 3);
    // Two units larger than the track on each side (62x18 against 58x14), so when active it shows
    // as a red rim round the bar. Its left edge, 9 - 31 = -22, stays clear of the sign, which ends
    // at -33 + 9 = -24.
    eng::UISprite* warning = Sprite(go, "SpriteProgressBg", {62, 18}, {9, -38}, kWarning, 2);
    warning->gameObject()->SetActive(false);
    FillBar(go, "SpriteProgress1", {54, 10}, {9, -38}, kBarBack, 4);
    FillBar(go, "SpriteProgress", {54, 10}, {9, -38}, kBarFront, 5);

    eng::UILabel* value = Label(go, "CurrentValue", "", {80, 26}, {0, 66}, 20, 6);
    // Fades the percentage from opaque to clear in half a second. It stays disabled until a change
    // has been shown, or the text would already be gone when it is needed.
    auto* fade = value->gameObject()->AddComponent<eng::TweenAlpha>();
    fade->from = 1.0f;
    fade->to = 0.0f;
    fade->duration = 0.5f;
    // The label's own object goes along as the argument, so one HUD operation can serve all five
    // room buttons and still know which text has finished.
    fade->onFinished.push_back(EventDelegate(hud, "OnFinshTextValueChange", value->gameObject()));
    fade->SetEnabled(false);
    value->gameObject()->SetActive(false);
    return go->transform();
}

// A full-screen panel above the HUD that takes every touch.
GameObject* Overlay(const std::string& name, int depth) { return placeholder::Overlay(name, depth, kHomeDim); }

// The coins, level and room name hang from the top of the screen's safe
// area, below the banner's height, so neither a notch nor the yard's top
// banner covers them.
void BuildTopBar(UIHUD* hud, GameObject* panel) {
    // Offsets below are measured down from the anchor, hence the negative y. The three boxes are
    // 50 high at y -37 and end at -62; the room name, 40 high at -87, starts at -67, just beneath
    // them.
    GameObject* parent = BannerTopAnchor(panel, "TopAnchor");
    eng::UIButton* coins = RetainedButton(parent, "ButtonCoin", "", {170, 50}, {-140, -37}, kBox,
                                          Bind(hud, "ButonCoin"), 1);
    Sprite(coins->gameObject(), "Coin", {34, 34}, {-60, 0}, kCoin, 2);
    hud->labelcoin = Label(coins->gameObject(), "LabelCoin", "0", {110, 40}, {18, 0}, 26, 3);

    eng::UIButton* level = RetainedButton(parent, "ButtonLevel", "", {170, 50}, {140, -37}, kBox,
                                          Bind(hud, "ButtonLevelShow"), 1);
    Label(level->gameObject(), "LabelLv", "Lv", {40, 30}, {-58, 6}, 20, 3);
    hud->current_level = Label(level->gameObject(), "CurrentLevel", "1", {50, 30}, {-22, 6}, 24, 3);
    Sprite(level->gameObject(), "ExpTrack", {140, 10}, {0, -16}, kBarTrack, 2);
    // Made by the same helper as the need bars, so the experience bar also starts empty and
    // carries a disabled fill tween.
    hud->pro_currentExp = FillBar(level->gameObject(), "CurrentExp", {136, 8}, {0, -16}, kExp, 3);

    // The room map, between the coins and the level.
    RetainedButton(parent, "ButtonMap", "Map", {100, 50}, {0, -37}, kWalk, Bind(hud, "OpenSelectScene"), 1);

    hud->labelDeco = Label(parent, "LabelRoom", "OutDoor", {300, 40}, {0, -87}, 28, 2);
}

// Builds the shop button and its three-way pop-up. The button is a child of the HUD panel but the
// pop-up is not, so hiding the HUD panel doesn't hide an open pop-up; it has to be closed through
// _panelshop.
void BuildShop(UIHUD* hud, GameObject* parent, const eng::AtlasPtr& atlas) {
    eng::UIButton* shop =
        RetainedButton(parent, "ButtonShop", "", {80, 80}, {190, 260}, kShop, Bind(hud, "ButtonShop"), 1);
    GameObject* go = shop->gameObject();
    // The button is created with an empty caption, and the text is set here together with its
    // place in the lower part, under the picture.
    if (eng::Transform* text = go->transform()->Find("Label")) {
        text->SetLocalPosition({0.0f, -24.0f, 0.0f});
        text->gameObject()->GetComponent<eng::UILabel>()->text = "Shop";
        text->gameObject()->GetComponent<eng::UILabel>()->SetDimensions(76, 24);
    }
    Sprite(go, "Sprite", {60, 44}, {0, 10}, {0.95f, 0.75f, 0.95f, 1.0f}, 2);
    eng::UISprite* front = Sprite(go, "SpriteFront", {46, 30}, {0, 10}, Color::white, 3);
    front->atlas = atlas;
    front->spriteName = "DownBgFront" + BuildSettings::Current().BuildHudWord;

    // A root of its own, so the pop-up lies over the room panels' buttons
    // (roots draw by depth, the HUD's under the rooms').
    GameObject* panel = placeholder::RetainedRoot("PanelShop", 4);
    // The backdrop spans y 96 to 296 and x 8 to 132. The 56-high buttons sit 64 apart, which
    // leaves 8 units between them and at both ends, and the pop-up stops short of the shop
    // button's left edge at 150.
    Sprite(panel, "Backdrop", {124, 200}, {70, 196}, kBox, 3);
    RetainedButton(panel, "ButtonFood", "Food", {110, 56}, {70, 260}, kShop, Bind(hud, "ButtonFood"), 4);
    RetainedButton(panel, "ButtonDecoration", "Decorate", {110, 56}, {70, 196}, kShop,
                   Bind(hud, "ButtonDecoration"), 4);
    RetainedButton(panel, "ButtonDress", "Dress", {110, 56}, {70, 132}, kShop, Bind(hud, "ButtonDress"), 4);
    panel->SetActive(false);

    // button_shop and _buttonshop refer to the same object, once as its transform and once as the
    // object itself, so both must be set together.
    hud->button_shop = go->transform();
    hud->_buttonshop = go;
    hud->_panelshop = panel;
}

// Creates the widgets that belong to single rooms. They are inactive from the start and handed to
// the HUD by field, since they make sense only in the kitchen or the bedroom.
void BuildRoomExtras(UIHUD* hud, GameObject* parent) {
    // A caption for the tray's counts, not a button: no face of its own, a bowl and a line of text.
    GameObject* food = Sprite(parent, "PanelFoodCount", {170, 50}, {-140, 260}, kCounter, 1)->gameObject();
    // The bowl has the higher depth, so it hides the lower edge of the food: the food reaches down
    // to y -1 and the bowl up to 2, and the food seems to lie inside it.
    Sprite(food, "Bowl", {34, 16}, {-62, -6}, {0.90f, 0.35f, 0.25f, 1.0f}, 3);
    Sprite(food, "BowlFood", {24, 12}, {-62, 5}, {0.95f, 0.85f, 0.55f, 1.0f}, 2);
    eng::UILabel* text = Label(food, "Text", "Food left:\nsee the tray", {120, 44}, {20, 0}, 16, 2);
    // Dark text, because the counter behind it is a pale, see-through white.
    text->color = {0.15f, 0.15f, 0.2f, 1.0f};
    food->SetActive(false);
    hud->_panelfoodcount = food;

    // The bedroom's buttons: the scene binds the first one to the bed's sleep reaction.
    GameObject* sleep = RetainedButton(parent, "ButtonSleep", "Sleep /\nwake up", {120, 60}, {-150, -180}, kBed,
                                       EventDelegate{}, 1)
                            ->gameObject();
    GameObject* snack = RetainedButton(parent, "ButtonSnapSleepFood", "Energy syrup", {120, 60}, {0, -180},
                                       kBed, Bind(hud, "ButtonSnapSleepFood"), 1)
                            ->gameObject();
    GameObject* sleepAds = RetainedButton(parent, "ButtonAdsGetSleep", "Video\n+50 sleep", {120, 60},
                                          {150, -180}, kVideo, Bind(hud, "ButtonAdsGetSleep"), 1)
                               ->gameObject();
    sleep->SetActive(false);
    snack->SetActive(false);
    sleepAds->SetActive(false);
    hud->_buttonsleep = sleep;
    hud->_buttonsnapsleepfood = snack;
    hud->_buttonsleepAds = sleepAds;
}

// Builds the panels that open over the home. The two overlays use depth 20, above the HUD root at
// 1 and the shop pop-up at 4; the room map uses 2, so the shop pop-up still lies over it.
void BuildPanels(UIHUD* hud) {
    GameObject* ads = Overlay("AdsPanel", 20);
    Sprite(ads, "Dialog", {400, 260}, {0, 0}, kHomeDialog, 1);
    Label(ads, "Content", "Watch a video for 50 coins?", {360, 80}, {0, 60}, 24, 2);
    RetainedButton(ads, "ButtonWatch", "Watch", {150, 60}, {-85, -50}, kVideo, Bind(hud, "WatchAds"), 2);
    RetainedButton(ads, "ButtonClose", "Close", {150, 60}, {85, -50}, kClose, Bind(hud, "CloseAdsPanel"), 2);
    ads->SetActive(false);
    hud->AdsPanel = ads;

    // The promotion grid or the more-apps page is placed here by its own build data.
    GameObject* more = Overlay("MoreAppPanel2", 20);
    Sprite(more, "Dialog", {420, 600}, {0, 0}, kHomeDialog, 1);
    Label(more, "Title", "More games", {360, 60}, {0, 250}, 28, 2);
    // A child of the more-apps panel with its own active flag: showing the parent doesn't show it,
    // so it must be switched on separately.
    GameObject* download = Sprite(more, "DownLoadPanel", {380, 300}, {0, 20}, kBox, 3)->gameObject();
    download->SetActive(false);
    RetainedButton(more, "ButtonClose", "Close", {160, 56}, {0, -250}, kClose, Bind(hud, "CloseMoreApp"), 2);
    more->SetActive(false);
    hud->MoreAppPanel2 = more;
    hud->DownLoadPanel = download;

    // The room map's markers belong to the room panels. Its title hangs under
    // the room name, both below the banner.
    GameObject* map = placeholder::RetainedRoot("SelectPanel", 2);
    // The title uses the same kind of anchor as the room name, so their offsets can be compared
    // across the two roots: the name ends at -107 and the title starts at -110.
    Label(BannerTopAnchor(map, "TopAnchor"), "Title", "Room map", {300, 40}, {0, -130}, 28, 1);
    map->SetActive(false);
    hud->select_panel = map;
}

}  // namespace

// The holder gives UIPosition its own transform as the container, so the component places the
// holder and the children move with it. Put content under the returned object, not beside it, or
// it won't follow the safe area and the banner.
GameObject* BannerTopAnchor(GameObject* parent, const std::string& name) {
    GameObject* anchor = GameObject::Create(name, parent->transform());
    auto* place = anchor->AddComponent<UIPosition>();
    place->ContainerToolkit = anchor->transform();
    place->IsBannerAdapt = true;
    return anchor;
}

// Creates the whole HUD and returns the UIHUD on its root. Call it before BuildRoomPanels, which
// needs select_panel from here, and set the room cameras on the result in between.
UIHUD* BuildHomeHud(bool selectMode) {
    GameObject* root = placeholder::RetainedRoot("UI Root(Player State)", 1);
    UIHUD* hud = root->AddComponent<UIHUD>();
    hud->IsSelectMode = selectMode;

    eng::AtlasPtr atlas = eng::UIAtlas::Create("HUD");
    const BuildSettings& build = BuildSettings::Current();
    hud_pictures::AddPetFace(*atlas, "DownBgFront" + build.BuildHudWord, build.BuildPetKind);
    using hud_pictures::Need;
    for (Need n : {Need::Happy, Need::Intelligence, Need::Hunger, Need::Sleep, Need::Clean})
        hud_pictures::AddNeedSign(*atlas, n);

    GameObject* panel = GameObject::Create("HUD", root->transform());
    // This is the child panel, not the root with the UIHUD component. Deactivating it hides the
    // widgets while the component's own object stays active.
    hud->_game_obj = panel;
    BuildTopBar(hud, panel);
    BuildShop(hud, panel, atlas);

    // Games and Walk continue the column begun by the shop button: 80-unit squares at y 260, 170
    // and 80, with 10 units between them.
    RetainedButton(panel, "ButtonGames", "Games", {80, 80}, {190, 170}, kGamesButton, Bind(hud, "SmallGames"), 1);
    RetainedButton(panel, "ButtonWalk", "Walk", {80, 80}, {190, 80}, kWalk, Bind(hud, "WalkScene"), 1);

    // The five room buttons stand 96 apart from x -192 to 192. Being 88 wide they leave gaps of 8,
    // and the row spans -236 to 236. Each call also fixes which need the room's bar stands for.
    hud->button_outdoor = RoomButton(hud, panel, atlas, "ButtonOutDoor", "Yard", {0.45f, 0.70f, 0.35f, 1.0f},
                                     -192, "OpenOutDoorScene", hud_pictures::Need::Happy);
    hud->button_indoor = RoomButton(hud, panel, atlas, "ButtonInDoor", "Living", {0.85f, 0.60f, 0.35f, 1.0f},
                                    -96, "OpenLivingRoomScene", hud_pictures::Need::Intelligence);
    hud->button_kitchenroom = RoomButton(hud, panel, atlas, "ButtonKitchen", "Kitchen",
                                         {0.90f, 0.75f, 0.30f, 1.0f}, 0, "OpenKitchenScene", hud_pictures::Need::Hunger);
    hud->button_bedroom = RoomButton(hud, panel, atlas, "ButtonBedRoom", "Bedroom", {0.45f, 0.45f, 0.80f, 1.0f},
                                     96, "OpenBedRoomScene", hud_pictures::Need::Sleep);
    hud->button_bathroom = RoomButton(hud, panel, atlas, "ButtonBathRoom", "Bath", {0.35f, 0.70f, 0.85f, 1.0f},
                                      192, "OpenBathScene", hud_pictures::Need::Clean);

    BuildRoomExtras(hud, panel);
    BuildPanels(hud);
    return hud;
}
