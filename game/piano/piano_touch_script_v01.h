// The unrolled piano: the same 88-key keyboard with two voices per key as
// PianoTouchScript, with every key's state in fields of its own (voices,
// note state, held flag, face and hit areas, named by key number), a zoom
// slider in a header band a fifth of the screen high, and neither coins nor
// a back button. Its size is taken once at set-up and kept.
#pragma once

#include <array>
#include <memory>

#include <glm/glm.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/ui/gui.h"
#include "engine/ui/texture2d.h"
#include "game/piano/internal/unrolled_keys.h"
#include "game/piano/piano_keys.h"

namespace eng {
class AudioSource;
}
namespace piano {
struct UnrolledHeaderLayout;
}

class PianoTouchScript_v01 : public eng::Component {
    PG_COMPONENT(PianoTouchScript_v01, eng::Component)

public:
    // --- scene settings ---------------------------------------------------------
    bool hidesustain = false;  // hides the sustain face and button
    bool sustain = true;       // let-go keys ring on
    std::shared_ptr<eng::AudioClip> Instrument1, Instrument2, Instrument3;
    int Inst1Offset = -22, Inst2Offset = -12, Inst3Offset = -21;  // semitones
    float Vol1 = 0.4f, Vol2 = 0.5f, Vol3 = 0.5f;                  // strike volumes
    eng::TexturePtr Header, WhiteKey, WhiteKeyDown, BlackKey, BlackKeyDown;
    eng::TexturePtr SustainButton_1, SustainButton_2;  // on, off
    eng::TexturePtr Inst1Button_1, Inst1Button_2;      // chosen, not chosen
    eng::TexturePtr Inst2Button_1, Inst2Button_2;
    eng::TexturePtr Inst3Button_1, Inst3Button_2;
    eng::GUIStyle style;  // thumb of both sliders

    // --- operations ---------------------------------------------------------------
    // Lets go of every key; with sustain off, and while any voice plays, all
    // voices fall silent.
    void MouseUpMethod();

    void OnStart() override;
    void OnUpdate() override;
    void OnGUI() override;

    // --- read-only views (tests, diagnostics); a bad key reads as a default ---
    int NoteState(int key) const;
    bool IsHeld(int key) const;
    eng::AudioSource* Voice(int key, int voice) const;
    // The key's first hit area (a white key's lower half, a black key whole)
    // and its upper one (zero where it has none).
    eng::Rect PlayRect(int key) const;
    eng::Rect TopRect(int key) const;
    float Scroll() const { return hSliderValue; }
    float WhiteKeysAcross() const { return keys; }
    float Zoom() const { return vSliderValue; }
    int HeaderHeight() const { return yOffset; }
    glm::vec2 KeyboardSize() const { return {W, H}; }
    int ChosenInstrument() const { return inst1 ? 1 : inst2 ? 2 : inst3 ? 3 : 0; }
    float StrikeVolume() const { return CurrentVol; }
    int SemitoneOffset() const { return OctaveOffset; }

private:
    struct KeyFields;
    static const std::array<KeyFields, piano::kKeyCount>& Fields();

    void PlayTouches(int touchCount);
    void Strike(int key);
    bool KeyHolds(int key, glm::vec2 p) const;
    void LetGo(int key);
    void ChooseInstrument(int n);
    std::array<glm::vec2*, piano::kFingerCount> FingerPositions();

    // Drawing pass, in its order: header, controls, all key rectangles, keys.
    void DrawControls(const piano::UnrolledHeaderLayout& l);
    void LayOutKeys();
    void DrawKeys();

    float H = 0;     // keyboard height
    float W = 0;     // screen width
    float keys = 0;  // white keys across the screen
    int yOffset = 0;  // header band height
    int OctaveOffset = 0;
    int TransposeOffset = 0;
    glm::vec2 fingerPos1{0}, fingerPos2{0}, fingerPos3{0}, fingerPos4{0}, fingerPos5{0};
    glm::vec2 fingerPos6{0}, fingerPos7{0}, fingerPos8{0}, fingerPos9{0}, fingerPos10{0};
    float hSliderValue = 0;   // scroll offset in pixels
    float vSliderValue = 10;  // zoom
    float CurrentVol = 0;
    float NoteOffVol = 0;  // damped voices keep playing at this volume
    bool inst1 = true, inst2 = false, inst3 = false;
    eng::Rect RectHead{};

    // One field per key and purpose: voices, note state (1 selects the first
    // voice), held flag, hit areas and faces.
#define PIANO_UNROLLED_UPPER_TOP(k) eng::Rect RectTop##k{};
#define PIANO_UNROLLED_UPPER_NOTOP(k)
#define PIANO_UNROLLED_WHITE_FIELDS(sfx, k, top)                       \
    eng::Ptr<eng::GameObject> Sound##sfx, Sound##sfx##x;               \
    int Note##sfx = 1;                                                 \
    bool playedSound##sfx = false;                                     \
    eng::Rect Rect##k{}, Rect##k##Image{};                             \
    PIANO_UNROLLED_UPPER_##top(k)
#define PIANO_UNROLLED_BLACK_FIELDS(key, j)                            \
    eng::Ptr<eng::GameObject> Sound##key, Sound##key##x;               \
    int Note##key = 1;                                                 \
    bool playedSound##key = false;                                     \
    eng::Rect Rect##j##b{};
    PIANO_UNROLLED_WHITE_KEYS(PIANO_UNROLLED_WHITE_FIELDS)
    PIANO_UNROLLED_BLACK_KEYS(PIANO_UNROLLED_BLACK_FIELDS)
#undef PIANO_UNROLLED_WHITE_FIELDS
#undef PIANO_UNROLLED_BLACK_FIELDS
#undef PIANO_UNROLLED_UPPER_TOP
#undef PIANO_UNROLLED_UPPER_NOTOP
};
