/*
 * Takes a picture over several frames and holds it in memory until the player decides.
 * CaptureRenderTexture guards against a second press and starts the Capture routine, which stops
 * time, renders and leaves the encoded bytes, their target path and the texture in the temp
 * fields. SaveScreenShot and ShareTexture read those fields, so they have something to write only
 * after a capture has finished. Saving and closing both end in EndPreview, which starts time again
 * and swaps the panels back; sharing leaves the preview open.
 */
#include "game/services/share/screen_shot_control.h"

#include <cstdio>
#include <filesystem>

#include "engine/audio/audio_source.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/res/image_codec.h"
#include "engine/services/data_folder.h"
#include "engine/services/share.h"
#include "engine/time/time.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/build_settings.h"
#include "game/core/state/player_prefs_key.h"
#include "game/core/voice/repeat_state_machine.h"
#include "game/services/promo/promo_descriptor.h"

using Repeat = RepeatStateMachine::RepeatStates;

PG_METHODS(ScreenShotControl) {
    PG_METHOD(ScreenShotControl, CaptureRenderTexture);
    PG_METHOD(ScreenShotControl, SaveScreenShot);
    PG_METHOD(ScreenShotControl, ShareTexture);
    PG_METHOD(ScreenShotControl, CloseScreenShot);
}

// Joins the enabled parts with underscores: customName "Pet", a camera named "Main" and 5 March
// 2024, 07:08:09 give "Pet_Main_2024-03-05-07-08-09.png". Without a camera the text "CameraName"
// stands in.
std::string ScreenShotControl::FileName(const eng::LocalDateTime& t) const {
    std::string name;
    if (!customName.empty()) name += customName;
    if (includeCamName) {
        if (!name.empty()) name += "_";
        name += CurrentCamera ? CurrentCamera->gameObject()->name : std::string("CameraName");
    }
    if (includeDate) {
        if (!name.empty()) name += "_";
        char stamp[32];
        std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d-%02d-%02d-%02d", t.year, t.month, t.day, t.hour, t.minute,
                      t.second);
        name += stamp;
    }
    name += fileType == FileType::JPG ? ".jpg" : ".png";
    return name;
}

std::string ScreenShotControl::ShareText() {
    return std::string(kShareTextStart) + StoreLink(BuildSettings::Current().AppIdentifier) + kShareTextEnd;
}

void ScreenShotControl::CaptureRenderTexture() {
    if (PlayerPrefsKey::IsMouseOverUGUI() || IsTakeShot_) return;
    CurrentCamera = eng::Camera::main();
    if (auto* r = eng::FindObjectOfType<RepeatStateMachine>()) {
        // Kept so that EndPreview can set the same object back to Idle.
        repeat = r;
        r->SetCurrentState(Repeat::Pause);
    }
    if (AudioShot) AudioShot->Play();
    if (UpGradePanel) UpGradePanel->SetActive(false);
    // Set before the routine starts, so a press while Capture is waiting between frames is
    // ignored.
    IsTakeShot_ = true;
    StartRoutine(Capture());
}

eng::Routine ScreenShotControl::Capture() {
    co_await eng::WaitForEndOfFrame();
    // The waits below count frames, not scaled time, so the routine goes on while the game stands
    // still.
    eng::Time::SetTimeScale(0);
    // A name that is not a plain file name (a camera named with a separator) is made one.
    std::string name = FileName(eng::WallClock::Now());
    for (char& c : name)
        if (c == '/' || c == '\\') c = '_';
    const std::string path = eng::DataFolder::Combine(name);
    eng::Camera* cam = CurrentCamera.get();
    int width = cam ? static_cast<int>(renderSizeMultiplier * static_cast<float>(cam->pixelWidth())) : 0;
    int height = cam ? static_cast<int>(renderSizeMultiplier * static_cast<float>(cam->pixelHeight())) : 0;
    // Without a camera both sides are 0 and end up here. One side out of range replaces both, so
    // the fallback picture has its own shape, 240 by 400.
    if (width < 1 || height < 1 || width > eng::kMaxImageSide || height > eng::kMaxImageSide) {
        width = kFallbackWidth;
        height = kFallbackHeight;
    }
    auto target = eng::RenderTexture::Create(width, height, 24);
    if (cam) {
        cam->targetTexture = target;
        cam->Render();
    }
    co_await eng::NextFrame();
    // Asked through CurrentCamera again, not the raw pointer, because the camera may have gone
    // during the wait. Clearing the target lets the camera draw to the screen again.
    if (CurrentCamera) CurrentCamera->targetTexture = nullptr;
    co_await eng::NextFrame();
    eng::TexturePtr image = target->ToTexture2D();
    // Just remembered here; the file is written when SaveScreenShot runs.
    tempPath = path;
    // The picture is a 24-bit RGB image: the file keeps no alpha channel.
    tempBytes = eng::EncodeImage(eng::FromTexture(*image),
                                 fileType == FileType::JPG ? eng::ImageFormat::Jpg : eng::ImageFormat::Png, 75,
                                 eng::ImageChannels::Rgb);
    tempTexture = image;
    // The first picture sets the preview's layout, and later captures reuse it.
    if (!IsInit) {
        FitPreview(width, height);
        IsInit = true;
    }
    if (TextureShot) TextureShot->texture = tempTexture;
    if (ScreenShotPanel) ScreenShotPanel->SetActive(true);
    // Cleared last, when the preview is up and the temp fields are filled.
    IsTakeShot_ = false;
}

