// Touch playing of both piano components, driven by scripted touches through
// the engine's frame (per-frame step, then the drawing pass that lays out the
// hit areas the next frame's touches are tested against).
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/scenes/scenes.h"
#include "game/piano/phone_orient_changer.h"
#include "game/piano/piano_keys.h"
#include "game/piano/piano_play.h"
#include "game/piano/piano_touch_script.h"
#include "game/piano/piano_touch_script_v01.h"
#include "tests/game/piano/piano_test_support.h"
#include "tests/support/engine_fixture.h"

namespace {

using eng::ScriptedInput;
using piano_test::Clip;

// Puts the orientation lock and one piano component on a single object, so every scene built here
// runs in landscape; with the 540-wide portrait test screen that means 960 x 540, which the fixed
// touch points below rely on. The three instruments get different clips, so a voice's clip tells
// which instrument it plays.
template <class P>
void BuildTestPiano() {
    eng::GameObject* go = eng::GameObject::Create("Piano");
    go->AddComponent<PhoneOrientChanger>();
    auto* p = go->AddComponent<P>();
    p->Instrument1 = Clip(1);
    p->Instrument2 = Clip(2);
    p->Instrument3 = Clip(3);
}
PG_SCENE("PianoTest_Main", BuildTestPiano<PianoTouchScript>);
PG_SCENE("PianoTest_Unrolled", BuildTestPiano<PianoTouchScript_v01>);
PG_SCENE("PianoTest_Empty", [] {});

// Pairs a component type with the scene that carries it. The name must match a PG_SCENE
// registration above, since the fixture loads the scene by this string and then looks for the
// type.
struct MainPiano {
    using Type = PianoTouchScript;
    static constexpr const char* kScene = "PianoTest_Main";
};
struct UnrolledPiano {
    using Type = PianoTouchScript_v01;
    static constexpr const char* kScene = "PianoTest_Unrolled";
};

// Fixture shared by both components: it loads the scene, keeps the piano it finds and turns key
// numbers into touch points from the piano's current hit areas. Positions are thus never
// hard-coded per layout, but they hold only until the screen or scroll changes, so At() is called
// again for each touch.
template <class Traits>
class PianoPlayTest : public EngineTest {
protected:
    using Piano = typename Traits::Type;

    // A failed ASSERT leaves only this method, not the test that called it. A test that loads
    // another scene has to come back through here, because the piano pointer is replaced nowhere
    // else.
    void Open() {
        LoadScene(Traits::kScene);
        piano = eng::FindObjectOfType<Piano>();
        ASSERT_NE(piano, nullptr);
    }
    void SetUp() override {
        EngineTest::SetUp();
        Open();
    }
    void Frame(int n = 1) { engine->RunFrames(n); }

    // Touch positions (y up) of a key's lower (or only) area and its upper area.
    glm::vec2 At(int key) const { return piano_test::TouchPoint(piano->PlayRect(key)); }
    glm::vec2 AtTop(int key) const { return piano_test::TouchPoint(piano->TopRect(key)); }
    // The lowest white key whose area lies wholly on the screen.
    int FirstVisibleWhite() const {
        // White keys run left to right, so the first one with x >= 0 is the leftmost uncut key. At
        // the unrolled set-up scroll key 21 starts exactly at x 0 and still counts.
        for (int k = 0; k < piano::kWhiteKeyCount; ++k)
            if (piano->PlayRect(k).x >= 0) return k;
        return -1;
    }
    // The black key centred on white key w's right edge, or -1.
    static int BlackAfter(int w) {
        // values1 holds the white key to the left of each black key. White key 0 gives 52 and
        // white key 2 gives 53, while white key 1, a B, has no entry and gives -1.
        for (int j = 0; j < piano::kBlackKeyCount; ++j)
            if (piano::values1[j] == w) return piano::kFirstBlackKey + j;
        return -1;
    }
    eng::AudioSource* V(int key, int voice) const { return piano->Voice(key, voice); }
    // Stricter than inaudible: a damped voice has volume 0 but still plays, so this passes only
    // for voices that were not started or have run out.
    void ExpectSilent(int key) const {
        for (int v : {1, 2}) EXPECT_FALSE(V(key, v)->isPlaying()) << "key " << key << " voice " << v;
    }
    // Lands, lifts and lets the frame without touches pass.
    void Tap(int key) {
        // Two frames follow the lift because the lifting finger still counts as a touch in the
        // first; only the second has none and lets the key go.
        ScriptedInput::TouchDown(0, At(key));
        Frame();
        ScriptedInput::TouchUp(0);
        Frame(2);
    }

