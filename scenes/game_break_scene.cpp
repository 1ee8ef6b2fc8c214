// "GameBreak": the brick breaker as build data. The playfield lies in the
// world's x–z plane under an orthographic camera looking straight down (x
// across the screen, z up it): walls, the trigger "Bottom", the paddle, one
// ball and a wall of bricks, some of which drop power-ups. Score, coins,
// best, the exit dialog and the result panel are retained-mode interface.
//
// Placeholder art: flat-coloured boxes and spheres, short tones for sounds.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>

#include "engine/anim/animation.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/text_mesh.h"
#include "engine/scenes/scenes.h"
#include "engine/ui/ui_panel.h"
#include "game/minigames/puzzle/gamebreak/ball.h"
#include "game/minigames/puzzle/gamebreak/block.h"
#include "game/minigames/puzzle/gamebreak/game_break_manager.h"
#include "game/minigames/puzzle/gamebreak/hit_feedback.h"
#include "game/minigames/puzzle/gamebreak/paddle.h"
#include "game/minigames/puzzle/gamebreak/power_ups.h"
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
using namespace GameBreak;

constexpr const char* kBallTemplate = "GameBreak/Ball";
constexpr const char* kWideTemplate = "GameBreak/PowerUpWide";
constexpr const char* kSlimTemplate = "GameBreak/PowerUpSlim";
constexpr const char* kSlowTemplate = "GameBreak/PowerUpSlow";
constexpr const char* kExtraBallTemplate = "GameBreak/PowerUpBall";

constexpr Color kSky{0.10f, 0.12f, 0.18f};
constexpr Color kWall{0.45f, 0.50f, 0.62f};
constexpr Color kPaddle{0.95f, 0.85f, 0.35f};
constexpr Color kBall{0.95f, 0.95f, 0.95f};
constexpr Color kGold{0.98f, 0.78f, 0.16f};
constexpr Color kHud{0.20f, 0.23f, 0.31f};
constexpr Color kRestart{0.30f, 0.55f, 0.85f};
constexpr Color kExit{0.75f, 0.33f, 0.30f};

// The playfield, in world units.
constexpr float kHalfWidth = 22.0f;   // inner faces of the side walls
constexpr float kTop = 28.0f;         // inner face of the top wall
constexpr float kPaddleZ = -26.0f;
constexpr float kBottomZ = -34.0f;
constexpr float kBrickWidth = 4.0f, kBrickDepth = 1.6f, kBrickGap = 0.4f;
constexpr int kColumns = 9, kRows = 5;

// A short tone with a quick decay.
std::shared_ptr<eng::AudioClip> Tone(const std::string& name, float frequency, float seconds) {
    constexpr int kRate = 22050;
    const int n = static_cast<int>(seconds * kRate);
    auto clip = eng::AudioClip::Create(name, n, 1, kRate);
    std::vector<float> data(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / kRate;
        data[static_cast<std::size_t>(i)] =
            0.35f * std::sin(2.0f * glm::pi<float>() * frequency * t) * std::exp(-t * 6.0f / seconds);
    }
    clip->SetData(data, 0);
    return clip;
}

// Shared sounds, made once.
struct Sounds {
    std::shared_ptr<eng::AudioClip> start = Tone("Start", 660, 0.25f);
    std::shared_ptr<eng::AudioClip> failed = Tone("Failed", 180, 0.6f);
    std::shared_ptr<eng::AudioClip> brick = Tone("Brick", 880, 0.12f);
    std::shared_ptr<eng::AudioClip> wall = Tone("Wall", 330, 0.08f);
    std::shared_ptr<eng::AudioClip> pickup = Tone("PickUp", 990, 0.3f);
    std::shared_ptr<eng::AudioClip> music = Music();
    static std::shared_ptr<eng::AudioClip> Music() {
        // A slow four-note loop under the game.
        constexpr int kRate = 22050;
        const float notes[] = {220.0f, 261.6f, 329.6f, 261.6f};
        const int per = kRate / 2;
        auto clip = eng::AudioClip::Create("Music", per * 4, 1, kRate);
        std::vector<float> data(static_cast<std::size_t>(per * 4));
        for (int k = 0; k < 4; ++k)
            for (int i = 0; i < per; ++i) {
                const float t = static_cast<float>(i) / kRate;
                data[static_cast<std::size_t>(k * per + i)] =
                    0.08f * std::sin(2.0f * glm::pi<float>() * notes[k] * t) * std::exp(-t * 3.0f);
            }
        clip->SetData(data, 0);
        return clip;
    }
};
const Sounds& Sound() {
    static const Sounds s;
    return s;
}

