// "GameDrawLine": the connect-the-pairs board as build data. The board is
// drawn in the world by an orthographic camera (cells, dots with their pair
// numbers, the lines); cups, best, coins, level, the countdown bar, the
// buttons and the panels are retained-mode interface; the elapsed time is a
// canvas text. The four missions and their levels are files under
// assets/drawline.
//
// Placeholder art: flat squares; a connected pair's dots turn darker and its
// cells take the pair's tint.
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/anim/animator.h"
#include "engine/audio/audio_clips.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/scenes/scenes.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/texture2d.h"
#include "engine/ui/ui_progress_bar.h"
#include "game/minigames/puzzle/drawline/audio_sources.h"
#include "game/minigames/puzzle/drawline/black_area.h"
#include "game/minigames/puzzle/drawline/game_manager.h"
#include "game/minigames/puzzle/drawline/grid_cell.h"
#include "game/minigames/puzzle/drawline/line.h"
#include "game/minigames/puzzle/drawline/mission.h"
#include "game/minigames/puzzle/drawline/timer2.h"
#include "game/minigames/puzzle/drawline/ui_events.h"
#include "scenes/mini_game_panels.h"
#include "scenes/placeholder_widgets.h"

namespace {

using eng::Color;
using eng::GameObject;
using placeholder::Label;
using placeholder::RetainedButton;
using placeholder::Sprite;

// PG_TEMPLATE files a builder under each of these keys, and the scene hands the same keys to the
// manager, or to the line for its pieces. The two sides meet only through the string, so use the
// constants on both; a key changed on one side alone would no longer find its builder.
constexpr const char* kCellTemplate = "GameDrawLine/GridCell";
constexpr const char* kLineTemplate = "GameDrawLine/Line";
constexpr const char* kPieceTemplate = "GameDrawLine/LinePiece";
constexpr const char* kContentTemplate = "GameDrawLine/DotContent";
constexpr const char* kMarkerTemplate = "GameDrawLine/Marker";

constexpr Color kSky{0.13f, 0.15f, 0.21f};
constexpr Color kBoard{0.22f, 0.25f, 0.33f};
constexpr Color kCell{0.30f, 0.34f, 0.44f};
constexpr Color kHud{0.20f, 0.23f, 0.31f};
constexpr Color kBarBack{0.30f, 0.33f, 0.42f};
constexpr Color kBar{0.40f, 0.80f, 0.45f};
constexpr Color kRestart{0.30f, 0.55f, 0.85f};
constexpr Color kExit{0.75f, 0.33f, 0.30f};

// Pair colours, one per pair of the biggest level.
const std::vector<Color> kPairColours{
    {0.93f, 0.26f, 0.24f}, {0.25f, 0.55f, 0.95f}, {0.98f, 0.82f, 0.20f}, {0.30f, 0.78f, 0.35f},
    {0.95f, 0.55f, 0.15f}, {0.70f, 0.35f, 0.90f}, {0.20f, 0.85f, 0.85f}, {0.95f, 0.45f, 0.75f},
    {0.60f, 0.40f, 0.25f}, {0.85f, 0.85f, 0.85f}, {0.55f, 0.75f, 0.20f}, {0.35f, 0.35f, 0.75f},
};

// A plain white sprite, so that the colour set on the renderer decides what is seen: white tinted
// with kCell shows as kCell.
eng::SpritePtr Flat(const std::string& name) { return eng::Sprite::Placeholder(name, {1, 1, 1, 1}); }

// The backing square and both grid pivots are derived from this value, so the board is resized
// here and not at its users.
constexpr float kBoardHalf = 2.5f;  // world units: the board spans -2.5 .. 2.5

// The collider is a full unit square while the face is only 0.92 wide. At scale 1 that leaves a
// visible rim of 0.04 on each side which still belongs to the cell, so a pointer crossing from one
// cell to its neighbour meets no dead strip between them.
GameObject* BuildCell() {
    GameObject* cell = GameObject::Create("GridCell");
    cell->tag = GameDrawLine::GridCell::kTag;
    auto* face = cell->AddComponent<eng::SpriteRenderer>();
    face->sprite = Flat("Cell");
    face->size = {0.92f, 0.92f};
    face->color = kCell;
    cell->AddComponent<eng::BoxCollider2D>()->SetSize({1.0f, 1.0f});
    cell->AddComponent<GameDrawLine::GridCell>();

    GameObject* background = GameObject::Create(GameDrawLine::GridCell::kBackgroundName, cell->transform());
    // The camera stands at z = -10, so a smaller z is nearer to it and the tint lies in front of
    // the face.
    background->transform()->SetLocalPosition({0, 0, -0.1f});
    auto* tint = background->AddComponent<eng::SpriteRenderer>();
    tint->sprite = Flat("Tint");
    tint->size = {0.92f, 0.92f};
    // The world layers count upwards from here: board -1, cell face at its default, tint 1, line
    // piece 2, dot 3, number 4, marker 5, particles 6. A new layer has to fit into this row or it
    // will cover dots or vanish behind cells.
    tint->sortingOrder = 1;
    // Hidden from the start, since an empty cell shows just its face; the renderer has to be
    // enabled before a tint can be seen.
    tint->SetEnabled(false);
    return cell;
}

// Across its width a line is shaded like a tube: bright in the middle,
// darker at the edges; the pair colour tints it.
eng::TexturePtr LineTexture() {
    // A function-local static: the pixels are built on the first call and each later line shares
    // the same texture.
    static const eng::TexturePtr texture = [] {
        constexpr float kShade[] = {0.62f, 0.78f, 0.92f, 1.0f, 1.0f, 0.92f, 0.78f, 0.62f};
        std::vector<std::uint8_t> px;
        // Each shade becomes one opaque grey pixel of four bytes. The cast cuts the fraction off:
        // 0.62 * 255 = 158.1 is stored as 158, and 1.0 as 255, which leaves the pair colour at
        // full strength in the middle.
        for (const float shade : kShade) {
            const auto v = static_cast<std::uint8_t>(shade * 255.0f);
            px.insert(px.end(), {v, v, v, 255});
        }
        // One pixel wide and as high as the shade table, here 8, so the shading runs across the
        // line and stays constant along it. The height comes from the table, and so it always fits
        // the number of pixels passed.
        return eng::Texture2D::Create(1, static_cast<int>(std::size(kShade)), px);
    }();
    return texture;
}

// The line object has no renderer of its own. It carries the key of the piece template and the
// shared texture, and the drawing is left to pieces made from BuildLinePiece.
GameObject* BuildLine() {
    GameObject* go = GameObject::Create("Line");
    go->tag = GameDrawLine::Line::kTag;
    auto* line = go->AddComponent<GameDrawLine::Line>();
    line->segmentTemplate = kPieceTemplate;
    line->lineTexture = LineTexture();
    return go;
}

GameObject* BuildLinePiece() {
    GameObject* piece = GameObject::Create("LinePiece");
    // Order 2 keeps a piece above the cell tint (1) and under the dots (3), so a line seems to run
    // into its dot and never hides the number.
    piece->AddComponent<eng::LineRenderer>()->sortingOrder = 2;
    return piece;
}

// Neither the dot's sprite nor the number's text is set here; a new instance stays blank until
// both are filled in for its pair.
GameObject* BuildDotContent() {
    GameObject* content = GameObject::Create("DotContent");
    content->tag = GameDrawLine::GameManager::kContentTag;
    content->AddComponent<eng::SpriteRenderer>()->sortingOrder = 3;
    GameObject* number = GameObject::Create("Number", content->transform());
    // The number is a child, so it moves with the dot, and it is brought nearer to the camera as
    // well as given the higher sorting order.
    number->transform()->SetLocalPosition({0, 0, -0.1f});
    auto* text = number->AddComponent<eng::TextMesh>();
    text->fontSize = 6;
    text->anchor = eng::TextAnchor::MiddleCenter;
    text->alignment = eng::TextAlignment::Center;
    text->fontStyle = eng::FontStyle::Bold;
    text->sortingOrder = 4;
    return content;
}

GameObject* BuildMarker() {
    GameObject* marker = GameObject::Create("DraggingElement");
    auto* sr = marker->AddComponent<eng::SpriteRenderer>();
    sr->sprite = Flat("Marker");
    sr->sortingOrder = 5;
    GameObject* effect = GameObject::Create("ColorsEffect", marker->transform());
    auto* particles = effect->AddComponent<eng::ParticleSystem>();
    // The effect stays silent until it is started by code, so making a marker does not by itself
    // throw particles.
    particles->playOnAwake = false;
    particles->startLifetime = 0.4f;
    particles->startSpeed = 1.5f;
    particles->startSize = 0.12f;
    // With a lifetime of 0.4 seconds, 30 particles a second means about 12 alive at once, and at
    // speed 1.5 each travels roughly 0.6 units. Raising the rate or the lifetime raises the live
    // count in proportion.
    particles->emissionRate = 30.0f;
    particles->shapeAngle = 180.0f;
    // In world space a particle stays where it was born, so a moving marker leaves a trail; in
    // local space the cloud would be dragged along with it.
    particles->simulationSpace = eng::ParticleSystemSimulationSpace::World;
    particles->sortingOrder = 6;
    return marker;
}

PG_TEMPLATE(kCellTemplate, BuildCell);
PG_TEMPLATE(kLineTemplate, BuildLine);
PG_TEMPLATE(kPieceTemplate, BuildLinePiece);
PG_TEMPLATE(kContentTemplate, BuildDotContent);
PG_TEMPLATE(kMarkerTemplate, BuildMarker);

// The position is set in world space after parenting, so "at" means the same place with or without
// a parent.
GameObject* WorldObject(const std::string& name, glm::vec3 at, eng::Transform* parent = nullptr) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetPosition(at);
    return go;
}

