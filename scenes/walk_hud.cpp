/*
 * Builds the walk HUD as one canvas of widgets and a separate object that holds the controllers
 * behind them. Small helpers make a button, dialog, stick or pop-up, and BuildWalkHud calls them
 * in drawing order and stores the results in the UIWalkScene's fields. Taps travel from a button's
 * callback to a UIWalkScene method, while work stick drags go through ScrollCircle and
 * ScrollCircleVariable to the UIMachineControl router. Widgets that depend on the player's
 * situation are built hidden. The marker lists and the orientation component are filled last,
 * because they refer to finished widgets.
 */
#include "scenes/walk_hud.h"

#include <functional>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/rig/follow_camera.h"
#include "engine/rig/navigation_markers.h"
#include "engine/rig/object_pool.h"
#include "engine/scenes/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/touch_controls.h"
#include "game/core/util/x_tweener.h"
#include "game/walk/flow/scroll_circle.h"
#include "game/walk/flow/ui_machine_control.h"
#include "game/walk/flow/ui_screen_orientation.h"
#include "game/walk/flow/ui_walk_scene.h"
#include "game/walk/rides/ride_hooks.h"
#include "game/walk/machines/input_system.h"
#include "game/walk/pet/audio_manager.h"
#include "game/walk/tasks/spawn_manager.h"
#include "scenes/placeholder_widgets.h"

