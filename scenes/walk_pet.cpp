#include "scenes/walk_pet.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/scenes/scenes.h"
#include "game/build_settings.h"
#include "game/walk/pet/player_move.h"
#include "scenes/pet_model.h"
#include "scenes/walk_world.h"

void DefineWalkLayers() {
    eng::Layers::Define(kWaterLayer, "Water");
    eng::Layers::Define(kWalkPlayerLayer, "WalkPlayer");
}

void OnMachineLayer(eng::GameObject* root) {
    if (!root) return;
    if (root->layer() == 0) root->SetLayer(kMachineLayer);
    for (eng::Transform* child : root->transform()->children()) OnMachineLayer(child->gameObject());
}

eng::GameObject* BuildWalker(int modelId) {
    DefineWalkLayers();
    eng::GameObject* root = eng::GameObject::Create("WalkPlayer");
    root->tag = "Player";
    root->SetLayer(kWalkPlayerLayer);
    auto* body = root->AddComponent<eng::Rigidbody>();
    body->mass = 1.0f;
    // The controller turns the pet itself; the physics must not tip it over.
    body->constraints = eng::RigidbodyConstraints::FreezeRotation;
    auto* capsule = root->AddComponent<eng::CapsuleCollider>();
    capsule->radius = 0.45f;
    capsule->height = 1.9f;
    capsule->center = {0, 0.95f, 0};
    capsule->friction = 0.0f;

    eng::GameObject* model = BuildWalkFigure(BuildSettings::Current().BuildPetKind, modelId);
    model->name = "Model";
    model->transform()->SetParent(root->transform(), false);
    // The figure is built facing -z, towards the rooms' cameras; the walker
    // goes along +z, so it is turned to look the way it walks.
    model->transform()->SetLocalEulerAngles({0, 180, 0});
    model->AddComponent<eng::Animator>()->SetController("anim/walker.json");

    auto* move = root->AddComponent<PlayerMove>();
    auto* voice = root->AddComponent<eng::AudioSource>();
    move->AudioSet = voice;
    move->JumpClip = eng::MissingClipTone("walk_jump");
    move->AttackClip = eng::MissingClipTone("walk_attack");
    // The pool's surface: the pet floats with its head out and swims, and
    // the camera following it stays above the water.
    move->waterLevel = kPoolSurfaceY;
    move->floatHeight = 1.2f;
    move->bounceDamp = 0.3f;  // steady at the surface rather than bobbing
    move->buoyancyCentreOffset = {0, 0.4f, 0};

    eng::GameObject* basket = eng::GameObject::Create("BasketBallPos", root->transform());
    basket->transform()->SetLocalPosition({0, 2.5f, 0.2f});
    move->BasketBallPos = basket->transform();
    eng::GameObject* soccer = eng::GameObject::Create("SoccerBallPos", root->transform());
    soccer->transform()->SetLocalPosition({0, 0.3f, 0.8f});
    move->SoccerBallPos = soccer->transform();
    return root;
}

namespace {
PG_TEMPLATE("Walk/Player", [] { return BuildWalker(); });

const bool kModelTemplates = [] {
    for (int id = 0; id < 10; ++id)
        eng::Templates::Register("Walk/Player/" + std::to_string(id), [id] { return BuildWalker(id); });
    return true;
}();
}  // namespace