// Fixes the font size at 32, so that the counters of the bar at the top and those of the result
// panel look alike.
eng::UILabel* Counter(GameObject* parent, const std::string& name, const std::string& caption, glm::vec2 pos,
                      int depth) {
    return placeholder::Counter(parent, name, caption, pos, depth, {.fontSize = 32});
}

void BuildMissions(GameDrawLine::GameManager* manager) {
    GameObject* missions = GameObject::Create("Missions");
    // Both sprites are made once, before the loop, and shared by the four missions.
    const auto dot = eng::Sprite::Placeholder("Dot", {1, 1, 1, 1});
    const auto joined = eng::Sprite::Placeholder("Joined", {0.62f, 0.62f, 0.62f, 1});
    for (int n = 1; n <= 4; ++n) {
        GameObject* go = GameObject::Create("Mission-" + std::to_string(n), missions->transform());
        go->tag = GameDrawLine::Mission::kTag;
        auto* levels = go->AddComponent<GameDrawLine::LevelsManager>();
        // The number in the object's name also picks the file: n = 3 gives "Mission-3" and
        // "drawline/mission3". A fifth mission needs a higher loop bound and a file of that name.
        levels->levelsFile = "drawline/mission" + std::to_string(n);
        levels->defaultSprite = dot;
        levels->connectSprite = joined;
        go->AddComponent<GameDrawLine::Mission>();
    }
    // The manager is given the parent object, so single missions are reached as its children and
    // should stay directly below it.
    manager->obj_value = missions;
}

