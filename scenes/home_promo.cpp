/*
 * Creates game objects, adds game components to them and fills the components' fields with the
 * widgets they drive; the behaviour itself runs in those components. Canvas buttons take a lambda
 * or an empty action, while retained buttons take an EventDelegate that usually names its method
 * as text, so renaming such a method means changing the string here too. Panels that start hidden
 * are filled first and switched off afterwards, and the component driving such a panel sits on
 * another object, so hiding the panel leaves its controller active. The HUD must exist first,
 * because buttons are hung on it and the promotion grid is built inside a panel it already holds.
 */
#include "scenes/home_promo.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_clips.h"
#include "engine/audio/audio_source.h"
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
#include "engine/ui/ui_texture.h"
#include "game/home/hud/ui_hud.h"
#include "game/services/ads/ads_video.h"
#include "game/services/promo/cross_promo_controller.h"
#include "game/services/promo/more_apps_handler.h"
#include "game/services/promo/more_apps_list.h"
#include "game/services/promo/promo_panel_tables.h"
#include "game/services/promo/promo_panels.h"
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
    // The width of 360 is the 380 viewport of BuildMoreAppsPage less its padding of 10 on each
    // side. Within it the icon spans -168 to -112, the name -100 to 80 and the button 90 to 170,
    // so a wider name box would run under the button.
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
    // The button gets an empty action here and is handed over through the view, next to the icon
    // and the name.
    view->btn = CanvasButton(row, "Get", "Get", {80, 48}, {130, 0}, kGo, {});
    return row;
}
// BuildMoreAppsPage gives this same path to the list as its _itemTemplate, so the two strings must
// stay equal.
PG_TEMPLATE("Promo/MoreAppsRow", BuildMoreAppsRow);

eng::SpritePtr Icon(const char* name, glm::vec4 color, const char* label) {
    return eng::Sprite::Placeholder(name, color, label, 8.0f);
}

// The word a small icon shows for an app title: "My Pet Tiger" is "Tiger".
std::string ShortTitle(const std::string& title) {
    const std::string pet = "My Pet ";
    // Searching backwards from position 0 can match only at the very start, so this is a "starts
    // with" test. "Pet Farm" has no such prefix and comes back whole.
    return title.rfind(pet, 0) == 0 ? title.substr(pet.size()) : title;
}

// The promotion icons, one placeholder per icon name of the tables, coloured around the hue circle.
eng::AtlasPtr PromoIcons() {
    eng::AtlasPtr atlas = eng::UIAtlas::Create("PromoIcons");
    auto add = [&](const std::vector<promo_tables::AppRow>& rows) {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // The hue runs from 0 up to just below 1, so the last icon doesn't repeat the first
            // one's red. An empty table never enters the loop, so there is no division by zero.
            const float hue = static_cast<float>(i) / static_cast<float>(rows.size());
            // Turns the hue into a fully saturated colour. Hue 0 gives fractions (0, 2/3, 1/3),
            // then (-3, 1, -1) after scaling, and (1, 0, 0) after the absolute value, the
            // subtraction and the clamp: red. Hue 0.5 gives cyan in the same way. The mix on the
            // next line keeps 45% of it over white, so red ends as (1, 0.55, 0.55).
            const glm::vec3 rgb = glm::clamp(glm::abs(glm::fract(glm::vec3(hue) + glm::vec3(1.0f, 2.0f / 3, 1.0f / 3)) * 6.0f - 3.0f) - 1.0f, 0.0f, 1.0f);
            atlas->AddPlaceholder(rows[i].icon, {glm::mix(glm::vec3(1.0f), rgb, 0.45f), 1.0f}, ShortTitle(rows[i].title), 0.2f);
        }
    };
    // Both tables share one atlas, so the grid, the featured apps and both detail panels can look
    // up icons by name in the same place. The hue starts again at red for the second table.
    add(promo_tables::MoreApps());
    add(promo_tables::DownLoadApps());
    return atlas;
}