    Piano* piano = nullptr;
};

using Pianos = ::testing::Types<MainPiano, UnrolledPiano>;
TYPED_TEST_SUITE(PianoPlayTest, Pianos);

// NoteState names the voice the next strike will use, so 1 means voice 1 comes first. Voices are
// numbered 1 and 2; a key or voice outside the range yields null, and a key outside it yields
// state 0.
TYPED_TEST(PianoPlayTest, SetUpPutsEveryKeyOnItsFirstVoiceWithTheFirstInstrument) {
    auto* p = this->piano;
    std::set<eng::AudioSource*> voices;
    for (int k = 0; k < piano::kKeyCount; ++k) {
        EXPECT_EQ(p->NoteState(k), 1) << k;
        EXPECT_FALSE(p->IsHeld(k)) << k;
        for (int v : {1, 2}) {
            eng::AudioSource* s = this->V(k, v);
            ASSERT_NE(s, nullptr) << k;
            EXPECT_EQ(s->clip(), p->Instrument1) << k;
            EXPECT_FALSE(s->isPlaying()) << k;
            voices.insert(s);
        }
    }
    // 88 keys with two voices each make 176. The set drops duplicates, so a source shared between
    // keys or voices would lower the count.
    EXPECT_EQ(voices.size(), 176u);
    EXPECT_EQ(p->ChosenInstrument(), 1);
    EXPECT_FLOAT_EQ(p->StrikeVolume(), 0.4f);
    EXPECT_EQ(p->SemitoneOffset(), -22);
    EXPECT_EQ(p->Voice(88, 1), nullptr);
    EXPECT_EQ(p->Voice(0, 3), nullptr);
    EXPECT_EQ(p->NoteState(-1), 0);
}

// The frame that activates the scene tests its touches before any drawing
// pass: every hit area is still empty. From the next frame on they exist.
TYPED_TEST(PianoPlayTest, NoTouchPlaysBeforeTheFirstDrawingPass) {
    // Leaving for the empty scene first means the piano opened next is a new one without hit
    // areas. The touch is scripted before that scene loads, so its very first frame already sees a
    // finger on the keys.
    this->LoadScene("PianoTest_Empty");
    const glm::vec2 onKeys{480, 60};  // low on the screen: lower key areas
    ScriptedInput::TouchDown(0, onKeys);
    this->Open();
    for (int k = 0; k < piano::kKeyCount; ++k) {
        EXPECT_FALSE(this->piano->IsHeld(k)) << k;
        this->ExpectSilent(k);
    }
    // The one-pixel shift makes the touch a moving one in the next frame instead of a resting one.
    // By then the areas are laid out, and the point must belong to exactly one key.
    ScriptedInput::TouchMove(0, onKeys + glm::vec2(1, 0));
    this->Frame();
    int held = 0;
    for (int k = 0; k < piano::kKeyCount; ++k) held += this->piano->IsHeld(k);
    EXPECT_EQ(held, 1);
}

TYPED_TEST(PianoPlayTest, StrikesAlternateTheKeysVoicesAndSilenceThePreviousNote) {
    auto* p = this->piano;
    const int w = this->FirstVisibleWhite();
    ASSERT_GE(w, 0);
    // The semitone offset and the key's own pitch add up before the factor is taken: key 23 has
    // pitch 15, so -22 + 15 = -7 semitones and a factor of about 0.667.
    const float pitch = piano::PitchFactor(-22 + piano::pitches1[w]);

    this->Tap(w);
    EXPECT_TRUE(this->V(w, 1)->isPlaying());
    EXPECT_FLOAT_EQ(this->V(w, 1)->volume(), 0.4f);
    EXPECT_FLOAT_EQ(this->V(w, 1)->pitch(), pitch);
    EXPECT_FALSE(this->V(w, 2)->isPlaying());
    EXPECT_EQ(p->NoteState(w), 2);

    this->Tap(w);
    EXPECT_TRUE(this->V(w, 2)->isPlaying());
    EXPECT_FLOAT_EQ(this->V(w, 2)->volume(), 0.4f);
    EXPECT_FLOAT_EQ(this->V(w, 2)->pitch(), pitch);
    // The first note goes on silently: damped, not stopped.
    EXPECT_TRUE(this->V(w, 1)->isPlaying());
    EXPECT_FLOAT_EQ(this->V(w, 1)->volume(), 0.0f);
    EXPECT_EQ(p->NoteState(w), 1);

    // The third strike restarts voice 1 from the start of its clip.
    const int before = this->V(w, 1)->timeSamples();
    ScriptedInput::TouchDown(0, this->At(w));
    this->Frame();
    EXPECT_LT(this->V(w, 1)->timeSamples(), before);
    // One frame at 60 per second advances a 22050 Hz clip by 367.5 samples times the pitch, so a
    // voice restarted in this frame cannot be further on. The 2 leaves room for rounding.
    EXPECT_LE(this->V(w, 1)->timeSamples(), 22050 / 60 * pitch + 2);
    EXPECT_FLOAT_EQ(this->V(w, 1)->volume(), 0.4f);
    EXPECT_FLOAT_EQ(this->V(w, 2)->volume(), 0.0f);
    EXPECT_EQ(p->NoteState(w), 2);

    // A black key follows the same pitch rule.
    const int b = this->BlackAfter(w);
    // This needs the first visible white key to have a black key on its right; a B or an E would
    // give -1 and end the test here.
    ASSERT_GE(b, 0);
    ScriptedInput::TouchUp(0);
    this->Frame(2);
    this->Tap(b);
    EXPECT_FLOAT_EQ(this->V(b, 1)->pitch(), piano::PitchFactor(-22 + piano::pitches1[w] + 1));
}

TYPED_TEST(PianoPlayTest, TwoFingersOnOneKeyStrikeItTwiceAndHoldItUntilBothLeave) {
    auto* p = this->piano;
    const int w = this->FirstVisibleWhite();
    // Both points stay inside the same key, five pixels either side of its centre, and land in the
    // same frame. The strikes are handled one after the other: voice 1 starts, then voice 2 starts
    // and damps voice 1, which brings the state from 1 through 2 back to 1.
    ScriptedInput::TouchDown(0, this->At(w) - glm::vec2(5, 0));
    ScriptedInput::TouchDown(1, this->At(w) + glm::vec2(5, 0));
    this->Frame();
    EXPECT_EQ(p->NoteState(w), 1);  // struck twice
    EXPECT_TRUE(this->V(w, 2)->isPlaying());
    EXPECT_FLOAT_EQ(this->V(w, 1)->volume(), 0.0f);
    ScriptedInput::TouchUp(0);
    this->Frame(3);
    EXPECT_TRUE(p->IsHeld(w));
    ScriptedInput::TouchUp(1);
    this->Frame(2);
    EXPECT_FALSE(p->IsHeld(w));
}

TYPED_TEST(PianoPlayTest, ASlidingFingerStrikesEachKeyItEntersOnceAndSilencesTheOneItLeaves) {
    auto* p = this->piano;
    // With sustain on, the key left behind would ring on at 0.4 and the volume checks below would
    // fail.
    p->sustain = false;
    const int w = this->FirstVisibleWhite();
    ScriptedInput::TouchDown(0, this->At(w));
    this->Frame();
    // Moving within the key strikes nothing more.
    ScriptedInput::TouchMove(0, this->At(w) + glm::vec2(3, 4));
    this->Frame();
    ScriptedInput::TouchMove(0, this->At(w) + glm::vec2(-3, 2));
    this->Frame();
    // One strike moves the state from 1 to 2 and a second would move it back, so 2 shows that the
    // small moves did not strike again.
    EXPECT_EQ(p->NoteState(w), 2);
    for (int k = w + 1; k <= w + 4; ++k) {
        ScriptedInput::TouchMove(0, this->At(k));
        this->Frame();
        EXPECT_TRUE(p->IsHeld(k)) << k;
        EXPECT_FLOAT_EQ(this->V(k, 1)->volume(), 0.4f) << k;
        EXPECT_FALSE(p->IsHeld(k - 1)) << k - 1;
        EXPECT_TRUE(this->V(k - 1, 1)->isPlaying()) << k - 1;
        EXPECT_FLOAT_EQ(this->V(k - 1, 1)->volume(), 0.0f) << k - 1;
    }
    for (int k = w; k <= w + 4; ++k) EXPECT_EQ(p->NoteState(k), 2) << "key " << k << " struck more than once";
}

TYPED_TEST(PianoPlayTest, TenFingersHoldTenKeysAndAnEleventhTouchOnlyStrikes) {
    auto* p = this->piano;
    p->sustain = false;
    const int w = this->FirstVisibleWhite();
    std::vector<int> held;  // white and black keys side by side
    int lastWhite = w;
    // Takes each white key and then the black key after it, if there is one. From key 21 this
    // gives five whites and five blacks, ending at white key 26 and its black neighbour. The size
    // is tested again before the black key because the white one may have been the tenth.
    for (int k = w; held.size() < 10; ++k) {
        held.push_back(k);
        lastWhite = k;
        if (int b = this->BlackAfter(k); b >= 0 && held.size() < 10) held.push_back(b);
    }
    for (int f = 0; f < 10; ++f) ScriptedInput::TouchDown(f, this->At(held[f]));
    this->Frame(3);  // landing, then resting
    for (int k : held) {
        EXPECT_TRUE(p->IsHeld(k)) << k;
        EXPECT_EQ(p->NoteState(k), 2) << k;
        EXPECT_TRUE(this->V(k, 1)->isPlaying()) << k;
        EXPECT_FLOAT_EQ(this->V(k, 1)->volume(), 0.4f) << k;
    }
    // The eleventh touch strikes its key, but no finger position holds it: the
    // same frame lets it go again and, with sustain off, silences it.
    const int extra = lastWhite + 2;
    // The extra key lies two whites beyond the last held one, so no finger rests on it. It must
    // also be on the screen, or the touch would miss it and prove nothing.
    ASSERT_LT(this->piano->PlayRect(extra).center().x, eng::Screen::width());
    ScriptedInput::TouchDown(10, this->At(extra));
    this->Frame();
    EXPECT_EQ(p->NoteState(extra), 2);
    EXPECT_FALSE(p->IsHeld(extra));
    EXPECT_TRUE(this->V(extra, 1)->isPlaying());
    EXPECT_FLOAT_EQ(this->V(extra, 1)->volume(), 0.0f);
    for (int k : held) EXPECT_TRUE(p->IsHeld(k)) << k;
}

TYPED_TEST(PianoPlayTest, SustainDecidesWhetherALetGoKeyRingsOn) {
    auto* p = this->piano;
    const int w = this->FirstVisibleWhite();
    for (bool sustain : {true, false}) {
        SCOPED_TRACE(sustain ? "sustain on" : "sustain off");
        p->sustain = sustain;
        ScriptedInput::TouchDown(0, this->At(w));
        this->Frame();
        // The state already names the next voice, so the one just struck is the other. The first
        // pass goes from 1 to 2 and used voice 1; the second goes from 2 to 1 and used voice 2.
        eng::AudioSource* voice = this->V(w, p->NoteState(w) == 2 ? 1 : 2);
        ScriptedInput::TouchUp(0);
        this->Frame();  // the lifting finger still counts
        EXPECT_TRUE(p->IsHeld(w));
        EXPECT_FLOAT_EQ(voice->volume(), 0.4f);
        this->Frame();  // no touch at all
        EXPECT_FALSE(p->IsHeld(w));
        EXPECT_TRUE(voice->isPlaying());
        EXPECT_FLOAT_EQ(voice->volume(), sustain ? 0.4f : 0.0f);
    }
}

TYPED_TEST(PianoPlayTest, TouchesInTheHeaderOrBetweenFramesStrikeNothing) {
    auto* p = this->piano;
    // Touch y counts upwards, so height - 5 = 535 is five pixels below the top edge, inside the
    // header of either piano (180 or 108 high).
    ScriptedInput::TouchDown(0, {480, static_cast<float>(eng::Screen::height()) - 5});
    this->Frame(2);
    for (int k = 0; k < piano::kKeyCount; ++k) {
        EXPECT_FALSE(p->IsHeld(k)) << k;
        this->ExpectSilent(k);
    }
}

// White key 3 has no upper area: the top of its column belongs to the black
// keys on either side of it.
TYPED_TEST(PianoPlayTest, ACoveredWhiteKeyPlaysOnlyInItsLowerHalf) {
    auto* p = this->piano;
    int covered = -1;
    for (int k = this->FirstVisibleWhite(); k < piano::kWhiteKeyCount && covered < 0; ++k)
        if (!piano::HasUpperArea(k) && p->PlayRect(k).x + p->PlayRect(k).width <= eng::Screen::width()) covered = k;
    ASSERT_GE(covered, 0);
    const eng::Rect lower = p->PlayRect(covered);
    // Drawing y counts downwards, so five pixels less than the lower area's top is in the upper
    // half; ToTouch turns the point into touch coordinates. The middle of a covered key's column
    // is where two black areas meet, and only one may take the touch.
    const glm::vec2 top{lower.x + lower.width * 0.5f, lower.y - 5};
    ScriptedInput::TouchDown(0, piano_test::ToTouch(top));
    this->Frame();
    EXPECT_FALSE(p->IsHeld(covered));
    int blackHeld = 0;
    for (int k = piano::kFirstBlackKey; k < piano::kKeyCount; ++k) blackHeld += p->IsHeld(k);
    EXPECT_EQ(blackHeld, 1);
}

TYPED_TEST(PianoPlayTest, RestingAndLiftedTouchesWriteTheirDebugLines) {
    const int w = this->FirstVisibleWhite();
    const glm::vec2 at = this->At(w);
    eng::LogCapture log;
    ScriptedInput::TouchDown(4, at);
    this->Frame(3);
    const std::string where = piano::FormatPosition(at);
    // Of the three frames the first is the landing, so just the other two report a resting finger.
    // With a single touch down, the 4 has to come from the finger's number, not from its place in
    // a list.
    EXPECT_EQ(log.Count("Touch index 4 is stationary at position " + where), 2);
    ScriptedInput::TouchUp(4);
    this->Frame();
    EXPECT_EQ(log.Count("Touch index 4 ended at position " + where), 1);
    ScriptedInput::TouchDown(7, at);
    this->Frame();
    ScriptedInput::TouchCancel(7);
    this->Frame();
    EXPECT_EQ(log.Count("Touch index 7 cancelled"), 1);
    this->piano->MouseUpMethod();
}

TEST(PianoPlay, PositionsPrintWithOneDecimal) {
    // 3.25 is exact in binary, so this is a true tie and it prints as 3.2, not 3.3.
    EXPECT_EQ(piano::FormatPosition({12, 3.25f}), "(12.0, 3.2)");
    EXPECT_EQ(piano::FormatPosition({-0.5f, 480.04f}), "(-0.5, 480.0)");
}

// --- where the two components differ -----------------------------------------

using MainPianoTest = PianoPlayTest<MainPiano>;
using UnrolledPianoTest = PianoPlayTest<UnrolledPiano>;

// Main: a frame without touches damps all 176 voices, sounding or not.
// Unrolled: only when at least one voice still sounds.
TEST_F(MainPianoTest, AFrameWithoutTouchesDampsEveryVoiceWithSustainOff) {
    const int w = FirstVisibleWhite();
    Tap(w);
    // Sustain must stay on while the clip runs out, or the voice would be damped early. Afterwards
    // it is stopped but still at 0.4, so a volume of 0 can only come from the touch-free frame.
    ASSERT_TRUE(engine->RunUntil([&] { return !V(w, 1)->isPlaying(); }, 600));
    piano->sustain = false;
    Frame();
    EXPECT_FLOAT_EQ(V(w, 1)->volume(), 0.0f);
    EXPECT_FLOAT_EQ(V(0, 1)->volume(), 0.0f);
}

TEST_F(UnrolledPianoTest, AFrameWithoutTouchesDampsOnlyWhileSomethingSounds) {
    const int w = FirstVisibleWhite();
    Tap(w);
    ASSERT_TRUE(engine->RunUntil([&] { return !V(w, 1)->isPlaying(); }, 600));
    piano->sustain = false;
    Frame();
    EXPECT_FLOAT_EQ(V(w, 1)->volume(), 0.4f);  // nothing sounded: nothing set
    // 1.0 is the volume of a voice that has been neither struck nor damped, which shows that the
    // frame set nothing.
    EXPECT_FLOAT_EQ(V(0, 1)->volume(), 1.0f);

    piano->sustain = true;
    Tap(w + 1);
    piano->sustain = false;
    Frame();
    EXPECT_FLOAT_EQ(V(w + 1, 1)->volume(), 0.0f);
    EXPECT_FLOAT_EQ(V(w, 1)->volume(), 0.0f);
    EXPECT_FLOAT_EQ(V(0, 2)->volume(), 0.0f);  // silent voices too, once one sounds
}

TEST_F(UnrolledPianoTest, KeepsItsSetUpSizeWhenTheScreenChanges) {
    const glm::vec2 size = piano->KeyboardSize();
    // The header takes a fifth of the height, 540 / 5 = 108, and the keys the remaining 432.
    EXPECT_EQ(size, glm::vec2(960, 540 - 108));
    EXPECT_EQ(piano->HeaderHeight(), 108);
    const eng::Rect before = piano->PlayRect(30);
    eng::Screen::SetSize(1280, 720);
    Frame();
    EXPECT_EQ(piano->KeyboardSize(), size);
    EXPECT_EQ(piano->PlayRect(30).x, before.x);
}

TEST_F(MainPianoTest, FollowsTheScreenWidthEveryFrame) {
    EXPECT_EQ(piano->HeaderHeight(), 180);
    // The distance between two neighbouring keys is the key width whatever the scroll, 60 at first
    // and 80 once the screen is 1280 wide.
    const float kw = piano->PlayRect(1).x - piano->PlayRect(0).x;
    EXPECT_FLOAT_EQ(kw, 960.0f / 16);
    eng::Screen::SetSize(1280, 540);
    Frame();
    EXPECT_FLOAT_EQ(piano->PlayRect(1).x - piano->PlayRect(0).x, 1280.0f / 16);
}

}  // namespace
