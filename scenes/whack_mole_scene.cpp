// "WhackMole": nine holes in a lawn seen from above and in front, a mole in
// each, the hammer waiting out of sight above them; the time, score, pause
// button and the two panels are canvas interface on "Canvas", whose state
// machine shows the start prompt until the first tap.
//
// Placeholder art: capsule moles with eyes, a cylinder hammer, dark discs for
// holes; the hit sound and the music are generated tones.
#include <string>

#include <glm/glm.hpp>

#include "engine/anim/animator.h"
#include "engine/anim/curve.h"
#include "engine/anim/state_behaviour.h"
#include "engine/audio/audio_clips.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/physics3d/collider.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/scenes/scenes.h"
#include "game/minigames/puzzle/whack_mole/game_manager.h"
#include "game/minigames/puzzle/whack_mole/hammer.h"
#include "game/minigames/puzzle/whack_mole/moles.h"
#include "scenes/placeholder_shapes.h"
#include "scenes/placeholder_widgets.h"

namespace {

using eng::Color;
using eng::GameObject;
using eng::PrimitiveType;
using placeholder::Shape;
using WhackMole::GameManager;

// The one name ties two places together: the effect's builder is registered under it, and the
// hammer's particle field carries it. Both use the constant, so they can't drift apart.
constexpr const char* kHitEffect = "WhackMole/HitEffect";

constexpr Color kSky{0.55f, 0.78f, 0.95f};
constexpr Color kLawn{0.35f, 0.66f, 0.30f};
constexpr Color kHole{0.18f, 0.12f, 0.08f};
constexpr Color kHedgeBack{0.25f, 0.55f, 0.25f};
constexpr Color kHedgeMiddle{0.28f, 0.60f, 0.27f};
constexpr Color kHedgeFront{0.31f, 0.65f, 0.29f};
constexpr Color kMole{0.55f, 0.38f, 0.25f};
constexpr Color kNose{0.90f, 0.45f, 0.50f};
constexpr Color kWhite{0.97f, 0.97f, 0.97f};
constexpr Color kHammerHead{0.72f, 0.30f, 0.22f};
constexpr Color kHandle{0.80f, 0.65f, 0.40f};
constexpr Color kSpark{1.0f, 0.85f, 0.30f};
constexpr Color kPanel{0.10f, 0.12f, 0.18f, 0.88f};
constexpr Color kButton{0.30f, 0.55f, 0.85f};
constexpr Color kExit{0.75f, 0.33f, 0.30f};
constexpr Color kClear{0, 0, 0, 0};

// Height of the lawn's upper face. The lawn cube is 0.2 thick and centred 0.1 below this, and each
// hedge is centred 0.9 below it with a height of 1.8, so its top also ends at -0.6.
constexpr float kGroundTop = -0.6f;

// Shows and hides children of the animator's object as a state begins:
// {"type": "CanvasPanels", "show": "A", "hide": "B"}.
class CanvasPanels : public eng::StateMachineBehaviour {
public:
    void OnLoad(const eng::BehaviourSettings& s) override {
        show_ = s.GetString("show");
        hide_ = s.GetString("hide");
    }
    // Shows before it hides, so a state that names the same child in both settings leaves that
    // child hidden.
    void OnStateEnter(eng::Animator& animator, const eng::AnimatorStateInfo&, int) override {
        Set(animator, show_, true);
        Set(animator, hide_, false);
    }

private:
    // Looks the child up at each state entry and keeps no pointer, so panels may be added to the
    // canvas after the animator. An empty name means nothing to change, and a name that finds no
    // child is skipped without an error.
    static void Set(eng::Animator& animator, const std::string& child, bool shown) {
        if (child.empty()) return;
        if (eng::Transform* t = animator.transform()->Find(child)) t->gameObject()->SetActive(shown);
    }
    std::string show_, hide_;
};
PG_STATE_BEHAVIOUR(CanvasPanels);

// Emits 240 sparks a second for 0.15 s, about 36 in one burst, and the last of them fades 0.45 s
// later, roughly 0.6 s after the start. World space keeps flying sparks where they are even if the
// object moves.
GameObject* BuildHitEffect() {
    GameObject* go = GameObject::Create("HitEffect");
    auto* sparks = go->AddComponent<eng::ParticleSystem>();
    sparks->loop = false;
    sparks->duration = 0.15f;
    sparks->emissionRate = 240.0f;
    sparks->startLifetime = 0.45f;
    sparks->startSpeed = 4.0f;
    sparks->startSize = 0.25f;
    sparks->startColor = kSpark;
    sparks->shapeAngle = 70.0f;
    sparks->gravityModifier = 1.0f;
    sparks->simulationSpace = eng::ParticleSystemSimulationSpace::World;
    go->transform()->SetEulerAngles({-90.0f, 0.0f, 0.0f});  // sparks fly up
    sparks->sortingOrder = 100;
    go->AddComponent<WhackMole::ExplosionController>();
    return go;
}
PG_TEMPLATE(kHitEffect, BuildHitEffect);

// Draw order of a row's pieces: rows further back first; in a row the mole,
// then the hedge in front of it, which hides the part of the mole below ground.
int RowOrder(int row) { return 3 * row; }

// Gives one order to the whole subtree, inactive children included, so call it after the parts are
// attached: a part added later keeps its own order. Row 0 uses 0, 1 and 2 for hole, mole and
// hedge, row 1 uses 3 to 5, and row 2 uses 6 to 8.
void SetOrder(GameObject* go, int order) {
    for (auto* r : go->GetComponentsInChildren<eng::Renderer>(true)) r->sortingOrder = order;
}

// Takes x and z from the hole but its height from the controller's BOTTOM, so the mole starts at
// the low end of its travel whatever hole.y says.
void Mole(glm::vec3 hole, int row, int index) {
    GameObject* mole = Shape(nullptr, PrimitiveType::Capsule, "Mole" + std::to_string(index),
                             {hole.x, WhackMole::MoleController::BOTTOM, hole.z}, {0.8f, 0.75f, 0.8f}, kMole);
    mole->tag = WhackMole::MoleManager::kMoleTag;
    mole->AddComponent<eng::CapsuleCollider>();
    mole->AddComponent<WhackMole::MoleController>();
    // Eyes and nose on the side facing the camera.
    eng::Transform* t = mole->transform();
    // The camera stands at negative z, so the face parts have negative z offsets. They are
    // children of the mole and move with it.
    Shape(t, PrimitiveType::Sphere, "EyeLeft", {-0.18f, 0.45f, -0.42f}, {0.2f, 0.22f, 0.1f}, kWhite);
    Shape(t, PrimitiveType::Sphere, "EyeRight", {0.18f, 0.45f, -0.42f}, {0.2f, 0.22f, 0.1f}, kWhite);
    Shape(t, PrimitiveType::Sphere, "Nose", {0.0f, 0.25f, -0.5f}, {0.16f, 0.14f, 0.12f}, kNose);
    SetOrder(mole, RowOrder(row) + 1);
}

// A row of three holes behind a hedge whose top is the ground line.
void HoleRow(float z, int row, int& index, const Color& hedge) {
    // The index runs on through the rows by reference: the first row makes Mole0 to Mole2, the
    // last Mole6 to Mole8. The hole is named before the increment, so Hole4 and Mole4 share a
    // place.
    for (const float x : {-1.9f, 0.0f, 1.9f}) {
        GameObject* hole = Shape(nullptr, PrimitiveType::Cylinder, "Hole" + std::to_string(index),
                                 {x, kGroundTop, z}, {1.2f, 0.02f, 1.0f}, kHole);
        SetOrder(hole, RowOrder(row));
        Mole({x, 0.0f, z}, row, index++);
    }
    // Set 0.55 nearer the camera than the holes and 9 wide, so a single hedge covers the lower
    // part of all three moles in its row.
    GameObject* front = Shape(nullptr, PrimitiveType::Cube, "Hedge" + std::to_string(row),
                              {0.0f, kGroundTop - 0.9f, z - 0.55f}, {9.0f, 1.8f, 0.3f}, hedge);
    SetOrder(front, RowOrder(row) + 2);
}

// The transparent panel gives the text its box and keeps the plain name; the text object inside
// gets the "Text" suffix. The text is returned, so reaching the box takes a step up to the parent.
eng::Text* CanvasText(GameObject* parent, const std::string& name, const std::string& text, glm::vec2 size,
                      glm::vec2 pos, int fontSize) {
    eng::Text* t = placeholder::Caption(placeholder::Panel(parent, name, size, pos, kClear)->gameObject(), text,
                                        fontSize);
    t->gameObject()->name = name + "Text";
    return t;
}

// A caption and its number on a panel, the number returned.
eng::Text* Counter(GameObject* panel, const std::string& name, const std::string& caption, glm::vec2 pos) {
    // The pair is set around pos: with pos.y at 50 the caption sits at 74 and the number at 38.
    CanvasText(panel, name + "Caption", caption, {140, 30}, pos + glm::vec2(0, 24), 20);
    return CanvasText(panel, name, "0", {140, 44}, pos - glm::vec2(0, 12), 32);
}

GameObject* CanvasPanel(GameObject* canvas, const std::string& name, const std::string& title, glm::vec2 size) {
    GameObject* panel = placeholder::Panel(canvas, name, size, {0, 0}, kPanel)->gameObject();
    // The title hangs 50 below the top edge whatever the height: a panel 360 high puts it at y
    // 130. Taking 20 off the width leaves a margin of 10 on each side.
    CanvasText(panel, "Title", title, {size.x - 20, 60}, {0, size.y / 2 - 50}, 36);
    return panel;
}

// Builds the world first, then the manager, then the canvas. The order matters at the end: button
// callbacks need the manager to exist, and the manager's panel and text fields can be filled in
// only once the canvas parts are built.
void BuildWhackMoleScene() {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    auto* camera = cam->AddComponent<eng::Camera>();
    camera->fieldOfView = 50.0f;
    camera->clearFlags = eng::CameraClearFlags::SolidColor;
    camera->backgroundColor = kSky;
    cam->transform()->SetPosition({0.0f, 3.8f, -10.5f});
    // Must follow SetPosition, because the direction is worked out from where the camera stands.
    // It looks down by about 21 degrees: 4 units of drop over 10.5 of distance.
    cam->transform()->LookAt({0.0f, -0.2f, 0.0f});
    cam->AddComponent<WhackMole::CameraController>();

    GameObject* sun = GameObject::Create("Directional Light");
    sun->AddComponent<eng::Light>()->intensity = 1.0f;
    sun->transform()->SetEulerAngles({50, -30, 0});

    SetOrder(Shape(nullptr, PrimitiveType::Cube, "Lawn", {0.0f, kGroundTop - 0.1f, 1.0f}, {9.0f, 0.2f, 10.0f}, kLawn),
             -1);
    int index = 0;
    // Rows go from the farthest to the nearest, matching RowOrder: a nearer row gets higher orders
    // and so draws over the moles behind it.
    HoleRow(2.0f, 0, index, kHedgeBack);
    HoleRow(0.0f, 1, index, kHedgeMiddle);
    HoleRow(-2.0f, 2, index, kHedgeFront);

    // The hammer stands with its own z axis upwards, so a blow lifts it away.
    GameObject* hammer = GameObject::Create("Hammer");
    hammer->transform()->SetEulerAngles({-90.0f, 0.0f, 0.0f});
    hammer->transform()->SetPosition({0.0f, 12.0f, 0.0f});
    // With the hammer's z axis upright, z offsets here are heights: the head sits at 0.95 and the
    // handle above it at 2.1. The turns lay the head's cylinder across and stand the handle's
    // along that axis.
    Shape(hammer->transform(), PrimitiveType::Cylinder, "Head", {0.0f, 0.0f, 0.95f}, {0.55f, 0.55f, 0.55f},
          kHammerHead)
        ->transform()
        ->SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    Shape(hammer->transform(), PrimitiveType::Cylinder, "Handle", {0.0f, 0.0f, 2.1f}, {0.12f, 0.9f, 0.12f}, kHandle)
        ->transform()
        ->SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    SetOrder(hammer, 100);  // over everything it strikes
    auto* hummer = hammer->AddComponent<WhackMole::HummerController>();
    hummer->particle = kHitEffect;
    hummer->hitSE = eng::AudioClips::Load("whack_mole/hit");
    hammer->AddComponent<eng::AudioSource>()->SetPlayOnAwake(false);

    // The waves grow from one mole to four over the round.
    GameObject* managerGo = GameObject::Create("GameManager");
    auto* moles = managerGo->AddComponent<WhackMole::MoleManager>();
    // A straight line from 1 at time 0 to 4.5 at time 1, so halfway through it reads 2.75.
    moles->maxMoles = eng::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 4.5f);
    auto* game = managerGo->AddComponent<GameManager>();
    auto* music = managerGo->AddComponent<eng::AudioSource>();
    music->SetPlayOnAwake(false);
    music->SetClip(eng::AudioClips::Load("whack_mole/music"));
    music->SetLoop(true);
    music->SetVolume(0.3f);
    game->audioSet = music;
    // The callbacks copy this handle, since they outlive this function's locals, and each tests it
    // before calling the manager.
    const eng::Ptr<GameManager> gm = game;