// A button whose face is an app icon of the atlas.
eng::UIButton* IconButton(GameObject* parent, const std::string& name, const eng::AtlasPtr& atlas,
                          const std::string& icon, glm::vec2 size, glm::vec2 pos, eng::EventDelegate onClick, int depth) {
    // The caption is empty and the tint white, so the icon shows in its own colours. The code
    // below relies on the button's own object carrying a UISprite.
    eng::UIButton* button = placeholder::RetainedButton(parent, name, "", size, pos, Color::white, std::move(onClick), depth);
    auto* face = button->GetComponent<eng::UISprite>();
    face->atlas = atlas;
    face->spriteName = icon;
    return button;
}

// The widgets of a detail panel: title, icon, poster and its two buttons.
void FillDetailPanel(PromoDetailPanel* detail, GameObject* panel, const eng::AtlasPtr& atlas, int depth) {
    // The same panel is the parent of the widgets and the object the detail component holds as its
    // DownLoadPanel. Title, icon and poster start without content here, and everything sits at
    // depth + 1 to draw over the panel's background at depth.
    detail->DownLoadPanel = panel;
    detail->GameName = placeholder::Label(panel, "GameName", "", {360, 44}, {0, 150}, 28, depth + 1);
    detail->GameIcon = placeholder::Sprite(panel, "GameIcon", {110, 110}, {-100, 50}, Color::white, depth + 1);
    detail->GameIcon->atlas = atlas;
    GameObject* poster = GameObject::Create("GamePoster", panel->transform());
    poster->transform()->SetLocalPosition({80, 50, 0});
    detail->GamePoster = poster->AddComponent<eng::UITexture>();
    detail->GamePoster->SetDimensions(180, 120);
    detail->GamePoster->depth = depth + 1;
    placeholder::RetainedButton(panel, "ButtonDownLoad", "Download", {150, 56}, {-85, -150}, kGo,
                                eng::EventDelegate(detail, "DownLoad"), depth + 1);
    placeholder::RetainedButton(panel, "ButtonBack", "Back", {150, 56}, {85, -150}, kClose,
                                eng::EventDelegate(detail, "CloseDownLoadPanel"), depth + 1);
    // Hidden only once all its widgets are in place. The callers put the detail component on a
    // different object, so it stays active while its panel is off.
    panel->SetActive(false);
}

}  // namespace

void BuildGiftBox(eng::Transform* room) {
    GameObject* anchor = GameObject::Create("GiftBoxAnchor", room);
    anchor->transform()->SetLocalPosition({-1.25f, 0, 1.5f});
    // The click area and AdsVideo go on this object and the visible parts on its child, so the
    // entrance can move the box without moving the collider.
    GameObject* go = GameObject::Create("GiftBox", anchor->transform());
    auto* gift = go->AddComponent<AdsVideo>();
    gift->IsLoad = true;
    GameObject* box = GameObject::Create("ChildBox", go->transform());
    placeholder::Shape(box->transform(), eng::PrimitiveType::Cube, "Box", {0, 0.25f, 0}, glm::vec3(0.5f),
                       Color(0.9f, 0.25f, 0.35f));
    // Each band is slightly larger than the 0.5 cube, so its faces don't coincide with the cube's
    // and flicker. At 0.53 it stands out 0.015 on each side, and with its centre at 0.26 and
    // height 0.52 it reaches from 0 to 0.52, just over the cube's top at 0.5.
    for (glm::vec3 band : {glm::vec3(0.53f, 0.52f, 0.12f), glm::vec3(0.12f, 0.52f, 0.53f)})
        placeholder::Shape(box->transform(), eng::PrimitiveType::Cube, "Ribbon", {0, 0.26f, 0}, band,
                           Color(0.98f, 0.85f, 0.2f));
    gift->ChildBox = box;
    // The entrance: the box drops in spinning and bounces; SetAni starts it.
    // The machine keeps its state and parameters while the yard is off, so
    // the entrance asked for as the yard opens again (before the box's own
    // enabling) is not reset away.
    auto* entrance = box->AddComponent<eng::Animator>();
    entrance->keepStateOnDisable = true;
    entrance->SetController("anim/gift_box.json");
    auto* collider = go->AddComponent<eng::BoxCollider>();
    collider->size = {0.6f, 0.6f, 0.6f};
    collider->center = {0, 0.25f, 0};
}