GameObject* Box(const std::string& name, glm::vec3 pos, glm::vec3 scale, const Color& color) {
    GameObject* go = placeholder::Shape(nullptr, PrimitiveType::Cube, name, pos, scale, color);
    go->GetComponent<eng::MeshRenderer>()->material()->shader = "Unlit/Color";
    return go;
}

// A collider that keeps all of a ball's speed and none of its spin.
template <class C>
C* Bouncy(GameObject* go) {
    auto* c = go->AddComponent<C>();
    c->bounciness = 1.0f;
    c->friction = 0.0f;
    return c;
}

eng::AudioSource* QuietSource(GameObject* go) {
    auto* source = go->AddComponent<eng::AudioSource>();
    source->SetPlayOnAwake(false);
    return source;
}

// A word on the floor, facing the camera overhead.
void FloorText(GameObject* parent, const std::string& text, float height) {
    GameObject* label = GameObject::Create("Label", parent->transform());
    label->transform()->SetLocalPosition({0.0f, 0.6f, 0.0f});
    label->transform()->SetLocalRotation(glm::angleAxis(glm::half_pi<float>(), glm::vec3(1, 0, 0)));
    auto* t = label->AddComponent<eng::TextMesh>();
    t->text = text;
    t->fontSize = 10;
    t->characterSize = height;
    t->anchor = eng::TextAnchor::MiddleCenter;
    t->alignment = eng::TextAlignment::Center;
    t->fontStyle = eng::FontStyle::Bold;
    t->color = Color::black;
    t->sortingOrder = 1;
}

GameObject* BuildBall() {
    GameObject* ball = placeholder::Shape(nullptr, PrimitiveType::Sphere, "Ball", {0, 0, 0}, glm::vec3(1.6f), kBall);
    ball->GetComponent<eng::MeshRenderer>()->material()->shader = "Unlit/Color";
    Bouncy<eng::SphereCollider>(ball);
    auto* body = ball->AddComponent<eng::Rigidbody>();
    body->useGravity = false;
    body->drag = 0.0f;
    body->angularDrag = 0.0f;
    body->constraints = eng::RigidbodyConstraints::FreezePositionY | eng::RigidbodyConstraints::FreezeRotation;
    ball->AddComponent<Ball>();
    return ball;
}

// A falling pick-up: a coloured tile with its word, a trigger on a
// kinematic body, a sound.
template <class P>
P* PowerUp(const std::string& name, const std::string& word, const Color& color) {
    GameObject* go = Box(name, {0, 0, 0}, {5.0f, 1.0f, 2.0f}, color);
    auto* trigger = go->AddComponent<eng::BoxCollider>();
    trigger->isTrigger = true;
    go->AddComponent<eng::Rigidbody>()->isKinematic = true;
    QuietSource(go);
    FloorText(go, word, 1.4f);
    auto* p = go->AddComponent<P>();
    p->Sound = Sound().pickup;
    p->DropSpeed = 8.0f;
    return p;
}

GameObject* BuildWide() {
    auto* p = PowerUp<ChangeSize>("PowerUpWide", "Wide", {0.40f, 0.85f, 0.45f});
    p->SizeIncrease = {2.0f, 0.0f, 0.0f};
    return p->gameObject();
}
GameObject* BuildSlim() {
    auto* p = PowerUp<ChangeSize>("PowerUpSlim", "Slim", {0.90f, 0.45f, 0.40f});
    p->SizeIncrease = {-2.0f, 0.0f, 0.0f};
    return p->gameObject();
}
GameObject* BuildSlow() { return PowerUp<ChangeSpeed>("PowerUpSlow", "Slow", {0.45f, 0.70f, 0.95f})->gameObject(); }
GameObject* BuildExtraBall() {
    auto* p = PowerUp<ExtraBall>("PowerUpBall", "+Ball", {0.95f, 0.95f, 0.95f});
    p->ball = kBallTemplate;
    return p->gameObject();
}

