// The bubble shooter's special pieces as build data: the obstacle cells with
// their components, the bursts, the moving cloud, the rescued animals, the
// flying cold and numbers, the bomb maker's gift and the turning round board.
// Placeholder art: coloured discs and boxes with short captions.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/anim/animation.h"
#include "engine/audio/audio_clips.h"
#include "engine/core/game_object.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/particle_behaviours.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/scenes/scenes.h"
#include "engine/tween/tweens.h"
#include "engine/ui/sprite.h"
#include "engine/ui/texture2d.h"
#include "game/bubble/board/controller/bubble_manager.h"
#include "game/bubble/board/pieces/edit_pop_number.h"
#include "game/bubble/board/pieces/obstacle_components.h"
#include "game/bubble/board/pieces/rounded_level.h"
#include "scenes/bubble_scene_parts.h"

namespace {

using eng::GameObject;
using bubble_scene::WorldBox;

constexpr float kSize = 2.0f * bubble::G::radius;
constexpr int kDiscPixels = 64;

std::shared_ptr<eng::AudioClip> Clip(const std::string& name) { return eng::AudioClips::Load("bubble/" + name); }

// A board bubble like the plain ball; the factory gives it its sprite.
GameObject* Ball(const std::string& name) {
    GameObject* go = GameObject::Create(name);
    auto* r = go->AddComponent<eng::SpriteRenderer>();
    r->size = {kSize, kSize};
    r->pixelsPerUnit = static_cast<float>(kDiscPixels) / kSize;
    r->sortingOrder = 1;
    go->AddComponent<bubble::Bubble>();
    return go;
}

template <class Piece>
GameObject* Deflector(const std::string& name, const char* clip) {
    GameObject* go = Ball(name);
    go->AddComponent<eng::CircleCollider2D>()->SetRadius(bubble::G::radius);
    go->AddComponent<Piece>()->bomb = Clip(clip);
    return go;
}

GameObject* Reflector() { return Deflector<bubble::ShcemeCollider>("ball47", "reflect"); }
GameObject* Windmill() {
    GameObject* go = Deflector<bubble::WindmillControl>("ball48", "windmill");
    GameObject* blade = WorldBox("child", {0, 0, -0.2f}, {34, 8}, {0.95f, 0.95f, 1.0f, 0.9f}, {}, go->transform(), 2);
    go->GetComponent<bubble::WindmillControl>()->child = blade;
    // The blade turns for as long as it hangs in the board.
    eng::tween::LocalRotateBy(blade->transform(), {0.0f, 0.0f, -360.0f}, 2.0f)
        .SetEase(eng::Ease::Linear)
        .SetLoops(-1, eng::LoopType::Restart);
    return go;
}
GameObject* Bounce() {
    GameObject* go = Deflector<bubble::BounceControl>("ball69", "bounce");
    go->GetComponent<bubble::BounceControl>()->child =
        WorldBox("child", {0, 0, -0.2f}, {30, 30}, {1.0f, 0.55f, 0.85f, 0.8f}, "bounce", go->transform(), 2);
    return go;
}

// The middle cell of an energy track: its catcher sits on it, its exit at the
// track's top cell (up-right for a track bent left, up-left for one bent right).
GameObject* EnergyMiddle(bool bentLeft) {
    GameObject* go = Ball(bentLeft ? "ball74" : "ball77");
    GameObject* con = GameObject::Create("EnergyCon", go->transform());
    auto* track = con->AddComponent<bubble::EnergyMoveControl>();
    track->Size = 40.0f;
    track->leftTrack = bentLeft;
    track->sound = Clip("energy");
    track->moveCenter = con;
    GameObject* exit = GameObject::Create("moveUp", go->transform());
    const float R = bubble::G::radius;
    exit->transform()->SetLocalPosition({bentLeft ? R : -R, 1.7320508f * R, 0});
    track->moveUp = exit;
    return go;
}

GameObject* BombMaker() {
    GameObject* go = Ball("ball98");
    auto* maker = go->AddComponent<bubble::CreateBombControl>();
    GameObject* centre = WorldBox("Center", {0, 0, -0.3f}, {30, 6}, {0.2f, 0.2f, 0.2f, 1}, {}, go->transform(), 3);
    maker->Center = centre;
    auto slot = [&](const char* name, glm::vec3 at) {
        GameObject* s = WorldBox(name, at, {14, 14}, {1.0f, 0.35f, 0.25f, 1}, {}, go->transform(), 4);
        auto* anim = s->AddComponent<eng::Animation>();
        anim->playAutomatically = false;
        anim->AddClip(eng::AnimationClip{bubble::CreateBombControl::kSlotClip, 0.3f, false, {}});
        s->AddComponent<bubble::BombSlot>();
        return s;
    };
    GameObject* up = slot("UP", {0, 14, -0.4f});
    GameObject* left = slot("Left", {-13, -8, -0.4f});
    GameObject* right = slot("Right", {13, -8, -0.4f});
    maker->UP = up;
    maker->Left = left;
    maker->Right = right;
    maker->UpAni = up->GetComponent<eng::Animation>();
    maker->LeftAni = left->GetComponent<eng::Animation>();
    maker->RightAni = right->GetComponent<eng::Animation>();
    return go;
}

// A colour under a cover: a popping chain beside it takes the cover off.
GameObject* Covered() {
    GameObject* go = Ball("ballCovered");
    WorldBox("child", {0, 0, -0.2f}, {kSize - 6, kSize - 6}, {0.85f, 0.85f, 0.9f, 0.55f}, "cover", go->transform(), 2);
    return go;
}
PG_TEMPLATE("PlaySpecial/ball_21_26", Covered);

// A laser emitter with its beam, four cells long toward its receiver; the
// board turns the whole piece toward its receiver.
GameObject* LaserEmitter(const char* name) {
    GameObject* go = Ball(name);
    GameObject* beam = GameObject::Create("schemeLight", go->transform());
    WorldBox("beam", {0, 0, 0}, {8 * bubble::G::radius, 4}, {1.0f, 0.3f, 0.5f, 0.8f}, {}, beam->transform(), 0)
        ->transform()
        ->SetLocalPosition({4 * bubble::G::radius, 0, -0.1f});
    return go;
}
// The receiver at the beam's far end: a ring the beam ends in.
GameObject* LaserReceiver(const char* name) {
    GameObject* go = Ball(name);
    WorldBox("ring", {0, 0, -0.2f}, {kSize - 10, kSize - 10}, {1.0f, 0.3f, 0.5f, 0.35f}, {}, go->transform(), 2);
    return go;
}
PG_TEMPLATE("Laser/ball_91", [] { return LaserEmitter("ball91"); });
PG_TEMPLATE("Laser/ball_93", [] { return LaserEmitter("ball93"); });
PG_TEMPLATE("Laser/ball_95", [] { return LaserEmitter("ball95"); });
PG_TEMPLATE("Laser/ball_92", [] { return LaserReceiver("ball92"); });
PG_TEMPLATE("Laser/ball_94", [] { return LaserReceiver("ball94"); });
PG_TEMPLATE("Laser/ball_96", [] { return LaserReceiver("ball96"); });

PG_TEMPLATE("Scheme/ball_47", Reflector);
PG_TEMPLATE("Scheme/ball_206", Reflector);
PG_TEMPLATE("Scheme/ball_207", Reflector);
PG_TEMPLATE("Scheme/ball_208", Reflector);
PG_TEMPLATE("Windmill/ball_48", Windmill);
PG_TEMPLATE("Windmill/ball_201", Windmill);
PG_TEMPLATE("Windmill/ball_202", Windmill);
PG_TEMPLATE("Windmill/ball_203", Windmill);
PG_TEMPLATE("Windmill/ball_204", Windmill);
PG_TEMPLATE("Windmill/ball_205", Windmill);
PG_TEMPLATE("PlaySpecial/LeftBounceBall", Bounce);
PG_TEMPLATE("PlaySpecial/RightBounceBall", Bounce);
PG_TEMPLATE("PlaySpecial/ball_74", [] { return EnergyMiddle(true); });
PG_TEMPLATE("PlaySpecial/ball_77", [] { return EnergyMiddle(false); });
PG_TEMPLATE("PlaySpecial/ball_98", BombMaker);

// The specials that act when a chain pops beside them: each labelled ball
// sits in a frame of its own colour, inside its cell, so none passes for another.
GameObject* Framed(const char* name, glm::vec4 colour) {
    GameObject* go = Ball(name);
    WorldBox("frame", {0, 0, 0.2f}, {kSize + 4, kSize + 4}, colour, {}, go->transform(), 0);
    return go;
}
PG_TEMPLATE("PlaySpecial/ball_30", [] { return Framed("ball_30", {1.0f, 0.45f, 0.85f, 0.8f}); });
// The vortex: a turning bar over the ball.
PG_TEMPLATE("PlaySpecial/ball_32", [] {
    GameObject* go = Ball("ball_32");
    GameObject* bar = WorldBox("swirl", {0, 0, -0.2f}, {36, 6}, {0.55f, 0.35f, 0.95f, 0.9f}, {}, go->transform(), 2);
    eng::tween::LocalRotateBy(bar->transform(), {0.0f, 0.0f, 360.0f}, 1.2f)
        .SetEase(eng::Ease::Linear)
        .SetLoops(-1, eng::LoopType::Restart);
    return go;
});
PG_TEMPLATE("AddOrReduce/ball_39", [] { return Framed("ball_39", {0.2f, 0.75f, 0.3f, 0.9f}); });
PG_TEMPLATE("AddOrReduce/ball_40", [] { return Framed("ball_40", {0.85f, 0.2f, 0.2f, 0.9f}); });
PG_TEMPLATE("PlaySpecial/ball_46", [] { return Framed("ball_46", {0.55f, 0.7f, 1.0f, 0.9f}); });
// The energy core: a glow that pulses for as long as it holds the field.
PG_TEMPLATE("PlaySpecial/ball_50", [] {
    GameObject* go = Ball("ball_50");
    GameObject* glow = WorldBox("glow", {0, 0, 0.2f}, {kSize + 4, kSize + 4}, {0.45f, 1.0f, 0.95f, 0.5f}, {},
                                go->transform(), 0);
    eng::tween::Scale(glow->transform(), 1.15f, 0.6f).SetEase(eng::Ease::InOutSine).SetLoops(-1, eng::LoopType::Yoyo);
    return go;
});
// The rescued animals: one in a cell, three over a triangle of cells, seven
// over a flower of them; the pen fills the cells the animals take, and its
// count stands in a cell of the pen the ball leaves free.
GameObject* Pen(const char* name, glm::vec3 at, glm::vec2 size, const char* count) {
    GameObject* go = Ball(name);
    WorldBox("pen", at, size, {1.0f, 0.8f, 0.45f, 0.55f}, {}, go->transform(), 0);
    WorldBox("count", {at.x, at.y + size.y / 2 - 14, -0.3f}, {56, 18}, {1.0f, 0.9f, 0.65f, 1}, count, go->transform(), 2);
    return go;
}
PG_TEMPLATE("SaveAnimals/Ball_51", [] { return Framed("Ball_51", {0.95f, 0.6f, 0.3f, 0.9f}); });
PG_TEMPLATE("SaveAnimals/Ball_55", [] {
    return Pen("Ball_55", {0, 24, 0.2f}, {4 * bubble::G::radius, 3 * bubble::G::radius}, "3 pets");
});
PG_TEMPLATE("SaveAnimals/Ball_56", [] {
    return Pen("Ball_56", {0, 0, 0.2f}, {6 * bubble::G::radius, 5 * bubble::G::radius}, "7 pets");
});

// --- bursts ------------------------------------------------------------------------------

// A short puff of particles of the colour; a looping one is stopped and
// removed by the board's effect spawner, a one-shot one removes itself.
GameObject* Burst(const std::string& name, eng::Color colour, bool loop) {
    GameObject* go = GameObject::Create(name);
    auto* ps = go->AddComponent<eng::ParticleSystem>();
    ps->loop = loop;
    ps->duration = 0.3f;
    ps->startLifetime = 0.45f;
    ps->startSpeed = 120.0f;
    ps->startSize = 9.0f;
    ps->emissionRate = 60.0f;
    ps->shapeAngle = 180.0f;
    ps->startColor = colour;
    if (!loop) go->AddComponent<eng::ParticleDestroyWhenEmpty>()->interval = 0.5f;
    return go;
}

struct EffectLook {
    int number;
    eng::Color colour;
    bool loop;
    float scale = 1.0f;  // the loaded specials' pops are bigger than a bubble's burst
};
constexpr EffectLook kEffects[] = {
    {1, {1.0f, 0.8f, 0.3f, 1}, false},  {2, {1.0f, 1.0f, 1.0f, 1}, false},  {3, {1.0f, 0.5f, 0.2f, 1}, false},
    {4, {1.0f, 0.9f, 0.4f, 1}, false},  {8, {1.0f, 1.0f, 0.5f, 1}, false},  {13, {0.7f, 0.4f, 1.0f, 1}, false},
    {14, {0.5f, 1.0f, 0.6f, 1}, false}, {15, {0.6f, 0.4f, 1.0f, 1}, false}, {16, {0.8f, 0.8f, 0.8f, 1}, false},
    {17, {1.0f, 0.95f, 0.6f, 1}, false}, {18, {0.7f, 1.0f, 0.9f, 1}, false},
    {20, {0.95f, 0.97f, 1.0f, 1}, false, 1.8f}, {21, {1.0f, 0.5f, 0.95f, 1}, false, 1.8f},
    {22, {1.0f, 0.55f, 0.2f, 1}, false, 1.8f},  {23, {1.0f, 0.95f, 0.3f, 1}, false, 1.8f},
    {28, {0.6f, 0.9f, 1.0f, 1}, true},  {29, {0.95f, 0.97f, 1.0f, 1}, true},
    {30, {0.4f, 1.0f, 0.4f, 1}, false}, {31, {1.0f, 0.4f, 0.4f, 1}, false},
};

void RegisterEffects() {
    for (const EffectLook& e : kEffects) {
        const std::string name = "Effects/effect" + std::to_string(e.number);
        eng::Templates::Register(name, [e, name] {
            GameObject* go = Burst(name, e.colour, e.loop);
            auto* ps = go->GetComponent<eng::ParticleSystem>();
            ps->startSpeed *= e.scale;
            ps->startSize *= e.scale;
            ps->emissionRate *= e.scale;
            return go;
        });
    }
}
const bool kEffectsRegistered = (RegisterEffects(), true);

// The flying shot's trail: sparks left behind in the world where it passed.
GameObject* Trail() {
    GameObject* go = GameObject::Create("tuowei");
    auto* ps = go->AddComponent<eng::ParticleSystem>();
    ps->loop = true;
    ps->duration = 1.0f;
    ps->startLifetime = 0.3f;
    ps->startSpeed = 15.0f;
    ps->startSize = 14.0f;
    ps->emissionRate = 90.0f;
    ps->shapeAngle = 180.0f;
    ps->startColor = {1.0f, 1.0f, 0.85f, 0.6f};
    ps->simulationSpace = eng::ParticleSystemSimulationSpace::World;
    return go;
}
PG_TEMPLATE(bubble::BubbleManager::kTrailTemplate, Trail);

// The square under a round board's cell: a faint tile of the board.
PG_TEMPLATE(bubble::BubbleManager::kSquareTemplate, [] {
    return WorldBox("Square", {0, 0, 0.4f}, {kSize - 2, kSize - 2}, {0.30f, 0.40f, 0.62f, 0.45f}, {}, nullptr, -1);
});

// The energy field: a soft disc, brightest at its rim.
eng::SpritePtr FieldSprite() {
    constexpr int n = 128;
    std::vector<std::uint8_t> px(static_cast<size_t>(n * n * 4), 0);
    const float c = (n - 1) / 2.0f, r = n / 2.0f - 1.0f;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const float d = std::hypot(static_cast<float>(x) - c, static_cast<float>(y) - c) / r;
            if (d > 1.0f) continue;
            std::uint8_t* p = &px[static_cast<size_t>((y * n + x) * 4)];
            p[0] = 115;
            p[1] = 255;
            p[2] = 240;
            p[3] = static_cast<std::uint8_t>(255.0f * (d > 0.93f ? 0.8f : 0.12f + 0.25f * d));
        }
    return eng::Sprite::FromTexture("energyField", eng::Texture2D::Create(n, n, px));
}

