/*
 * Builds the driving canvas and wires it to an InputSystem in both directions: buttons call into
 * the input, and the input receives the panels, wheel, sign image and sprites it works with. The
 * canvas holds a car panel and a helicopter panel, both inactive when the function returns.
 * Handlers keep Ptr copies of the input and the HUD and test them first, so a press after either
 * is gone does nothing. Buttons that already exist on the HUD get listeners too, so the HUD's
 * button fields must be filled before the call.
 */
#include "scenes/walk_drive_panel.h"

#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/sprite.h"
#include "game/walk/flow/ui_walk_scene.h"
#include "game/walk/machines/drive_button.h"
#include "game/walk/machines/input_system.h"
#include "game/walk/machines/steering_wheel.h"
#include "game/walk/flow/ui_machine_control.h"
#include "scenes/placeholder_widgets.h"
#include "scenes/walk_hud.h"

namespace {

using eng::Color;
using eng::GameObject;

const Color kPedal{0.2f, 0.6f, 0.3f, 0.9f};
const Color kBrake{0.75f, 0.2f, 0.2f, 0.9f};
const Color kKey{0.2f, 0.45f, 0.8f, 0.9f};
const Color kHorn{0.8f, 0.6f, 0.1f, 0.9f};
// The reverse sign's two looks: the key's blue going forward, orange backing.
const glm::vec4 kGoingForward{0.2f, 0.45f, 0.8f, 0.95f};
const glm::vec4 kBacking{0.95f, 0.5f, 0.1f, 0.95f};

using placeholder::Anchor;

// Makes a panel that acts as a press-and-hold button; the caller sets the callbacks on the
// returned DriveButton. An empty label adds no caption, for a face whose sprite carries the words.
// The position is an offset from the anchor corner, so {1, 0} takes a negative x to move inward
// from the right.
DriveButton* Held(GameObject* parent, const std::string& name, const std::string& label, glm::vec2 anchor,
                  glm::vec2 pos, glm::vec2 size, Color color) {
    eng::Image* face = placeholder::Panel(parent, name, size, {0, 0}, color);
    if (!label.empty()) placeholder::Caption(face->gameObject(), label, 20);
    Anchor(face->gameObject(), anchor, pos);
    return face->gameObject()->AddComponent<DriveButton>();
}

// Panels stretched over the whole canvas, holding buttons at its corners.
GameObject* Layer(GameObject* parent, const std::string& name) {
    eng::Image* layer = placeholder::FullPanel(parent, name, {0, 0, 0, 0});
    layer->raycastTarget = false;  // the HUD's own buttons lie beneath
    return layer->gameObject();
}

// Adds to whatever the button already does, and quietly skips a null object or one without a
// Button. Listeners pile up: building the panel twice for one HUD would run these actions twice
// per click.
void OnClick(GameObject* button, std::function<void()> fn) {
    if (!button) return;
    if (auto* b = button->GetComponent<eng::Button>()) b->onClick.AddListener(std::move(fn));
}

}  // namespace