PG_TEMPLATE(kBallTemplate, BuildBall);
PG_TEMPLATE(kWideTemplate, BuildWide);
PG_TEMPLATE(kSlimTemplate, BuildSlim);
PG_TEMPLATE(kSlowTemplate, BuildSlow);
PG_TEMPLATE(kExtraBallTemplate, BuildExtraBall);

void Wall(const std::string& name, glm::vec3 pos, glm::vec3 scale) {
    GameObject* wall = Box(name, pos, scale, kWall);
    Bouncy<eng::BoxCollider>(wall);
    QuietSource(wall);
    wall->AddComponent<PlaySoundOnHit_Simple>()->Sound = Sound().wall;
}

void Bricks() {
    // Every few bricks carry a power-up; the top row flies off when hit.
    const char* powerUps[] = {kWideTemplate, kSlowTemplate, kExtraBallTemplate, kSlimTemplate};
    int dropIndex = 0;
    const float step = kBrickWidth + kBrickGap;
    const float left = -step * (kColumns - 1) / 2.0f;
    for (int row = 0; row < kRows; ++row) {
        for (int col = 0; col < kColumns; ++col) {
            const glm::vec3 pos{left + step * col, 0.0f, 8.0f + row * (kBrickDepth + kBrickGap)};
            // Bricks that pay a coin and drop a power-up are gold; the rest random.
            const bool drops = (row * kColumns + col) % 5 == 2;
            GameObject* brick = Box("Brick", pos, {kBrickWidth, 1.0f, kBrickDepth}, drops ? kGold : Color::white);
            Bouncy<eng::BoxCollider>(brick);
            if (!drops) brick->AddComponent<RandomColor>();
            auto* wobble = brick->AddComponent<eng::Animation>();
            wobble->AddClip({Block::kWobbleState, 0.15f, false, {}});
            wobble->clip = Block::kWobbleState;
            wobble->playAutomatically = false;
            QuietSource(brick);
            brick->AddComponent<PlaySoundOnHit_Pitch>()->Sound = Sound().brick;
            brick->AddComponent<Block>()->FallDown = row == kRows - 1;
            if (drops) brick->AddComponent<DropPowerUpOnHit>()->effect_obj = powerUps[dropIndex++ % 4];
        }
    }
}

// A group of widgets inside a root, drawn by `depth` among the root's groups.
GameObject* Layer(GameObject* root, const std::string& name, int depth) {
    GameObject* go = GameObject::Create(name, root->transform());
    go->AddComponent<eng::UIPanel>()->depth = depth;
    return go;
}