// The white ring where a shot docks.
eng::SpritePtr RingSprite() {
    constexpr int n = 64;
    std::vector<std::uint8_t> px(static_cast<size_t>(n * n * 4), 0);
    const float c = (n - 1) / 2.0f;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const float d = std::hypot(static_cast<float>(x) - c, static_cast<float>(y) - c);
            if (d > n / 2.0f - 1.0f || d < n / 2.0f - 7.0f) continue;
            std::uint8_t* p = &px[static_cast<size_t>((y * n + x) * 4)];
            p[0] = p[1] = p[2] = p[3] = 255;
        }
    return eng::Sprite::FromTexture("baiquan", eng::Texture2D::Create(n, n, px));
}
GameObject* HitRing() {
    GameObject* go = GameObject::Create("baiquan");
    auto* r = go->AddComponent<eng::SpriteRenderer>();
    r->sprite = RingSprite();
    r->size = {kSize + 12, kSize + 12};
    r->pixelsPerUnit = 64.0f / (kSize + 12);
    r->sortingOrder = 4;
    return go;
}
PG_TEMPLATE(bubble::BubbleManager::kHitRingTemplate, HitRing);

// The marks a loaded special shot wears instead of its ball: each with its
// own colour, frame and word.
struct MarkLook {
    int shot;
    glm::vec4 colour;
    const char* word;
};
constexpr MarkLook kMarks[] = {
    {11, {0.96f, 0.96f, 1.0f, 1}, "clean"},
    {12, {0.95f, 0.45f, 0.90f, 1}, "rainbow"},
    {13, {1.0f, 0.50f, 0.15f, 1}, "blast"},
    {14, {1.0f, 0.90f, 0.25f, 1}, "row"},
};
void RegisterMarks() {
    for (const MarkLook& m : kMarks) {
        const std::string path = bubble::BubbleManager::MarkTemplate(m.shot);
        const std::string name = path.substr(path.rfind('/') + 1);
        eng::Templates::Register(path, [m, name] {
            GameObject* go = GameObject::Create(name);
            WorldBox("frame", {0, 0, 0.1f}, {kSize + 8, kSize + 8}, {1.0f, 1.0f, 1.0f, 0.5f}, {}, go->transform(), 1);
            WorldBox("face", {0, 0, 0}, {kSize, kSize}, m.colour, m.word, go->transform(), 2);
            return go;
        });
    }
}
const bool kMarksRegistered = (RegisterMarks(), true);