namespace {

using eng::Color;
using eng::GameObject;

// Red, green, blue and alpha, from 0 to 1. Alpha is more than looks here: KeepMarkersClearOf
// counts a face only when its alpha is above zero.
const Color kButton{0.2f, 0.45f, 0.8f, 0.92f};
const Color kAction{0.9f, 0.45f, 0.15f, 0.9f};
const Color kPanel{0.1f, 0.12f, 0.18f, 0.95f};
const Color kDim{0, 0, 0, 0.55f};

using placeholder::Anchor;

// A HUD button calling the HUD, at `pos` from the anchor point `anchor`. The
// machines' and the pitch's own buttons get their operations (null here)
// from the Parts that build them.
GameObject* HudButton(GameObject* parent, const std::string& name, const std::string& label, glm::vec2 anchor,
                      glm::vec2 pos, eng::Ptr<UIWalkScene> hud, void (UIWalkScene::*op)(),
                      glm::vec2 size = {130, 52}, Color color = kButton) {
    // The callback tests both the HUD and the operation when tapped, so a button built with a null
    // `op` does nothing until a listener is added to its onClick.
    eng::Button* b = placeholder::CanvasButton(parent, name, label, size, pos, color, [hud, op] {
        if (hud && op) (hud.get()->*op)();
    });
    // Re-hangs the button from the given anchor point. With {1, 1} and {-75, -230} it sits 75
    // units left of and 230 below the top right corner, whatever the screen's size.
    Anchor(b->gameObject(), anchor, pos);
    return b->gameObject();
}

// A centred panel over a dimmed screen with a message and two buttons.
GameObject* Dialog(GameObject* canvas, const std::string& name, const std::string& message,
                   const std::string& yes, void (UIWalkScene::*onYes)(), const std::string& no,
                   void (UIWalkScene::*onNo)(), eng::Ptr<UIWalkScene> hud) {
    // The dimmed full-screen image is the root of the dialog, so switching this one object shows
    // or hides the box, message and both buttons together. It is also what the caller gets back.
    eng::Image* dim = placeholder::FullPanel(canvas, name, kDim);
    eng::Image* box = placeholder::Panel(dim->gameObject(), "Box", {400, 230}, {0, 0}, kPanel);
    // Alpha zero makes this a layout box only; the visible panel behind the message is Box.
    eng::Image* text = placeholder::Panel(box->gameObject(), "Message", {370, 110}, {0, 45}, {0, 0, 0, 0});
    placeholder::Caption(text->gameObject(), message, 22);
    // The buttons are 170 wide and centred at -95 and 95, so their inner edges lie at -10 and 10
    // and leave a 20 unit gap.
    HudButton(box->gameObject(), "Yes", yes, {0.5f, 0.5f}, {-95, -65}, hud, onYes, {170, 56});
    HudButton(box->gameObject(), "No", no, {0.5f, 0.5f}, {95, -65}, hud, onNo, {170, 56},
              Color(0.45f, 0.45f, 0.5f, 0.95f));
    // Hidden only after its children are built; the HUD shows it when the question comes up.
    dim->gameObject()->SetActive(false);
    return dim->gameObject();
}

// A round of attack and jump controls shares this builder. `action` and `key` give the same
// control two ways in: Jump, for example, is action 1 by touch and "space" on the keyboard.
eng::OnScreenButton* ActionButton(GameObject* canvas, const std::string& name, const std::string& label,
                                  int action, const std::string& key, glm::vec2 offset, float size) {
    eng::Image* face = placeholder::Panel(canvas, name, {size, size}, {0, 0}, kAction);
    placeholder::Caption(face->gameObject(), label, 20);
    auto* b = face->gameObject()->AddComponent<eng::OnScreenButton>();
    b->action = action;
    b->key = key;
    b->corner = eng::ScreenCorner::BottomRight;
    b->offset = offset;
    // Called once size, corner and offset are all set; the {0, 0} given to Panel above is only a
    // starting position.
    b->ApplyOffset();
    return b;
}

// The faint square is the stick's area and carries the component; the knob is its child, so the
// knob's position is relative to the area and follows it when the area is moved.
eng::OnScreenStick* WalkStick(GameObject* canvas) {
    eng::Image* area = placeholder::Panel(canvas, "WalkStick", {150, 150}, {0, 0}, {1, 1, 1, 0.25f});
    eng::Image* knob = placeholder::Panel(area->gameObject(), "Knob", {64, 64}, {0, 0}, {1, 1, 1, 0.8f});
    placeholder::Caption(knob->gameObject(), "Walk", 16, Color(0.1f, 0.1f, 0.1f));
    auto* stick = area->gameObject()->AddComponent<eng::OnScreenStick>();
    // The stick moves this rect, so the knob must exist before the component is wired.
    stick->handle = eng::RectTransform::Of(knob->gameObject());
    stick->corner = eng::ScreenCorner::BottomLeft;
    stick->offset = {20, 20};
    stick->ApplyOffset();
    return stick;
}

// The pop-up the pool hands out: a header over a description, and a coin icon.
GameObject* BuildPickUp() {
    GameObject* pop = GameObject::Create("PickUp");
    eng::RectTransform::Of(pop)->sizeDelta = {360, 90};
    auto* move = pop->AddComponent<XTweenPosition>();
    // A short rise, so the pop-up stays in the band between the top buttons
    // and the bottom ones both standing and sideways.
    move->from = {0, 64};
    // With `from` at 64 the pop-up rises 32 units in 1.5 seconds.
    move->to = {0, 96};
    move->duration = 1.5f;
    auto* grow = pop->AddComponent<XTweenScale>();
    // Just above zero rather than zero, which keeps the scale invertible at the start of the
    // growth.
    grow->from = glm::vec3(0.001f);
    grow->to = glm::vec3(1.0f);
    grow->duration = 0.4f;
    // Off in the template, so a new pop-up rises without growing unless the code that shows it
    // enables this tween.
    grow->SetEnabled(false);
    eng::Image* icon = placeholder::Panel(pop, "Icon", {40, 40}, {-150, 0}, Color(1.0f, 0.85f, 0.1f));
    icon->gameObject()->AddComponent<XTweenRotation>()->to = {0, 0, 360};
    icon->gameObject()->SetActive(false);
    // Builds one line of the pop-up as two stacked text layers. No string is set here, so whoever
    // fills a pop-up must give Outline and Text the same words.
    auto text = [pop](const std::string& name, glm::vec2 pos, glm::vec2 box, int size) {
        GameObject* part = GameObject::Create(name, pop->transform());
        Anchor(part, {0.5f, 0.5f}, pos);
        eng::RectTransform::Of(part)->sizeDelta = box;
        // Outline is created first, so Text is the later sibling and is drawn over it; the {2, -2}
        // shift leaves the lower layer showing as a shadow.
        for (const char* layer : {"Outline", "Text"}) {
            GameObject* go = GameObject::Create(layer, part->transform());
            eng::RectTransform* rt = eng::RectTransform::Of(go);
            rt->Stretch();
            if (std::string(layer) == "Outline") rt->anchoredPosition = {2, -2};
            auto* t = go->AddComponent<eng::Text>();
            t->fontSize = size;
            t->alignment = eng::TextAnchor::MiddleCenter;
            // Taps pass through the words to the buttons beneath.
            t->raycastTarget = false;
        }
    };
    text("Header", {0, 18}, {360, 36}, 30);
    // Room for a task's text in up to three lines across a standing screen.
    text("Description", {0, -34}, {400, 80}, 24);
    return pop;
}
// Registers the builder under the name "PickUp", by which the template is asked for; renaming it
// here alone would break that lookup.
PG_TEMPLATE("PickUp", BuildPickUp);

// Only the panel belongs to the canvas; the pool and the spawn manager are scene objects of their
// own. On a screen 480 units high the panel's anchor lies about 199 units up, so a pop-up placed
// under it rises from about 263 to 295.
void BuildPopUps(GameObject* canvas) {
    GameObject* panel = GameObject::Create("PickUps", canvas->transform());
    Anchor(panel, {0.5f, 0.415f}, {0, 0});
    GameObject* pool = GameObject::Create("EffectPool");
    pool->AddComponent<eng::ObjectPool>()->poolName = "EffectPool";
    auto* spawn = GameObject::Create("SpawnManager")->AddComponent<SpawnManager>();
    spawn->PickUps = panel->transform();
}

// The manager gets one source without a clip, and the two clips stay in their own fields, so the
// source is not tied to either sound.
void BuildSounds() {
    GameObject* go = GameObject::Create("AudioManager");
    auto* audio = go->AddComponent<AudioManager>();
    audio->AudioSet = go->AddComponent<eng::AudioSource>();
    audio->ButtonClip = eng::MissingClipTone("walk_button");
    audio->CoinClip = eng::MissingClipTone("walk_coin");
}

// The machines' work controls, hidden until a machine's work mode shows them.
void BuildWorkControls(GameObject* canvas, UIWalkScene* hud, UIMachineControl* router) {
    // Under the driving panel's controls choice, left of the top right column.
    eng::Image* machineUi = placeholder::Panel(canvas, "Machine_UI", {210, 46}, {0, 0}, kPanel);
    Anchor(machineUi->gameObject(), {0.5f, 1.0f}, {0, -118});
    // The title sits left of the middle of the 210 wide strip, which leaves its right end free.
    eng::Image* title = placeholder::Panel(machineUi->gameObject(), "Title", {110, 46}, {-48, 0}, {0, 0, 0, 0});
    placeholder::Caption(title->gameObject(), "Work mode", 20);
    machineUi->gameObject()->SetActive(false);
    hud->Machine_UI = machineUi->gameObject();

    // Stick 0 (driving) at the right; the lever and stick 2, which no
    // machine shows together, at the left, so both fit a portrait screen.
    const char* names[] = {"Joystick", "Lever", "Joystick2"};
    const char* captions[] = {"", "Lever", "Stick 2"};
    const float x[] = {-110.0f, 110.0f, 110.0f};
    // The loop index is also the stick's id, so JoySticks[id] is the stick that reports as `id`.
    // Reordering the three arrays would send drags to the wrong machine control.
    for (int id = 0; id < 3; ++id) {
        GameObject* stick = BuildWorkStick(canvas, names[id], captions[id], id, router, x[id]);
        stick->SetActive(false);
        hud->JoySticks.emplace_back(stick);
    }

    // Both buttons share one spot, so only one of them should be shown at a time. Their operations
    // are null here and must be added by the code that knows the driving input.
    hud->EnterActionButton =
        HudButton(canvas, "EnterActionButton", "Work", {1, 1}, {-75, -230}, hud, nullptr);
    hud->ExitActionButton =
        HudButton(canvas, "ExitActionButton", "Stop work", {1, 1}, {-75, -230}, hud, nullptr);
    hud->EnterActionButton->SetActive(false);
    hud->ExitActionButton->SetActive(false);
}

}  // namespace