    GameObject* canvas = placeholder::CanvasRoot("Canvas");
    canvas->AddComponent<eng::Animator>()->SetController("anim/whack_mole_canvas.json");
    // Renames the text object itself, replacing the "RemainingTimeBoxText" that CanvasText gave
    // it; the box around it keeps its own name.
    CanvasText(canvas, "RemainingTimeBox", "Time: 30", {240, 50}, {-110, 360}, 30)->gameObject()->name = "RemainingTime";
    auto* score = canvas->AddComponent<WhackMole::ScoreManager>();
    score->text = CanvasText(canvas, "Score", "Score: 0", {240, 50}, {110, 360}, 30);
    placeholder::CanvasButton(canvas, "PauseButton", "Pause", {140, 56}, {155, 300}, kButton, [gm] {
        if (gm) gm->Pause();
    });

    GameObject* title = placeholder::Panel(canvas, "TitlePanel", {420, 120}, {0, -280}, kPanel)->gameObject();
    CanvasText(title, "Prompt", "Tap to start!\nHit the moles", {400, 110}, {0, 0}, 32);

    // The buttons are 60 high and 75 apart, leaving gaps of 15. The lowest ends at -140, inside
    // the panel's edge at -180.
    GameObject* pause = CanvasPanel(canvas, "PanelPause", "Paused", {380, 360});
    placeholder::CanvasButton(pause, "ResumeButton", "Resume", {220, 60}, {0, 40}, kButton, [gm] {
        if (gm) gm->UnPause();
    });
    placeholder::CanvasButton(pause, "RestartButton", "Restart", {220, 60}, {0, -35}, kButton, [gm] {
        if (gm) gm->Restart();
    });
    placeholder::CanvasButton(pause, "ExitButton", "Exit", {220, 60}, {0, -110}, kExit, [gm] {
        if (gm) gm->Exit();
    });
    // Hidden once its children are in place. The title panel gets no such call and stays shown at
    // the start.
    pause->SetActive(false);
    game->PanelPause = pause;

    GameObject* result = CanvasPanel(canvas, "PanelResult", "Time's up!", {420, 380});
    // The number for the end of the round. The running score on the canvas is another text under
    // the same object name, so the two are told apart by the field that holds them.
    game->ScoreText = Counter(result, "Score", "Score", {-130, 50});
    game->CoinText = Counter(result, "Coin", "Coins", {0, 50});
    game->HighScoreText = Counter(result, "Best", "Best", {130, 50});
    placeholder::CanvasButton(result, "RestartButton", "Restart", {170, 64}, {-95, -110}, kButton, [gm] {
        if (gm) gm->Restart();
    });
    placeholder::CanvasButton(result, "ExitButton", "Exit", {170, 64}, {95, -110}, kExit, [gm] {
        if (gm) gm->Exit();
    });
    result->SetActive(false);
    game->PanelResult = result;
}

}  // namespace

PG_SCENE("WhackMole", BuildWhackMoleScene);