void BuildBoard(GameDrawLine::GameManager* manager) {
    manager->PlayerCamera = placeholder::FlatCamera(5.0f, kSky, {0, 0, -10});

    GameObject::Create("GameScene");
    GameObject* gridGo = WorldObject("Grid", {0, 0, 0});
    WorldObject("Contents", {0, 0, 0}, gridGo->transform());
    // The backing lies at z = 1, farther from the camera than the cells at 0, and has the lowest
    // sorting order too.
    auto* back = WorldObject("Board", {0, 0, 1})->AddComponent<eng::SpriteRenderer>();
    back->sprite = Flat("Board");
    // 2 * 2.5 + 0.2 = 5.2 units, which shows a border of 0.1 around the 5-unit grid.
    back->size = {2 * kBoardHalf + 0.2f, 2 * kBoardHalf + 0.2f};
    back->color = kBoard;
    back->sortingOrder = -1;
    // The two pivots mark opposite corners, (-2.5, 2.5) and (2.5, -2.5), and so give the whole
    // area the cells have to fill. Moving one alone stretches the grid off the backing square.
    WorldObject("GridTopPivot", {-kBoardHalf, kBoardHalf, 0});
    WorldObject("GridBottomPivot", {kBoardHalf, -kBoardHalf, 0});
    WorldObject("GridLines", {0, 0, 0});
}

void BuildSounds(GameDrawLine::GameManager* manager) {
    GameObject* holder = GameObject::Create("AudioSources");
    holder->AddComponent<GameDrawLine::AudioSources>()->keptInScene = GameDrawLine::GameManager::kSceneName;
    // Two sources on one holder are told apart only by the order in which they were added. Neither
    // plays until asked to.
    for (int i = 0; i < 2; ++i) holder->AddComponent<eng::AudioSource>()->SetPlayOnAwake(false);
    manager->waterBubbleSFX = eng::AudioClips::Load("drawline/water_bubble");
    manager->connectedSFX = eng::AudioClips::Load("drawline/connected");
}