// The sign of `x` picks the edge: on a canvas 800 wide, -110 puts the stick at 690 and 110 puts it
// at 110. Zero counts as the left edge.
GameObject* BuildWorkStick(GameObject* parent, const char* name, const char* caption, int id,
                           UIMachineControl* router, float x) {
    eng::Image* area = placeholder::Panel(parent, name, {150, 150}, {0, 0}, {1, 1, 1, 0.25f});
    Anchor(area->gameObject(), {x < 0 ? 1.0f : 0.0f, 0.0f}, {x, 100});
    if (*caption) placeholder::Caption(area->gameObject(), caption, 16);
    eng::Image* knob = placeholder::Panel(area->gameObject(), "Knob", {60, 60}, {0, 0}, {1, 1, 1, 0.8f});
    auto* variable = area->gameObject()->AddComponent<ScrollCircleVariable>();
    // The variable holds who the stick is and where its drags go, and the circle below handles the
    // knob; the two are joined through VariableSet.
    variable->JoyStickId = id;
    variable->MachineUISet = router;
    auto* circle = area->gameObject()->AddComponent<ScrollCircle>();
    circle->content = eng::RectTransform::Of(knob->gameObject());
    circle->VariableSet = variable;
    return area->gameObject();
}

// Walks the interface tree and stops at the first visible piece on each branch, since that piece
// already covers its children. Groups without a face, or with a fully transparent one, are
// searched further down. Null arguments are ignored.
void KeepMarkersClearOf(eng::NavigationMarkers* markers, GameObject* root) {
    if (!markers || !root) return;
    for (eng::Transform* child : root->transform()->children()) {
        GameObject* go = child->gameObject();
        const eng::RectTransform* rt = eng::RectTransform::Of(go);
        // Anchors at opposite corners of the parent mark a stretched panel. One with an image is
        // passed over together with its children: listing it would leave the labels no room at
        // all. A stretched group without an image is still searched.
        const bool wholeScreen = rt->anchorMin == glm::vec2(0.0f) && rt->anchorMax == glm::vec2(1.0f);
        const eng::Image* face = go->GetComponent<eng::Image>();
        // Whether the piece is active is not looked at, so buttons that start hidden are listed as
        // well.
        if (face && face->color.a > 0.0f && !wholeScreen)
            markers->avoid.emplace_back(go);
        else if (!wholeScreen || !face)
            KeepMarkersClearOf(markers, go);
    }
}

