// The bubble shooter's level displays as build data: the score bar with its
// stars, the goal icon and counter, the booster counters, the combo streak
// bar, the level start panel, the win panel's stars, the tutorial panels
// with the finger of level 1, the monsters, the pots and pens, the catch
// zone and the chick. Placeholder shapes and short texts; sounds are the
// generated tones of their clip names.
#include <array>
#include <memory>
#include <string>
#include <utility>

#include "engine/anim/animation.h"
#include "engine/audio/audio_clips.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/rig/object_pool.h"
#include "engine/scenes/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_progress_bar.h"
#include "engine/ui/ui_tweener.h"
#include "game/bubble/board/controller/bubble_manager.h"
#include "game/bubble/board/model/bubble.h"
#include "game/bubble/board/pieces/end_animation_action.h"
#include "game/bubble/board/pieces/main_layer_manager.h"
#include "game/bubble/board/pieces/topmodel.h"
#include "game/bubble/displays/level_displays.h"
#include "game/bubble/displays/level_panels.h"
#include "game/bubble/displays/monsters.h"
#include "game/bubble/displays/pet_chick.h"
#include "game/bubble/displays/pots.h"
#include "scenes/bubble_scene_parts.h"
#include "scenes/placeholder_widgets.h"

namespace bubble_scene {

using eng::Color;
using eng::GameObject;
using placeholder::Label;
using placeholder::RetainedButton;
using placeholder::Sprite;

// `at` is a world position even when there is a parent, because the object is parented first and
// placed afterwards. The "Peck" sign relies on this: it passes (-195, -288) although its parent,
// the chick, stands at (-195, -315).
eng::GameObject* WorldBox(const std::string& name, glm::vec3 at, glm::vec2 size, glm::vec4 colour,
                          const std::string& text, eng::Transform* parent, int order) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetPosition(at);
    auto* r = go->AddComponent<eng::SpriteRenderer>();
    r->sprite = eng::Sprite::Placeholder(name, colour, text, 0.15f);
    r->size = size;
    r->sortingOrder = order;
    return go;
}

// Unlike WorldBox, this places the shape relative to its parent and gives it no text. The fence
// posts use it, so one set of offsets serves both pens.
eng::GameObject* WorldShape(eng::Transform* parent, const std::string& name, glm::vec2 local, glm::vec2 size,
                            glm::vec4 colour, int order, float round) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition({local, 0.0f});
    auto* r = go->AddComponent<eng::SpriteRenderer>();
    r->sprite = eng::Sprite::Placeholder(name, colour, {}, round);
    r->size = size;
    r->sortingOrder = order;
    return go;
}

