// The header controls of both pianos (sustain, instruments, scroll, zoom) and
// the main piano's back button, clicked and dragged with scripted touches.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/scenes/scenes.h"
#include "game/piano/phone_orient_changer.h"
#include "game/piano/piano_keys.h"
#include "game/piano/piano_layout.h"
#include "game/piano/piano_touch_script.h"
#include "game/piano/piano_touch_script_v01.h"
#include "tests/game/piano/piano_test_support.h"
#include "tests/support/engine_fixture.h"

namespace {

using eng::ScriptedInput;

// Both pianos get the same scene, so the typed tests can run unchanged on either. The three
// instruments are separate clip objects, which lets a test tell by pointer which one a voice
// holds.
template <class P>
void BuildControlsPiano() {
    eng::GameObject* go = eng::GameObject::Create("Piano");
    go->AddComponent<PhoneOrientChanger>();
    auto* p = go->AddComponent<P>();
    p->Instrument1 = piano_test::Clip(1);
    p->Instrument2 = piano_test::Clip(2);
    p->Instrument3 = piano_test::Clip(3);
}
PG_SCENE("PianoTest_MainControls", BuildControlsPiano<PianoTouchScript>);
PG_SCENE("PianoTest_UnrolledControls", BuildControlsPiano<PianoTouchScript_v01>);

// What differs between the two pianos for the typed tests: the class, the scene and where the
// header controls lie. The functions take the piano so that both traits are called alike, though
// this one works from the screen size alone.
struct MainPiano {
    using Type = PianoTouchScript;
    static constexpr const char* kScene = "PianoTest_MainControls";
    static eng::Rect Sustain(const Type&) { return Header().sustainButton; }
    // Instruments count from 1 as in ChosenInstrument(), the layout's array from 0, so button 3 is
    // instrumentButtons[2].
    static eng::Rect Instrument(const Type&, int n) { return Header().instrumentButtons[n - 1]; }
    static eng::Rect ScrollTrack(const Type&) { return Header().scrollSlider; }
    // Repeats the layout with a header a third of the screen high and 16 white keys across. It
    // fits the drawn header while the piano keeps those values; the tests below check both, 180
    // and 16.
    static piano::HeaderLayout Header() {
        return piano::LayOutHeader(eng::Screen::height() / 3, 0, float(eng::Screen::width()), 16);
    }
};
struct UnrolledPiano {
    using Type = PianoTouchScript_v01;
    static constexpr const char* kScene = "PianoTest_UnrolledControls";
    static eng::Rect Sustain(const Type& p) { return Header(p).sustainButton; }
    static eng::Rect Instrument(const Type& p, int n) { return Header(p).instrumentButtons[n - 1]; }
    static eng::Rect ScrollTrack(const Type& p) { return Header(p).scrollSlider; }
    // Uses the number of keys across at the time of the call, so a rectangle fetched before a zoom
    // was laid out for the old number.
    static piano::UnrolledHeaderLayout Header(const Type& p) {
        return piano::LayOutUnrolledHeader(eng::Screen::height() / 5, float(eng::Screen::width()), p.WhiteKeysAcross());
    }
};

template <class Traits>
class PianoControlsTest : public EngineTest {
protected:
    using Piano = typename Traits::Type;
    void SetUp() override {
        EngineTest::SetUp();
        LoadScene(Traits::kScene);
        piano = eng::FindObjectOfType<Piano>();
        // A fatal failure in SetUp makes gtest skip the test body, which uses the pointer
        // unchecked.
        ASSERT_NE(piano, nullptr);
    }
    void Frame(int n = 1) { engine->RunFrames(n); }
    // Presses and releases inside a rectangle, a frame each.
    void Click(const eng::Rect& r) {
        const glm::vec2 at = piano_test::TouchPoint(r);
        ScriptedInput::TouchDown(0, at);
        Frame();
        ScriptedInput::TouchUp(0);
        Frame(2);
    }
    // Presses a slider's track at x and lets go there.
    void PressTrack(const eng::Rect& track, float x) {
        // The x is given in drawing coordinates, where the track's rectangle lies too. The y is
        // the track's middle, turned over for the touch.
        const glm::vec2 at = piano_test::ToTouch({x, track.center().y});
        ScriptedInput::TouchDown(0, at);
        Frame();
        ScriptedInput::TouchUp(0);
        Frame(2);
    }
    void Tap(int key) {
        // The rectangle is read at the moment of the tap, so it follows the current scroll. The
        // key has to be on screen, or the touch lands outside it.
        ScriptedInput::TouchDown(0, piano_test::TouchPoint(piano->PlayRect(key)));
        Frame();
        ScriptedInput::TouchUp(0);
        Frame(2);
    }
    // Compares clip pointers for both voices of each key. A failed ASSERT leaves just this helper;
    // the calling test goes on.
    void ExpectEveryVoiceOn(const std::shared_ptr<eng::AudioClip>& clip) {
        for (int k = 0; k < piano::kKeyCount; ++k)
            for (int v : {1, 2}) ASSERT_EQ(piano->Voice(k, v)->clip(), clip) << "key " << k << " voice " << v;
    }
    Piano* piano = nullptr;
};

using Pianos = ::testing::Types<MainPiano, UnrolledPiano>;
TYPED_TEST_SUITE(PianoControlsTest, Pianos);

TYPED_TEST(PianoControlsTest, TheSustainButtonTogglesSustainUnlessHidden) {
    auto* p = this->piano;
    ASSERT_TRUE(p->sustain);
    this->Click(TypeParam::Sustain(*p));
    EXPECT_FALSE(p->sustain);
    this->Click(TypeParam::Sustain(*p));
    EXPECT_TRUE(p->sustain);
    // Sustain is on before the hidden button is clicked, so a toggle that still got through would
    // show as off.
    p->hidesustain = true;
    this->Click(TypeParam::Sustain(*p));
    EXPECT_TRUE(p->sustain);
}

TYPED_TEST(PianoControlsTest, InstrumentButtonsSwitchClipVolumeAndOffsetWithoutDampingRingingNotes) {
    auto* p = this->piano;
    // Finds the first white key whose left edge is on screen. On the main piano the scroll is 2016
    // pixels and a key 60 wide, so key 33 starts at -36 and key 34, at 24, is taken.
    int w = 0;
    while (p->PlayRect(w).x < 0) ++w;
    this->Tap(w);
    eng::AudioSource* ringing = p->Voice(w, 1);
    ASSERT_TRUE(ringing->isPlaying());

    struct Case {
        int n;
        float volume;
        int offset;
    };
    // Instrument 1 comes last, so the loop ends with a return to it and the click on the already
    // chosen button below needs no further set-up.
    for (const Case c : {Case{2, 0.5f, -12}, Case{3, 0.5f, -21}, Case{1, 0.4f, -22}}) {
        SCOPED_TRACE(c.n);
        this->Click(TypeParam::Instrument(*p, c.n));
        EXPECT_EQ(p->ChosenInstrument(), c.n);
        EXPECT_FLOAT_EQ(p->StrikeVolume(), c.volume);
        EXPECT_EQ(p->SemitoneOffset(), c.offset);
        this->ExpectEveryVoiceOn(c.n == 1 ? p->Instrument1 : c.n == 2 ? p->Instrument2 : p->Instrument3);
    }
    // The note was struck before the three switches, and its voice has had its clip replaced
    // since; it must still sound.
    EXPECT_TRUE(ringing->isPlaying());
    EXPECT_FLOAT_EQ(ringing->volume(), 0.4f);

    // The chosen instrument's button sets everything again.
    p->Voice(5, 2)->SetClip(nullptr);
    // With one voice's clip removed above and this volume changed, a click that did nothing for
    // the already chosen instrument would leave both checks below failing.
    p->Vol1 = 0.7f;
    this->Click(TypeParam::Instrument(*p, 1));
    this->ExpectEveryVoiceOn(p->Instrument1);
    EXPECT_FLOAT_EQ(p->StrikeVolume(), 0.7f);

    // The next strike takes the new settings.
    this->Click(TypeParam::Instrument(*p, 2));
    this->Tap(w + 1);
    // The strike adds the instrument's offset to the key's own semitone, here -12 for instrument
    // 2. A fresh key is used, so its voice has not been struck with the earlier settings.
    EXPECT_FLOAT_EQ(p->Voice(w + 1, 1)->pitch(), piano::PitchFactor(-12 + piano::pitches1[w + 1]));
    EXPECT_FLOAT_EQ(p->Voice(w + 1, 1)->volume(), 0.5f);
}

// The scroll slider's ends bring the first and the last keys on screen, and
// they play there.
TYPED_TEST(PianoControlsTest, TheScrollSliderReachesBothEndsOfTheKeyboard) {
    auto* p = this->piano;
    const float W = static_cast<float>(eng::Screen::width());
    const eng::Rect track = TypeParam::ScrollTrack(*p);
    // One pixel inside the track, so that the touch hits it. The scroll must still come out as
    // exactly 0, not a pixel's worth more.
    this->PressTrack(track, track.x + 1);
    EXPECT_FLOAT_EQ(p->Scroll(), 0);
    EXPECT_FLOAT_EQ(p->PlayRect(0).x, 0);
    // A white and a black key at this end, as the two kinds have different play rectangles. The
    // other end does the same with 51, the last white key, and the last black one.
    for (int key : {0, piano::kFirstBlackKey}) {
        this->Tap(key);
        EXPECT_TRUE(p->Voice(key, 1)->isPlaying()) << key;
    }

    this->PressTrack(track, track.x + track.width - 1);
    // The greatest scroll puts the right edge of the 52nd white key on the screen's edge. At 16
    // across on 960 pixels a key is 60 wide, so that is 3120 - 960 = 2160.
    const float kw = W / p->WhiteKeysAcross();
    EXPECT_NEAR(p->Scroll(), 52 * kw - W, 0.01f);
    EXPECT_NEAR(p->PlayRect(51).x + p->PlayRect(51).width, W, 0.01f);
    for (int key : {51, piano::kKeyCount - 1}) {
        this->Tap(key);
        EXPECT_TRUE(p->Voice(key, 1)->isPlaying()) << key;
    }
}

// --- main piano only -----------------------------------------------------------

using PianoMainControlsTest = PianoControlsTest<MainPiano>;
using PianoUnrolledControlsTest = PianoControlsTest<UnrolledPiano>;

TEST_F(PianoMainControlsTest, TheFirstPassScrollsWithTheSetUpZoomThenSixteenKeysFillTheScreen) {
    EXPECT_FLOAT_EQ(piano->WhiteKeysAcross(), 16);
    // No touch has happened yet, so this is the starting scroll: 2016 pixels, or 33.6 keys of 60.
    EXPECT_FLOAT_EQ(piano->Scroll(), 2.1f * 960);
    EXPECT_FLOAT_EQ(piano->PlayRect(1).x - piano->PlayRect(0).x, 60);
    EXPECT_EQ(piano->HeaderHeight(), 180);
}

TEST_F(PianoMainControlsTest, MovingTheTopBarDownShiftsHeaderAndKeyTops) {
    // The new value is set on a running piano and reaches the rectangles with the next frame.
    // Black keys and the upper parts of white ones then start at 180 + 6.
    piano->movedowntopbar = 6;
    Frame();
    EXPECT_FLOAT_EQ(piano->PlayRect(piano::kFirstBlackKey).y, 186);
    EXPECT_FLOAT_EQ(piano->TopRect(0).y, 186);
    EXPECT_FLOAT_EQ(piano->PlayRect(0).y, 180 + 180 + 3);
}

// --- unrolled piano only ---------------------------------------------------------

TEST_F(PianoUnrolledControlsTest, TheZoomSliderSetsKeysAcrossAndKeepsTheScrollInPixels) {
    EXPECT_FLOAT_EQ(piano->Zoom(), 10);
    // Fetched once at zoom 10 and used for both presses, although the number of keys across
    // changes in between.
    const eng::Rect zoom = UnrolledPiano::Header(*piano).zoomSlider;
    const float scroll = piano->Scroll();
    PressTrack(zoom, zoom.x + zoom.width - 1);
    EXPECT_FLOAT_EQ(piano->Zoom(), piano::kMaxZoom);
    EXPECT_FLOAT_EQ(piano->WhiteKeysAcross(), piano::kMaxZoom);
    // The scroll is kept in pixels, not in keys, so after a zoom the same scroll shows a different
    // part of the keyboard.
    EXPECT_FLOAT_EQ(piano->Scroll(), scroll);
    // Zoom counts the white keys across the screen, so a larger zoom makes them narrower: 96
    // pixels at 10, less at the maximum.
    EXPECT_FLOAT_EQ(piano->PlayRect(1).x - piano->PlayRect(0).x, 960 / piano::kMaxZoom);
    PressTrack(zoom, zoom.x + 1);
    EXPECT_FLOAT_EQ(piano->Zoom(), piano::kMinZoom);
    EXPECT_FLOAT_EQ(piano->PlayRect(1).x - piano->PlayRect(0).x, 960 / piano::kMinZoom);
}

}  // namespace