void BuildMoreAppsPage(UIHUD* hud) {
    GameObject* canvas = placeholder::CanvasRoot("MoreAppsCanvas", 30);
    // The page's components live beside the panel rather than in it, so they stay active while the
    // panel is hidden.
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
    // The content is pinned to the viewport's top edge and stretched to its width. With the pivot
    // at the top it grows downwards as rows are added, so the first row stays in place.
    auto* crt = eng::RectTransform::Of(content);
    crt->anchorMin = {0, 1};
    crt->anchorMax = {1, 1};
    crt->pivot = {0.5f, 1};
    crt->sizeDelta = {0, 0};
    auto* group = content->AddComponent<eng::VerticalLayoutGroup>();
    // With rows 72 high, three of them need 10 + 3 * 72 + 2 * 8 + 10 = 252 units, well inside the
    // viewport's 470. Six need 492, and from there the list has something to scroll.
    group->padding = {10, 10, 10, 10};
    group->spacing = 8;
    content->AddComponent<eng::ContentSizeFitter>();
    scroll->content = crt;
    CanvasButton(panel, "Close", "Close", {160, 54}, {0, -265}, kClose, [page] { page->HideUpperCenter(); });
    panel->SetActive(false);

    auto* list = go->AddComponent<MoreAppsScrollController>();
    list->_itemTemplate = "Promo/MoreAppsRow";
    // The list gets the same content rect that the scroll view moves.
    list->_fitter = crt;
    page->_moreAppsPanel = panel;

    // The HUD's button, shown by the HUD in the rooms that have it.
    GameObject* hudPanel = hud->_game_obj.get() ? hud->_game_obj.get() : hud->gameObject();
    eng::UIButton* button = placeholder::RetainedButton(hudPanel, "ButtonMoreApps", "More\napps", {80, 80},
                                                        {-190, 170}, kMore, eng::EventDelegate(page, "ShowPanel"), 1);
    page->_moreAppsHudBtn = button->gameObject();
}

void BuildPromoWindow() {
    // The test must come before anything is created, or each return to the home would add another
    // canvas.
    if (CrossPromoController::Instance) return;  // made by an earlier visit; it stays for the run
    GameObject* canvas = placeholder::CanvasRoot("CrossPromo", 40);
    eng::BuildBatch([canvas] {
        // The controller sits on the canvas, not on the window, so switching the window off below
        // doesn't switch the controller off.
        auto* promo = canvas->AddComponent<CrossPromoController>();
        GameObject* window = placeholder::FullPanel(canvas, "PromoWindow", kDim)->gameObject();
        Panel(window, "Dialog", {440, 680}, {0, 0}, kDialog);
        Caption(Panel(window, "Title", {400, 50}, {0, 300}, kDialog)->gameObject(), "Try this app!", 30);
        promo->PromoImage = Panel(window, "PromoImage", {400, 400}, {0, 60}, Color::white);
        // Play and Ok are handed to the controller with empty actions; of the three buttons only
        // Close gets its action here.
        promo->PlayBtn = CanvasButton(window, "Play", "Play", {170, 60}, {-95, -200}, kGo, {});
        promo->OkBtn = CanvasButton(window, "Ok", "Get it", {170, 60}, {95, -200}, kGo, {});
        CanvasButton(window, "Close", "Close", {160, 54}, {0, -280}, kClose, [promo] { promo->HidePromoWindow(); });
        window->SetActive(false);
        promo->PromoWindow = window;
    });
}

