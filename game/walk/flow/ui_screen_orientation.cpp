/*
 * Compares the screen's width and height every frame and re-lays the interface when the result
 * differs from IsLandscape. OnStart allows rotation and shows the tip once, OnUpdate picks the
 * layout and dismisses the tip, and OnDestroy returns the screen to portrait. Both Apply methods
 * set IsLandscape before they call PlaceTouchControls, which reads it to choose its offsets.
 */
#include "game/walk/flow/ui_screen_orientation.h"

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/rig/follow_camera.h"
#include "engine/store/store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/touch_controls.h"
#include "game/core/state/player_prefs_key.h"

void UIScreenOrientation::OnStart() {
    // The permitted directions are set before automatic rotation is switched on, so it starts with
    // the right set.
    eng::Screen::autorotateToPortrait = true;
    eng::Screen::autorotateToLandscapeLeft = true;
    eng::Screen::autorotateToLandscapeRight = true;
    eng::Screen::autorotateToPortraitUpsideDown = false;
    eng::Screen::SetOrientation(eng::ScreenOrientation::AutoRotation);
    if (eng::Prefs::GetInt(kTipsKey, 0) == 0) {
        // The key is written whether or not Tips is set, so a scene without a tip object still
        // uses up the first visit.
        eng::Prefs::SetInt(kTipsKey, 1);
        if (Tips) Tips->SetActive(true);
    }
}

void UIScreenOrientation::OnUpdate() {
    // A square screen counts as portrait. While IsLandscape already matches the screen neither
    // layout runs, so a portrait start with the flag false keeps the layout as built.
    const bool landscape = eng::Screen::height() < eng::Screen::width();
    if (IsLandscape && !landscape) ApplyPortrait();
    else if (!IsLandscape && landscape) ApplyLandscape();
    const bool pressed = eng::Input::GetKeyDown(eng::KeyCode::Escape) || eng::Input::GetMouseButtonDown(0) ||
                         (eng::Input::touchCount() > 0 && eng::Input::GetTouch(0).phase == eng::TouchPhase::Began);
    if (pressed && Tips && Tips->activeSelf()) Tips->SetActive(false);
}

void UIScreenOrientation::OnDestroy() {
    // Every other scene stands in portrait.
    eng::Screen::autorotateToPortraitUpsideDown = true;
    eng::Screen::SetOrientation(eng::ScreenOrientation::Portrait);
}

void UIScreenOrientation::ApplyPortrait() {
    IsLandscape = false;
    for (auto& s : UICanvas) {
        if (!s) continue;
        s->referenceResolution = ResolutionPortrait;
        s->matchWidthOrHeight = 0.0f;
    }
    if (GetOffButton) GetOffButton->anchoredPosition = {-53.0f, 370.0f};
    if (CameraSet) CameraSet->fieldOfView = kPortraitFov;
    PlaceTouchControls();
}

void UIScreenOrientation::ApplyLandscape() {
    IsLandscape = true;
    for (auto& s : UICanvas) {
        if (!s) continue;
        s->referenceResolution = ResolutionLandscape;
        s->matchWidthOrHeight = 1.0f;
    }
    if (GetOffButton) {
        // The width is held to at least 1 because the next line divides by it.
        const float w = float(std::max(1, eng::Screen::width()));
        const float c = (w - PlayerPrefsKey::SafeArea.height) / w;
        GetOffButton->anchoredPosition = {-165.0f - c, 185.0f};
    }
    if (CameraSet) CameraSet->fieldOfView = kLandscapeFov;
    if (Tips && Tips->activeSelf()) Tips->SetActive(false);
    PlaceTouchControls();
}

void UIScreenOrientation::PlaceTouchControls() {
    if (StickControl) {
        StickControl->offset = IsLandscape ? glm::vec2(25, 20) : glm::vec2(20, 20);
        StickControl->ApplyOffset();
    }
    if (!TouchButtons.empty() && TouchButtons[0]) {
        TouchButtons[0]->offset = IsLandscape ? glm::vec2(-25, 20) : glm::vec2(-15, 20);
        TouchButtons[0]->ApplyOffset();
    }
}
