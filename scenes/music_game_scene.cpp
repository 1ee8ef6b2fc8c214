// "MusicGame": the rhythm guitar as build data. A neck runs away from the
// player under a camera behind and above the hit zone; five string buttons
// (keys A S D F G, or touch) sit on the hit zone, and the song's notes slide
// down the neck onto them. The play panel starts the song; the finished
// panel replays the scene or leaves for "Games". A pause button shows the
// in-game menu; the finished panel can show the end-of-song menu.
//
// Placeholder art: flat colours, a generated fret texture; the song is the
// generated one under assets/guitar/.
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/physics3d/collider.h"
#include "engine/render/camera.h"
#include "engine/render/canvas2d.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/text_mesh.h"
#include "engine/scenes/scenes.h"
#include "engine/ui/gui.h"
#include "engine/ui/texture2d.h"
#include "game/minigames/puzzle/guitar/control_input.h"
#include "game/minigames/puzzle/guitar/guitar_gameplay.h"
#include "game/minigames/puzzle/guitar/guitar_menus.h"
#include "game/minigames/puzzle/guitar/song_data.h"
#include "game/minigames/puzzle/guitar/song_player.h"
#include "scenes/action_scene_parts.h"
#include "scenes/mini_game_panels.h"
#include "scenes/placeholder_shapes.h"
#include "scenes/placeholder_widgets.h"

