/*
 * Plays and draws a keyboard whose per-key state lives in separately named members. Fields() gives
 * a table of member pointers indexed by key number, and the rest of the code reaches voices, flags
 * and rectangles through it. OnGUI lays out and draws the keys; OnUpdate tests touches against the
 * rectangles the last drawing pass left, and the held flags it sets pick the pictures of the next
 * pass. The zoom slider changes the key width, so layout follows the sliders in each pass.
 */
#include "game/piano/piano_touch_script_v01.h"

#include "engine/audio/audio_source.h"
#include "game/piano/piano_layout.h"
#include "game/piano/piano_play.h"

PG_METHODS(PianoTouchScript_v01) { PG_METHOD(PianoTouchScript_v01, MouseUpMethod); }

using Self = PianoTouchScript_v01;

// Where key k's fields live. `upper` is null for the 21 white keys whose top
// the black keys cover and for every black key; `face` is where a white key
// is drawn (a black key is drawn in its hit area).
struct PianoTouchScript_v01::KeyFields {
    eng::Ptr<eng::GameObject> Self::*voice1;
    eng::Ptr<eng::GameObject> Self::*voice2;
    // Which voice strikes next: 1 for voice1, else voice2.
    int Self::*note;
    bool Self::*held;
    eng::Rect Self::*area;
    eng::Rect Self::*upper;
    eng::Rect Self::*face;
};

