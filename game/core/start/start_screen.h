// The component of the app's first scene: records the safe area and the
// bottom banner's height for later scenes, starts the analytics session with
// the edition's key, offers the microphone permission the voice repeat needs
// (until it is granted or the player declines for good), and loads the next
// scene.
//
// "PermissionNumber" counts the offers: 0 and 1 offer with "ButtonCancel"
// and count up, 2 offers "ButtonDoNot" (never ask again) at every start, 3 is
// final. A granted permission skips the offer whatever the count.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "game/build_settings.h"

class StartScreen : public eng::Component {
    PG_COMPONENT(StartScreen, eng::Component)

public:
    static constexpr const char* kPermissionNumberKey = "PermissionNumber";

    // Analytics key of the other mobile platform; empty unless the scene sets it.
    std::string _iosApiKey;
    // Analytics key of this platform; replaced at wake by the edition's key
    // when the build's app identifier has a row in the key table.
    std::string _androidApiKey;
    // The scene loaded when the start screen is done.
    std::string FirstLevel;
    // Hidden in the scene. PermissionPanel has the hidden children
    // "ButtonCancel" and "ButtonDoNot"; PermissionPanel2 confirms "never ask again".
    eng::Ptr<eng::GameObject> PermissionPanel;
    eng::Ptr<eng::GameObject> PermissionPanel2;

    // Bound to the panels' buttons.
    // true asks for the microphone; either way FirstLevel loads at once.
    void SetPermission(bool state);
    void DoNotShow();
    void CancleAgain();
    void BackToPermission();

    // The bottom banner's height in a layout 480 units wide, for a screen of
    // `width` x `height` pixels at `dpi` (0 or less counts as 160).
    static float BannerHeightFor(int width, int height, float dpi);
    // The key of the first row whose app identifier equals `appIdentifier`,
    // else `fallback`.
    static std::string AnalyticsKeyFor(const std::vector<AnalyticsKeyRow>& table,
                                       const std::string& appIdentifier,
                                       const std::string& fallback);

    void OnCreate() override;
    void OnStart() override;

private:
    void LoadFirstLevel();
    void ShowChild(const char* name);
};
