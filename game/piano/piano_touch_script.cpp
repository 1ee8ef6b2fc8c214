/*
 * Runs the keyboard scene: OnStart builds two voices per key, OnUpdate counts coin time and turns
 * touches into strikes and releases, and OnGUI lays out and draws the keys. The passes meet in
 * shared arrays: DrawKeys stores the hit areas that KeyHolds tests, while Strike and LetGo set the
 * playedSound flags that choose the key pictures. Choosing an instrument swaps clip, pitch offset
 * and volume for later strikes. The back button pays the coins and leaves for the menu.
 */
#include "game/piano/piano_touch_script.h"

#include <algorithm>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/audio/audio_source.h"
#include "engine/scenes/scenes.h"
#include "engine/time/time.h"
#include "game/core/state/player_prefs_key.h"
#include "game/piano/piano_layout.h"
#include "game/piano/piano_play.h"
#include "game/services/ads/mobile_ads_manager.h"

PG_METHODS(PianoTouchScript) {
    PG_METHOD(PianoTouchScript, MouseUpMethod);
    PG_METHOD(PianoTouchScript, EndLittleGame);
    PG_METHOD(PianoTouchScript, EarnCoin);
}

namespace {

constexpr float kSecondsPerCoin = 20.0f;
const char* const kMenuScene = "Games";

bool ValidKey(int key) { return key >= 0 && key < piano::kKeyCount; }

}  // namespace

// --- set-up -------------------------------------------------------------------

void PianoTouchScript::OnStart() {
    for (std::size_t k = 0; k < piano::kKeyCount; ++k) {
        for (auto* voices : {&Sounds1, &Sounds2}) {
            eng::GameObject* go = eng::GameObject::Create();
            auto* source = go->AddComponent<eng::AudioSource>();
            source->SetPlayOnAwake(false);  // a voice sounds only when struck
            source->SetClip(Instrument1);
            (*voices)[k] = go;
        }
        playedSound[k] = false;
        note[k] = 1;
    }
    // The order counts: H needs yOffset, and StartScroll needs W and keys.
    yOffset = eng::Screen::height() / 3;
    CurrentVol = Vol1;
    OctaveOffset = Inst1Offset;
    TransposeOffset = 0;
    H = static_cast<float>(eng::Screen::height() - yOffset);
    W = static_cast<float>(eng::Screen::width());
    keys = vSliderValue;
    // With zoom 10 this is 2.1 W. Once the zoom is 16, a white key is W / 16 wide and key 33 lies
    // at the left edge (2.1 * 16 = 33.6), within the 2.25 W range.
    hSliderValue = piano::StartScroll(W, keys);
}

// --- per frame ----------------------------------------------------------------

void PianoTouchScript::OnUpdate() {
    // Follows a change of screen size; yOffset keeps its OnStart value.
    H = static_cast<float>(eng::Screen::height() - yOffset);
    W = static_cast<float>(eng::Screen::width());
    // Ahead of the early return, so time without touches earns coins too.
    CountCoinTime();
    const int touchCount = eng::Input::touchCount();
    if (touchCount == 0) {
        MouseUpMethod();
        return;
    }
    PlayTouches(touchCount);
}

void PianoTouchScript::PlayTouches(int touchCount) {
    // The shared loop passes keys 0..87 only, so these callbacks index without a check.
    piano::PlayTouches(
        touchCount, FingerPositions(), [this](int key, glm::vec2 p) { return KeyHolds(key, p); },
        [this](int key) { return playedSound[static_cast<std::size_t>(key)]; }, [this](int key) { Strike(key); },
        [this](int key) { LetGo(key); });
}

bool PianoTouchScript::KeyHolds(int key, glm::vec2 p) const {
    const auto k = static_cast<std::size_t>(key);
    // White keys are hit in their lower half or the uncovered part of their top; a black key's one
    // hit area is in playRects.
    return playRects[k].Contains(p) || topRects[k].Contains(p);
}

void PianoTouchScript::Strike(int key) {
    const auto k = static_cast<std::size_t>(key);
    // Middle C (key 14, table value 0) with offset -12 plays at 2^(-12/12) = 0.5 of the clip's
    // rate; key 21, an octave higher, at 1.0.
    const float pitch = piano::PitchFactor(OctaveOffset + piano::pitches1[k] + TransposeOffset);
    piano::StrikeKey(note[k], VoiceAt(Sounds1, key), VoiceAt(Sounds2, key), pitch, CurrentVol, NoteOffVol);
    // Keeps a finger that moves within the key from striking it again in later frames.
    playedSound[k] = true;
}