PG_TEMPLATE(bubble::BubbleManager::kSplashEffect, [] { return Burst("effect_ball_30", {1.0f, 0.6f, 0.9f, 1}, false); });
PG_TEMPLATE(bubble::BubbleManager::kBombMakerEffect, [] { return Burst("effect_ball_98", {1.0f, 0.3f, 0.2f, 1}, false); });

// --- flying pieces -----------------------------------------------------------------------------

GameObject* Cloud() {
    GameObject* go = WorldBox("moveCloud", {0, 0, 0}, {46, 30}, {0.92f, 0.94f, 1.0f, 0.95f}, "cloud", nullptr, 5);
    go->AddComponent<bubble::cloudMoveControl>()->lives = 2;
    return go;
}
PG_TEMPLATE(bubble::BubbleManager::kCloudTemplate, Cloud);

GameObject* PopNumber() {
    GameObject* go = GameObject::Create("popNumber");
    auto* text = go->AddComponent<eng::TextMesh>();
    text->text = "+3";
    // Board units: a line about a bubble tall, big enough to follow in flight.
    text->characterSize = 26.0f;
    text->fontStyle = eng::FontStyle::Bold;
    text->anchor = eng::TextAnchor::MiddleCenter;
    text->alignment = eng::TextAlignment::Center;
    text->color = eng::Color{1.0f, 0.95f, 0.4f, 1};
    text->sortingOrder = 8;
    // It lands on the shots label of the top bar.
    go->AddComponent<bubble::EditPopNumber>()->setVec = {75.0f, 405.0f, -5.0f};
    return go;
}
PG_TEMPLATE(bubble::BubbleManager::kPopNumberTemplate, PopNumber);

