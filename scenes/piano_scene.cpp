// The touch piano as build data: "Piano" carries the main piano (coins, back
// button to the menu), "PianoUnrolled" the unrolled one (zoom, no coins).
// Both hold the screen in landscape while they live.
//
// Placeholder art: keys, header and button faces are flat colour textures
// made here; button faces carry their caption as text.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/audio_clips.h"
#include "engine/core/game_object.h"
#include "engine/render/canvas2d.h"
#include "engine/scenes/scenes.h"
#include "engine/ui/gui.h"
#include "engine/ui/texture2d.h"
#include "game/piano/phone_orient_changer.h"
#include "game/piano/piano_touch_script.h"
#include "game/piano/piano_touch_script_v01.h"

namespace {

constexpr eng::Rgba kHeader{38, 44, 58, 255};
constexpr eng::Rgba kCaption{240, 240, 240, 255};
constexpr eng::Rgba kChosen{226, 148, 40, 255};
constexpr eng::Rgba kNotChosen{72, 82, 104, 255};

eng::TexturePtr FromCanvas(const eng::Canvas2D& canvas) {
    const std::vector<std::uint8_t> pixels = canvas.ReadPixels();
    return eng::Texture2D::Create(canvas.Width(), canvas.Height(), pixels);
}

// A key face: `fill` with a darker rim so neighbouring keys stay apart.
eng::TexturePtr KeyFace(eng::Rgba fill, eng::Rgba rim) {
    eng::Canvas2D canvas(32, 128);
    canvas.Clear(rim);
    canvas.FillRect({1, 0, 30, 127}, fill);
    return FromCanvas(canvas);
}

// A black key face: drawn over the full width the key is hit in (a white
// key's width), so its outer quarters stay transparent and the white keys
// show beside it, as on a keyboard.
eng::TexturePtr BlackKeyFace(eng::Rgba fill, eng::Rgba rim) {
    eng::Canvas2D canvas(32, 128);
    canvas.Clear({0, 0, 0, 0});
    canvas.FillRect({8, 0, 16, 128}, rim);
    canvas.FillRect({9, 0, 14, 127}, fill);
    return FromCanvas(canvas);
}

// A button face: a coloured square with a caption ("\n" breaks lines).
eng::TexturePtr ButtonFace(const std::string& caption, eng::Rgba fill) {
    constexpr int kSide = 96;
    eng::Canvas2D canvas(kSide, kSide);
    canvas.Clear(fill);
    canvas.DrawRect({0, 0, kSide, kSide}, {20, 20, 28, 255}, 3);
    const int lines = 1 + static_cast<int>(std::count(caption.begin(), caption.end(), '\n'));
    const int size = 18;
    const float top = (kSide - lines * size * 1.2f) * 0.5f;
    canvas.DrawText(caption, {kSide * 0.5f, top}, {size, kCaption, true, eng::TextAlign::Center});
    return FromCanvas(canvas);
}

eng::TexturePtr CoinIcon() {
    eng::Canvas2D canvas(64, 64);
    canvas.Clear({0, 0, 0, 0});
    canvas.FillCircle({32, 32}, 30, {250, 200, 40, 255});
    canvas.FillCircle({32, 32}, 22, {236, 170, 20, 255});
    return FromCanvas(canvas);
}

// The art and instruments both pianos share. The samples all sound middle C;
// an offset of -15 semitones puts that note on the keyboard's C4 (key 23), so
// every key sounds its own note whichever instrument plays.
template <class Piano>
void FillPiano(Piano& p) {
    p.Instrument1 = eng::AudioClips::Load("piano/piano_struck");
    p.Instrument2 = eng::AudioClips::Load("piano/piano_plucked");
    p.Instrument3 = eng::AudioClips::Load("piano/piano_pad");
    p.Inst1Offset = p.Inst2Offset = p.Inst3Offset = -15;

    p.Header = eng::Texture2D::Solid(kHeader);
    p.WhiteKey = KeyFace({246, 246, 240, 255}, {120, 120, 120, 255});
    p.WhiteKeyDown = KeyFace({190, 214, 240, 255}, {120, 120, 120, 255});
    p.BlackKey = BlackKeyFace({24, 24, 28, 255}, {96, 96, 104, 255});
    p.BlackKeyDown = BlackKeyFace({70, 96, 140, 255}, {96, 96, 104, 255});
    p.SustainButton_1 = ButtonFace("Sustain\non", kChosen);
    p.SustainButton_2 = ButtonFace("Sustain\noff", kNotChosen);
    p.Inst1Button_1 = ButtonFace("Piano", kChosen);
    p.Inst1Button_2 = ButtonFace("Piano", kNotChosen);
    p.Inst2Button_1 = ButtonFace("Pluck", kChosen);
    p.Inst2Button_2 = ButtonFace("Pluck", kNotChosen);
    p.Inst3Button_1 = ButtonFace("Pad", kChosen);
    p.Inst3Button_2 = ButtonFace("Pad", kNotChosen);

    p.style.normal.background = eng::Texture2D::Solid({210, 210, 216, 255});
    p.style.active.background = eng::Texture2D::Solid({255, 255, 255, 255});
    p.style.fixedWidth = 28;  // wide enough for a fingertip
}

void BuildPianoScene() {
    eng::GameObject* go = eng::GameObject::Create("Piano");
    go->AddComponent<PhoneOrientChanger>();
    auto* piano = go->AddComponent<PianoTouchScript>();
    FillPiano(*piano);
    piano->coin_bg = eng::Texture2D::Solid({250, 236, 190, 255});  // the count is drawn in black
    piano->coin = CoinIcon();
    piano->BackButton = ButtonFace("Back", {180, 60, 60, 255});
    // The back button shows its face only, without the default button box.
    piano->_guiskin = eng::GUISkin::CreateDefault();
    piano->_guiskin->button.normal.background = nullptr;
    piano->_guiskin->button.hover.background = nullptr;
    piano->_guiskin->button.active.background = nullptr;
}

void BuildUnrolledPianoScene() {
    eng::GameObject* go = eng::GameObject::Create("Piano");
    go->AddComponent<PhoneOrientChanger>();
    FillPiano(*go->AddComponent<PianoTouchScript_v01>());
}

}  // namespace

PG_SCENE("Piano", BuildPianoScene);
PG_SCENE("PianoUnrolled", BuildUnrolledPianoScene);