// The table is built once, on the first call, and shared by all instances, which works because it
// holds member pointers and no addresses inside any one object.
const std::array<Self::KeyFields, piano::kKeyCount>& PianoTouchScript_v01::Fields() {
// The key list's third argument, TOP or NOTOP, is pasted onto this prefix, so the list itself
// decides whether `upper` is a member pointer or null.
#define PIANO_UNROLLED_UPPER_TOP(k) &Self::RectTop##k
#define PIANO_UNROLLED_UPPER_NOTOP(k) nullptr
// sfx builds the names of the sound, note and flag members and k those of the rectangles: k = 3
// gives Rect3 and Rect3Image.
#define PIANO_UNROLLED_WHITE_ENTRY(sfx, k, top)                                              \
    KeyFields{&Self::Sound##sfx, &Self::Sound##sfx##x, &Self::Note##sfx, &Self::playedSound##sfx, \
              &Self::Rect##k, PIANO_UNROLLED_UPPER_##top(k), &Self::Rect##k##Image},
// `area` and `face` name the same rectangle, so laying out a black key's area also sets where it
// is drawn.
#define PIANO_UNROLLED_BLACK_ENTRY(key, j)                                                           \
    KeyFields{&Self::Sound##key, &Self::Sound##key##x, &Self::Note##key, &Self::playedSound##key, \
              &Self::Rect##j##b, nullptr, &Self::Rect##j##b},
    // The position in the table is the key number: white entries fill 0..51 and black ones 52..87,
    // matching pitches1 and the layout code. Both lists must therefore run from low to high.
    static const std::array<KeyFields, piano::kKeyCount> fields{
        {PIANO_UNROLLED_WHITE_KEYS(PIANO_UNROLLED_WHITE_ENTRY) PIANO_UNROLLED_BLACK_KEYS(PIANO_UNROLLED_BLACK_ENTRY)}};
#undef PIANO_UNROLLED_WHITE_ENTRY
#undef PIANO_UNROLLED_BLACK_ENTRY
#undef PIANO_UNROLLED_UPPER_TOP
#undef PIANO_UNROLLED_UPPER_NOTOP
    return fields;
}

namespace {

bool ValidKey(int key) { return key >= 0 && key < piano::kKeyCount; }

// The upper-area list of the field families and the key table must agree.
#define PIANO_UNROLLED_CHECK_TOP(sfx, k, top) static_assert(piano::HasUpperArea(k) == (#top[0] == 'T'));
// Tests the first letter of the stringized argument: T for TOP, N for NOTOP. Key 3 has -10 in
// values2, so its entry must say NOTOP or the build stops.
PIANO_UNROLLED_WHITE_KEYS(PIANO_UNROLLED_CHECK_TOP)
#undef PIANO_UNROLLED_CHECK_TOP

}  // namespace

// --- set-up -------------------------------------------------------------------

void PianoTouchScript_v01::OnStart() {
    const auto& fields = Fields();
    for (auto voice : {&KeyFields::voice1, &KeyFields::voice2}) {
        for (const KeyFields& f : fields) {
            eng::GameObject* go = eng::GameObject::Create();
            go->AddComponent<eng::AudioSource>()->SetPlayOnAwake(false);  // sounds only when struck
            this->*(f.*voice) = go;
        }
    }
    for (auto voice : {&KeyFields::voice1, &KeyFields::voice2}) {
        for (const KeyFields& f : fields)
            if (eng::AudioSource* s = piano::VoiceSource(this->*(f.*voice))) s->SetClip(Instrument1);
    }
    CurrentVol = Vol1;
    OctaveOffset = Inst1Offset;
    TransposeOffset = 0;
    yOffset = eng::Screen::height() / 5;
    H = static_cast<float>(eng::Screen::height() - yOffset);
    W = static_cast<float>(eng::Screen::width());
    keys = vSliderValue;
    hSliderValue = piano::StartScroll(W, keys);
}

// --- per frame ----------------------------------------------------------------

void PianoTouchScript_v01::OnUpdate() {
    // yOffset, H and W are not measured again here; they stay as OnStart set them.
    const int touchCount = eng::Input::touchCount();
    if (touchCount == 0) {
        MouseUpMethod();
        return;
    }
    PlayTouches(touchCount);
}

void PianoTouchScript_v01::PlayTouches(int touchCount) {
    piano::PlayTouches(
        touchCount, FingerPositions(), [this](int key, glm::vec2 p) { return KeyHolds(key, p); },
        [this](int key) { return this->*Fields()[static_cast<std::size_t>(key)].held; },
        [this](int key) { Strike(key); }, [this](int key) { LetGo(key); });
}

bool PianoTouchScript_v01::KeyHolds(int key, glm::vec2 p) const {
    const KeyFields& f = Fields()[static_cast<std::size_t>(key)];
    // `upper` must be tested first: applying a null member pointer is undefined behaviour.
    return (this->*f.area).Contains(p) || (f.upper && (this->*f.upper).Contains(p));
}

void PianoTouchScript_v01::Strike(int key) {
    const KeyFields& f = Fields()[static_cast<std::size_t>(key)];
    // Black key 52 has table value -23; with offsets -12 and 0 the sum is -35 and the rate
    // 2^(-35/12), about 0.13.
    const int semitones = OctaveOffset + TransposeOffset + piano::pitches1[static_cast<std::size_t>(key)];
    piano::StrikeKey(this->*f.note, piano::VoiceSource(this->*f.voice1), piano::VoiceSource(this->*f.voice2),
                     piano::PitchFactor(semitones), CurrentVol, NoteOffVol);
    this->*f.held = true;
}

void PianoTouchScript_v01::LetGo(int key) {
    const KeyFields& f = Fields()[static_cast<std::size_t>(key)];
    // Cleared whatever sustain says, so the next slide onto the key counts as a new strike.
    this->*f.held = false;
    if (!sustain) {
        piano::DampIfPlaying(piano::VoiceSource(this->*f.voice1), NoteOffVol);
        piano::DampIfPlaying(piano::VoiceSource(this->*f.voice2), NoteOffVol);
    }
}

void PianoTouchScript_v01::MouseUpMethod() {
    const auto& fields = Fields();
    for (const KeyFields& f : fields) this->*f.held = false;
    if (sustain) return;
    const auto voices = {&KeyFields::voice1, &KeyFields::voice2};
    // This runs in every frame without touches, so the scan lets idle frames skip the volume
    // writes. One playing voice is enough to end it.
    bool anyPlaying = false;
    for (auto voice : voices) {
        for (const KeyFields& f : fields) {
            eng::AudioSource* s = piano::VoiceSource(this->*(f.*voice));
            if (s && s->isPlaying()) {
                anyPlaying = true;
                break;
            }
        }
        if (anyPlaying) break;
    }
    if (!anyPlaying) return;
    for (auto voice : voices) {
        for (const KeyFields& f : fields)
            if (eng::AudioSource* s = piano::VoiceSource(this->*(f.*voice))) s->SetVolume(NoteOffVol);
    }
}

// --- instruments --------------------------------------------------------------

void PianoTouchScript_v01::ChooseInstrument(int n) {
    // n is 1 to 3 from the buttons; another value would clear all three flags and still use
    // instrument 3's clip, offset and volume.
    inst3 = n == 3;
    inst1 = n == 1;
    inst2 = n == 2;
    OctaveOffset = n == 1 ? Inst1Offset : n == 2 ? Inst2Offset : Inst3Offset;
    const auto& clip = n == 1 ? Instrument1 : n == 2 ? Instrument2 : Instrument3;
    // Sounding notes ring on with the clip they started with.
    for (auto voice : {&KeyFields::voice1, &KeyFields::voice2}) {
        for (const KeyFields& f : Fields())
            if (eng::AudioSource* s = piano::VoiceSource(this->*(f.*voice))) s->SetClip(clip);
    }
    CurrentVol = n == 1 ? Vol1 : n == 2 ? Vol2 : Vol3;
}

// --- helpers and views --------------------------------------------------------

std::array<glm::vec2*, piano::kFingerCount> PianoTouchScript_v01::FingerPositions() {
    return {&fingerPos1, &fingerPos2, &fingerPos3, &fingerPos4, &fingerPos5,
            &fingerPos6, &fingerPos7, &fingerPos8, &fingerPos9, &fingerPos10};
}

int PianoTouchScript_v01::NoteState(int key) const {
    return ValidKey(key) ? this->*Fields()[static_cast<std::size_t>(key)].note : 0;
}

bool PianoTouchScript_v01::IsHeld(int key) const {
    return ValidKey(key) && this->*Fields()[static_cast<std::size_t>(key)].held;
}

eng::AudioSource* PianoTouchScript_v01::Voice(int key, int voice) const {
    if (!ValidKey(key) || (voice != 1 && voice != 2)) return nullptr;
    const KeyFields& f = Fields()[static_cast<std::size_t>(key)];
    return piano::VoiceSource(this->*(voice == 1 ? f.voice1 : f.voice2));
}

eng::Rect PianoTouchScript_v01::PlayRect(int key) const {
    return ValidKey(key) ? this->*Fields()[static_cast<std::size_t>(key)].area : eng::Rect{};
}

eng::Rect PianoTouchScript_v01::TopRect(int key) const {
    if (!ValidKey(key)) return {};
    const KeyFields& f = Fields()[static_cast<std::size_t>(key)];
    // Black keys and wholly covered white keys have no member to read.
    return f.upper ? this->*f.upper : eng::Rect{};
}

// --- drawing pass ---------------------------------------------------------------

void PianoTouchScript_v01::OnGUI() {
    const piano::UnrolledHeaderLayout header = piano::LayOutUnrolledHeader(yOffset, W, keys);
    RectHead = header.header;
    eng::GUI::DrawTexture(RectHead, Header);
    // The controls set the scroll and zoom that LayOutKeys reads, and DrawKeys needs the finished
    // rectangles, so these three keep this order.
    DrawControls(header);
    LayOutKeys();
    DrawKeys();
}

void PianoTouchScript_v01::DrawControls(const piano::UnrolledHeaderLayout& l) {
    // Both sliders wear `style` as their thumb. The scroll range still uses
    // the zoom of the last pass; the keys below already use the new one.
    const eng::GUIStyle& track = eng::GUI::skin->horizontalSlider;
    hSliderValue = eng::GUI::HorizontalSlider(l.scrollSlider, hSliderValue, 0, l.scrollMax, track, style);
    vSliderValue = eng::GUI::HorizontalSlider(l.zoomSlider, vSliderValue, piano::kMinZoom, piano::kMaxZoom, track, style);
    // At W = 1920 the limits 5 and 20 make a white key 384 and 96 pixels wide.
    keys = vSliderValue;

    using Faces = std::array<const eng::TexturePtr*, 3>;
    const Faces faces = inst1   ? Faces{&Inst1Button_1, &Inst2Button_2, &Inst3Button_2}
                        : inst2 ? Faces{&Inst1Button_2, &Inst2Button_1, &Inst3Button_2}
                        : inst3 ? Faces{&Inst1Button_2, &Inst2Button_2, &Inst3Button_1}
                                : Faces{};
    if (!hidesustain) eng::GUI::DrawTexture(l.sustainButton, sustain ? SustainButton_1 : SustainButton_2);
    for (std::size_t i = 0; i < faces.size(); ++i)
        if (faces[i]) eng::GUI::DrawTexture(l.instrumentButtons[i], *faces[i]);

    // The pictures were chosen before any click is read, so a change shows from the next pass. A
    // hidden sustain button cannot be clicked either.
    if (!hidesustain && eng::GUI::Button(l.sustainButton, "", eng::GUIStyle{})) sustain = !sustain;
    for (std::size_t i = 0; i < faces.size(); ++i)
        if (eng::GUI::Button(l.instrumentButtons[i], "", eng::GUIStyle{})) ChooseInstrument(static_cast<int>(i) + 1);
}

void PianoTouchScript_v01::LayOutKeys() {
    const float s = hSliderValue;
    for (int k = 0; k < piano::kWhiteKeyCount; ++k) {
        const KeyFields& f = Fields()[static_cast<std::size_t>(k)];
        const piano::UnrolledWhiteKey r = piano::LayOutUnrolledWhiteKey(k, yOffset, H, keys, W, s);
        this->*f.area = r.lower;
        this->*f.face = r.face;
        // The table already knows which keys have an upper area; for the others r.upper carries no
        // meaning and there is no member to store it in.
        if (f.upper) this->*f.upper = r.upper;
    }
    for (int j = 0; j < piano::kBlackKeyCount; ++j)
        this->*Fields()[static_cast<std::size_t>(piano::kFirstBlackKey + j)].area =
            piano::LayOutUnrolledBlackKey(j, yOffset, H, keys, W, s);
}

void PianoTouchScript_v01::DrawKeys() {
    // White keys first: the black keys lie over them.
    for (std::size_t k = 0; k < piano::kKeyCount; ++k) {
        const KeyFields& f = Fields()[k];
        // Key numbers put all white keys before 52, so this single loop draws the black ones last.
        const bool white = k < piano::kWhiteKeyCount;
        const eng::TexturePtr& face = this->*f.held ? (white ? WhiteKeyDown : BlackKeyDown) : (white ? WhiteKey : BlackKey);
        eng::GUI::DrawTexture(this->*f.face, face);
    }
}