void BuildScreenShot(UIHUD* hud) {
    auto* shot = hud->gameObject()->AddComponent<ScreenShotControl>();
    auto* shutter = GameObject::Create("AudioShot", hud->transform())->AddComponent<eng::AudioSource>();
    // Without this the shutter would sound as soon as the home opens instead of when a picture is
    // taken.
    shutter->SetPlayOnAwake(false);
    shutter->SetClip(eng::AudioClips::Load("share/shutter"));
    shot->AudioShot = shutter;
    // Buttons go on the HUD's _game_obj when it is set, otherwise on the HUD's own object. The
    // other builders that add a HUD button choose the parent in the same way.
    GameObject* hudPanel = hud->_game_obj.get() ? hud->_game_obj.get() : hud->gameObject();
    placeholder::RetainedButton(hudPanel, "ButtonCamera", "Photo", {80, 80}, {190, -10}, kCamera,
                                eng::EventDelegate(shot, "CaptureRenderTexture"), 1);

    GameObject* canvas = placeholder::CanvasRoot("ScreenShotCanvas", 35);
    GameObject* panel = placeholder::FullPanel(canvas, "ScreenShotPanel", kDim)->gameObject();
    eng::Image* box = Panel(panel, "TextureBox", {340, 340}, {0, 40}, Color::white);
    shot->TextureBox = box->rectTransform();
    GameObject* pic = GameObject::Create("TextureShot", box->transform());
    auto* prt = eng::RectTransform::Of(pic);
    // The picture is 320 in a white box of 340, which leaves a border of 10 all round.
    prt->sizeDelta = {320, 320};
    shot->TextureShot = pic->AddComponent<eng::RawImage>();
    GameObject* buttons = GameObject::Create("Buttons", box->transform());
    eng::RectTransform::Of(buttons)->sizeDelta = {340, 60};
    // The preview puts the row 10 units above the picture's lower edge; the
    // buttons hang below that line, clear of the picture.
    constexpr float kBelow = -45.0f;
    CanvasButton(buttons, "Save", "Save", {100, 50}, {-115, kBelow}, kGo, [shot] { shot->SaveScreenShot(); });
    CanvasButton(buttons, "Share", "Share", {100, 50}, {0, kBelow}, kCamera, [shot] { shot->ShareTexture(); });
    CanvasButton(buttons, "Close", "Close", {100, 50}, {115, kBelow}, kClose, [shot] { shot->CloseScreenShot(); });
    shot->Buttons = {buttons};
    panel->SetActive(false);
    shot->ScreenShotPanel = panel;
}