namespace {

using eng::Color;
using eng::GameObject;
using eng::PrimitiveType;
using placeholder::Label;
using placeholder::RetainedButton;
using placeholder::Sprite;
using namespace Guitar;

constexpr const char* kNoteTemplate = "Guitar/Note";
constexpr const char* kSongAsset = "guitar/song";

constexpr Color kSky{0.07f, 0.06f, 0.10f};
constexpr Color kHud{0.16f, 0.14f, 0.22f};
constexpr Color kPlay{0.35f, 0.62f, 0.40f};
constexpr Color kRestart{0.30f, 0.55f, 0.85f};
constexpr Color kExit{0.75f, 0.33f, 0.30f};
constexpr Color kDim{0.0f, 0.0f, 0.0f, 0.6f};
constexpr Color kStrings[kNumStrings] = {
    {0.25f, 0.80f, 0.30f}, {0.90f, 0.25f, 0.25f}, {0.95f, 0.85f, 0.20f}, {0.25f, 0.50f, 0.95f}, {0.95f, 0.55f, 0.15f}};
constexpr const char* kKeys[kNumStrings] = {"a", "s", "d", "f", "g"};

// Draw order from the neck up: the renderer paints back to front by order first.
enum Layer { kNeckLayer = -3, kZoneLayer, kSocketLayer, kPaddleLayer, kTrailLayer, kNoteLayer };

eng::GameObject* Flat(eng::Transform* parent, PrimitiveType type, const std::string& name, glm::vec3 pos,
                      glm::vec3 scale, const Color& color, int layer) {
    GameObject* go = placeholder::Shape(parent, type, name, pos, scale, color);
    auto* r = go->GetComponent<eng::MeshRenderer>();
    r->material()->shader = "Unlit/Color";
    r->sortingOrder = layer;
    return go;
}

// Dark wood with a lane line per string and a fret across, one texture
// height per six beats.
eng::TexturePtr FretTexture() {
    constexpr int kW = 110, kH = 240;
    eng::Canvas2D canvas(kW, kH);
    canvas.Clear({46, 32, 26, 255});
    for (int i = 0; i < kNumStrings; ++i) {
        const float x = 11.0f + 22.0f * static_cast<float>(i);
        canvas.FillRect({x - 1.0f, 0.0f, 2.0f, static_cast<float>(kH)}, {150, 140, 130, 255});
    }
    for (int fret = 0; fret < 6; ++fret)
        canvas.FillRect({0.0f, fret * 40.0f, static_cast<float>(kW), 3.0f}, {110, 96, 80, 255});
    const std::vector<std::uint8_t> pixels = canvas.ReadPixels();
    return eng::Texture2D::Create(kW, kH, pixels);
}

GameObject* BuildNote() {
    return Flat(nullptr, PrimitiveType::Cube, "Note", {0, 0, 0}, {0.8f, 1.0f, 0.25f}, Color::white, kNoteLayer);
}
PG_TEMPLATE(kNoteTemplate, BuildNote);

eng::ParticleSystem* Particles(GameObject* parent, const std::string& name, const Color& color, bool loop) {
    GameObject* go = GameObject::Create(name, parent->transform());
    go->transform()->SetLocalPosition({0.0f, 0.3f, 0.0f});
    auto* ps = go->AddComponent<eng::ParticleSystem>();
    ps->playOnAwake = false;
    ps->loop = loop;
    ps->duration = loop ? 1.0f : 0.15f;
    ps->emissionRate = loop ? 40.0f : 160.0f;
    ps->startLifetime = 0.35f;
    ps->startSpeed = 3.0f;
    ps->startSize = 0.25f;
    ps->startColor = color;
    ps->simulationSpace = eng::ParticleSystemSimulationSpace::World;
    return ps;
}

void StringButtonObject(int i) {
    const float x = NeckGeometry::LaneX(i);
    const float z = (NeckGeometry::kHitZoneNear + NeckGeometry::kHitZoneFar) / 2.0f;
    GameObject* go = GameObject::Create(ControlInput::ButtonName(i));
    go->transform()->SetPosition({x, 0.0f, z});
    auto* settings = go->AddComponent<StringButton>();
    settings->Color = kStrings[i];
    settings->Key = kKeys[i];
    auto* target = go->AddComponent<eng::BoxCollider>();  // what a touch hits
    target->size = {0.95f, 0.6f, NeckGeometry::kHitZoneFar - NeckGeometry::kHitZoneNear};
    // Each button has its own materials: the colour goes on them.
    Flat(go->transform(), PrimitiveType::Cube, "Socket", {0.0f, -0.12f, 0.0f}, {0.95f, 0.05f, 1.3f}, Color::black, kSocketLayer);
    GameObject* paddle = Flat(go->transform(), PrimitiveType::Cube, "Paddle", {0.0f, ControlInput::kReleasedY, 0.0f},
                              {0.7f, 0.12f, 0.9f}, Color::white, kPaddleLayer);
    paddle->transform()->SetPosition({x, ControlInput::kReleasedY, z});
    GameObject* light = GameObject::Create("Light", go->transform());
    auto* l = light->AddComponent<eng::Light>();
    l->type = eng::LightType::Point;
    l->SetEnabled(false);
    GameObject* label = GameObject::Create("KeyCode Label", go->transform());
    label->AddComponent<eng::TextMesh>()->text = kKeys[i];
    Particles(go, "Flame", kStrings[i], false);
    Particles(go, "Sparks", kStrings[i], true);
}

std::shared_ptr<eng::GUISkin> MenuSkin() {
    auto skin = eng::GUISkin::CreateDefault();
    skin->button.fontSize = 34;
    skin->button.fixedHeight = 80.0f;
    skin->button.margin = {6, 6, 10, 10};
    skin->button.normal.background = eng::Texture2D::Solid({60, 52, 90, 235});
    skin->button.hover.background = eng::Texture2D::Solid({84, 74, 124, 240});
    skin->button.active.background = eng::Texture2D::Solid({44, 38, 70, 245});
    return skin;
}

void BuildMusicGameScene() {
    placeholder::MainCamera(nullptr, {0.0f, 5.0f, -4.0f}, {0.0f, 0.0f, 6.5f}, kSky, 60.0f);

    // The strings' state comes first in the frame: cleared, then keys, then touches.
    GameObject* guitar = GameObject::Create("Guitar");
    guitar->AddComponent<ControlInput>();
    guitar->AddComponent<KeyboardControl>();
    guitar->AddComponent<TouchControl>();
    for (int i = 0; i < kNumStrings; ++i) StringButtonObject(i);

    GameObject* controller = GameObject::Create("GameController");
    auto* source = controller->AddComponent<eng::AudioSource>();
    source->SetPlayOnAwake(false);
    controller->AddComponent<SongPlayer>();
    auto* play = controller->AddComponent<GuitarGameplay>();
    play->NoteTemplate = kNoteTemplate;
    if (std::optional<SongData> song = LoadSong(kSongAsset)) play->Playlist.push_back(std::move(*song));
    auto* menu = controller->AddComponent<MainMenu>();
    auto* inGame = controller->AddComponent<InGameMenu>();
    inGame->CustomSkin = MenuSkin();
    auto* endOfSong = controller->AddComponent<EndOfSongMenu>();
    endOfSong->CustomSkin = MenuSkin();

    const float neckLength = NeckGeometry::kLength + 4.0f;
    // Turned a quarter about y so the texture's height runs along the neck.
    GameObject* neck = Flat(controller->transform(), PrimitiveType::Plane, "Guitar Neck",
                            {0.0f, -0.2f, neckLength / 2.0f - 2.0f}, {neckLength / 10.0f, 1.0f, 0.55f}, Color::white,
                            kNeckLayer);
    neck->transform()->SetLocalRotation(glm::angleAxis(glm::half_pi<float>(), glm::vec3(0, 1, 0)));
    auto& neckMaterial = neck->GetComponent<eng::MeshRenderer>()->material();
    neckMaterial->mainTexture = FretTexture();
    neckMaterial->mainTextureScale = {1.0f, neckLength / NeckGeometry::kLength};
    // The hit zone: a lit band across the neck under the buttons.
    Flat(nullptr, PrimitiveType::Cube, "HitZone",
         {0.0f, -0.17f, (NeckGeometry::kHitZoneNear + NeckGeometry::kHitZoneFar) / 2.0f},
         {5.4f, 0.02f, NeckGeometry::kHitZoneFar - NeckGeometry::kHitZoneNear}, {0.85f, 0.80f, 0.65f}, kZoneLayer);

    // In play: score, best, coins, pause; the countdown in the middle; the keys.
    GameObject* hud = placeholder::RetainedRoot("UI Root");
    Sprite(hud, "ScoreBar", {480, 90}, {0, 380}, kHud);
    auto counter = [hud](const std::string& name, const std::string& caption, float x) {
        return placeholder::Counter(hud, name, caption, {x, 385}, 1, {.width = 130});
    };
    play->score_label = counter("Score", "Score", -170);
    play->score_best_label = counter("Best", "Best", -50);
    play->coin_label = counter("Coin", "Coins", 70);
    RetainedButton(hud, "ButtonPause", "Pause", {100, 56}, {180, 380}, kRestart,
                   eng::EventDelegate(inGame, "ShowMenu"), 1);
    play->TimeText = Label(hud, "TimeText", "", {300, 120}, {0, 120}, 90, 2);
    play->TimeText->bold = true;
    Label(hud, "Keys", "Keys  A   S   D   F   G  -  or touch the buttons", {460, 30}, {0, -400}, 18, 1);

    GameObject* start =
        placeholder::Dialog({.name = "play_panel", .depth = 10, .size = {420, 360}, .dim = kDim, .hidden = false});
    Label(start, "Title", "Rhythm guitar", {380, 60}, {0, 120}, 38, 2)->bold = true;
    Label(start, "Help", "Press a string as its note crosses the light band. Hold long notes.", {360, 110},
          {0, 30}, 22, 2);
    RetainedButton(start, "ButtonPlay", "Play", {160, 64}, {-90, -110}, kPlay,
                   eng::EventDelegate(menu, "PlayStartGame"), 2);
    RetainedButton(start, "ButtonExit", "Exit", {160, 64}, {90, -110}, kExit,
                   eng::EventDelegate(menu, "ExitLittleGame"), 2);
    start->SetActive(false);  // the panel controller shows it
    menu->play_panel = start;

    // The upper half of the screen: the end-of-song menu draws below it.
    GameObject* finished = placeholder::Dialog(
        {.name = "finished_panel", .depth = 20, .size = {420, 330}, .at = {0, 190}, .dim = kDim, .hidden = false});
    Label(finished, "Title", "Song finished", {380, 60}, {0, 315}, 38, 2)->bold = true;
    Label(finished, "CoinCaption", "Coins earned", {300, 30}, {0, 268}, 22, 2);
    play->coin_finished_label = Label(finished, "Coins", "0", {200, 50}, {0, 230}, 40, 2);
    RetainedButton(finished, "ButtonRestart", "Again", {160, 64}, {-90, 160}, kRestart,
                   eng::EventDelegate(menu, "RestartGame"), 2);
    RetainedButton(finished, "ButtonBack", "Menu", {160, 64}, {90, 160}, kExit,
                   eng::EventDelegate(menu, "EndLittleGame"), 2);
    RetainedButton(finished, "ButtonListen", "Listen again", {340, 56}, {0, 85}, kPlay,
                   eng::EventDelegate(endOfSong, "ShowMenu"), 2);
    finished->SetActive(false);
    menu->finished_panel = finished;
}

}  // namespace

PG_SCENE("MusicGame", BuildMusicGameScene);