// Keeps the widths and derives the heights from the picture's shape: a 200 by 400 picture has
// ratio 2, so a box 300 wide becomes 600 high. The width must not be 0, which Capture's size check
// ensures.
void ScreenShotControl::FitPreview(int width, int height) {
    const float ratio = static_cast<float>(height) / static_cast<float>(width);
    // The set width: a panel never shown yet has not been laid out.
    auto widthOf = [](const eng::RectTransform& rt) {
        // With equal anchors sizeDelta is the width itself; with stretched anchors it is relative
        // to the parent, so the laid-out rect is needed.
        return rt.anchorMin.x == rt.anchorMax.x ? rt.sizeDelta.x : rt.rect().width;
    };
    if (TextureBox)
        TextureBox->SetSizeWithCurrentAnchors(eng::RectTransform::Axis::Vertical,
                                              static_cast<float>(static_cast<int>(widthOf(*TextureBox) * ratio)));
    float shotHeight = 0;
    if (TextureShot) {
        eng::RectTransform* rt = TextureShot->rectTransform();
        shotHeight = static_cast<float>(static_cast<int>(widthOf(*rt) * ratio));
        rt->SetSizeWithCurrentAnchors(eng::RectTransform::Axis::Vertical, shotHeight);
    }
    for (auto& b : Buttons) {
        if (!b) continue;
        glm::vec3 p = b->transform()->localPosition();
        // A picture 600 high puts the buttons at 10 - 300 = -290. Without TextureShot the height
        // stays 0 and they go to 10.
        p.y = 10.0f - shotHeight / 2.0f;
        if (auto* rt = b->GetComponent<eng::RectTransform>()) rt->SetLocalPosition(p);
        else b->transform()->SetLocalPosition(p);
    }
}

void ScreenShotControl::EndPreview() {
    if (repeat) repeat->SetCurrentState(Repeat::Idle);
    eng::Time::SetTimeScale(1);
    if (ScreenShotPanel) ScreenShotPanel->SetActive(false);
    if (UpGradePanel) UpGradePanel->SetActive(true);
}

void ScreenShotControl::SaveScreenShot() {
    // Empty after CloseScreenShot; the write is then skipped but the preview still ends.
    if (!tempBytes.empty() && !tempPath.empty()) {
        if (eng::WriteFileAtomic(tempPath, tempBytes.data(), tempBytes.size()))
            eng::Log::Info("Screenshot saved to " + tempPath);
    }
    EndPreview();
}

void ScreenShotControl::ShareTexture() {
    eng::Time::SetTimeScale(1);
    if (tempBytes.empty()) return;
    // The share sheet takes a file: the picture goes to a file of its own first.
    const std::string dir = eng::DataFolder::Combine("ShareTemp");
    std::error_code ec;
    // The error code form does not throw; a folder that could not be made shows up as a failed
    // write below.
    std::filesystem::create_directories(dir, ec);
    // Takes the bare file name from tempPath, so the shared copy has the same name in another
    // folder.
    const std::string file = dir + "/" + std::filesystem::path(tempPath).filename().string();
    if (!eng::WriteFileAtomic(file, tempBytes.data(), tempBytes.size())) return;
    eng::ShareService::ShareImage(file, kShareSubject, ShareText(), kShareChooser);
}

void ScreenShotControl::CloseScreenShot() {
    // With the bytes gone, a later save or share finds nothing to write, although tempPath and
    // tempTexture stay set.
    tempBytes.clear();
    EndPreview();
}