// Called after each touch for every key no finger holds. The flag clears even with sustain on, so
// sliding back onto the key strikes it again.
void PianoTouchScript::LetGo(int key) {
    playedSound[static_cast<std::size_t>(key)] = false;
    if (!sustain) {
        piano::DampIfPlaying(VoiceAt(Sounds1, key), NoteOffVol);
        piano::DampIfPlaying(VoiceAt(Sounds2, key), NoteOffVol);
    }
}

void PianoTouchScript::MouseUpMethod() {
    playedSound.fill(false);
    if (!sustain) DampAll();
}

// Writes idle voices too; a strike sets the volume again before it plays.
void PianoTouchScript::DampAll() {
    for (int key = 0; key < piano::kKeyCount; ++key) {
        for (auto* voices : {&Sounds1, &Sounds2})
            if (eng::AudioSource* v = VoiceAt(*voices, key)) v->SetVolume(NoteOffVol);
    }
}

// --- coins and exit -----------------------------------------------------------

void PianoTouchScript::CountCoinTime() {
    time_add += eng::Time::deltaTime();
    // One coin at most per frame: a 45-second frame still adds 1.
    if (time_add >= kSecondsPerCoin) {
        // What runs past the 20 seconds is dropped, not carried over.
        time_add = 0;
        ++coin_num;
    }
}

// Does not clear coin_num, so each call adds the full count; EndLittleGame uses `paid` to do it
// once.
void PianoTouchScript::EarnCoin() { PlayerPrefsKey::AddGameCoins(coin_num); }

void PianoTouchScript::EndLittleGame() {
    // The scene changes a frame or an ad later; a second click in between
    // must not pay the same coins again.
    if (!paid) {
        EarnCoin();
        paid = true;
    }
    if (MobileAdsManager::Instance)
        MobileAdsManager::Instance->ShowInterstitialAds(kMenuScene);
    else
        eng::SceneManager::LoadScene(kMenuScene);
}

// --- instruments --------------------------------------------------------------

void PianoTouchScript::ChooseInstrument(int n) {
    // n is 1 to 3. Any other value would clear all three flags yet take instrument 3's settings.
    inst3 = n == 3;
    inst1 = n == 1;
    inst2 = n == 2;
    OctaveOffset = n == 1 ? Inst1Offset : n == 2 ? Inst2Offset : Inst3Offset;
    const auto& clip = n == 1 ? Instrument1 : n == 2 ? Instrument2 : Instrument3;
    // Sounding notes ring on with the clip they started with.
    for (int key = 0; key < piano::kKeyCount; ++key) {
        for (auto* voices : {&Sounds1, &Sounds2})
            if (eng::AudioSource* v = VoiceAt(*voices, key)) v->SetClip(clip);
    }
    CurrentVol = n == 1 ? Vol1 : n == 2 ? Vol2 : Vol3;
}

// --- helpers and views --------------------------------------------------------

std::array<glm::vec2*, piano::kFingerCount> PianoTouchScript::FingerPositions() {
    return {&fingerPos1, &fingerPos2, &fingerPos3, &fingerPos4, &fingerPos5,
            &fingerPos6, &fingerPos7, &fingerPos8, &fingerPos9, &fingerPos10};
}

eng::AudioSource* PianoTouchScript::VoiceAt(const std::array<eng::Ptr<eng::GameObject>, piano::kKeyCount>& voices,
                                            int key) const {
    return ValidKey(key) ? piano::VoiceSource(voices[static_cast<std::size_t>(key)]) : nullptr;
}

int PianoTouchScript::NoteState(int key) const { return ValidKey(key) ? note[static_cast<std::size_t>(key)] : 0; }

bool PianoTouchScript::IsHeld(int key) const {
    return ValidKey(key) && playedSound[static_cast<std::size_t>(key)];
}

eng::AudioSource* PianoTouchScript::Voice(int key, int voice) const {
    if (voice == 1) return VoiceAt(Sounds1, key);
    if (voice == 2) return VoiceAt(Sounds2, key);
    return nullptr;
}

eng::Rect PianoTouchScript::PlayRect(int key) const {
    return ValidKey(key) ? playRects[static_cast<std::size_t>(key)] : eng::Rect{};
}

eng::Rect PianoTouchScript::TopRect(int key) const {
    return ValidKey(key) ? topRects[static_cast<std::size_t>(key)] : eng::Rect{};
}

// --- drawing pass ---------------------------------------------------------------

