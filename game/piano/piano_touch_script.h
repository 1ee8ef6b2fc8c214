// The piano scene's main component: an 88-key keyboard under a header band,
// played with up to ten fingers, with three sampled instruments, a sustain
// switch, a sideways scroll, a coin counter and a back button to the
// mini-game menu.
//
// Each key owns two voices (objects carrying an audio source) and strikes
// them in turn: a strike restarts the key's next voice and silences the other,
// which still carries the key's previous note. Touches are tested against the
// hit areas the last drawing pass left, so nothing plays before the first one.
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
#include "game/piano/piano_keys.h"

namespace eng {
class AudioSource;
}
namespace piano {
struct HeaderLayout;
}

class PianoTouchScript : public eng::Component {
    PG_COMPONENT(PianoTouchScript, eng::Component)

public:
    // --- scene settings ---------------------------------------------------------
    int movedowntopbar = 0;  // moves the header band and the key tops down (pixels)
    bool hidesustain = false;
    bool sustain = true;  // let-go keys ring on
    std::shared_ptr<eng::AudioClip> Instrument1, Instrument2, Instrument3;
    int Inst1Offset = -22, Inst2Offset = -12, Inst3Offset = -21;  // semitones
    float Vol1 = 0.4f, Vol2 = 0.5f, Vol3 = 0.5f;                  // strike volumes
    eng::TexturePtr Header, coin_bg, coin;
    eng::TexturePtr WhiteKey, WhiteKeyDown, BlackKey, BlackKeyDown;
    eng::TexturePtr SustainButton_1, SustainButton_2;  // on, off
    eng::TexturePtr Inst1Button_1, Inst1Button_2;      // chosen, not chosen
    eng::TexturePtr Inst2Button_1, Inst2Button_2;
    eng::TexturePtr Inst3Button_1, Inst3Button_2;
    eng::TexturePtr BackButton;
    eng::GUIStyle style;  // the scroll slider's thumb
    // The back button lives in a space `_screensize` units wide scaled onto
    // the screen; `_buttonpos.y` is its top edge there (x is not read).
    float _screensize = 200;
    float _buttonsize = 20;
    glm::vec2 _buttonpos{0, 0};
    std::shared_ptr<eng::GUISkin> _guiskin;  // in force while the back button draws

    // --- operations ---------------------------------------------------------------
    // Lets go of every key; with sustain off all voices fall silent.
    void MouseUpMethod();
    // Pays this visit's coins (once) and leaves for the mini-game menu.
    void EndLittleGame();
    // Pays the coins earned so far into the saved coin count.
    void EarnCoin();

    void OnStart() override;
    void OnUpdate() override;
    void OnGUI() override;

    // --- read-only views (tests, diagnostics); a bad key reads as a default ---
    int NoteState(int key) const;
    bool IsHeld(int key) const;
    // Voice 1 or 2 of a key; null for a bad key or voice, or before set-up.
    eng::AudioSource* Voice(int key, int voice) const;
    eng::Rect PlayRect(int key) const;
    eng::Rect TopRect(int key) const;
    int CoinCount() const { return coin_num; }
    float SecondsTowardsCoin() const { return time_add; }
    float Scroll() const { return hSliderValue; }
    float WhiteKeysAcross() const { return keys; }
    int HeaderHeight() const { return yOffset; }
    int ChosenInstrument() const { return inst1 ? 1 : inst2 ? 2 : inst3 ? 3 : 0; }
    float StrikeVolume() const { return CurrentVol; }
    int SemitoneOffset() const { return OctaveOffset; }

private:
    void CountCoinTime();
    void PlayTouches(int touchCount);
    void Strike(int key);
    bool KeyHolds(int key, glm::vec2 p) const;
    void LetGo(int key);
    void DampAll();
    void ChooseInstrument(int n);
    std::array<glm::vec2*, piano::kFingerCount> FingerPositions();
    eng::AudioSource* VoiceAt(const std::array<eng::Ptr<eng::GameObject>, piano::kKeyCount>& voices,
                              int key) const;

    // Drawing pass, in its order.
    void DrawHeader(const piano::HeaderLayout& l);
    void DrawControls(const piano::HeaderLayout& l);
    void DrawKeys();
    void DrawBackButton();

    int yOffset = 0;   // header band height
    float H = 0;       // keyboard height
    float W = 0;       // screen width
    float keys = 0;    // white keys across the screen
    float vSliderValue = 10;
    float hSliderValue = 0;  // scroll offset in pixels
    int OctaveOffset = 0;
    int TransposeOffset = 0;
    float CurrentVol = 0;
    float NoteOffVol = 0;  // damped voices keep playing at this volume
    bool inst1 = true, inst2 = false, inst3 = false;
    glm::vec2 fingerPos1{0}, fingerPos2{0}, fingerPos3{0}, fingerPos4{0}, fingerPos5{0};
    glm::vec2 fingerPos6{0}, fingerPos7{0}, fingerPos8{0}, fingerPos9{0}, fingerPos10{0};
    std::array<eng::Ptr<eng::GameObject>, piano::kKeyCount> Sounds1, Sounds2;
    std::array<eng::Rect, piano::kWhiteKeyCount> Rects{};
    std::array<eng::Rect, piano::kKeyCount> playRects{};
    std::array<eng::Rect, piano::kKeyCount> topRects{};
    std::array<bool, piano::kKeyCount> playedSound{};
    std::array<int, piano::kKeyCount> note{};
    eng::Rect RectHead{};
    float time_add = 0;
    int coin_num = 0;
    bool paid = false;  // this visit's coins went into the saved count
};
