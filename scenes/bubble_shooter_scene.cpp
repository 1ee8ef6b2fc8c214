// "BubbleShooter": the bubble shooter as build data. The board, the launcher,
// the shooter character, the press line and the pens are world objects under
// an orthographic camera (world units are board units, 480 across); the HUD
// and every panel are retained-mode interface.
//
// Placeholder art: coloured discs for the bubbles, labelled rectangles for
// everything else; sounds are the generated tones of their clip names.
#include <cmath>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/audio/audio_clips.h"
#include "engine/core/game_object.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/rig/object_pool.h"
#include "engine/scenes/scenes.h"
#include "engine/ui/texture2d.h"
#include "game/bubble/board/controller/bubble_manager.h"
#include "game/bubble/board/model/board_grid.h"
#include "game/bubble/board/pieces/free_boost_start.h"
#include "game/bubble/board/pieces/main_layer_manager.h"
#include "game/bubble/board/pieces/sprite_animation.h"
#include "game/bubble/board/pieces/time_show_control.h"
#include "game/bubble/displays/bullpath.h"
#include "game/build_settings.h"
#include "scenes/bubble_scene_parts.h"
#include "scenes/placeholder_widgets.h"

namespace {

using bubble::BubbleManager;
using eng::Color;
using eng::GameObject;
using placeholder::Label;
using placeholder::RetainedButton;
using placeholder::Sprite;
using bubble_scene::WorldBox;

// Panels, HUD and buttons share this palette. The alpha in kHud and kDim lets the board show
// through, while kDialog is the solid-looking box that Dialog lays over the dim layer.
constexpr Color kSky{0.12f, 0.18f, 0.30f};
constexpr Color kHud{0.10f, 0.13f, 0.22f, 0.92f};
constexpr Color kDim{0.0f, 0.0f, 0.0f, 0.6f};
constexpr Color kDialog{0.14f, 0.16f, 0.24f};
// Button colours carry a meaning across the panels: kGo carries on playing, kStop leaves or
// declines, kCoins spends coins and kVideo marks the ad offers. A new button should follow the
// same code. kCoins also paints the timer ring and the pets button.
constexpr Color kGo{0.30f, 0.62f, 0.38f};
constexpr Color kStop{0.75f, 0.33f, 0.30f};
constexpr Color kNeutral{0.32f, 0.45f, 0.78f};
constexpr Color kCoins{0.85f, 0.66f, 0.15f};
constexpr Color kVideo{0.55f, 0.35f, 0.80f};

// The ball's resting points at the launcher and in the next-ball holder. The sprites drawn there
// and the bullpath between them are all derived from these two constants, so moving one here moves
// picture and path together.
constexpr glm::vec3 kLaunch{0.0f, -300.0f, -1.0f};
constexpr glm::vec3 kHolder{-110.0f, -345.0f, -1.0f};
// Height of the press line, 70 units above the launch point at -300. The blue line, the red line
// and their caption are all placed from it.
constexpr float kPressLineY = -230.0f;

// The eight colours, then the kinds the follow-up issues give their own look.
glm::vec4 ColourOf(int k) {
    // Slot 0 is a filler that keeps the index equal to the bubble kind. Both lookups below stay
    // within 1 to 8, so the grey entry is not read.
    static const glm::vec4 kColours[9] = {
        {0.6f, 0.6f, 0.6f, 1}, {0.92f, 0.26f, 0.26f, 1}, {0.25f, 0.55f, 0.95f, 1}, {0.98f, 0.82f, 0.20f, 1},
        {0.30f, 0.80f, 0.35f, 1}, {0.70f, 0.35f, 0.90f, 1}, {0.98f, 0.55f, 0.15f, 1}, {0.35f, 0.90f, 0.90f, 1},
        {0.95f, 0.50f, 0.75f, 1}};
    if (k >= 1 && k <= 8) return kColours[k];
    // A covered bubble is its plain colour plus 20, shown at 60 percent brightness. Kind 21 reads
    // kColours[1], so red 0.92 becomes 0.552; the last factor is 1 so that alpha stays whole.
    if (k >= 21 && k <= 28) return kColours[k - 20] * glm::vec4(0.6f, 0.6f, 0.6f, 1);  // under a cover
    if (k == 34 || k == 35 || (k >= 97 && k <= 99)) return {0.95f, 0.40f, 0.30f, 1};
    if (k == 37) return {0.70f, 0.90f, 1.00f, 1};
    if (k == 38) return {0.96f, 0.97f, 1.00f, 1};
    if (k >= 41 && k <= 45) return {0.45f, 0.70f, 1.00f, 1};
    if (k == 39) return {0.50f, 0.95f, 0.50f, 1};
    if (k == 40) return {1.00f, 0.55f, 0.55f, 1};
    // The second test has no upper bound, so any kind from 206 up gets this colour, even one that
    // CaptionOf does not know. The blades at 201 to 205 fall just below it and are matched by the
    // next test.
    if (k == 47 || k >= 206) return {0.75f, 0.80f, 0.90f, 1};
    if (k == 48 || k == 49 || (k >= 201 && k <= 205)) return {0.85f, 0.75f, 0.55f, 1};
    if (k >= 51 && k <= 58) return {1.00f, 0.85f, 0.55f, 1};
    if (k >= 69 && k <= 72) return {1.00f, 0.60f, 0.90f, 1};
    if (k >= 73 && k <= 78) return {0.55f, 1.00f, 0.85f, 1};
    if (k >= 91 && k <= 96) return {1.00f, 0.30f, 0.60f, 1};
    // Kinds without a colour of their own, such as 11 to 14, 30 to 33 or 80, share this light grey
    // and are told apart by their caption or mark.
    return {0.80f, 0.80f, 0.82f, 1};
}

// The text also decides how the kind is drawn in the sprite loop of the scene builder. A word
// gives a captioned placeholder, an empty string a plain disc, and "?" a disc with a dark centre.
// A new special kind therefore needs a case here to get a readable picture.
std::string CaptionOf(int k) {
    switch (k) {
        case 11: return "clean";
        case 12: return "rainbow";
        case 13: return "blast";
        case 14: return "row";
        case 30: return "splash";
        case 32: return "swirl";
        case 33: return "change";
        case 34: return "bomb";
        case 35: return "row bomb";
        case 36: return "maker";
        case 37: return "ice";
        case 38: return "snow";
        case 39: return "+3";
        case 40: return "-3";
        case 41: case 42: case 43: case 44: case 45: return "cold";
        case 46: return "shield";
        case 47: case 206: case 207: case 208: return "mirror";
        case 48: case 201: case 202: case 203: case 204: case 205: return "blade";
        case 49: return "mill";
        case 50: case 15: return "core";
        case 80: return "anchor";
        case 69: case 70: case 71: case 72: return "bounce";
        case 73: case 74: case 75: case 76: case 77: case 78: return "track";
        case 91: case 93: case 95: return "laser";
        case 92: case 94: case 96: return "target";
        case 97: case 98: case 99: return "bombs";
        case 21: case 22: case 23: case 24: case 25: case 26: case 27: case 28: return "cover";
        case 51: case 55: case 56: case 57: case 58: return "pet";
        case 53: case 54: case 59: case 60: return "monster";
        // Plain colours 1 to 8 and kinds 31 and 52 return an empty text on purpose, which keeps
        // their discs unmarked. Every other number that reaches this point is unknown and yields
        // "?"; kind 10, for example, becomes a marked grey disc.
        default: return (k >= 1 && k <= 8) || k == 31 || k == 52 ? "" : "?";
    }
}

constexpr float kBubbleSize = 2.0f * bubble::G::radius;
// Side of the square disc texture in pixels. BuildBall derives its pixels per unit from the same
// constant, so the resolution can change without changing the size of a ball on the board.
constexpr int kDiscPixels = 64;

// A disc of the colour with a darker rim; special kinds get a dark centre
// mark so they never pass for a plain colour.
eng::SpritePtr Disc(const std::string& name, glm::vec4 colour, bool marked) {
    // Four bytes per pixel, all zero at first. Pixels outside the circle are skipped below and so
    // stay fully transparent, which gives the square texture its round outline.
    std::vector<std::uint8_t> px(static_cast<size_t>(kDiscPixels * kDiscPixels * 4), 0);
    // With 64 pixels the centre is 31.5, between the two middle pixels, and the radius is 31.
    // Column 0 is at least 31.5 away from the centre, so a transparent border one pixel wide
    // remains on each side.
    const float c = (kDiscPixels - 1) / 2.0f, r = kDiscPixels / 2.0f - 1.0f;
    for (int y = 0; y < kDiscPixels; ++y)
        for (int x = 0; x < kDiscPixels; ++x) {
            const float d = std::hypot(static_cast<float>(x) - c, static_cast<float>(y) - c);
            if (d > r) continue;
            // The rim is the outer 4 pixels, from distance 27 to 31, at 65 percent brightness. The
            // centre mark covers distances below 10.85 and is tested second, so it replaces the
            // shade instead of multiplying it.
            float shade = d > r - 4.0f ? 0.65f : 1.0f;
            if (marked && d < r * 0.35f) shade = 0.25f;
            // A soft highlight toward the upper left.
            const float hl = std::hypot(static_cast<float>(x) - c * 0.6f, static_cast<float>(y) - c * 0.6f);
            // The highlight is added after shading, so it also lightens a rim or a mark that it
            // touches. It can push a channel past full: 0.92 + 0.25 gives about 298, which is why
            // the value is capped at 255 before the cast. A float outside the byte's range would
            // make that cast undefined.
            const float lift = hl < r * 0.3f ? 0.25f : 0.0f;
            uint8_t* p = &px[static_cast<size_t>((y * kDiscPixels + x) * 4)];
            for (int k = 0; k < 3; ++k)
                p[k] = static_cast<uint8_t>(std::min(255.0f, 255.0f * (colour[k] * shade + lift)));
            // Pixels inside the circle are opaque whatever alpha the colour has; only its first
            // three components are used.
            p[3] = 255;
        }
    return eng::Sprite::FromTexture(name, eng::Texture2D::Create(kDiscPixels, kDiscPixels, px));
}

// Builds a ball with no picture or kind yet; only its size and drawing order are fixed here. The
// pictures for the kinds are stored separately in the board's bubbleSprites.
GameObject* BuildBall() {
    GameObject* go = GameObject::Create("ball");
    auto* r = go->AddComponent<eng::SpriteRenderer>();
    r->size = {kBubbleSize, kBubbleSize};
    // Maps the 64 texture pixels onto one bubble diameter, so a disc from Disc fills exactly
    // kBubbleSize units.
    r->pixelsPerUnit = static_cast<float>(kDiscPixels) / kBubbleSize;
    // Balls draw over the board's back at -2 and the launcher's slots at -1, and under the press
    // line and the ceiling at 2.
    r->sortingOrder = 1;
    go->AddComponent<bubble::Bubble>();
    return go;
}
PG_TEMPLATE(BubbleManager::kBallTemplate, BuildBall);

// A dialog on a dimmed screen, hidden at start.
GameObject* Dialog(const std::string& name, int depth, const std::string& title, glm::vec2 size = {380, 360}) {
    GameObject* root = placeholder::RetainedRoot(name, depth);
    // The dim layer is taller than the 854 units of the view and takes the touches, so a tap
    // beside the box does not reach the widgets behind the dialog.
    Sprite(root, "Dim", {480, 1000}, {0, 0}, kDim)->raycastTarget = true;
    Sprite(root, "Box", size, {0, 0}, kDialog, 1);
    // The title hangs 40 below the box's top edge whatever the height: at y 140 for the default
    // 360, at 170 for 420 and at 40 for the small 160 box.
    Label(root, "Title", title, {size.x - 30, 50}, {0, size.y / 2 - 40}, 30, 2)->bold = true;
    root->SetActive(false);
    return root;
}

// Shortens RetainedButton for the panels: the position comes before the colour, the size is
// optional, and depth 2 puts the button over the dialog's box at 1. It returns the game object;
// code that needs the UIButton itself, as the settings panel does, calls RetainedButton directly.
eng::GameObject* Button(GameObject* parent, const std::string& name, const std::string& caption, glm::vec2 pos,
                        Color color, eng::EventDelegate onClick, glm::vec2 size = {260, 60}) {
    return RetainedButton(parent, name, caption, size, pos, color, std::move(onClick), 2)->gameObject();
}

// Creates the whole scene in one pass. The board comes first and the menu after it, because the
// HUD and the panels store pointers in both and bind their buttons to the menu. The shared
// builders run last, when board, menu and HUD root all exist.
void BuildBubbleShooterScene() {
    // These are static settings and not part of an object in the scene, so building this scene
    // replaces whatever values were set before.
    eng::Physics2D::gravity = {0.0f, -9.81f};
    eng::Physics2D::unitsPerMeter = 100.0f;

    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    auto* camera = cam->AddComponent<eng::Camera>();
    camera->orthographic = true;
    // Half the visible height, so the view is 854 units tall. The top bar is laid out to match:
    // centred at 383 and 88 high, it ends exactly at 427.
    camera->orthographicSize = 427.0f;
    camera->clearFlags = eng::CameraClearFlags::SolidColor;
    camera->backgroundColor = kSky;
    cam->transform()->SetPosition({0.0f, 0.0f, -100.0f});

    // The name is taken from Bubble's own constant and not typed again, so the pool keeps the name
    // that the bubble code uses for it.
    GameObject* poolGo = GameObject::Create(bubble::Bubble::kPoolName);
    poolGo->AddComponent<eng::ObjectPool>();

    // The board's frame: its side walls are the flight's walls.
    WorldBox("BoardBack", {0, 60, 5}, {462, 760}, {0.16f, 0.22f, 0.36f, 1}, {}, nullptr, -2);
    GameObject* boardParent = GameObject::Create("ball_parent");

    // One object carries the grid, the board manager and, further down, the menu manager.
    GameObject* controllerGo = GameObject::Create("Controller");
    controllerGo->tag = "BallController";
    controllerGo->AddComponent<bubble::BubbleGrid>();
    auto* board = controllerGo->AddComponent<BubbleManager>();
    board->ball_parent = boardParent;
    // The index is the bubble kind, and slot 0 is left as it is. Kind 5 has no caption and becomes
    // a plain disc, 38 becomes a box reading "snow", and 10 gets "?" and so a marked disc.
    for (int k = 1; k < static_cast<int>(board->bubbleSprites.size()); ++k)
        board->bubbleSprites[static_cast<size_t>(k)] =
            CaptionOf(k).empty() || CaptionOf(k) == "?"
                ? Disc("bubble_" + std::to_string(k), ColourOf(k), !CaptionOf(k).empty())
                : eng::Sprite::Placeholder("bubble_" + std::to_string(k), ColourOf(k), CaptionOf(k), 0.5f);
    board->crackedSnow = Disc("bubble_38_0", {0.80f, 0.86f, 0.95f, 1}, true);
    // Here the index is one less than the kind: entry 0 shows kind 1 and entry 7 shows kind 8. The
    // ninth entry stands for no colour and is white.
    for (int i = 0; i < 9; ++i)
        board->sprite_qiu[static_cast<size_t>(i)] = Disc("sprite_qiu", i < 8 ? ColourOf(i + 1) : glm::vec4(1), false);
    // Adds the folder for all clips of this scene, including those of the character and the button
    // click further down.
    auto clip = [](const char* name) { return eng::AudioClips::Load(std::string("bubble/") + name); };
    board->gamebgclip1 = clip("gamebgclip1");
    board->win_end_bg = clip("win_end_bg");
    board->boom0 = clip("boom0");
    board->boom1 = clip("boom1");
    board->boom2 = clip("boom2");
    board->boom3 = clip("boom3");
    board->stickClip = clip("stickClip");
    board->cool = clip("cool");
    board->good = clip("good");
    board->reboundClip = clip("reboundClip");
    board->shoot01 = clip("shoot01");
    board->shoot02 = clip("shoot02");
    board->shoot03 = clip("shoot03");
    board->faild = clip("faild");
    board->win = clip("win");
    board->timeover = clip("timeover");
    board->daojishi = clip("daojishi");
    board->dropMonster = clip("dropMonster");
    board->winhecai = clip("winhecai");
    board->winflower = clip("winflower");
    board->bubble_hit3 = clip("bubble_hit3");
    board->reciprocal_tenball = clip("reciprocal_tenball");
    board->exchange = clip("exchange");
    board->getballeffect = clip("getballeffect");
    board->fiveShoot = clip("fiveShoot");
    board->pressAlert = clip("pressAlert");
    board->boom_clean = clip("boom_clean");
    board->boom_color = clip("boom_color");
    board->boom_blast = clip("boom_blast");
    board->boom_transverse = clip("boom_transverse");

    // Launcher, next-ball holder with the shot path, shooter character.
    GameObject* port = WorldBox("ShootPort", kLaunch + glm::vec3(0, -10, 1), {26, 70}, {0.85f, 0.85f, 0.90f, 1}, "aim");
    board->ShootPort = port;
    // The slot's picture sits 2 deeper in z than the launch point and has order -1, so the waiting
    // ball is drawn over it.
    board->shoot_point = WorldBox("bullend", kLaunch + glm::vec3(0, 0, 2), {56, 56}, {0.3f, 0.3f, 0.4f, 1}, {}, nullptr, -1);
    GameObject* holder = WorldBox("bullbegin", kHolder + glm::vec3(0, 0, 2), {50, 50}, {0.3f, 0.3f, 0.4f, 1}, {}, nullptr, -1);
    auto* path = holder->AddComponent<bubble::bullpath>();
    // The path takes the bare points and not the slot sprites' positions, which are shifted by 2
    // in z.
    path->holder = kHolder;
    path->launch = kLaunch;
    board->bullbegin = holder;
    board->bull_path = path;
    // The box has zero alpha, so only its caption is seen.
    WorldBox("NextCaption", kHolder + glm::vec3(0, -38, 1), {60, 20}, {0, 0, 0, 0}, "next");
    // The shooter character: a little figure with a round head and raised arms.
    GameObject* shooter = WorldBox("Plane_animation", {120, -340, 0}, {80, 90}, {0, 0, 0, 0});
    {
        // The parent box is fully transparent and merely carries the parts. Their orders build the
        // figure: arms at 0 behind the body at 1, then the head at 2 and the face at 3.
        eng::Transform* t = shooter->transform();
        const glm::vec4 skin{0.98f, 0.80f, 0.60f, 1}, shirt{0.30f, 0.55f, 0.90f, 1};
        bubble_scene::WorldShape(t, "Body", {0, -20}, {46, 48}, shirt, 1, 0.35f);
        bubble_scene::WorldShape(t, "Head", {0, 22}, {40, 40}, skin, 2);
        for (float x : {-8.0f, 8.0f}) bubble_scene::WorldShape(t, "Eye", {x, 25}, {7, 7}, {0.1f, 0.1f, 0.15f, 1}, 3);
        bubble_scene::WorldShape(t, "Mouth", {0, 13}, {14, 4}, {0.75f, 0.30f, 0.30f, 1}, 3);
        for (float x : {-30.0f, 30.0f}) bubble_scene::WorldShape(t, "Arm", {x, -6}, {12, 34}, shirt, 0, 0.5f);
    }
    auto* character = shooter->AddComponent<bubble::Sprite_Animation>();
    character->clip_left = clip("clip_left");
    character->clip_middle = clip("clip_middle");
    character->clip_right = clip("clip_right");
    character->clip_win = clip("clip_win");
    character->clip_faild = clip("clip_faild");
    // Character and board point at each other, so both links must be set; the other half follows
    // on the next line.
    character->bullemanage = board;
    board->sprite_animation = character;
    board->fiveshooteffect = WorldBox("fiveshooteffect", kLaunch + glm::vec3(0, 0, 3), {70, 70}, {1, 0.9f, 0.3f, 0.6f}, "x5");
    board->fiveshooteffect->SetActive(false);
    board->lineMesh = GameObject::Create("lineMesh");

    // The press line of the pressure levels.
    GameObject* press = GameObject::Create("pressLine");
    press->transform()->SetPosition({0, kPressLineY, 0});
    // Both fields name the same object, so moving or hiding it through one is seen through the
    // other.
    board->underPressTrans = press;
    board->pressLine = press;
    board->blueLine = WorldBox("blueLine", {0, kPressLineY, -0.5f}, {462, 6}, {0.3f, 0.6f, 1.0f, 1}, {}, press->transform(), 2);
    board->redLine = WorldBox("redLine", {0, kPressLineY, -0.5f}, {462, 6}, {1.0f, 0.25f, 0.25f, 1}, {}, press->transform(), 2);
    WorldBox("PressCaption", {0, kPressLineY + 14, -0.5f}, {110, 18}, {0.3f, 0.6f, 1.0f, 1}, "press line",
             press->transform(), 2);
    // The two lines and the caption are children of this object, so one call hides them all.
    press->SetActive(false);
    // The ceiling the pressure board hangs from: it creeps down with the board
    // and rides away with it when the level is won.
    board->TopParent = WorldBox("TopParent", {0, 9, -0.5f}, {462, 18}, {0.55f, 0.25f, 0.30f, 1}, "ceiling",
                                boardParent->transform(), 2);
    // The ceiling is 18 high and centred at 9, which puts its lower edge at height 0 of the ball
    // parent.
    board->TopParent->SetActive(false);
    // Where a loaded special shot pops, just above the launcher.
    board->hugePopEffectpos = GameObject::Create("HugePopFire1");
    board->hugePopEffectpos->transform()->SetPosition(kLaunch + glm::vec3(0, 40, -6));


    // --- HUD ---------------------------------------------------------------------
    GameObject* hud = placeholder::RetainedRoot("UI Root");
    Sprite(hud, "TopBar", {480, 88}, {0, 383}, kHud);
    // Only the labels whose text changes are handed to the board; the captions beside them are
    // fixed.
    board->levelTitle = Label(hud, "Level", "Level 1", {110, 30}, {-180, 405}, 22);
    Label(hud, "ScoreCaption", "Score", {60, 24}, {-100, 405}, 16);
    board->levelScore = Label(hud, "Score", "0", {90, 30}, {-40, 405}, 24);
    Label(hud, "BallsCaption", "Balls", {60, 24}, {25, 405}, 16);
    board->ShootBallNumber = Label(hud, "ShootBallNumber", "0", {60, 30}, {75, 405}, 24);

    // Every button of this scene calls a method of this component, which EventDelegate is given by
    // name as a string. Renaming such a method means changing the string here as well.
    auto* menu = controllerGo->AddComponent<bubble::MainLayerManager>();
    menu->bullemanage = board;
    menu->btn_click = clip("btn_click");
    menu->likePetUrl = BuildSettings::Current().LikePetStoreUrl;
    RetainedButton(hud, "ButtonPause", "Pause", {80, 44}, {190, 395}, kNeutral, eng::EventDelegate(menu, "gamepause"));

    // Timer ring of the timed levels: eight segments around the seconds, in
    // the top bar where other levels show their goal counter, so that it
    // covers neither the board (rotating boards reach far down) nor a label.
    const glm::vec2 ringAt{70.0f, 362.0f};
    // The ring just fits the bar. With radius 19 and segments 8 wide it reaches from 339, the
    // bar's lower edge, up to 385, below the score row whose labels end at 390.
    GameObject* ringGo = GameObject::Create("TimeRing", hud->transform());
    auto* ring = ringGo->AddComponent<bubble::TimeShowControl>();
    for (int i = 0; i < bubble::TimeShowControl::kSegments; ++i) {
        // Starts at the top and goes clockwise: segment 0 is at 90 degrees, at (70, 381), and
        // segment 2 at 0 degrees, at (89, 362). image_list keeps that order. The step of 45
        // degrees fits eight segments, so it has to change along with kSegments.
        const float a = glm::radians(90.0f - 45.0f * static_cast<float>(i));
        eng::UISprite* seg = Sprite(ringGo, "Ban" + std::to_string(i), {8, 8},
                                    ringAt + 19.0f * glm::vec2(std::cos(a), std::sin(a)), kCoins, 1);
        ring->image_list[static_cast<size_t>(i)] = seg->gameObject();
    }
    ring->text_num = Label(ringGo, "Seconds", "", {34, 22}, ringAt, 16, 2);
    ring->onlyInTimedLevels = true;

    GameObject* exchangeGroup = GameObject::Create("Exchange", hud->transform());
    RetainedButton(exchangeGroup, "ButtonSwap", "Swap", {100, 50}, {-190, -395}, kNeutral,
                   eng::EventDelegate(menu, "ExchangeBull"));
    GameObject* boosters = GameObject::Create("DaoJU", hud->transform());
    // The numbers ending the two method names match the kinds in CaptionOf: 11 is the clean ball
    // and 12 the rainbow.
    RetainedButton(boosters, "ButtonClean", "Clean ball", {120, 50}, {105, -395}, kVideo,
                   eng::EventDelegate(menu, "ExchangeShootBull_11"));
    RetainedButton(boosters, "ButtonColour", "Rainbow", {100, 50}, {200, -395}, kVideo,
                   eng::EventDelegate(menu, "ExchangeShootBull_12"));
    menu->Exchange = exchangeGroup;
    menu->DaoJU = boosters;

    // --- panels ----------------------------------------------------------------------
    GameObject* bg = placeholder::RetainedRoot("PanelBG", 5);
    // Each dialog dims the screen itself; this backdrop only holds the touches.
    Sprite(bg, "Blocker", {480, 1000}, {0, 0}, {0, 0, 0, 0})->raycastTarget = true;
    bg->SetActive(false);
    // Menu and board share this one backdrop. Its depth of 5 keeps it under every dialog, since
    // those start at 10.
    menu->planbg = bg;
    board->planbg = bg;

    // Depths rank the dialogs: 10 for pause, settings and quit, 11 for purchases, 12 for win and
    // lose, 13 for no lives and 14 for missing coins, so the coin notice can lie over a purchase
    // panel.
    GameObject* pause = Dialog("PanelPause", 10, "Paused", {380, 420});
    Button(pause, "Continue", "Continue", {0, 90}, kGo, eng::EventDelegate(menu, "gamepausecontinue"));
    Button(pause, "Restart", "Restart level", {0, 20}, kNeutral, eng::EventDelegate(menu, "gamePausereset"));
    Button(pause, "Settings", "Settings", {0, -50}, kNeutral, eng::EventDelegate(menu, "gameset"));
    Button(pause, "Quit", "Quit", {0, -120}, kStop, eng::EventDelegate(menu, "gameexit"));
    menu->planpause = pause;

    GameObject* settings = Dialog("PanelSet", 10, "Settings");
    eng::UIButton* music = RetainedButton(settings, "Buttonmusic", "Music: on", {260, 60}, {0, 60}, kNeutral,
                                          eng::EventDelegate(menu, "ToggleMusic"), 2);
    eng::UIButton* sound = RetainedButton(settings, "Buttonsound", "Sound: on", {260, 60}, {0, -10}, kNeutral,
                                          eng::EventDelegate(menu, "ToggleSound"), 2);
    // The caption is looked up by the child name that RetainedButton gives it, and the result is
    // used at once, so that name has to stay "Label".
    menu->musicLabel = music->transform()->Find("Label")->GetComponent<eng::UILabel>();
    menu->soundLabel = sound->transform()->Find("Label")->GetComponent<eng::UILabel>();
    Button(settings, "More pets", "More pets", {0, -80}, kCoins, eng::EventDelegate(menu, "ExitLikePet"));
    Button(settings, "Back", "Back", {0, -145}, kGo, eng::EventDelegate(menu, "gamesetcontinue"));
    menu->planset = settings;

    GameObject* quit = Dialog("PanelQuit", 10, "Leave the level?");
    // Both prompts occupy the same place, so only one may be visible at a time. The menu holds
    // each of them separately for that choice.
    menu->quit_prompt = Label(quit, "quit_prompt", "Your life for this level is spent.", {340, 60}, {0, 60}, 20, 2)->gameObject();
    menu->quit_prompt2 = Label(quit, "quit_prompt2", "You have not shot yet.", {340, 60}, {0, 60}, 20, 2)->gameObject();
    Button(quit, "Leave", "Leave", {0, -30}, kStop, eng::EventDelegate(menu, "gameExitBack"));
    Button(quit, "Stay", "Keep playing", {0, -100}, kGo, eng::EventDelegate(menu, "gameexitcontinue"));
    menu->planquit = quit;

    GameObject* winPanel = Dialog("Panelwin", 12, "Level cleared!", {380, 420});
    Label(winPanel, "ScoreCaption", "Score", {160, 30}, {-80, 110}, 20, 2);
    board->WinLabelscore = Label(winPanel, "WinScore", "0", {160, 40}, {-80, 80}, 28, 2);
    Label(winPanel, "CoinCaption", "Star coins", {160, 30}, {80, 110}, 20, 2);
    board->RewardLabelNum = Label(winPanel, "RewardLabelNum", "0", {160, 40}, {80, 80}, 28, 2);
    // Amounts in the panels are fixed text. If a reward or a price changes in the game code, this
    // line and the captions of the purchase buttons must be changed by hand.
    Label(winPanel, "Bonus", "+10 coins for the win", {340, 30}, {0, 30}, 20, 2);
    Button(winPanel, "Next", "Next level", {0, -50}, kGo, eng::EventDelegate(menu, "gamenext"));
    Button(winPanel, "Leave", "Back to games", {0, -120}, kStop, eng::EventDelegate(menu, "gameback"));
    menu->planwin = winPanel;
    board->planwin = winPanel;

    GameObject* lose = Dialog("Panellose", 12, "Level lost", {380, 420});
    Button(lose, "Retry", "Try again", {0, 80}, kGo, eng::EventDelegate(menu, "gameLoseAgain"));
    // The video retry is offered only while an ad can be shown.
    lose->AddComponent<bubble::FreeBoostStart>()->rewardButton =
        Button(lose, "FreeRetry", "Watch a video:\nretry with a clean ball", {0, 5}, kVideo,
               eng::EventDelegate(menu, "gameLoseReward"), {300, 70});
    Button(lose, "Leave", "Back to games", {0, -80}, kStop, eng::EventDelegate(menu, "gameFaildBack"));
    menu->planlose = lose;
    board->planlose = lose;

    GameObject* moreBalls = Dialog("Panel_buy_bubble", 11, "Out of balls", {380, 420});
    board->loseText2 = Label(moreBalls, "loseText2", "", {340, 30}, {0, 110}, 20, 2)->gameObject();
    // The number is a child of the text before it, so hiding loseText2 hides both. The parent is
    // read back from the board's field, which must therefore be set first.
    board->loseText2Label = Label(board->loseText2.get(), "TextEdit", "", {80, 30}, {120, 0}, 20, 3);
    GameObject* ballAd = GameObject::Create("SetButton", moreBalls->transform());
    Button(ballAd, "ByVideo", "Watch a video:\n5 more balls", {0, 50}, kVideo, eng::EventDelegate(menu, "BuyBubbleReward"),
           {300, 70});
    Button(moreBalls, "ByCoins", "12 coins: 5 more balls", {0, -30}, kCoins, eng::EventDelegate(menu, "Plan_buy_bubbles"),
           {300, 60});
    Button(moreBalls, "NoThanks", "No thanks", {0, -110}, kStop, eng::EventDelegate(menu, "cancelPlanBuy"));
    board->planbuybubble = moreBalls;
    // Only the video offer sits in this group, so it can be hidden while the coin button below
    // stays.
    board->BuyBubbleSet = ballAd;
    menu->plan_bubble = moreBalls;

    GameObject* moreTime = Dialog("Panel_buy_time", 11, "Time is up", {380, 420});
    board->loseText1 = Label(moreTime, "loseText1", "Rows left:", {200, 30}, {-30, 110}, 20, 2)->gameObject();
    board->loseText1Label = Label(board->loseText1.get(), "TextEdit", "", {60, 30}, {120, 0}, 20, 3);
    GameObject* timeAd = GameObject::Create("SetButton", moreTime->transform());
    Button(timeAd, "ByVideo", "Watch a video:\n20 more seconds", {0, 50}, kVideo, eng::EventDelegate(menu, "BuyTimeReward"),
           {300, 70});
    // Unlike in the ball panel, the coin offer has the same place and size as the video offer.
    // Each has its own group, and the board gets both, so that one can replace the other.
    GameObject* timeCoins = GameObject::Create("Buttonok", moreTime->transform());
    Button(timeCoins, "ByCoins", "12 coins: 20 more seconds", {0, 50}, kCoins, eng::EventDelegate(menu, "Plan_buy_times"),
           {300, 70});
    Button(moreTime, "NoThanks", "No thanks", {0, -110}, kStop, eng::EventDelegate(menu, "cancelPlanBuy"));
    board->planbuytime = moreTime;
    board->BuyTimeSet = timeAd;
    board->BuyTimeOk = timeCoins;
    menu->plan_time = moreTime;

    // Builds the purchase panel for one booster. The buy button and the "not enough coins" text
    // share the spot at (0, 30), so just one of them should show. Only the panel is returned,
    // which leaves the object names as the way to reach the two.
    auto booster = [&](const std::string& name, const std::string& title, const char* buy, const char* close) {
        GameObject* p = Dialog(name, 11, title);
        Button(p, "Buttonbuy", "Buy one for 10 coins", {0, 30}, kCoins, eng::EventDelegate(menu, buy), {300, 60});
        Label(p, "NagtiveButton", "Not enough coins (10 needed)", {320, 40}, {0, 30}, 20, 2);
        Button(p, "Close", "Close", {0, -70}, kStop, eng::EventDelegate(menu, close));
        return p;
    };
    menu->plan_clean = booster("Panel_clean", "Clean balls", "Plan_buy_Clean", "ClosePlanBuyClean");
    menu->plan_clour = booster("Panel_clour", "Rainbow balls", "Plan_buy_clour", "ClosePlanBuyClour");

    GameObject* noLife = Dialog("Panel_nolife", 13, "No lives left");
    Button(noLife, "Ok", "OK", {0, -60}, kGo, eng::EventDelegate(menu, "NoLifeOk"));
    menu->plan_nolife = noLife;
    // This small notice has no button of its own, so nothing inside it closes it; the menu holds
    // the pointer to it.
    GameObject* noCoin = Dialog("Panel_no_coin", 14, "Not enough coins", {340, 160});
    menu->plan_no_coin = noCoin;

    // The first three builders need only the board. The displays also need the menu and the HUD
    // root, so this block has to stay after all of them are created.
    bubble_scene::BuildSpecialPieces(board);
    bubble_scene::BuildRewardPieces(board);
    bubble_scene::BuildMovingBoards(board);
    bubble_scene::BuildLevelDisplays(board, menu, hud);
}

}  // namespace

// Registers the builder under the scene's name; code that opens the scene has to use this exact
// string.
PG_SCENE("BubbleShooter", BuildBubbleShooterScene);
