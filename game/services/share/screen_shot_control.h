// The HUD's camera button: renders the main camera into an off-screen image,
// pauses the game and shows the picture in a preview with buttons to save it
// into the data folder, to share it through the platform's share sheet, or
// to close the preview. Sits on the HUD's object, where the HUD and the pet
// find it (ScreenShotState).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr.h"
#include "engine/routines/routine.h"
#include "engine/time/clock.h"
#include "engine/ui/texture2d.h"
#include "game/home/hud/hud_links.h"

namespace eng {
class AudioSource;
class Camera;
class RawImage;
class RectTransform;
}  // namespace eng
class RepeatStateMachine;

class ScreenShotControl : public eng::Component, public ScreenShotState {
    PG_COMPONENT(ScreenShotControl, eng::Component)

public:
    enum class FileType { PNG = 0, JPG = 1 };

    // --- settings (build data) ---------------------------------------------------
    float renderSizeMultiplier = 1.0f;
    std::string customName;
    bool includeCamName = true;
    bool includeDate = true;
    FileType fileType = FileType::PNG;
    eng::Ptr<eng::GameObject> ScreenShotPanel;
    eng::Ptr<eng::GameObject> UpGradePanel;      // hidden during capture and preview
    eng::Ptr<eng::RectTransform> TextureBox;     // frame of the preview
    eng::Ptr<eng::RawImage> TextureShot;         // shows the picture
    std::vector<eng::Ptr<eng::GameObject>> Buttons;  // placed under the picture
    eng::Ptr<eng::AudioSource> AudioShot;

    // --- state ---------------------------------------------------------------------
    eng::Ptr<eng::Camera> CurrentCamera;
    std::vector<std::uint8_t> tempBytes;
    std::string tempPath;
    eng::TexturePtr tempTexture;
    eng::Ptr<RepeatStateMachine> repeat;
    bool IsInit = false;

    static constexpr const char* kShareSubject = "Share to Friends";
    static constexpr const char* kShareChooser = "Share via...";
    // The invitation: this text, the store link of this app, then kShareTextEnd.
    static constexpr const char* kShareTextStart = "I find a cool Chirpel Game, the link is ";
    static constexpr const char* kShareTextEnd = " . Wish play with you.Come join me! ";
    static constexpr int kFallbackWidth = 240, kFallbackHeight = 400;

    void CaptureRenderTexture();
    void SaveScreenShot();
    void ShareTexture();
    void CloseScreenShot();

    // The file name for a capture at `now`.
    std::string FileName(const eng::LocalDateTime& now) const;
    static std::string ShareText();

    bool IsTakeShot() const override { return IsTakeShot_; }
    bool IsPanelOpen() const override { return ScreenShotPanel && ScreenShotPanel->activeInHierarchy(); }

private:
    eng::Routine Capture();
    void FitPreview(int width, int height);
    void EndPreview();

    bool IsTakeShot_ = false;
};