// Returns null and builds nothing when the input or the HUD is missing.
GameObject* BuildDrivePanel(InputSystem* input, UIWalkScene* hud) {
    if (!input || !hud) return nullptr;
    GameObject* canvas = placeholder::CanvasRoot("DriveHud", 2);
    const eng::Ptr<InputSystem> in = input;
    GameObject* carPanel = Layer(canvas, "CarPanel");
    input->CarPanel = carPanel;

    // In the bottom corners: the walker's own stick and buttons are off while driving.
    GameObject* mobile = Layer(carPanel, "MobileControls");
    input->mobileControlls = mobile;
    DriveButton* go = Held(mobile, "Throttle", "Go", {1, 0}, {-60, 75}, {90, 110}, kPedal);
    go->onPress = [in] { if (in) in->Throttle(); };
    go->onRelease = [in] { if (in) in->ThrottleRelease(); };
    // Its x lies 100 from the throttle's and both are 90 wide, which leaves a gap of 10 between
    // the pedals.
    DriveButton* brake = Held(mobile, "Brake", "Brake", {1, 0}, {-160, 60}, {90, 80}, kBrake);
    brake->onPress = [in] { if (in) in->Brake(true); };
    brake->onRelease = [in] { if (in) in->Brake(false); };

    GameObject* arrows = Layer(mobile, "ArrowKeys");
    input->arrowKeys = arrows;
    for (bool right : {false, true}) {
        DriveButton* arrow = Held(arrows, right ? "Right" : "Left", right ? ">" : "<", {0, 0},
                                  {right ? 150.0f : 60.0f, 70}, {80, 90}, kKey);
        // Steering hangs on onHeld where the pedals use onPress. The direction is captured by
        // value, so each arrow keeps its own.
        arrow->onHeld = [in, right] { if (in) in->Steer(right); };
        arrow->onRelease = [in] { if (in) in->SteerRelease(); };
    }
    // The wheel takes the same bottom left corner as the arrow keys, so the two are alternatives;
    // the input gets a pointer to each.
    eng::Image* wheel = placeholder::Panel(mobile, "SteeringWheel", {150, 150}, {0, 0}, {0.15f, 0.15f, 0.18f, 0.85f});
    Anchor(wheel->gameObject(), {0, 0}, {100, 100});
    // The mark is a child of the wheel, so it turns with it and shows an angle that is hard to
    // read on a plain panel.
    placeholder::Caption(placeholder::Panel(wheel->gameObject(), "Top", {30, 40}, {0, 55}, {0.9f, 0.8f, 0.2f, 1})
                             ->gameObject(),
                         "^", 18, {0, 0, 0, 1});
    auto* steering = wheel->gameObject()->AddComponent<SteeringWheel>();
    steering->UI_Element = wheel;
    input->steeringWheel = steering;
    input->sWheel = wheel->gameObject();

    // The way the machine is set to go: on the car panel, not among the
    // driving controls, so it stays in sight in work mode, where W drives as
    // it shows; above the wheel and the left work stick alike.
    DriveButton* reverse = Held(carPanel, "Reverse", "", {0, 0}, {110, 215}, {110, 46}, Color::white);
    auto* sign = reverse->GetComponent<eng::Image>();
    input->reverseOffSprite = eng::Sprite::Placeholder("ReverseOff", kGoingForward, "Forward");
    input->reverseOnSprite = eng::Sprite::Placeholder("ReverseOn", kBacking, "Reverse");
    input->reverseOffSprite->labelColor = input->reverseOnSprite->labelColor = {1, 1, 1, 1};
    // The sign starts on the forward look, which has to agree with an input that starts out not
    // reversing.
    sign->sprite = input->reverseOffSprite;
    input->reverseImage = sign;
    reverse->onPress = [in] { if (in) in->ToggleReversing(); };

    // The horn sounds while held, on every machine that drives with this panel.
    const eng::Ptr<UIWalkScene> h = hud;
    DriveButton* horn = Held(carPanel, "HornButton", "Horn", {0, 0}, {110, 270}, {110, 46}, kHorn);
    horn->onPress = [h] { if (h) h->HornOn(); };
    horn->onRelease = [h] { if (h) h->HornOff(); };

    // The desktop's choice: the keys (arrows or WASD, Space, R, H), or one
    // of the touch steerings with the on-screen pedals.
    eng::Button* choice = placeholder::CanvasButton(carPanel, "Controls", "Controls: keys", {170, 44}, {0, 0},
                                                    {0.3f, 0.3f, 0.35f, 0.9f}, nullptr);
    Anchor(choice->gameObject(), {0.5f, 1}, {0, -70});
    eng::Text* choiceText = choice->gameObject()->GetComponentInChildren<eng::Text>();
    const eng::Ptr<eng::Text> caption = choiceText;
    // Added after the button is built, because the handler needs the caption that CanvasButton
    // creates.
    choice->onClick.AddListener([in, caption] {
        if (!in) return;
        using IT = InputSystem::InputType;
        using CT = InputSystem::ControlType;
        std::string text;
        // Clicks cycle keys, arrows, wheel, tilt and back to keys, going by the input's present
        // mode and not by a counter kept here. Keyboard must be tested first: it is stored
        // together with ControlType ArrowKeys, so testing the control type first would jump from
        // keys straight to the wheel.
        if (in->inputType == IT::Keyboard) {
            in->ApplyControls(IT::Mobile, CT::ArrowKeys);
            text = "Controls: arrows";
        } else if (in->controlType == CT::ArrowKeys) {
            in->ApplyControls(IT::Mobile, CT::Wheel);
            text = "Controls: wheel";
        } else if (in->controlType == CT::Wheel) {
            in->ApplyControls(IT::Mobile, CT::AccelInput);
            text = "Controls: tilt";
        } else {
            in->ApplyControls(IT::Keyboard, CT::ArrowKeys);
            text = "Controls: keys";
        }
        if (caption) caption->text = text;
    });
    carPanel->SetActive(false);

    GameObject* heliPanel = Layer(canvas, "HelicopterPanel");
    input->HelicopterPanel = heliPanel;
    // Both helicopter sticks are given the same UIMachineControl, found on the HUD's own object.
    UIMachineControl* router = hud->GetComponent<UIMachineControl>();
    BuildWorkStick(heliPanel, "HeliStick", "Fly", 0, router, -110);
    BuildWorkStick(heliPanel, "HeliLift", "Lift", 1, router, -290);
    // Triggers the same special action as the HUD's EnterActionButton, from within the helicopter
    // panel.
    eng::Button* water = placeholder::CanvasButton(heliPanel, "Water", "Water", {110, 48}, {0, 0}, kPedal,
                                                   [in] { if (in) in->EnterSpecialAction(0); });
    Anchor(water->gameObject(), {1, 0}, {-110, 220});
    heliPanel->SetActive(false);

    // The HUD's work-mode and action buttons drive the input's modes.
    OnClick(hud->MachineButton ? hud->MachineButton->gameObject() : nullptr, [in] { if (in) in->EnterMachineMode(); });
    OnClick(hud->EnterActionButton.get(), [in] { if (in) in->EnterSpecialAction(0); });
    OnClick(hud->ExitActionButton.get(), [in] { if (in) in->ExitSpecialMode(0); });
    if (hud->Machine_UI) {
        // This button hangs under the HUD and not under the returned canvas, so removing the
        // canvas does not remove it.
        eng::Button* leave = placeholder::CanvasButton(hud->Machine_UI.get(), "LeaveWorkMode", "Drive", {90, 38},
                                                       {55, 0}, kPedal, [in] { if (in) in->ExitMachineMode(); });
        (void)leave;
    }
    return canvas;
}