WalkHud BuildWalkHud(eng::FollowCamera* camera, eng::NavigationMarkers* markers) {
    BuildSounds();
    GameObject* canvas = placeholder::CanvasRoot("WalkHud", 1);
    // The controllers live outside the canvas, so hiding a widget or the whole canvas does not
    // switch them off.
    GameObject* hudObject = GameObject::Create("UIWalkScene");
    auto* input = hudObject->AddComponent<InputSystem>();
    input->CameraSet = camera;
    auto* router = hudObject->AddComponent<UIMachineControl>();
    auto* hud = hudObject->AddComponent<UIWalkScene>();
    // The handle that the button callbacks copy and test on each tap.
    const eng::Ptr<UIWalkScene> h = hud;

    // Two short lines, between the pause and get-out buttons both ways.
    eng::Image* help = placeholder::Panel(canvas, "Help", {270, 36}, {0, 0}, {0, 0, 0, 0.35f});
    Anchor(help->gameObject(), {0.5f, 1.0f}, {0, -20});
    placeholder::Caption(help->gameObject(), "Stick or WASD: walk   Space: jump\nJ, K: attack   F2: turn", 15);

    hud->PuseButton = HudButton(canvas, "PuseButton", "Pause", {0, 1}, {60, -62}, h, &UIWalkScene::PauseGame,
                                {100, 48});
    // This place suits only a tall screen: at 480 units high the middle is at 240, and 370 above
    // it is past the top edge. Its rect is therefore handed to UIScreenOrientation below.
    GameObject* getOff = HudButton(canvas, "GetOffButton", "Get out", {1, 0.5f}, {-53, 370}, h,
                                   &UIWalkScene::GetOffCar, {100, 48});
    hud->GetOffButton = getOff;
    // The walker's buttons stand in a column at the right, above the stomp
    // button even sideways, where the screen is 480 units high.
    hud->CarButton = HudButton(canvas, "CarButton", "Get in", {1, 0.5f}, {-75, 120}, h, &UIWalkScene::EnterCar);
    hud->WhellButton = HudButton(canvas, "WhellButton", "Ride", {1, 0.5f}, {-75, 60}, h, &UIWalkScene::EnterWheel);
    hud->ExitWhellButton = HudButton(canvas, "ExitWhellButton", "Leave ride", {1, 0.5f}, {-75, 60}, h,
                                     &UIWalkScene::GetOffWheel);
    hud->PickButton = HudButton(canvas, "PickButton", "Pick up", {1, 0.5f}, {-75, 0}, h, &UIWalkScene::PickBall);
    hud->ThrowButton = HudButton(canvas, "ThrowButton", "Throw", {1, 0.5f}, {-75, 0}, h, &UIWalkScene::ThrowBall);
    hud->ExitSoccerButton =
        HudButton(canvas, "ExitSoccerButton", "Leave pitch", {1, 0.5f}, {-75, 180}, h, nullptr);
    // The leave-pitch button belongs to the pitch the HUD found at start.
    hud->ExitSoccerButton->GetComponent<eng::Button>()->onClick.AddListener([h] {
        if (h && h->SoccerSet) h->SoccerSet->ExitSoccer();
    });
    // The driving buttons hang from the top right corner, clear of the
    // get-out button and the pedals both standing and sideways.
    GameObject* siren = HudButton(canvas, "SirenButton", "Siren", {1, 1}, {-60, -110}, h,
                                  &UIWalkScene::SetSirenState, {90, 48});
    // The HUD keeps the siren and work-mode buttons as images, not as objects, hence the separate
    // `siren` and `mode` variables for hiding them below.
    hud->SirenButton = siren->GetComponent<eng::Image>();
    GameObject* mode = HudButton(canvas, "MachineButton", "Work mode", {1, 1}, {-75, -170}, h, nullptr);
    hud->MachineButton = mode->GetComponent<eng::Image>();
    // These start hidden until the HUD offers them; Pause is left out because it is there from the
    // start.
    for (GameObject* hidden : {hud->GetOffButton.get(), hud->CarButton.get(), hud->WhellButton.get(),
                               hud->ExitWhellButton.get(), hud->PickButton.get(), hud->ThrowButton.get(),
                               hud->ExitSoccerButton.get(), siren, mode})
        hidden->SetActive(false);
    BuildWorkControls(canvas, hud, router);

    eng::OnScreenStick* stick = WalkStick(canvas);
    eng::OnScreenButton* jump = ActionButton(canvas, "JumpButton", "Jump", 1, "space", {-15, 20}, 96);
    ActionButton(canvas, "AttackButton", "Attack", 2, "j", {-125, 20}, 80);
    ActionButton(canvas, "AttackDownButton", "Stomp", 3, "k", {-15, 130}, 80);

    // The dialogs are made after the buttons so that, as later siblings, they are drawn over them.
    hud->PausePanel = Dialog(canvas, "PausePanel", "Paused", "Resume", &UIWalkScene::ResumeGame, "Go home",
                             &UIWalkScene::ExitGame, h);
    hud->AdsPanel = Dialog(canvas, "AdsPanel", "Watch an ad to unlock this for good?", "Watch ad",
                           &UIWalkScene::WatchAds, "Close", &UIWalkScene::HideAdsPanel, h);
    hud->RepairPanel = Dialog(canvas, "RepairPanel", "This car is burnt. Repair it by watching an ad?", "Repair",
                              &UIWalkScene::RepairCar, "Close", &UIWalkScene::HideRepairPanel, h);
    BuildPopUps(canvas);

    eng::Image* tips = placeholder::FullPanel(canvas, "OrientationTips", kDim);
    eng::Image* tipBox = placeholder::Panel(tips->gameObject(), "Box", {420, 150}, {0, 0}, kPanel);
    placeholder::Caption(tipBox->gameObject(),
                         "Turn your device: the walk also plays sideways.\n(F2 turns the window.) Tap to go on.", 20);
    tips->gameObject()->SetActive(false);

    // The markers' own canvas lies under the HUD, whose buttons cover them.
    GameObject* markerCanvas = placeholder::CanvasRoot("MarkerHud", 0);
    if (markers) {
        markers->canvas = markerCanvas->GetComponent<eng::Canvas>();
        // KeepMarkersClearOf skips full-screen panels, so these are listed separately as covers.
        for (GameObject* panel : {hud->PausePanel.get(), hud->AdsPanel.get(), hud->RepairPanel.get(), tips->gameObject()})
            markers->covers.emplace_back(panel);
        // Must follow the last widget put on this canvas, since the walk sees only children that
        // exist now.
        KeepMarkersClearOf(markers, canvas);
    }

    auto* orientation = hudObject->AddComponent<UIScreenOrientation>();
    // Both canvases' scalers are handed over, so that buttons and markers can be kept at the same
    // scale when the screen turns.
    orientation->UICanvas.emplace_back(canvas->GetComponent<eng::CanvasScaler>());
    orientation->UICanvas.emplace_back(markerCanvas->GetComponent<eng::CanvasScaler>());
    orientation->GetOffButton = eng::RectTransform::Of(getOff);
    orientation->CameraSet = camera;
    orientation->Tips = tips->gameObject();
    orientation->StickControl = stick;
    orientation->TouchButtons.emplace_back(jump);
    return {hud, orientation};
}