namespace {

constexpr Color kStar{1.0f, 0.84f, 0.20f, 1.0f};
constexpr Color kStarOff{0.35f, 0.35f, 0.42f, 1.0f};
constexpr Color kBarBack{0.20f, 0.22f, 0.32f, 1.0f};
constexpr Color kBarFill{0.40f, 0.80f, 0.45f, 1.0f};
constexpr Color kGo{0.30f, 0.62f, 0.38f};
constexpr Color kDim{0.0f, 0.0f, 0.0f, 0.6f};
constexpr Color kDialog{0.14f, 0.16f, 0.24f};
constexpr glm::vec4 kMonster{0.55f, 0.25f, 0.70f, 1.0f};
constexpr glm::vec4 kTiger{0.95f, 0.60f, 0.15f, 1.0f};
constexpr glm::vec4 kDragon{0.25f, 0.70f, 0.45f, 1.0f};
constexpr float kMonsterSize = 44.0f;

std::shared_ptr<eng::AudioClip> Clip(const std::string& name) { return eng::AudioClips::Load("bubble/" + name); }

// The retained layer the flying stars and the plus-one figure draw on.
constexpr const char* kFlyLayer = "FlyLayer";
// Finds the layer by name on each call, so no pointer outlives a scene. Null when there is no such
// layer, and the new object then has no parent.
eng::Transform* FlyLayer() {
    GameObject* layer = GameObject::Find(kFlyLayer);
    return layer ? layer->transform() : nullptr;
}

// Bar star positions in layout units.
constexpr glm::vec2 kBarAt{-120.0f, 362.0f};
constexpr float kBarWidth = 200.0f;
// Place of star `n`, counted from 1. The bar runs from x -220 to -20: star 1 stands at a third of
// it (about -153), star 2 at two thirds (about -87) and star 3 at its right end (-20). The slots
// on the bar and the targets of the flying stars both come from here, so they cannot drift apart.
glm::vec2 BarStarAt(int n) {
    const float x = n == 3 ? kBarAt.x + kBarWidth / 2 : kBarAt.x - kBarWidth / 2 + kBarWidth * static_cast<float>(n) / 3.0f;
    return {x, kBarAt.y};
}

// One builder for the three mover types. `n` picks the star on the bar that the mover is sent to
// and must fit the type: 1 left, 2 middle, 3 right. The star starts small, at 0.4 of its size.
template <class Mover>
GameObject* FlyingStar(int n) {
    GameObject* go = GameObject::Create("StarMove" + std::to_string(n), FlyLayer());
    eng::UISprite* s = Sprite(go, "Star", {34, 34}, {0, 0}, kStar, 20);
    s->atlas = nullptr;
    auto* mover = go->AddComponent<Mover>();
    mover->barPoint = glm::vec3(BarStarAt(n), 0.0f);
    go->transform()->SetLocalScale(glm::vec3(0.4f));
    return go;
}
// The movers are made from these paths on demand; starManager is given the same strings in
// BuildLevelDisplays, so a path has to change in both places.
PG_TEMPLATE("Stars/starLeftMove", [] { return FlyingStar<bubble::starmoveLeft>(1); });
PG_TEMPLATE("Stars/starMiddleMove", [] { return FlyingStar<bubble::starmoveMiddle>(2); });
PG_TEMPLATE("Stars/starRightMove", [] { return FlyingStar<bubble::starmoveRight>(3); });

// --- monsters ------------------------------------------------------------------------
std::array<eng::SpritePtr, 7> MonsterLooks(const std::string& who, glm::vec4 colour) {
    // The first entry is only a filler: look 0 shows the name in `who`. The order of the others is
    // the order in which the driver finds them in `looks`.
    static const char* kFaces[7] = {"", "grr!", ":P", "boo!", "eek!", "haha!", "x_x"};
    std::array<eng::SpritePtr, 7> looks{};
    for (int i = 0; i < 7; ++i) {
        const std::string face = i == 0 ? who : kFaces[i];
        looks[static_cast<size_t>(i)] = eng::Sprite::Placeholder(who + "_" + std::to_string(i), colour, face, 0.5f);
    }
    return looks;
}

// Builds a monster in two layers. The root carries the bubble, the body and the solid collider;
// the child "monsterAC" carries the picture, its driver and a trigger. `kind` goes into the
// object's name and into the driver's MonsterTag, so both agree.
GameObject* DropMonster(int kind, const std::string& who, glm::vec4 colour) {
    GameObject* go = GameObject::Create("Ball" + std::to_string(kind));
    go->AddComponent<bubble::Bubble>();
    // Held in place until the board has settled; upright when it falls.
    auto* body = go->AddComponent<eng::Rigidbody2D>();
    body->SetIsKinematic(true);
    body->SetFreezeRotation(true);
    // The solid circle has radius 20 and the trigger on the child 22, so the trigger notices a
    // neighbour shortly before the bodies touch.
    go->AddComponent<eng::CircleCollider2D>()->SetRadius(kMonsterSize / 2 - 2);
    GameObject* ac = GameObject::Create("monsterAC", go->transform());
    auto* r = ac->AddComponent<eng::SpriteRenderer>();
    r->size = {kMonsterSize, kMonsterSize};
    r->sortingOrder = 2;
    auto* driver = ac->AddComponent<bubble::MonsterAnimMashineController>();
    driver->MonsterTag = kind;
    driver->monster_anim = r;
    driver->looks = MonsterLooks(who, colour);
    // Comes after the renderer and the looks are set, so that the first tag finds both.
    driver->SetAnimTag(0);
    // Each pair joins the address of a clip field to the name of its sound, and the loop loads one
    // into the other. A new sound needs only a new pair. All kinds get the whole set, including
    // the clips named after the tiger.
    for (auto [clip, name] : {std::pair{&driver->dead, "dead"}, {&driver->provoke, "provoke"}, {&driver->laugh, "laugh"},
                              {&driver->TigerDead, "TigerDead"}, {&driver->TigerTongue, "TigerTongue"},
                              {&driver->LongDrop, "LongDrop"}, {&driver->LongImpatient, "LongImpatient"},
                              {&driver->LongProud, "LongProud"}, {&driver->LongTongue, "LongTongue"}})
        *clip = Clip(name);
    auto* zone = ac->AddComponent<eng::CircleCollider2D>();
    zone->SetRadius(kMonsterSize / 2);
    zone->SetIsTrigger(true);
    return go;
}
PG_TEMPLATE("Monsters/Ball54", [] { return DropMonster(54, "monster", kMonster); });
PG_TEMPLATE("Monsters/Ball59", [] { return DropMonster(59, "tiger", kTiger); });
PG_TEMPLATE("Monsters/Ball60", [] { return DropMonster(60, "dragon", kDragon); });

// The big monster is 64 wide instead of 44. It gets no body and no colliders here, and its driver
// takes just three clips.
GameObject* BigMonster() {
    GameObject* go = GameObject::Create("Ball53");
    go->AddComponent<bubble::Bubble>();
    GameObject* ac = GameObject::Create("monsterAC", go->transform());
    auto* r = ac->AddComponent<eng::SpriteRenderer>();
    r->size = {64, 64};
    r->sortingOrder = 2;
    auto* driver = ac->AddComponent<bubble::BigMonsterAnimMashineController>();
    driver->monster_anim = r;
    driver->looks = MonsterLooks("BIG", kMonster);
    driver->SetAnimTag(0);
    driver->dead = Clip("dead");
    driver->provoke = Clip("provoke");
    driver->laugh = Clip("laugh");
    return go;
}
PG_TEMPLATE("Monsters/Ball53", BigMonster);

// A plain picture of a caught monster, without bubble, body or driver. Order 4 draws it over the
// hanging monsters at 2 and the "got it!" flash at 3.
GameObject* CarriedMonster(int kind, glm::vec4 colour) {
    GameObject* go = WorldBox("Ball" + std::to_string(kind) + "_move", {0, 0, 0}, {kMonsterSize, kMonsterSize}, colour,
                              "caught!", nullptr, 4);
    return go;
}
PG_TEMPLATE("Monsters/Ball53_move", [] { return CarriedMonster(53, kMonster); });
PG_TEMPLATE("Monsters/Ball54_move", [] { return CarriedMonster(54, kMonster); });
PG_TEMPLATE("Monsters/Ball59_move", [] { return CarriedMonster(59, kTiger); });
PG_TEMPLATE("Monsters/Ball60_move", [] { return CarriedMonster(60, kDragon); });
PG_TEMPLATE("Effects/monsterPoint", [] {
    return WorldBox("monsterPoint", {0, 0, 0}, {70, 70}, {1.0f, 0.9f, 0.4f, 0.5f}, "got it!", nullptr, 3);
});

// --- pots -----------------------------------------------------------------------------
GameObject* ScorePop() {
    GameObject* go = GameObject::Create("ScorePop");
    auto* digits = go->AddComponent<bubble::FractionScript>();
    // The index is the digit itself: entry 7 shows "7". The background is fully clear, so only the
    // figure is seen.
    for (int d = 0; d < 10; ++d)
        digits->sprite_array[static_cast<size_t>(d)] =
            eng::Sprite::Placeholder("digit" + std::to_string(d), {0, 0, 0, 0}, std::to_string(d));
    // Pointers to the three renderer fields, so that the loop can fill them from left to right, at
    // x -14, 0 and 14.
    eng::Ptr<eng::SpriteRenderer>* places[3] = {&digits->bullemanage01, &digits->bullemanage02, &digits->bullemanage03};
    for (int i = 0; i < 3; ++i) {
        GameObject* place = GameObject::Create("Digit" + std::to_string(i), go->transform());
        place->transform()->SetLocalPosition({-14.0f + 14.0f * static_cast<float>(i), 0, 0});
        auto* r = place->AddComponent<eng::SpriteRenderer>();
        r->size = {16, 22};
        r->sortingOrder = 6;
        *places[i] = r;
    }
    return go;
}
PG_TEMPLATE("Effects/ScorePop", ScorePop);
PG_TEMPLATE("Effects/ballFallEffect", [] {
    return WorldBox("ballFallEffect", {0, 0, 0}, {50, 50}, {1, 1, 1, 0.35f}, {}, nullptr, 3);
});

// A cup of two slanted walls and a floor, each a convex polygon.
template <class C>
C* Catcher(bubble::BubbleManager* board, const std::string& name, const std::string& caption, float x, float y,
           float width, int score) {
    // The cup is an ordinary box; its colliders and the catching component `C` are added to the
    // same object. `C` must have the fields set below, as Pot and TrigerPen do.
    GameObject* cup = WorldBox(name, {x, y, 0.0f}, {width, 40}, {0.45f, 0.32f, 0.20f, 1}, caption);
    const float h = width / 2;
    // Adds one part of the cup and also enters it in the board's potColliders, so the board knows
    // every wall and floor made here.
    auto wall = [&](const std::vector<glm::vec2>& points) {
        auto* c = cup->AddComponent<eng::PolygonCollider2D>();
        c->SetPoints(points);
        board->potColliders.emplace_back(c);
    };
    // For a pot 80 wide, h is 40: the floor reaches from -40 to 40. The walls lean inwards, so the
    // space between them is 66 at the bottom and 50 at the mouth. For a pen 60 wide it is 46 and
    // 30. A much smaller width would close the mouth, which is `width` - 30.
    wall({{-h, -20}, {h, -20}, {h, -12}, {-h, -12}});
    wall({{-h, -20}, {-h + 7, -20}, {-h + 15, 20}, {-h + 5, 20}});
    wall({{h - 7, -20}, {h, -20}, {h - 5, 20}, {h - 15, 20}});
    auto* catcher = cup->AddComponent<C>();
    catcher->score = score;
    // A point 60 below the cup's centre: for a pot at y -250 this is -310.
    catcher->position = {x, y - 60.0f, 0.0f};
    catcher->collider_pen = Clip("collider_pen");
    catcher->moveToPoint = Clip("moveToPoint");
    catcher->monsterPoint = "Effects/monsterPoint";
    catcher->bullemanage = board;
    return catcher;
}

// --- panels ---------------------------------------------------------------------------
// A dialog on a dimmed screen; its widgets from `layer` up, so that it
// draws over the tutorial when both are open.
GameObject* Dialog(const std::string& name, int depth, glm::vec2 size, int layer) {
    GameObject* root = placeholder::RetainedRoot(name, depth);
    // The dim sheet takes the touches, so nothing beneath an open dialog can be pressed. It uses
    // `layer` and the box `layer` + 1, so the caller's own widgets have to start at `layer` + 2.
    Sprite(root, "Dim", {480, 1000}, {0, 0}, kDim, layer)->raycastTarget = true;
    Sprite(root, "Box", size, {0, 0}, kDialog, layer + 1);
    return root;
}

// Lays three grey slots with a gold star over each and returns only the gold ones. Hiding a star
// therefore leaves its slot visible, and its caption goes with it, being its child. The stars
// stand `size` + 16 apart: at size 30 they are at x -46, 0 and 46. The row takes the depths from
// `depth` to `depth` + 2.
std::array<eng::Ptr<GameObject>, 3> StarRow(GameObject* parent, float y, float size, int depth) {
    std::array<eng::Ptr<GameObject>, 3> stars;
    for (int i = 0; i < 3; ++i) {
        const float x = (static_cast<float>(i) - 1.0f) * (size + 16.0f);
        Sprite(parent, "StarSlot" + std::to_string(i), {size, size}, {x, y}, kStarOff, depth);
        stars[static_cast<size_t>(i)] = Sprite(parent, "Star" + std::to_string(i), {size, size}, {x, y}, kStar, depth + 1)->gameObject();
        Label(stars[static_cast<size_t>(i)].get(), "Caption", "star", {size, 20}, {0, 0}, 12, depth + 2);
    }
    return stars;
}

struct GoalText {
    int type;
    const char* icon;
    const char* goal;
};
// The rows are picked by their place, not by `type`: "PanelPlay/Type51" uses kGoals[7]. A row put
// in the middle would shift the templates below and the icon list in BuildLevelDisplays, so add
// new ones at the end.
constexpr GoalText kGoals[] = {
    {1, "time", "Clear the board before the time runs out"},
    {2, "top row", "Clear the whole top row"},
    {3, "pets", "Burst the bubbles around the pets to save them"},
    {4, "monster", "Cut the big monster loose"},
    {5, "monster", "Drop the monsters into the pots"},
    {6, "press line", "Clear the board before it reaches the line"},
    {7, "energy", "Clear the turning board"},
    {51, "tiger", "Drop the tigers into the pots"},
    {52, "dragon", "Drop the dragons into the pots"},
};

// Depths 43 and 44 lie above the start panel's box at 41 and below its Play button at 45. Changing
// the panel's layer means changing these too.
GameObject* GoalPicture(const GoalText& g) {
    GameObject* go = GameObject::Create("GoalPicture");
    Sprite(go, "Frame", {320, 70}, {0, 0}, {0.22f, 0.28f, 0.45f, 1}, 43);
    Label(go, "Goal", g.goal, {300, 60}, {0, 0}, 18, 44);
    return go;
}
PG_TEMPLATE("PanelPlay/Type1", [] { return GoalPicture(kGoals[0]); });
PG_TEMPLATE("PanelPlay/Type2", [] { return GoalPicture(kGoals[1]); });
PG_TEMPLATE("PanelPlay/Type3", [] { return GoalPicture(kGoals[2]); });
PG_TEMPLATE("PanelPlay/Type4", [] { return GoalPicture(kGoals[3]); });
PG_TEMPLATE("PanelPlay/Type5", [] { return GoalPicture(kGoals[4]); });
PG_TEMPLATE("PanelPlay/Type6", [] { return GoalPicture(kGoals[5]); });
PG_TEMPLATE("PanelPlay/Type7", [] { return GoalPicture(kGoals[6]); });
PG_TEMPLATE("PanelPlay/Type51", [] { return GoalPicture(kGoals[7]); });
PG_TEMPLATE("PanelPlay/Type52", [] { return GoalPicture(kGoals[8]); });

// The tutorial texts, by panel number; panels without their own text say what is new.
const char* GuideText(int panel) {
    // Of the 34 panels registered below, numbers 11, 14 to 31, 33 and 34 have no case and get the
    // default text.
    switch (panel) {
        case 1: return "Touch above the launcher and slide to aim.\nLift your finger to shoot.";
        case 2: return "Burst the bubbles next to a pet\nto set it free.";
        case 8: return "A timed level: clear the board\nbefore the clock runs out.";
        case 3: return "Chains in a row fill the streak bar.\nFive in a row give a blast ball.";
        case 4: return "Cut the big monster loose:\nburst the bubbles around it.";
        case 6: return "Burst the bubbles under a monster:\nit falls into a pot.";
        case 5: return "Rainbow balls burst every colour\nthey touch. Here are three!";
        case 7: return "Swap the shot with the next ball\nwith the Swap button.";
        case 9: return "The board moves down.\nKeep it above the line!";
        case 10: return "Clean balls burst everything\naround them.";
        case 13: return "Tigers hang on the board:\ndrop them into the pots.";
        case 12: return "Snow takes two hits.";
        case 32: return "Three monsters this time:\ndrop them all.";
        default: return "Something new on this level:\nwatch what it does!";
    }
}

// Depths 31 and 32 put the panel over the tutorial's coloured backgrounds at 30 and under its OK
// button at 33.
GameObject* GuidePanel(int n) {
    GameObject* go = GameObject::Create("Panel_" + std::to_string(n));
    Sprite(go, "Frame", {380, 170}, {0, 40}, {0.20f, 0.30f, 0.50f, 1}, 31);
    Label(go, "Title", "How to play", {340, 34}, {0, 100}, 24, 32)->bold = true;
    Label(go, "Text", GuideText(n), {350, 100}, {0, 30}, 20, 32);
    return go;
}
template <int N>
void RegisterGuidePanels() {
    // Registers panel N and then calls itself for N - 1, down to 1; at 0 the branch is not
    // compiled, which ends the recursion. Since N is a template argument, each builder knows its
    // number without capturing anything.
    if constexpr (N > 0) {
        eng::Templates::Register("PanelGuide/Panel_" + std::to_string(N), [] { return GuidePanel(N); });
        RegisterGuidePanels<N - 1>();
    }
}
// The value is of no interest: initialising this constant is what runs the registration, before
// any level is built.
const bool kGuidePanelsRegistered = (RegisterGuidePanels<34>(), true);

GameObject* PlusOne() {
    GameObject* go = GameObject::Create("NumberChick", FlyLayer());
    // A world position, 30 above the spot where the chick stands.
    go->transform()->SetPosition({-195.0f, -285.0f, 0.0f});
    Sprite(go, "Badge", {44, 30}, {0, 0}, {1.0f, 0.85f, 0.2f, 1}, 20);
    Label(go, "Plus", "+1", {44, 30}, {0, 0}, 20, 21)->bold = true;
    go->AddComponent<bubble::NumberChick>();
    return go;
}
PG_TEMPLATE("Chick/numberChick", PlusOne);
PG_TEMPLATE("Chick/particle", [] {
    return WorldBox("ChickBurst", {0, 0, 0}, {70, 70}, {1.0f, 0.95f, 0.5f, 0.5f}, "*", nullptr, 3);
});

// What goes with the start panel: a tip card in its free middle that
// closes itself at the end of its show or with Play, a "Go!" that Play sets
// growing and that then goes for good, and, beside the timer of a timed
// level, a reminder that shrinks away.
void BuildPlayHints(GameObject* hud, eng::UIButton* playButton) {
    // The "Go!" starts hidden, so its growth begins only once Play has switched it on. When the
    // growth ends, the tween calls Topmodel's "complete". That component has to be added before
    // the delegate is made, because the delegate looks it up on the object.
    GameObject* goRoot = GameObject::Create("Topmodel", hud->transform());
    eng::UILabel* go = Label(goRoot, "Go", "Go!", {160, 60}, {0, -150}, 44, 6);
    go->bold = true;
    goRoot->AddComponent<bubble::Topmodel>();
    auto* grow = goRoot->AddComponent<eng::TweenScale>();
    grow->from = glm::vec3(0.4f);
    grow->to = glm::vec3(1.3f);
    grow->duration = 0.8f;
    // OutBack shoots a little past 1.3 and then settles there.
    grow->method = eng::Ease::OutBack;
    grow->onFinished.push_back(eng::EventDelegate(goRoot->GetComponent<bubble::Topmodel>(), "complete"));
    goRoot->SetActive(false);

    // The card stands over the start panel (a canvas draws over the panels).
    GameObject* tips = placeholder::CanvasRoot("TipsCanvas", 3);
    eng::Image* card = placeholder::Panel(tips, "TipCard", {320, 74}, {0, -50}, {0.22f, 0.30f, 0.50f, 1.0f});
    GameObject* cardGo = card->gameObject();
    placeholder::Caption(cardGo, "Tip: Swap trades your ball\nfor the next one.", 18);
    auto* closer = cardGo->AddComponent<bubble::EndAnimationAction>();
    auto* show = cardGo->AddComponent<eng::Animation>();
    show->clip = "tipShow";
    // The event names closeAnimationPanel, the method that Play's delegate calls as well, so the
    // card closes the same way whichever comes first. The closer sits on the object that plays the
    // clip so that the event can reach it.
    show->AddClip(eng::AnimationClip{"tipShow", 8.0f, false, {eng::AnimationEvent{1.0f, "closeAnimationPanel", {}}}});
    eng::Ptr<GameObject> clockHint;
    eng::Ptr<eng::TweenScale> shrink;
    // A level without the ring gets no reminder: both pointers stay null and the Play handler
    // skips that part.
    if (eng::Transform* ring = hud->transform()->Find("TimeRing")) {
        eng::UILabel* hint = Label(ring->gameObject(), "ModelTime", "Beat\nthe clock!", {90, 44}, {185, -98}, 16, 3);
        GameObject* hintGo = hint->gameObject();
        auto* model = hintGo->AddComponent<bubble::ModelTime>();
        shrink = hintGo->AddComponent<eng::TweenScale>();
        shrink->from = glm::vec3(1.4f);
        shrink->to = glm::vec3(0.2f);
        shrink->duration = 2.5f;
        shrink->method = eng::Ease::InQuad;
        shrink->onFinished.push_back(eng::EventDelegate(model, "TweenScalcomplete"));
        hintGo->SetActive(false);
        clockHint = hintGo;
    }

    // These are appended after the button's own callback, which closes the start panel.
    playButton->onClick.push_back(eng::EventDelegate(closer, "closeAnimationPanel"));
    // The handler holds eng::Ptr values and tests them, because the objects may be gone when it
    // runs: after the first press "Go!" has removed itself, and a second press must not touch it.
    playButton->onClick.push_back(eng::EventDelegate([goRoot = eng::Ptr<GameObject>(goRoot), clockHint, shrink] {
        if (goRoot) goRoot->SetActive(true);  // once: it removes itself
        if (clockHint && shrink) {
            clockHint->SetActive(true);
            // Rewound before it plays, so each press shrinks the reminder from 1.4 again.
            shrink->ResetToBeginning();
            shrink->PlayForward();
        }
    }));
}

}  // namespace