PG_TEMPLATE(bubble::BubbleManager::kGiftTemplate,
            [] { return WorldBox("ball_98_effect", {0, 0, -2}, {20, 20}, {1.0f, 0.3f, 0.2f, 1}, "bomb", nullptr, 6); });

GameObject* Cold(const char* name) {
    return WorldBox(name, {0, 0, -2}, {60, 26}, {0.6f, 0.9f, 1.0f, 0.8f}, "cold", nullptr, 6);
}
PG_TEMPLATE("PlaySpecial/right", [] { return Cold("right"); });
PG_TEMPLATE("PlaySpecial/left", [] { return Cold("left"); });
PG_TEMPLATE("PlaySpecial/rightToLeft", [] { return Cold("rightToLeft"); });
PG_TEMPLATE("PlaySpecial/leftToRight", [] { return Cold("leftToRight"); });

GameObject* Rescue(const char* name, const char* caption) {
    return WorldBox(name, {0, 0, -3}, {54, 40}, {1.0f, 0.85f, 0.55f, 1}, caption, nullptr, 7);
}
PG_TEMPLATE("SaveAnimals/SaveOne", [] { return Rescue("SaveOne", "saved!"); });
PG_TEMPLATE("SaveAnimals/SaveThreeImage", [] { return Rescue("SaveThree", "3 saved!"); });
PG_TEMPLATE("SaveAnimals/SaveSevenImage", [] { return Rescue("SaveSeven", "7 saved!"); });

}  // namespace

