/*
 * Takes ScreenShotControl through capture, save, share and close, and checks its file naming
 * separately. The fixture puts in a temporary data folder, a fixed wall clock and a share handler
 * that only records requests, so names are predictable and shared pictures can be inspected.
 * Shot() builds the camera, the HUD object and the hidden panel; a capture then has to run to its
 * end over several frames before it can be saved, shared or closed. The tests read the result back
 * from the panel, the global time scale and the files in the folder.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_clips.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/res/image_codec.h"
#include "engine/services/share.h"
#include "engine/time/clock.h"
#include "engine/time/time.h"
#include "engine/ui/graphic.h"
#include "game/build_settings.h"
#include "game/services/share/screen_shot_control.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/temp_data_folder.h"

namespace {

class ScreenShotTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        folder.Use();
        // The one-digit month, day, hour, minute and second make the file names show the zero
        // padding as well: 9:05:07 becomes 09-05-07.
        eng::WallClock::SetFixed({2024, 3, 1, 9, 5, 7});
        // SetHandler returns the handler it replaces, which TearDown puts back. The lambda
        // captures this, so it must not stay installed after the fixture is gone.
        oldShare = eng::ShareService::SetHandler([this](const eng::ShareRequest& r) { shared.push_back(r); });
    }
    void TearDown() override {
        eng::ShareService::SetHandler(oldShare);
        EngineTest::TearDown();
        eng::WallClock::Set({});
    }
    ScreenShotControl* Shot() {
        eng::GameObject* cam = eng::GameObject::Create("CameraOutDoor");
        cam->tag = "MainCamera";
        auto* camera = cam->AddComponent<eng::Camera>();
        // Nothing stands in front of the camera, so the whole picture takes this colour; the saved
        // image is later tested for a blue of 0.9 * 255 = 229.5, within 3.
        camera->clearFlags = eng::CameraClearFlags::SolidColor;
        camera->backgroundColor = eng::Color(0.2f, 0.6f, 0.9f);
        eng::GameObject* hud = eng::GameObject::Create("HUD");
        auto* shot = hud->AddComponent<ScreenShotControl>();
        shot->ScreenShotPanel = eng::GameObject::Create("ScreenShotPanel");
        shot->TextureShot = eng::GameObject::Create("TextureShot", shot->ScreenShotPanel->transform())
                                ->AddComponent<eng::RawImage>();
        shot->ScreenShotPanel->SetActive(false);
        // Past the first half second, in which a press counts as one on a closing panel.
        engine->RunSeconds(0.6);
        return shot;
    }
    void Capture(ScreenShotControl* shot) {
        // The call only begins the shot, and IsTakeShot stays true until later frames finish it. A
        // failed ASSERT here leaves this helper but not the test that called it.
        shot->CaptureRenderTexture();
        EXPECT_TRUE(shot->IsTakeShot());
        ASSERT_TRUE(engine->RunUntil([&] { return !shot->IsTakeShot(); }, 10));
    }

    TempDataFolder folder;
    std::vector<eng::ShareRequest> shared;
    eng::ShareService::Handler oldShare;
};

TEST_F(ScreenShotTest, TheFileNameFollowsTheSettings) {
    struct Case {
        const char* custom;
        bool cam, date;
        ScreenShotControl::FileType type;
        const char* name;
    };
    using F = ScreenShotControl::FileType;
    // The parts switched on are joined by underscores in the order custom name, camera name, date.
    // With none of them only the extension is left.
    const Case cases[] = {
        {"", true, true, F::PNG, "CameraOutDoor_2024-03-01-09-05-07.png"},
        {"Pet", false, true, F::PNG, "Pet_2024-03-01-09-05-07.png"},
        {"Pet", true, false, F::JPG, "Pet_CameraOutDoor.jpg"},
        {"", false, false, F::PNG, ".png"},
    };
    ScreenShotControl* shot = Shot();
    shot->CurrentCamera = eng::Camera::main();
    for (const Case& c : cases) {
        shot->customName = c.custom;
        shot->includeCamName = c.cam;
        shot->includeDate = c.date;
        shot->fileType = c.type;
        EXPECT_EQ(shot->FileName(eng::WallClock::Now()), c.name);
    }
    // With no camera to ask, the name falls back to the fixed text CameraName.
    shot->CurrentCamera = nullptr;
    shot->customName = "";
    shot->includeCamName = true;
    shot->includeDate = false;
    EXPECT_EQ(shot->FileName(eng::WallClock::Now()), "CameraName.png");
}

TEST_F(ScreenShotTest, ACaptureIsPreviewedPausedAndSavedAsAValidImage) {
    ScreenShotControl* shot = Shot();
    auto* shutter = eng::GameObject::Create("AudioShot")->AddComponent<eng::AudioSource>();
    shutter->SetPlayOnAwake(false);
    shutter->SetClip(eng::AudioClips::Load("share/shutter"));
    shot->AudioShot = shutter;
    // Called directly instead of through Capture, so the sound can be checked before any frame has
    // run.
    shot->CaptureRenderTexture();
    EXPECT_TRUE(shutter->isPlaying()) << "the shutter sounds with the press";
    ASSERT_TRUE(engine->RunUntil([&] { return !shot->IsTakeShot(); }, 10));
    EXPECT_TRUE(shot->IsPanelOpen());
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0.0f);
    EXPECT_EQ(shot->TextureShot->texture, shot->tempTexture);
    EXPECT_FALSE(folder.Exists("CameraOutDoor_2024-03-01-09-05-07.png")) << "only Save writes it";

    shot->SaveScreenShot();
    EXPECT_FALSE(shot->IsPanelOpen());
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.0f);
    std::string bytes;
    ASSERT_TRUE(eng::ReadFile(folder.File("CameraOutDoor_2024-03-01-09-05-07.png"), bytes, 1 << 26));
    // In a PNG, 8 signature bytes, 8 bytes of chunk length and type and 4 each for width and
    // height come first, so the bit depth is byte 24 and the colour type byte 25.
    ASSERT_GT(bytes.size(), 26u);
    EXPECT_EQ(bytes[24], 8) << "8 bits a channel";
    EXPECT_EQ(bytes[25], 2) << "24-bit RGB, no alpha channel";
    auto img = eng::DecodeImage({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    ASSERT_TRUE(img);
    EXPECT_EQ(img->width, 540);
    EXPECT_EQ(img->height, 960);
    // The camera's clear colour fills the picture.
    EXPECT_NEAR(img->rgba[2], 0.9 * 255, 3);
}

TEST_F(ScreenShotTest, SharingSendsThePictureWithItsSubjectAndTextsAndKeepsThePreview) {
    ScreenShotControl* shot = Shot();
    shot->fileType = ScreenShotControl::FileType::JPG;
    Capture(shot);
    shot->ShareTexture();
    ASSERT_EQ(shared.size(), 1u);
    EXPECT_EQ(shared[0].subject, "Share to Friends");
    EXPECT_EQ(shared[0].chooserTitle, "Share via...");
    EXPECT_EQ(shared[0].text, "I find a cool Chirpel Game, the link is market://details?id=" +
                                  BuildSettings::Current().AppIdentifier + " . Wish play with you.Come join me! ");
    std::string bytes;
    ASSERT_TRUE(eng::ReadFile(shared[0].imagePath, bytes, 1 << 26));
    // JPEG data begins with 0xFF. Where char is signed that byte would read as -1, hence the cast.
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0xFF);
    EXPECT_TRUE(shot->IsPanelOpen());
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.0f);

    shot->CloseScreenShot();
    EXPECT_FALSE(shot->IsPanelOpen());
    EXPECT_TRUE(shot->tempBytes.empty());
    EXPECT_FALSE(folder.Exists("CameraOutDoor_2024-03-01-09-05-07.jpg")) << "closing discards the capture";
}

}  // namespace