// Builds the displays on `hud` and around the board and collects them in one LevelDisplays, which
// the board receives at the end. `hud` should already hold "TimeRing" and the "DaoJU" buttons;
// where one is not found, the display that hangs on it is left out. The board's planwin has to be
// set beforehand for the win stars to be made.
void BuildLevelDisplays(bubble::BubbleManager* board, bubble::MainLayerManager* menu, GameObject* hud) {
    auto displays = std::make_unique<bubble::LevelDisplays>();
    board->mainscenegetstar = Clip("mainscenegetstar");
    board->moveToPoint = Clip("moveToPoint");
    board->isGuide = true;  // the tutorial frees the board, at once on a level without one
    // Made under the name that FlyLayer looks for; flying stars and the plus-one created later
    // hang under it.
    placeholder::RetainedRoot(kFlyLayer, 7);

    // Score bar with its three stars.
    eng::UISprite* back = Sprite(hud, "pao_slider", {kBarWidth, 14}, kBarAt, kBarBack, 1);
    // 4 smaller than the bar both ways, which leaves a rim of 2 around it. It has to be of the
    // Filled type for the progress bar to show a part of it.
    eng::UISprite* fill = Sprite(back->gameObject(), "Fill", {kBarWidth - 4, 10}, {0, 0}, kBarFill, 2);
    fill->type = eng::UISprite::Type::Filled;
    auto* bar = back->gameObject()->AddComponent<eng::UIProgressBar>();
    bar->foregroundWidget = fill;
    bar->SetValue(0.0f);
    auto* scoreBar = hud->AddComponent<bubble::ProgressChange>();
    scoreBar->pao_slider = bar;
    displays->p_change = scoreBar;
    // The board's star fields in the order of `n`, so that the loop can set the left, middle and
    // right one in turn.
    eng::Ptr<GameObject>* barStars[3] = {&board->StarImageLeft, &board->StarImageMiddle, &board->StarImageRight};
    for (int n = 1; n <= 3; ++n) {
        // The grey slot always shows; the gold star on top is 2 larger and covers it when visible.
        Sprite(hud, "StarSlot" + std::to_string(n), {20, 20}, BarStarAt(n), kStarOff, 3);
        *barStars[n - 1] = Sprite(hud, "StarImage" + std::to_string(n), {22, 22}, BarStarAt(n), kStar, 4)->gameObject();
    }
    auto* stars = board->gameObject()->AddComponent<bubble::starManager>();
    stars->starLeftMove = "Stars/starLeftMove";
    stars->starMiddleMove = "Stars/starMiddleMove";
    stars->starRightMove = "Stars/starRightMove";
    displays->starFlySet = stars;

    // Goal icon and counter, hidden with the mode display in timed and pressure levels.
    GameObject* goal = GameObject::Create("LevelTarget", hud->transform());
    auto* icons = goal->AddComponent<bubble::target>();
    eng::Ptr<GameObject>* slots[] = {&icons->topTarget, &icons->saveTarget, &icons->xhuanzhuanTarget,
                                     &icons->diaoluoTarget, &icons->energy, &icons->diaoluoTiger, &icons->diaoluoDragon};
    // Runs parallel to `slots`: entry i is the icon for field i, so the two lists must change
    // together. kGoals[0] and kGoals[5], the timed and the press-line goals, have no icon here.
    const GoalText* iconText[] = {&kGoals[1], &kGoals[2], &kGoals[3], &kGoals[4], &kGoals[6], &kGoals[7], &kGoals[8]};
    for (size_t i = 0; i < std::size(slots); ++i) {
        // The icons all lie on the same spot and start hidden, so no more than one should be shown
        // at a time.
        eng::UISprite* icon = Sprite(goal, std::string("Icon ") + iconText[i]->icon, {74, 22}, {40, 362}, {0.55f, 0.30f, 0.65f, 1}, 2);
        Label(icon->gameObject(), "Caption", iconText[i]->icon, {72, 20}, {0, 0}, 14, 3);
        icon->gameObject()->SetActive(false);
        *slots[i] = icon->gameObject();
    }
    eng::UILabel* counter = Label(goal, "GoalCount", "00/00", {70, 28}, {115, 362}, 20, 2);
    auto* count = goal->AddComponent<bubble::numChanged>();
    count->score = counter->gameObject();
    count->score_text = counter;
    count->BubleManager = board;
    displays->levelTarget = icons;
    displays->n_change = count;
    auto* mode = hud->AddComponent<bubble::ModelShow>();
    if (eng::Transform* ring = hud->transform()->Find("TimeRing")) mode->time_gameobj = ring->gameObject();
    mode->other_gamobj = goal;
    displays->modelShow = mode;

    // Booster stock counters on the booster buttons.
    auto counterOn = [&](const char* button, const char* name) -> bubble::Propsscript* {
        // The button is found by its path under the HUD. If it is missing, the function returns
        // null and the matching field in `displays` stays null.
        eng::Transform* b = hud->transform()->Find(button);
        if (!b) return nullptr;
        Sprite(b->gameObject(), "Badge", {30, 22}, {48, 22}, {0.9f, 0.2f, 0.3f, 1}, 4);
        eng::UILabel* l = Label(b->gameObject(), name, "0", {30, 22}, {48, 22}, 16, 5);
        auto* p = l->gameObject()->AddComponent<bubble::Propsscript>();
        p->bullemanage01 = l;
        return p;
    };
    displays->p_clean = counterOn("DaoJU/ButtonClean", "Image_clean");
    displays->p_clour = counterOn("DaoJU/ButtonColour", "Image_clour");

    // Combo streak bar: slides up from below the screen between the buttons.
    auto atlas = eng::UIAtlas::Create("streak");
    atlas->AddPlaceholder("fill", {0.95f, 0.55f, 0.20f, 1.0f});
    atlas->AddPlaceholder("fill_timed", {0.3f, 0.7f, 1.0f, 1.0f});
    atlas->AddPlaceholder("back", {0.20f, 0.22f, 0.32f, 1.0f});
    for (const char* n : {"3", "4", "5"}) atlas->AddPlaceholder(n, {0, 0, 0, 0}, std::string("x") + n);
    for (const char* n : {"3t", "4t", "5t"}) atlas->AddPlaceholder(n, {0, 0, 0, 0}, std::string("x") + n[0]);
    atlas->AddPlaceholder("streak", {0, 0, 0, 0}, "streak");
    atlas->AddPlaceholder("streak_timed", {0, 0, 0, 0}, "fast streak");
    GameObject* streakRoot = GameObject::Create("reward_change", hud->transform());
    // Makes one widget of the streak bar from the shared atlas. The white tint leaves the atlas
    // colours as they are.
    auto widget = [&](const char* name, glm::vec2 size, glm::vec2 pos, const char* sprite, int depth) {
        eng::UISprite* w = Sprite(streakRoot, name, size, pos, {1, 1, 1, 1}, depth);
        w->atlas = atlas;
        w->spriteName = sprite;
        return w;
    };
    eng::UISprite* sback = widget("Back", {170, 22}, {0, 0}, "back", 5);
    eng::UISprite* sfill = widget("Fill", {166, 18}, {0, 0}, "fill", 6);
    sfill->type = eng::UISprite::Type::Filled;
    auto* sbar = streakRoot->AddComponent<eng::UIProgressBar>();
    sbar->foregroundWidget = sfill;
    sbar->SetValue(0.0f);
    eng::UISprite* streakLabel = widget("Streak", {90, 22}, {-40, 24}, "streak", 7);
    eng::UISprite* streakNumber = widget("StreakNumber", {50, 24}, {60, 24}, "", 7);
    auto* streak = streakRoot->AddComponent<bubble::RewardProgress>();
    streak->pro = sbar;
    // The names count by their place in the list, so the order must be kept, and each one must be
    // in the atlas above. "back" appears twice because the timed fill and the plain one share it.
    streak->spriteSet = {"fill_timed", "back", "fill", "back", "3", "4", "5", "3t", "4t", "5t", "streak_timed"};
    streak->foreSprite = sfill;
    streak->backSprite = sback;
    streak->streakSprite = streakLabel;
    streak->streakNumber = streakNumber;
    streak->spriteImage = streakNumber->gameObject();
    streak->inPosition = {-48.0f, -392.0f, 0.0f};
    streak->outPosition = {-48.0f, -500.0f, 0.0f};
    // The bar starts at its outer place, y -500, which is 108 below where it stands when shown.
    streakRoot->transform()->SetLocalPosition(streak->outPosition);
    streak->smallParticle = Label(streakRoot, "SmallSparks", "* *", {60, 20}, {-105, 0}, 18, 8)->gameObject();
    streak->bigParticle = Label(streakRoot, "BigSparks", "** reward ball **", {160, 20}, {0, 0}, 16, 8)->gameObject();
    streak->smallParticle->SetActive(false);
    streak->bigParticle->SetActive(false);
    streak->progressTween = streakRoot->AddComponent<eng::TweenScale>();
    streak->progressTween->from = glm::vec3(1.0f);
    streak->progressTween->to = glm::vec3(1.15f);
    streak->progressTween->style = eng::UITweener::Style::PingPong;
    streak->progressTween->duration = 0.3f;
    // Switched off at the start; otherwise the bar would pulse back and forth between 1.0 and 1.15
    // from the first frame.
    streak->progressTween->SetEnabled(false);
    displays->rewardChangeScri = streak;

    // Win panel stars.
    if (board->planwin) {
        auto* win = board->planwin->AddComponent<bubble::winStarEffect>();
        // The row is laid on the win panel itself, so it appears and goes with it. Only the gold
        // stars are hidden below, which leaves three grey slots until stars are won.
        auto wrow = StarRow(board->planwin.get(), -178, 30, 3);
        win->winStarLeft = wrow[0];
        win->winStarMiddle = wrow[1];
        win->winStarRight = wrow[2];
        for (auto& s : wrow) s->SetActive(false);
        win->one1 = Clip("one1");
        win->one2 = Clip("one2");
        win->one3 = Clip("one3");
    }

    // Tutorial: the root over the board, its backdrop, decorations, the
    // confirm button and the colour-ball give of level 5.
    GameObject* guideRoot = placeholder::RetainedRoot("PanelGuide", 8);
    auto* guide = guideRoot->AddComponent<bubble::PanelGuide>();
    guide->manager = board;
    guide->planeGuideBackStart = Sprite(guideRoot, "planeGuideBackStart", {480, 1000}, {0, 0}, kDim, 29)->gameObject();
    // The opening backdrop takes the touches, so the board cannot be played through it.
    guide->planeGuideBackStart->GetComponent<eng::UISprite>()->raycastTarget = true;
    guide->planeGuideBack = Sprite(guideRoot, "planeGuideBack", {480, 1000}, {0, 0}, {0, 0, 0, 0.3f}, 29)->gameObject();
    // ImageTwo and ImageThree have the same place and depth. At 400 by 250 they stand out as a
    // coloured border behind the guide panel, whose frame is 380 by 170.
    guide->ImageTwo = Sprite(guideRoot, "ImageTwo", {400, 250}, {0, 20}, {0.35f, 0.55f, 0.90f, 1}, 30)->gameObject();
    guide->ImageThree = Sprite(guideRoot, "ImageThree", {400, 250}, {0, 20}, {0.90f, 0.55f, 0.30f, 1}, 30)->gameObject();
    eng::UIButton* ok = RetainedButton(guideRoot, "ButtonOk", "OK", {160, 56}, {0, -70}, kGo,
                                       eng::EventDelegate(guide, "Test"), 33);
    // A second callback on the same button: a press calls "Test" and then "ClickTheYes", in the
    // order they were added.
    ok->onClick.push_back(eng::EventDelegate(guide, "ClickTheYes"));
    guide->aniClick = ok->gameObject();
    guide->dialog_show = Clip("dialog_show");
    GameObject* give = GameObject::Create("panleGive", guideRoot->transform());
    // The gift uses depths 34 to 37, above the OK button at 33, and stays hidden until it is
    // given.
    Sprite(give, "Frame", {380, 80}, {0, 180}, {0.20f, 0.30f, 0.50f, 1}, 34);
    Label(give, "Text", "3 rainbow balls for you!", {360, 40}, {0, 180}, 22, 35);
    eng::UISprite* ball = Sprite(give, "GuideImage", {42, 42}, {0, 120}, {0.9f, 0.5f, 0.9f, 1}, 36);
    Label(ball->gameObject(), "Caption", "rainbow", {42, 20}, {0, 0}, 10, 37);
    give->SetActive(false);
    guide->panleGive = give;
    displays->guide = guide;

    // Level start panel: the number, the saved stars, the goal and Play.
    constexpr int kStartLayer = 40;
    // The tutorial's widgets reach depth 37, so layer 40 puts even the dim sheet of this panel
    // above them.
    GameObject* start = Dialog("PanelPlay", 9, {380, 380}, kStartLayer);
    auto* play = start->AddComponent<bubble::playStarEffect>();
    play->stageNum = Label(start, "StageNum", "1", {300, 50}, {0, 138}, 34, kStartLayer + 2);
    // ShowLevel sits on the label it writes to, and is handed that label.
    play->stageNum->gameObject()->AddComponent<bubble::ShowLevel>()->stageNum = play->stageNum;
    Label(start, "StageCaption", "Level", {300, 30}, {0, 172}, 20, kStartLayer + 2);
    auto row = StarRow(start, 95, 36, kStartLayer + 2);
    play->winStarLeft = row[0];
    play->winStarMiddle = row[1];
    play->winStarRight = row[2];
    // Relies on Dialog naming its sheet "Dim"; the result is used without a check, so a new name
    // there must be repeated here.
    play->panelBg = start->transform()->Find("Dim")->gameObject();
    play->btn_click = Clip("btn_click");
    play->dialog_show = Clip("dialog_show");
    // Play hangs 80 below this pivot, which makes the button swing like a pendulum when the pivot
    // turns instead of spinning on the spot. In the panel it ends up at y -60 - 80 = -140.
    GameObject* sway = GameObject::Create("Sway", start->transform());
    sway->transform()->SetLocalPosition({0, -60, 0});
    auto* swing = sway->AddComponent<bubble::LevelEffect>();
    swing->rot = {0.0f, 0.0f, 6.0f};
    eng::UIButton* playButton = RetainedButton(sway, "ButtonPlay", "Play", {200, 60}, {0, -80}, kGo,
                                               eng::EventDelegate(play, "buttonplayclose"), kStartLayer + 5);
    displays->startPanel = play;
    BuildPlayHints(hud, playButton);

    // The finger of level 1 and the touch zone it points at.
    GameObject* finger = GameObject::Create("PanelFinger", hud->transform());
    // The hand and its caption have a parent of their own, so the pointer can move them while the
    // marked zone stays where it is.
    GameObject* fingerSprite = GameObject::Create("Sprite", finger->transform());
    fingerSprite->transform()->SetLocalPosition({0, -150, 0});
    Sprite(fingerSprite, "Hand", {150, 40}, {0, 0}, {0.85f, 0.45f, 0.10f, 1}, 9);
    Label(fingerSprite, "Caption", "touch here", {150, 36}, {0, 0}, 20, 10);
    Sprite(finger, "Zone", {170, 110}, {0, -70}, {1.0f, 1.0f, 1.0f, 0.12f}, 8);
    auto* pointer = finger->AddComponent<bubble::guideAncion>();
    pointer->manager = board;
    pointer->fingerTouch = fingerSprite;
    finger->SetActive(false);
    board->panelFinger = finger;
    // The trigger that belongs to the pale "Zone" picture above. It is a separate object in world
    // space with the same place and size, (0, -70) and 170 by 110, so a change to one has to be
    // made to the other.
    GameObject* zone = GameObject::Create("touchzone");
    zone->tag = "touchzone";
    zone->transform()->SetPosition({0, -70, 0});
    auto* zoneBox = zone->AddComponent<eng::BoxCollider2D>();
    zoneBox->SetSize({170, 110});
    zoneBox->SetIsTrigger(true);

    // Catchers below the board and the catch zone above them.
    // The pots keep clear of the window's edges; each shows the points it gives.
    for (float x : {-185.0f, 185.0f}) {
        // The caption "+100" is written by hand next to the score of 100; keep the two alike. A
        // pot reaches from 145 to 225 on its side and the pen beside it from 82 to 142, so 3 units
        // remain between them.
        auto* pot = Catcher<bubble::Pot>(board, x < 0 ? "pen1" : "pen5", "+100", x, -250, 80, 100);
        pot->ScorePopPerfab = "Effects/ScorePop";
        pot->ballFallEffect = "Effects/ballFallEffect";
    }
    // The pens are little fences: posts on a rail.
    for (float x : {-112.0f, 112.0f}) {
        auto* pen = Catcher<bubble::TrigerPen>(board, x < 0 ? "trigPen1" : "trigPen5", {}, x, -255, 60, 100);
        eng::Transform* fence = pen->transform();
        pen->GetComponent<eng::SpriteRenderer>()->sprite->color = {0.30f, 0.22f, 0.14f, 1};
        // The rail and the posts are children of the pen with local offsets and are drawn at 1 and
        // 2, the posts in front.
        WorldShape(fence, "Rail", {0, 4}, {56, 6}, {0.85f, 0.65f, 0.40f, 1}, 1, 0.0f);
        // Four posts at -21, -7, 7 and 21, each 7 wide with gaps of 7. The outer edges reach 24.5,
        // inside the rail's half width of 28.
        for (int i = 0; i < 4; ++i)
            WorldShape(fence, "Post" + std::to_string(i), {-21.0f + 14.0f * static_cast<float>(i), 0}, {7, 34},
                       {0.85f, 0.65f, 0.40f, 1}, 2, 0.3f);
    }
    GameObject* catchZone = GameObject::Create("monsterCollider");
    catchZone->transform()->SetPosition({0, -200, 0});
    auto* catchBox = catchZone->AddComponent<eng::BoxCollider2D>();
    // Covers y -208 to -192 across the board. The pots reach up to -230 and the pens to -235, so a
    // falling monster passes this strip before it meets a cup. As a trigger it reports the monster
    // without stopping it.
    catchBox->SetSize({462, 16});
    catchBox->SetIsTrigger(true);
    catchZone->AddComponent<bubble::monsterCollider>()->bullemanage = board;

    // The chick beside the launcher: a peck now and then may give a shot;
    // touching it makes it hop.
    GameObject* chick = WorldBox("PetChick", {-195, -315, 0}, {50, 44}, {1.0f, 0.90f, 0.30f, 1}, "chick", nullptr, 2);
    // A trigger, so the chick can be touched but nothing bounces off it.
    chick->AddComponent<eng::BoxCollider2D>()->SetIsTrigger(true);
    auto* pet = chick->AddComponent<bubble::PetChickControl>();
    pet->clip1 = Clip("chick1");
    pet->clip2 = Clip("chick2");
    pet->numberChick = "Chick/numberChick";
    pet->particle = "Chick/particle";
    // The hop goes 10 to the left and 15 up and then back to the place where the chick was built.
    // If the chick moves, move the last point with it.
    pet->path = {{-205, -300, 0}, {-195, -315, 0}};
    pet->giveEvery = 12.0f;
    pet->board = board;
    // Placed in world space 27 above the chick, then carried along as its child. It stays hidden
    // until a peck.
    pet->giveLook = WorldBox("Peck", {-195, -288, 0}, {40, 16}, {1, 1, 1, 0.9f}, "peck!", chick->transform(), 3);
    pet->giveLook->SetActive(false);
    (void)menu;

    // Done last, because the code above fills the displays through the local pointer, which is
    // empty after the move. From here on the board owns them.
    board->displays = std::move(displays);
}

}  // namespace bubble_scene