namespace bubble_scene {

void BuildSpecialPieces(bubble::BubbleManager* board) {
    board->cleanball = Clip("cleanball");
    board->clourball = Clip("clourball");
    board->boom_covering = Clip("boom_covering");
    board->boom_vortext = Clip("boom_vortext");
    board->boom_turncolor = Clip("boom_turncolor");
    board->boom_bubbleball = Clip("boom_bubbleball");
    board->boom_ice = Clip("boom_ice");
    board->boom_snow = Clip("boom_snow");
    board->boom_zengjia = Clip("boom_zengjia");
    board->boom_jianshao = Clip("boom_jianshao");
    board->savedog = Clip("savedog");
    board->moveToPoint = Clip("moveToPoint");
    // Rescued animals fly to the goal counter at the top.
    board->SavaAnimationEndPos = WorldBox("SavaAnimationEndPos", {150, 390, -5}, {1, 1}, {0, 0, 0, 0});
    // The round boards turn under this parent, set at the centre cell by each build.
    GameObject* meshes = GameObject::Create("-Meshes");
    meshes->AddComponent<bubble::RoundedLevel>();
    board->_Meshes = meshes;
    // The energy core's field: a glow behind the round board, turning with it.
    constexpr float kDisc = 2.0f * bubble::BubbleManager::kRoundBoardRadius;
    GameObject* field = WorldBox("energyField", {0, 0, 0.5f}, {kDisc, kDisc}, {0.45f, 1.0f, 0.95f, 1}, {},
                                 meshes->transform(), -1);
    auto* look = field->GetComponent<eng::SpriteRenderer>();
    look->sprite = FieldSprite();
    look->pixelsPerUnit = 128.0f / kDisc;
    field->SetActive(false);
    board->energyField = field;
}

}  // namespace bubble_scene