// Besides drawing the interface this fills the manager's widget fields, so both the manager and
// the events component must exist before the call.
void BuildHud(GameDrawLine::GameManager* manager, GameDrawLine::UIEvents* events) {
    GameObject* hud = placeholder::RetainedRoot("UI Root");
    Sprite(hud, "TopBar", {470, 150}, {0, 340}, kHud);
    manager->currentlevel = Label(hud, "Level", "Level 1", {200, 40}, {-120, 392}, 26, 1);
    manager->cup1 = Counter(hud, "Cups", "Cups", {-150, 325}, 1);
    manager->cup2_best = Counter(hud, "Best", "Best", {0, 325}, 1);
    manager->coin = Counter(hud, "Coins", "Coins", {150, 325}, 1);

    Sprite(hud, "TimeBarBack", {440, 18}, {0, 250}, kBarBack);
    // Same size and place as the bar behind it, but one depth higher, so the empty part of the
    // countdown shows the darker back.
    eng::UISprite* fill = Sprite(hud, "TimeBar", {440, 18}, {0, 250}, kBar, 1);
    fill->type = eng::UISprite::Type::Filled;
    auto* bar = fill->gameObject()->AddComponent<eng::UIProgressBar>();
    // The progress bar works on this widget, which has to be the Filled sprite; pointing it at the
    // back would leave the coloured bar untouched.
    bar->foregroundWidget = fill;
    manager->progress = bar;

    // The handler is named by a string, which the compiler does not compare with the method;
    // renaming RefreshGrid means changing this text as well.
    RetainedButton(hud, "ButtonRefresh", "Clear lines", {180, 64}, {-100, -330}, kRestart,
                   eng::EventDelegate(manager, "RefreshGrid"));
    RetainedButton(hud, "ButtonExit", "Exit", {180, 64}, {100, -330}, kExit,
                   eng::EventDelegate(events, "ButtonIsExitGame"));

    // The elapsed time, a canvas text at the top right.
    GameObject* canvas = placeholder::CanvasRoot("Canvas", 1);
    // The panel has alpha 0 and is not seen: it only gives the caption its place and carries the
    // timer.
    eng::Image* box = placeholder::Panel(canvas, "Time", {180, 40}, {120, 372}, {0, 0, 0, 0});
    eng::Text* text = placeholder::Caption(box->gameObject(), "Time : 0", 24);
    auto* timer = box->gameObject()->AddComponent<GameDrawLine::Timer2>();
    timer->uiText = text;
    manager->timer = timer;
}

void BuildPanels(GameDrawLine::GameManager* manager, GameDrawLine::UIEvents* events) {
    events->_obj_isexit = placeholder::LeaveQuestion("IsExitPanel", events);

    // The result of the visit: the time-out shows it too.
    GameObject* result = placeholder::Dialog({.name = "ResultPanel", .depth = 20, .size = {420, 420}});
    Label(result, "Title", "Round over", {380, 60}, {0, 150}, 40, 2)->bold = true;
    manager->cup1_over = Counter(result, "OverCups", "Cups", {-130, 50}, 2);
    manager->cup2_over = Counter(result, "OverBest", "Best", {0, 50}, 2);
    manager->coin_over = Counter(result, "OverCoins", "Coins", {130, 50}, 2);
    RetainedButton(result, "ButtonAgain", "Play again", {170, 64}, {-95, -120}, kRestart,
                   eng::EventDelegate(events, "LoadGameScene"), 2);
    RetainedButton(result, "ButtonExit", "Exit", {170, 64}, {95, -120}, kExit,
                   eng::EventDelegate(events, "BackTOSelectGameScene"), 2);
    // Events and manager hold the same panel, so whichever of them opens it shows the one set of
    // counters filled above.
    events->_obj_result = result;
    manager->over_obj = result;

    // The shade grows over the board while the next level loads.
    GameObject* black = placeholder::RetainedRoot("BlackArea", 30);
    // The root's depth of 30 puts the shade over the result panel at 20, and alpha 0.85 lets 15
    // percent of the board through.
    GameObject* shade = Sprite(black, "Shade", {480, 1000}, {0, 0}, {0, 0, 0, 0.85f})->gameObject();
    shade->AddComponent<eng::Animator>()->SetController("anim/drawline_overlay.json");
    shade->AddComponent<GameDrawLine::BlackArea>();
}

// The manager and the events component come first because each helper writes into them or binds
// buttons to them. Templates are passed as keys, not as objects, so no cell or line exists yet
// when the scene has been built.
void BuildGameDrawLineScene() {
    GameObject* managerGo = GameObject::Create("GameManager");
    auto* manager = managerGo->AddComponent<GameDrawLine::GameManager>();
    manager->cellTemplate = kCellTemplate;
    manager->lineTemplate = kLineTemplate;
    manager->dotContentTemplate = kContentTemplate;
    manager->draggingElementTemplate = kMarkerTemplate;
    manager->color_cell = kPairColours;
    auto* events = managerGo->AddComponent<GameDrawLine::UIEvents>();
    events->_manager = manager;

    BuildBoard(manager);
    BuildMissions(manager);
    BuildSounds(manager);
    BuildHud(manager, events);
    BuildPanels(manager, events);
}

}  // namespace

PG_SCENE("GameDrawLine", BuildGameDrawLineScene);
