// The bubble shooter's win and reward pieces as build data: the white
// flash, the fireworks and their spots, the top-row markers of the "clear
// the top row" levels with the copy that flies to the goal counter, and the
// gift box of an ad reward with its ball; and the two fliers of the scenery.
#include <string>

#include <glm/glm.hpp>

#include "engine/audio/audio_clips.h"
#include "engine/core/game_object.h"
#include "engine/render/particle_behaviours.h"
#include "engine/render/particle_system.h"
#include "engine/scenes/scenes.h"
#include "game/bubble/board/controller/bubble_manager.h"
#include "game/bubble/board/model/constants.h"
#include "game/bubble/board/pieces/scenery_fliers.h"
#include "scenes/bubble_scene_parts.h"

namespace {

using bubble::BubbleManager;
using bubble::G;
using bubble_scene::WorldBox;
using eng::GameObject;

// A one-shot spray of sparks that removes itself once they are gone.
GameObject* Firework(const std::string& name, eng::Color colour, float speed, float size) {
    GameObject* go = GameObject::Create(name);
    auto* ps = go->AddComponent<eng::ParticleSystem>();
    ps->loop = false;
    ps->duration = 0.12f;
    ps->startLifetime = 0.9f;
    ps->startSpeed = speed;
    ps->startSize = size;
    ps->emissionRate = 400.0f;
    ps->shapeAngle = 180.0f;
    ps->gravityModifier = 0.4f;
    ps->startColor = colour;
    go->AddComponent<eng::ParticleDestroyWhenEmpty>()->interval = 0.5f;
    return go;
}

struct FireworkLook {
    int effect;
    eng::Color colour;
    bool big;
};
// Effect 0 (the blue one) already has its template among the board's bursts.
constexpr FireworkLook kFireworks[] = {
    {G::effect_firework_orange, {1.0f, 0.60f, 0.20f, 1}, true},
    {G::effect_firework_green, {0.40f, 1.0f, 0.45f, 1}, true},
    {G::effect_firework_red, {1.0f, 0.30f, 0.30f, 1}, true},
    {G::effect_small_firework1, {1.0f, 0.95f, 0.50f, 1}, false},
    {G::effect_small_firework2, {0.55f, 0.85f, 1.0f, 1}, false},
    {G::effect_small_firework3, {1.0f, 0.55f, 0.90f, 1}, false},
    {G::effect_small_firework4, {0.65f, 1.0f, 0.65f, 1}, false},
};

void RegisterFireworks() {
    for (const FireworkLook& f : kFireworks) {
        const std::string path = BubbleManager::EffectTemplate(f.effect);
        const std::string name = path.substr(path.rfind('/') + 1);
        eng::Templates::Register(path, [f, name] {
            return Firework(name, f.colour, f.big ? 260.0f : 130.0f, f.big ? 11.0f : 7.0f);
        });
    }
}
const bool kFireworksRegistered = (RegisterFireworks(), true);

PG_TEMPLATE(BubbleManager::kFlashTemplate, [] {
    return WorldBox("WhiteFlash", {0, 0, 10}, {480, 860}, {1, 1, 1, 0.75f}, {}, nullptr, 40);
});

// A top cell already cleared; the flying copy carries it to the goal counter.
GameObject* TopMarker(const char* name) {
    return WorldBox(name, {0, 0, -1}, {30, 30}, {1.0f, 0.84f, 0.25f, 1}, "clear", nullptr, 3);
}
PG_TEMPLATE(BubbleManager::kTopMarkerTemplate, [] { return TopMarker("SavaAnimation_dogbone"); });
PG_TEMPLATE(BubbleManager::kTopMarkerFlightTemplate, [] { return TopMarker("SavaAnimation_dogbone2"); });

PG_TEMPLATE(BubbleManager::kAdsRewardBoxTemplate, [] {
    GameObject* box = WorldBox("AdsRewardBox", {0, 0, -5}, {110, 90}, {0.55f, 0.35f, 0.80f, 1}, "gift:\nclean ball",
                               nullptr, 30);
    return box;
});
PG_TEMPLATE(BubbleManager::kRewardBubbleTemplate, [] {
    return WorldBox("RewardBubble", {0, 0, -5}, {42, 42}, {0.95f, 0.95f, 1.0f, 1}, "clean", nullptr, 31);
});

}  // namespace

