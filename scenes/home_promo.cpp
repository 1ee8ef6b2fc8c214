#include "scenes/home_promo.h"

#include "engine/core/game_object.h"
#include "engine/physics3d/collider.h"
#include "engine/scenes/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/sprite.h"
#include "game/home/hud/ui_hud.h"
#include "game/services/ads/ads_video.h"
#include "game/services/promo/cross_promo_controller.h"
#include "game/services/promo/more_apps_handler.h"
#include "game/services/promo/more_apps_list.h"
#include "game/services/share/screen_shot_control.h"
#include "scenes/placeholder_shapes.h"
#include "scenes/placeholder_widgets.h"

namespace {

using eng::Color;
using eng::GameObject;
using placeholder::Caption;
using placeholder::CanvasButton;
using placeholder::Panel;

constexpr Color kDim{0.0f, 0.0f, 0.0f, 0.6f};
constexpr Color kDialog{0.12f, 0.14f, 0.20f, 1.0f};
constexpr Color kRow{0.20f, 0.24f, 0.32f, 1.0f};
constexpr Color kGo{0.30f, 0.65f, 0.45f, 1.0f};
constexpr Color kClose{0.55f, 0.30f, 0.30f, 1.0f};
constexpr Color kMore{0.85f, 0.45f, 0.30f, 1.0f};
constexpr Color kCamera{0.35f, 0.55f, 0.80f, 1.0f};

// One row of the more-apps list: icon, name and a "Get" button.
GameObject* BuildMoreAppsRow() {
    GameObject* row = GameObject::Create("MoreAppsRow");
    eng::RectTransform::Of(row)->sizeDelta = {360, 72};
    row->AddComponent<eng::Image>()->color = kRow;
    auto* view = row->AddComponent<ItemView>();
    view->icon = Panel(row, "Icon", {56, 56}, {-140, 0}, Color(0.9f, 0.9f, 0.9f, 1.0f));
    GameObject* name = GameObject::Create("AppName", row->transform());
    auto* nrt = eng::RectTransform::Of(name);
    nrt->sizeDelta = {180, 60};
    nrt->anchoredPosition = {-10, 0};
    auto* text = name->AddComponent<eng::Text>();
    text->fontSize = 22;
    text->color = placeholder::kCaption;
    text->alignment = eng::TextAnchor::MiddleLeft;
    text->raycastTarget = false;
    view->appName = text;
    view->btn = CanvasButton(row, "Get", "Get", {80, 48}, {130, 0}, kGo, {});
    return row;
}
PG_TEMPLATE("Promo/MoreAppsRow", BuildMoreAppsRow);

eng::SpritePtr Icon(const char* name, glm::vec4 color, const char* label) {
    return eng::Sprite::Placeholder(name, color, label, 8.0f);
}

}  // namespace

void BuildGiftBox(eng::Transform* room) {
    GameObject* anchor = GameObject::Create("GiftBoxAnchor", room);
    anchor->transform()->SetLocalPosition({-1.25f, 0, 1.5f});
    GameObject* go = GameObject::Create("GiftBox", anchor->transform());
    auto* gift = go->AddComponent<AdsVideo>();
    gift->IsLoad = true;
    GameObject* box = GameObject::Create("ChildBox", go->transform());
    placeholder::Shape(box->transform(), eng::PrimitiveType::Cube, "Box", {0, 0.25f, 0}, glm::vec3(0.5f),
                       Color(0.9f, 0.25f, 0.35f));
    for (glm::vec3 band : {glm::vec3(0.53f, 0.52f, 0.12f), glm::vec3(0.12f, 0.52f, 0.53f)})
        placeholder::Shape(box->transform(), eng::PrimitiveType::Cube, "Ribbon", {0, 0.26f, 0}, band,
                           Color(0.98f, 0.85f, 0.2f));
    gift->ChildBox = box;
    auto* collider = go->AddComponent<eng::BoxCollider>();
    collider->size = {0.6f, 0.6f, 0.6f};
    collider->center = {0, 0.25f, 0};
}

