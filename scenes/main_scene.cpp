// "Main", the app's first scene: the start screen with its two permission
// panels, and the ads service, which this scene creates for the whole run.
#include "engine/core/game_object.h"
#include "engine/scenes/scenes.h"
#include "game/core/start/start_screen.h"
#include "game/services/ads/mobile_ads_manager.h"
#include "scenes/placeholder_widgets.h"

namespace {

using placeholder::CanvasButton;
using placeholder::Caption;
using placeholder::Panel;

// Builds the start screen once, then leaves it to a StartScreen component. The builder makes the
// canvas, then two dialogs that both begin hidden, and hands the dialogs to StartScreen at the
// end. From then on a tap runs a small handler that calls one StartScreen method, and all the
// handlers share the same checked pointer to it.
constexpr eng::Color kBackground{0.18f, 0.42f, 0.62f, 1.0f};
constexpr eng::Color kDialog{0.12f, 0.14f, 0.20f, 0.96f};
constexpr eng::Color kYes{0.24f, 0.62f, 0.32f, 1.0f};
constexpr eng::Color kNo{0.55f, 0.30f, 0.30f, 1.0f};
constexpr eng::Color kNeutral{0.36f, 0.40f, 0.50f, 1.0f};

void BuildMainScene() {
    eng::GameObject::Create("MobileAdsManager")->AddComponent<MobileAdsManager>();

    eng::GameObject* canvas = placeholder::CanvasRoot("Canvas");
    placeholder::FullPanel(canvas, "Background", kBackground);
    Caption(Panel(canvas, "Title", {440, 120}, {0, 220}, {0, 0, 0, 0})->gameObject(), "My Pet", 48);

    eng::GameObject* startGo = eng::GameObject::Create("StartScreen");
    // The button handlers copy this eng::Ptr and test it before use, so a tap after the component
    // is gone does nothing.
    eng::Ptr<StartScreen> start = startGo->AddComponent<StartScreen>();
    // Must match the name under which the loading scene is registered.
    start->FirstLevel = "Loading";

    eng::GameObject* panel =
        Panel(canvas, "PermissionPanel", {420, 300}, {0, -40}, kDialog)->gameObject();
    Caption(
        Panel(panel, "Message", {380, 140}, {0, 60}, {0, 0, 0, 0})->gameObject(),
        "Your pet listens through the microphone and repeats what you say.\nAllow the microphone?",
        20);
    CanvasButton(panel, "ButtonOk", "Allow", {170, 60}, {-95, -80}, kYes, [start] {
        if (start) start->SetPermission(true);
    });
    // Takes the same place as "Don't ask again" below, so at most one of the two may be active at
    // a time. Both begin hidden, and nothing in this builder shows either.
    eng::Button* notNow =
        CanvasButton(panel, "ButtonCancel", "Not now", {170, 60}, {95, -80}, kNo, [start] {
            if (start) start->SetPermission(false);
        });
    notNow->gameObject()->SetActive(false);
    eng::Button* never =
        CanvasButton(panel, "ButtonDoNot", "Don't ask again", {170, 60}, {95, -80}, kNo, [start] {
            if (start) start->DoNotShow();
        });
    never->gameObject()->SetActive(false);
    panel->SetActive(false);

    eng::GameObject* confirm =
        Panel(canvas, "PermissionPanel2", {420, 260}, {0, -40}, kDialog)->gameObject();
    Caption(Panel(confirm, "Message", {380, 120}, {0, 50}, {0, 0, 0, 0})->gameObject(),
            "Your pet will not hear you, and you will not be asked again.", 20);
    CanvasButton(confirm, "ButtonConfirm", "OK", {170, 60}, {-95, -70}, kNo, [start] {
        if (start) start->CancleAgain();
    });
    CanvasButton(confirm, "ButtonBack", "Back", {170, 60}, {95, -70}, kNeutral, [start] {
        if (start) start->BackToPermission();
    });
    confirm->SetActive(false);

    // StartScreen gets the panels only here, after both are complete and hidden.
    start->PermissionPanel = panel;
    start->PermissionPanel2 = confirm;
}

}  // namespace

PG_SCENE("Main", BuildMainScene);