void BuildGameBreakScene() {
    GameObject* cam = placeholder::FlatCamera(40.0f, kSky, {0.0f, 40.0f, 0.0f})->gameObject();
    cam->transform()->LookAt({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f});
    cam->AddComponent<ScreenFlash>();

    GameObject* managerGo = GameObject::Create("GameBreakManager");
    QuietSource(managerGo);
    auto* manager = managerGo->AddComponent<GameBreakManager>();
    manager->StartSound = Sound().start;
    manager->FailedSound = Sound().failed;

    GameObject* music = GameObject::Create("Music");
    QuietSource(music)->SetVolume(0.6f);
    music->AddComponent<PlayMusic>()->BackgroundMusic = Sound().music;

    Wall("WallLeft", {-kHalfWidth - 1.0f, 0.0f, 0.0f}, {2.0f, 1.0f, 2.0f * kTop + 20.0f});
    Wall("WallRight", {kHalfWidth + 1.0f, 0.0f, 0.0f}, {2.0f, 1.0f, 2.0f * kTop + 20.0f});
    Wall("WallTop", {0.0f, 0.0f, kTop + 1.0f}, {2.0f * kHalfWidth + 4.0f, 1.0f, 2.0f});
    GameObject* bottom = GameObject::Create("Bottom");
    bottom->transform()->SetPosition({0.0f, 0.0f, kBottomZ});
    auto* zone = bottom->AddComponent<eng::BoxCollider>();
    zone->isTrigger = true;
    zone->size = {2.0f * kHalfWidth + 4.0f, 4.0f, 2.0f};

    GameObject* paddle = Box(Paddle::kName, {0.0f, 0.0f, kPaddleZ}, {6.0f, 1.0f, 1.2f}, kPaddle);
    Bouncy<eng::BoxCollider>(paddle);
    paddle->AddComponent<eng::Rigidbody>()->isKinematic = true;
    paddle->AddComponent<Paddle>()->freedom = kHalfWidth - 3.0f;
    auto* sparks = paddle->AddComponent<eng::ParticleSystem>();
    sparks->playOnAwake = false;  // bursts on hits only
    sparks->emissionRate = 0.0f;
    sparks->simulationSpace = eng::ParticleSystemSimulationSpace::World;
    sparks->startColor = kPaddle;
    sparks->startLifetime = 0.4f;
    sparks->startSpeed = 8.0f;
    sparks->startSize = 0.5f;
    paddle->AddComponent<EmitParticlesOnHit>()->NumberOfParticles = 12;  // and the combo starts over

    GameObject* ball = BuildBall();
    ball->transform()->SetPosition({0.0f, 0.0f, kPaddleZ + 2.0f});
    Bricks();

    // In play: score, coins, best, exit; the state message in the middle.
    GameObject* hud = placeholder::RetainedRoot("UI Root");
    Sprite(hud, "ScoreBar", {480, 90}, {0, 380}, kHud);
    manager->label_score = placeholder::Counter(hud, "Score", "Score", {-170, 385}, 1);
    manager->label_coin = placeholder::Counter(hud, "Coin", "Coins", {-50, 385}, 1);
    manager->label_best_score = placeholder::Counter(hud, "Best", "Best", {70, 385}, 1);
    RetainedButton(hud, "ButtonExit", "Exit", {100, 56}, {180, 380}, kExit,
                   eng::EventDelegate(manager, "ButtonIsExitGame"), 1);
    manager->_objmain = hud;

    // The round's result: coins are paid already; play again or leave. The
    // state message shares its root and draws above it (roots draw by depth,
    // panels of a root by theirs).
    constexpr int kPanelsDepth = 20;
    GameObject* top = placeholder::RetainedRoot("Panels", kPanelsDepth);
    GameObject* result = Layer(top, "_objresult", 20);
    Sprite(result, "Dim", {480, 1000}, {0, 0}, placeholder::kDimColor)->raycastTarget = true;
    Sprite(result, "Box", {400, 400}, {0, 0}, placeholder::kDialogColor, 1);
    Label(result, "Title", "Round over", {360, 60}, {0, 140}, 38, 2)->bold = true;
    manager->win_you_score = placeholder::Counter(result, "WinScore", "Score", {-130, 40}, 2);
    manager->win_you_coin = placeholder::Counter(result, "WinCoin", "Coins", {0, 40}, 2);
    manager->win_best_score = placeholder::Counter(result, "WinBest", "Best", {130, 40}, 2);
    RetainedButton(result, "ButtonRestart", "Restart", {160, 64}, {-90, -110}, kRestart,
                   eng::EventDelegate(manager, "Restart"), 2);
    RetainedButton(result, "ButtonBack", "Exit", {160, 64}, {90, -110}, kExit,
                   eng::EventDelegate(manager, "BackTOSelectGameScene"), 2);
    manager->_objresult = result;
    manager->FeedbackText = Label(Layer(top, "Message", 30), "FeedbackText", "", {360, 50}, {0, -45}, 30, 1);

    // Leave the game? Yes ends the round, No pauses it until the next tap. It
    // opens over "Tap to start", so its root draws above the message's.
    manager->_objissure =
        placeholder::LeaveQuestion("_objissure", manager, /*hidden=*/false, kPanelsDepth + 1);
}

}  // namespace

PG_SCENE("GameBreak", BuildGameBreakScene);