void BuildMoreAppsPage(UIHUD* hud) {
    GameObject* canvas = placeholder::CanvasRoot("MoreAppsCanvas", 30);
    GameObject* go = GameObject::Create("MoreAppsPage", canvas->transform());
    auto* page = go->AddComponent<MoreAppsHandler>();
    auto* loader = go->AddComponent<ItemLoader>();
    loader->AndroidApps = {
        {Icon("MoreIconFarm", {0.45f, 0.75f, 0.35f, 1}, "Farm"), "Pet Farm", "com.petgame.farm"},
        {Icon("MoreIconCars", {0.35f, 0.55f, 0.85f, 1}, "Cars"), "Little Cars", "com.petgame.cars"},
        {Icon("MoreIconPiano", {0.85f, 0.55f, 0.75f, 1}, "Piano"), "Kids Piano", "com.petgame.piano"},
    };

    GameObject* panel = placeholder::FullPanel(canvas, "MoreAppsPanel", kDim)->gameObject();
    Panel(panel, "Dialog", {420, 620}, {0, 0}, kDialog);
    Caption(Panel(panel, "Title", {400, 50}, {0, 270}, kDialog)->gameObject(), "More apps", 28);
    eng::Image* view = Panel(panel, "Viewport", {380, 470}, {0, 10}, Color(0, 0, 0, 0.2f));
    view->gameObject()->AddComponent<eng::RectMask2D>();
    auto* scroll = view->gameObject()->AddComponent<eng::ScrollRect>();
    scroll->horizontal = false;
    GameObject* content = GameObject::Create("Content", view->transform());
    auto* crt = eng::RectTransform::Of(content);
    crt->anchorMin = {0, 1};
    crt->anchorMax = {1, 1};
    crt->pivot = {0.5f, 1};
    crt->sizeDelta = {0, 0};
    auto* group = content->AddComponent<eng::VerticalLayoutGroup>();
    group->padding = {10, 10, 10, 10};
    group->spacing = 8;
    content->AddComponent<eng::ContentSizeFitter>();
    scroll->content = crt;
    CanvasButton(panel, "Close", "Close", {160, 54}, {0, -265}, kClose, [page] { page->HideUpperCenter(); });
    panel->SetActive(false);

    auto* list = go->AddComponent<MoreAppsScrollController>();
    list->_itemTemplate = "Promo/MoreAppsRow";
    list->_fitter = crt;
    page->_moreAppsPanel = panel;

    // The HUD's button, shown by the HUD in the rooms that have it.
    GameObject* hudPanel = hud->_game_obj.get() ? hud->_game_obj.get() : hud->gameObject();
    eng::UIButton* button = placeholder::RetainedButton(hudPanel, "ButtonMoreApps", "More\napps", {80, 80},
                                                        {-190, 260}, kMore, eng::EventDelegate(page, "ShowPanel"), 1);
    page->_moreAppsHudBtn = button->gameObject();
}

void BuildPromoWindow() {
    if (CrossPromoController::Instance) return;  // made by an earlier visit; it stays for the run
    GameObject* canvas = placeholder::CanvasRoot("CrossPromo", 40);
    eng::BuildBatch([canvas] {
        auto* promo = canvas->AddComponent<CrossPromoController>();
        GameObject* window = placeholder::FullPanel(canvas, "PromoWindow", kDim)->gameObject();
        Panel(window, "Dialog", {440, 680}, {0, 0}, kDialog);
        Caption(Panel(window, "Title", {400, 50}, {0, 300}, kDialog)->gameObject(), "Try this app!", 30);
        promo->PromoImage = Panel(window, "PromoImage", {400, 400}, {0, 60}, Color::white);
        promo->PlayBtn = CanvasButton(window, "Play", "Play", {170, 60}, {-95, -200}, kGo, {});
        promo->OkBtn = CanvasButton(window, "Ok", "Get it", {170, 60}, {95, -200}, kGo, {});
        CanvasButton(window, "Close", "Close", {160, 54}, {0, -280}, kClose, [promo] { promo->HidePromoWindow(); });
        window->SetActive(false);
        promo->PromoWindow = window;
    });
}

void BuildScreenShot(UIHUD* hud) {
    auto* shot = hud->gameObject()->AddComponent<ScreenShotControl>();
    GameObject* hudPanel = hud->_game_obj.get() ? hud->_game_obj.get() : hud->gameObject();
    placeholder::RetainedButton(hudPanel, "ButtonCamera", "Photo", {80, 80}, {-190, 80}, kCamera,
                                eng::EventDelegate(shot, "CaptureRenderTexture"), 1);

    GameObject* canvas = placeholder::CanvasRoot("ScreenShotCanvas", 35);
    GameObject* panel = placeholder::FullPanel(canvas, "ScreenShotPanel", kDim)->gameObject();
    eng::Image* box = Panel(panel, "TextureBox", {340, 340}, {0, 40}, Color::white);
    shot->TextureBox = box->rectTransform();
    GameObject* pic = GameObject::Create("TextureShot", box->transform());
    auto* prt = eng::RectTransform::Of(pic);
    prt->sizeDelta = {320, 320};
    shot->TextureShot = pic->AddComponent<eng::RawImage>();
    GameObject* buttons = GameObject::Create("Buttons", box->transform());
    eng::RectTransform::Of(buttons)->sizeDelta = {340, 60};
    CanvasButton(buttons, "Save", "Save", {100, 50}, {-115, 0}, kGo, [shot] { shot->SaveScreenShot(); });
    CanvasButton(buttons, "Share", "Share", {100, 50}, {0, 0}, kCamera, [shot] { shot->ShareTexture(); });
    CanvasButton(buttons, "Close", "Close", {100, 50}, {115, 0}, kClose, [shot] { shot->CloseScreenShot(); });
    shot->Buttons = {buttons};
    panel->SetActive(false);
    shot->ScreenShotPanel = panel;
}