void BuildPromoPanels(UIHUD* hud) {
    GameObject* more = hud->MoreAppPanel2.get();
    // Without the grid's panel none of the pieces below are made: no grid, no featured apps, no
    // HUD button to the grid and no card.
    if (!more) return;
    const eng::AtlasPtr atlas = PromoIcons();

    // The grid: 40 icons named by their number, 5 across.
    auto* grid = more->AddComponent<UIMoreApp>();
    const auto& rows = promo_tables::MoreApps();
    // Finds the icon name for a package; the first matching row wins, and a package that isn't in
    // the table gives an empty name. The lambda refers to locals of this function, so it must not
    // be kept beyond it.
    auto iconOf = [&](const std::string& pkg) {
        for (const auto& r : rows)
            if (r.pkg == pkg) return r.icon;
        return std::string();
    };
    for (int i = 0; i < static_cast<int>(grid->moreApp.size()); ++i) {
        const std::string name = std::to_string(i);
        // Integer division and remainder give row and column. Icon 7 is column 2 of row 1, so it
        // lands at (-156 + 156, 200 - 52) = (0, 148). The steps of 78 and 52 leave gaps of 6
        // between icons of 72 by 46.
        const glm::vec2 pos{-156.0f + static_cast<float>(i % 5) * 78.0f, 200.0f - static_cast<float>(i / 5) * 52.0f};
        // The number serves both as the object's name and as the text argument ClickMoreApp
        // receives.
        IconButton(more, name, atlas, iconOf(grid->moreApp[i]), {72, 46}, pos,
                   eng::EventDelegate(grid, "ClickMoreApp", eng::Arg{name}), 2);
    }

    // Its detail panel is the HUD's download panel, over the grid.
    if (GameObject* download = hud->DownLoadPanel.get()) {
        // The background takes pointer input so that clicks on the open panel don't reach the grid
        // icons under it. Depth 4 lifts it over the grid's depth of 2, and its widgets go to 5.
        if (auto* back = download->GetComponent<eng::UISprite>()) {
            back->SetDimensions(400, 440);
            back->depth = 4;
            back->color = kDialog;
            back->raycastTarget = true;
        }
        auto* detail = more->AddComponent<UIMoreDownLoad>();
        FillDetailPanel(detail, download, atlas, 4);
        // Set only when the HUD has a download panel; otherwise the grid's DownLoad is left as the
        // component made it.
        grid->DownLoad = detail;
    }

    // The featured apps with their descriptions, opened from the grid's panel.
    GameObject* featured = placeholder::RetainedRoot("FeaturedApps", 21);
    // Catches clicks beside the dialog, so nothing under the featured apps can be pressed while
    // they are open.
    placeholder::Sprite(featured, "Blocker", {480, 1000}, {0, 0}, kDim)->raycastTarget = true;
    placeholder::Sprite(featured, "Dialog", {420, 600}, {0, 0}, kDialog, 1);
    placeholder::Label(featured, "Title", "Featured apps", {360, 60}, {0, 250}, 28, 2);
    auto* described = featured->AddComponent<UIDownLoad>();
    const auto& nine = promo_tables::DownLoadApps();
    for (int i = 0; i < static_cast<int>(nine.size()); ++i) {
        // Three across with steps of 120: app 4 is column 1 of row 1, at (-120 + 120, 150 - 120) =
        // (0, 30).
        const glm::vec2 pos{-120.0f + static_cast<float>(i % 3) * 120.0f, 150.0f - static_cast<float>(i / 3) * 120.0f};
        // Here the argument is the app's package, while the grid's buttons pass their number.
        IconButton(featured, "Featured" + std::to_string(i), atlas, nine[i].icon, {100, 100}, pos,
                   eng::EventDelegate(described, "OpenDownLoadPanel", eng::Arg{nine[i].pkg}), 2);
    }
    placeholder::RetainedButton(featured, "ButtonClose", "Close", {160, 56}, {0, -250}, kClose,
                                eng::EventDelegate([featured] { featured->SetActive(false); }), 2);
    GameObject* page = placeholder::Sprite(featured, "DownLoadPanel", {400, 440}, {0, 20}, kDialog, 4)->gameObject();
    page->GetComponent<eng::UISprite>()->raycastTarget = true;
    FillDetailPanel(described, page, atlas, 4);
    // Set on this detail panel alone, since FillDetailPanel makes no description. It spans -20 to
    // -80, between the poster's lower edge at -10 and the buttons' upper edge at -122.
    described->GameDesLabel = placeholder::Label(page, "GameDes", "", {360, 60}, {0, -50}, 22, 5);
    featured->SetActive(false);
    placeholder::RetainedButton(more, "ButtonFeatured", "Featured", {100, 56}, {-145, -250}, kMore,
                                eng::EventDelegate([featured] { featured->SetActive(true); }), 2);

    // The HUD's button to the grid.
    GameObject* hudPanel = hud->_game_obj.get() ? hud->_game_obj.get() : hud->gameObject();
    placeholder::RetainedButton(hudPanel, "ButtonMoreGames", "More\ngames", {80, 80}, {190, -100}, kMore,
                                eng::EventDelegate(hud, "ShowMoreApp"), 1);

    // The small card offering one app, until it is closed.
    // Below the room buttons, clear of every room's own controls.
    GameObject* card = placeholder::RetainedRoot("MoreGames", 3);
    auto* small = card->AddComponent<UIMoreGames>();
    // Offers the first link of the component's list, and guards against an empty list before
    // reading it.
    const std::string offered = small->GameLink.empty() ? std::string() : small->GameLink[0];
    // The package name stands in as the title when the table has no row for it.
    std::string title = offered;
    for (const auto& r : rows)
        if (r.pkg == offered) title = r.title;
    placeholder::Sprite(card, "Card", {260, 56}, {0, -392}, kDialog, 1);
    placeholder::Label(card, "Title", "Try " + title, {150, 44}, {-45, -392}, 20, 2);
    placeholder::RetainedButton(card, "ButtonGet", "Get", {60, 44}, {65, -392}, kGo,
                                eng::EventDelegate(small, "ClickDownLoad"), 2);
    placeholder::RetainedButton(card, "ButtonClose", "X", {40, 44}, {110, -392}, kClose,
                                eng::EventDelegate(small, "CloseMore"), 2);
}