// Every pass starts in screen pixels with the default skin; only the back
// button is drawn in a scaled space.
void PianoTouchScript::OnGUI() {
    // The slider's range comes from the zoom before this pass fixes it at 16,
    // so the very first pass scrolls further than the rest.
    const piano::HeaderLayout header = piano::LayOutHeader(yOffset, movedowntopbar, W, keys);
    // DrawControls must run before DrawKeys, which lays the keys out with the new scroll and zoom.
    // The back button comes last because it changes the GUI matrix and skin.
    DrawHeader(header);
    DrawControls(header);
    DrawKeys();
    DrawBackButton();
}

void PianoTouchScript::DrawHeader(const piano::HeaderLayout& l) {
    RectHead = l.header;
    eng::GUI::DrawTexture(RectHead, Header);
    eng::GUI::DrawTexture(l.coinBackground, coin_bg);
    eng::GUI::DrawTexture(l.coinIcon, coin);
    eng::GUIStyle count;
    count.fontSize = l.coinFontSize;
    eng::GUI::Label(l.coinLabel, std::to_string(coin_num), count);
}

void PianoTouchScript::DrawControls(const piano::HeaderLayout& l) {
    style.fixedHeight = l.thumbHeight;
    hSliderValue = eng::GUI::HorizontalSlider(l.scrollSlider, hSliderValue, 0, l.scrollMax,
                                              eng::GUI::skin->horizontalSlider, style);
    // The scroll range shrinks after the first pass: at W = 1920 from 8064 (zoom 10) to 4320 (zoom
    // 16).
    keys = 16;

    if (!hidesustain) {
        eng::GUI::DrawTexture(l.sustainButton, sustain ? SustainButton_1 : SustainButton_2);
        // The button has no label and a blank style, as the picture above already shows it; a
        // changed state is pictured from the next pass on.
        if (eng::GUI::Button(l.sustainButton, "", eng::GUIStyle{})) sustain = !sustain;
    }

    using Faces = std::array<const eng::TexturePtr*, 3>;
    // With no instrument chosen the pointers are null and no picture is drawn, though the buttons
    // still take clicks.
    const Faces faces = inst1   ? Faces{&Inst1Button_1, &Inst2Button_2, &Inst3Button_2}
                        : inst2 ? Faces{&Inst1Button_2, &Inst2Button_1, &Inst3Button_2}
                        : inst3 ? Faces{&Inst1Button_2, &Inst2Button_2, &Inst3Button_1}
                                : Faces{};
    for (std::size_t i = 0; i < faces.size(); ++i)
        if (faces[i]) eng::GUI::DrawTexture(l.instrumentButtons[i], *faces[i]);
    for (std::size_t i = 0; i < faces.size(); ++i)
        if (eng::GUI::Button(l.instrumentButtons[i], "", eng::GUIStyle{})) ChooseInstrument(static_cast<int>(i) + 1);
}

void PianoTouchScript::DrawKeys() {
    piano::KeyRects r;
    piano::LayOutKeys(yOffset, movedowntopbar, W, H, keys, hSliderValue, r);
    Rects = r.drawn;
    // These copies outlive the pass: KeyHolds tests playRects and topRects in later frames.
    playRects = r.play;
    // Black keys have no upper area; their entries stay as they were (zero).
    std::copy_n(r.top.begin(), piano::kWhiteKeyCount, topRects.begin());

    // White keys first: the black keys lie over them.
    for (std::size_t k = 0; k < piano::kWhiteKeyCount; ++k)
        eng::GUI::DrawTexture(Rects[k], playedSound[k] ? WhiteKeyDown : WhiteKey);
    for (std::size_t k = piano::kFirstBlackKey; k < piano::kKeyCount; ++k)
        eng::GUI::DrawTexture(playRects[k], playedSound[k] ? BlackKeyDown : BlackKey);
}

void PianoTouchScript::DrawBackButton() {
    const float f = piano::BackButtonScale(eng::Screen::width(), _screensize);
    // A point p lands at f * p + 1, since the one-pixel shift applies after scaling. A 1080-pixel
    // screen and _screensize 200 give f = 5.4, so a 20-unit button is 108 pixels wide.
    eng::GUI::matrix = glm::scale(glm::translate(glm::mat4(1.0f), glm::vec3(1.0f)), glm::vec3(f, f, 1.0f));
    if (_guiskin) eng::GUI::skin = _guiskin;
    if (eng::GUI::Button(piano::BackButtonRect(_screensize, _buttonsize, _buttonpos.y), BackButton)) EndLittleGame();
}
