// The piano scenes as the build carries them, and the orientation lock.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/render/canvas2d.h"
#include "engine/render/render_system.h"
#include "engine/scenes/scenes.h"
#include "game/piano/phone_orient_changer.h"
#include "game/piano/piano_keys.h"
#include "game/piano/piano_touch_script.h"
#include "game/piano/piano_touch_script_v01.h"
#include "tests/game/piano/piano_test_support.h"
#include "tests/support/engine_fixture.h"

namespace {

using eng::ScreenOrientation;

// Has neither piano nor lock, so loading it ends the previous scene and lets the tests see which
// orientation was put back.
PG_SCENE("PianoTest_Elsewhere", [] {});
PG_SCENE("PianoTest_LandscapeRight", [] {
    auto* lock = eng::GameObject::Create("Lock")->AddComponent<PhoneOrientChanger>();
    lock->_OrientationTarget = ScreenOrientation::LandscapeRight;
    // Preset to a value that no test expects back: if waking did not replace it, leaving the scene
    // would restore upside-down portrait and the check would fail.
    lock->_OrientationSaved = ScreenOrientation::PortraitUpsideDown;  // overwritten on waking
});

class PianoSceneTest : public EngineTest {
protected:
    // Uses EXPECT because ASSERT cannot be used in a function that returns a value. The result may
    // therefore be null, and each caller asserts on it before going on.
    template <class P>
    P* Open(const std::string& scene) {
        LoadScene(scene);
        P* p = eng::FindObjectOfType<P>();
        EXPECT_NE(p, nullptr) << scene;
        EXPECT_NE(eng::FindObjectOfType<PhoneOrientChanger>(), nullptr) << scene;
        return p;
    }
    // The colour drawn at a point of the screen (drawing coordinates).
    static eng::Rgba PixelAt(glm::vec2 p) {
        // Renders anew on each call, so the colour reflects the state after the latest engine step
        // and not an older picture.
        eng::RenderSystem* r = eng::RenderSystem::Get();
        r->RenderFrame();
        return r->frame().GetPixel(static_cast<int>(p.x), static_cast<int>(p.y));
    }
    static int Brightness(eng::Rgba c) { return (c.r + c.g + c.b) / 3; }
};

TEST_F(PianoSceneTest, TheLockHoldsItsOrientationWhileTheSceneLivesAndRestoresWhatItFound) {
    ASSERT_EQ(eng::Screen::orientation(), ScreenOrientation::Portrait);
    LoadScene("Piano");
    EXPECT_EQ(eng::Screen::orientation(), ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(eng::Screen::width(), 960);
    EXPECT_EQ(eng::Screen::height(), 540);
    LoadScene("PianoTest_Elsewhere");
    EXPECT_EQ(eng::Screen::orientation(), ScreenOrientation::Portrait);
    EXPECT_EQ(eng::Screen::width(), 540);

    // A second starting orientation shows that the lock gives back what it found on waking; a
    // fixed return to portrait would pass the first half but not this one.
    eng::Screen::SetOrientation(ScreenOrientation::AutoRotation);
    LoadScene("PianoTest_LandscapeRight");
    EXPECT_EQ(eng::Screen::orientation(), ScreenOrientation::LandscapeRight);
    LoadScene("PianoTest_Elsewhere");
    EXPECT_EQ(eng::Screen::orientation(), ScreenOrientation::AutoRotation);
}

TEST_F(PianoSceneTest, ThePianoSceneCarriesTheMainPianoWithItsThreeSamples) {
    auto* p = Open<PianoTouchScript>("Piano");
    ASSERT_NE(p, nullptr);
    const std::pair<const std::shared_ptr<eng::AudioClip>*, const char*> clips[] = {
        {&p->Instrument1, "piano_struck"}, {&p->Instrument2, "piano_plucked"}, {&p->Instrument3, "piano_pad"}};
    for (const auto& [clip, name] : clips) {
        ASSERT_TRUE(*clip) << name;
        EXPECT_EQ((*clip)->Name(), name);
        // The name alone would not tell the shipped recording from another clip called the same,
        // so the sample rate is checked too.
        EXPECT_EQ((*clip)->Frequency(), 22050) << name << " is not the shipped sample";
    }
    for (const eng::TexturePtr* t : {&p->Header, &p->coin_bg, &p->coin, &p->WhiteKey, &p->WhiteKeyDown, &p->BlackKey,
                                     &p->BlackKeyDown, &p->SustainButton_1, &p->SustainButton_2, &p->Inst1Button_1,
                                     &p->Inst1Button_2, &p->Inst2Button_1, &p->Inst2Button_2, &p->Inst3Button_1,
                                     &p->Inst3Button_2, &p->BackButton})
        EXPECT_TRUE(*t);
    EXPECT_TRUE(eng::SceneManager::Has("PianoUnrolled"));
}

// Keys draw as light and dark columns; a held key shows its pressed face.
// The scene tunes its middle-C samples so key 23 (C4) plays them as recorded.
TEST_F(PianoSceneTest, KeysAreDrawnAndPlayInTune) {
    auto* p = Open<PianoTouchScript>("Piano");
    ASSERT_NE(p, nullptr);
    int white = 0;
    while (p->PlayRect(white).x < 0) ++white;
    // Black keys sit half a key to the right of their white neighbour. Starting from the first
    // black key, this skips those left of the chosen white key, including one cut by the screen
    // edge.
    int black = piano::kFirstBlackKey;
    while (p->PlayRect(black).x < p->PlayRect(white).x) ++black;
    // PlayRect of a white key is its lower half, so its centre is clear of the black keys and
    // shows the white face itself.
    const glm::vec2 whiteAt = p->PlayRect(white).center();
    const glm::vec2 blackAt = p->PlayRect(black).center();
    const eng::Rgba up = PixelAt(whiteAt);
    EXPECT_GT(Brightness(up), 200);
    EXPECT_LT(Brightness(PixelAt(blackAt)), 60);
    // A black key's rectangle is a white key wide; its outer quarters show the
    // white keys beneath, so the keyboard reads as one (not as a barcode).
    const eng::Rect blackRect = p->PlayRect(black);
    // At a key width of 60 these points lie 6 and 54 pixels into the rectangle, both within the
    // outer quarters, which are 15 wide.
    for (const float side : {0.1f, 0.9f})
        EXPECT_GT(Brightness(PixelAt({blackRect.x + side * blackRect.width, blackAt.y})), 200) << side;
    EXPECT_GT(Brightness(PixelAt({480, 20})), 0);  // header band

    eng::ScriptedInput::TouchDown(0, piano_test::ToTouch(whiteAt));
    engine->Step();
    EXPECT_NE(PixelAt(whiteAt), up);
    // The scene's offset is -15, unlike the -22 a bare component starts with. Key 23 has pitch 15,
    // so it comes out at 0 semitones and factor 1, the recorded speed.
    EXPECT_FLOAT_EQ(p->Voice(white, 1)->pitch(), piano::PitchFactor(piano::pitches1[white] - 15));
    EXPECT_EQ(piano::pitches1[23] - 15, 0);
}

TEST_F(PianoSceneTest, TheUnrolledSceneCarriesTheUnrolledPiano) {
    auto* p = Open<PianoTouchScript_v01>("PianoUnrolled");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(eng::FindObjectOfType<PianoTouchScript>(), nullptr);
    EXPECT_EQ(p->HeaderHeight(), 108);
    ASSERT_TRUE(p->Instrument3);
    EXPECT_EQ(p->Instrument3->Name(), "piano_pad");
    // At the set-up scroll and zoom 10 the screen shows white keys 21 to 30, so key 25 is in view
    // and a touch at its centre reaches it. As the first strike on that key it sounds on voice 1.
    const eng::Rect key = p->PlayRect(25);
    eng::ScriptedInput::TouchDown(0, piano_test::TouchPoint(key));
    engine->Step();
    EXPECT_TRUE(p->Voice(25, 1)->isPlaying());
}

}  // namespace