namespace bubble_scene {

void BuildRewardPieces(BubbleManager* board) {
    board->reward_sound = eng::AudioClips::Load("bubble/reward_sound");

    // Two fliers cross the empty space under the board; they are only scenery.
    GameObject* bee = GameObject::Create("Bee");
    bee->transform()->SetPosition({-170, -150, -3});
    bee->transform()->SetLocalScale({95, 95, 0});
    // The body sits at the flier's own place (its scale has no depth).
    // A striped body under two wings, its eye to the front.
    GameObject* beeBody = WorldShape(bee->transform(), "shenti", {}, {0.42f, 0.3f}, {1.0f, 0.85f, 0.20f, 1}, 1);
    for (float x : {-0.06f, 0.06f})
        WorldShape(beeBody->transform(), "Stripe", {x, 0}, {0.05f, 0.28f}, {0.15f, 0.12f, 0.10f, 1}, 2, 0.0f);
    for (float x : {-0.06f, 0.06f})
        WorldShape(beeBody->transform(), "Wing", {x, 0.2f}, {0.16f, 0.16f}, {0.92f, 0.96f, 1.0f, 0.85f}, 0);
    WorldShape(beeBody->transform(), "Eye", {0.14f, 0.04f}, {0.06f, 0.06f}, {0.1f, 0.1f, 0.1f, 1}, 3);
    auto* bees = bee->AddComponent<bubble::TheBeesPath>();
    bees->path_one = {{-120, -110, -3}, {-40, -170, -3}, {40, -120, -3}};
    bees->path_two = {{120, -160, -3}, {170, -110, -3}};
    bees->path_three = {{130, -90, -3}};
    bees->path_four = {{40, -150, -3}, {-60, -100, -3}, {-150, -160, -3}};
    bees->path_five = {{-170, -150, -3}};

    GameObject* owl = GameObject::Create("Owl");
    owl->transform()->SetPosition({180, -200, -3});
    owl->transform()->SetLocalScale({35, 35, 0});
    // A round brown body with a pale belly, ear tufts, two big eyes and a beak.
    GameObject* owlBody = WorldShape(owl->transform(), "shenti", {}, {1.1f, 1.3f}, {0.55f, 0.40f, 0.27f, 1}, 1);
    eng::Transform* ob = owlBody->transform();
    WorldShape(ob, "Belly", {0, -0.3f}, {0.7f, 0.6f}, {0.85f, 0.75f, 0.58f, 1}, 2);
    for (float x : {-0.38f, 0.38f}) {
        WorldShape(ob, "Tuft", {x, 0.62f}, {0.22f, 0.3f}, {0.55f, 0.40f, 0.27f, 1}, 0, 0.2f);
        WorldShape(ob, "Eye", {x * 0.7f, 0.22f}, {0.42f, 0.42f}, {1, 1, 1, 1}, 2);
        WorldShape(ob, "Pupil", {x * 0.7f, 0.22f}, {0.18f, 0.18f}, {0.1f, 0.08f, 0.05f, 1}, 3);
    }
    WorldShape(ob, "Beak", {0, 0.0f}, {0.16f, 0.2f}, {0.95f, 0.60f, 0.15f, 1}, 3, 0.2f);
    auto* owls = owl->AddComponent<bubble::TheowlPath>();
    owls->path_one = {{120, -130, -3}, {30, -190, -3}, {-60, -140, -3}};
    owls->path_two = {{-120, -190, -3}};
    owls->path_three = {{-40, -130, -3}, {90, -170, -3}};
    owls->path_four = {{180, -200, -3}};
    // The firework chains run along the top: one to the right, one to the left.
    for (const auto& [name, at] : {std::pair{"FireworkChani", glm::vec3(-240, 330, -6)},
                                   std::pair{"FireworkChani2", glm::vec3(260, 290, -6)},
                                   std::pair{"FireWork1", glm::vec3(-130, 200, -6)},
                                   std::pair{"FireWork2", glm::vec3(130, 220, -6)},
                                   std::pair{"FireWork3", glm::vec3(-110, -20, -6)},
                                   std::pair{"FireWork4", glm::vec3(120, 30, -6)}}) {
        GameObject::Create(name)->transform()->SetPosition(at);
    }
}

}  // namespace bubble_scene
