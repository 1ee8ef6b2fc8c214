#include <memory>

#include "engine/core/game_object.h"
#include "engine/physics3d/collider.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/scenes/scenes.h"
#include "engine/services/permissions.h"
#include "game/core/props/husky_hat.h"
#include "game/core/state/player_state_manager.h"
#include "game/build_settings.h"
#include "scenes/pet_model.h"
#include "scenes/pet_yard.h"
#include "scenes/placeholder_shapes.h"
#include "scenes/placeholder_widgets.h"

namespace {

using eng::Color;
using eng::GameObject;
using eng::PrimitiveType;
using placeholder::Shape;

void BuildTree(float x, float z) {
    Shape(nullptr, PrimitiveType::Cylinder, "Trunk", {x, 0.8f, z}, {0.35f, 0.8f, 0.35f}, Color(0.45f, 0.3f, 0.18f));
    Shape(nullptr, PrimitiveType::Sphere, "Crown", {x, 2.2f, z}, glm::vec3(1.6f), Color(0.25f, 0.6f, 0.25f));
}

void BuildEditionYard() { BuildPetYard(BuildSettings::Current().BuildPetKind); }

}  // namespace

void BuildPetYard(PlayerType kind, PlayerAniController::SceneType room) {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    auto* camera = cam->AddComponent<eng::Camera>();
    camera->fieldOfView = 45;
    camera->clearFlags = eng::CameraClearFlags::SolidColor;
    camera->backgroundColor = Color(0.62f, 0.8f, 0.95f);
    cam->transform()->SetPosition({0, 2.3f, -6.5f});
    cam->transform()->LookAt({0, 1.1f, 0});

    GameObject* sun = GameObject::Create("Directional Light");
    sun->AddComponent<eng::Light>()->intensity = 1.0f;
    sun->transform()->SetEulerAngles({50, -30, 0});

    // The walkable ground: a thin box on "MoveLand" with its look on top.
    GameObject* ground = GameObject::Create("Ground");
    ground->SetLayer("MoveLand");
    auto* box = ground->AddComponent<eng::BoxCollider>();
    box->size = {30, 0.2f, 30};
    box->center = {0, -0.1f, 0};
    Shape(ground->transform(), PrimitiveType::Plane, "Grass", {0, 0, 0}, glm::vec3(3), Color(0.45f, 0.75f, 0.35f));

    BuildTree(-2.6f, 5);
    BuildTree(2.9f, 7);
    Shape(nullptr, PrimitiveType::Cube, "Fence", {0, 0.5f, 9}, {18, 1, 0.2f}, Color(0.85f, 0.75f, 0.6f));

    GameObject::Create("PlayerState")->AddComponent<PlayerStateManager>();
    GameObject* pet = BuildPetModel(kind, room);
    if (room == PlayerAniController::SceneType::OutDoor) {
        // Puts the pet's ball out, for it to chase.
        eng::Ptr<PlayerAniController> controller = pet->GetComponentInChildren<PlayerAniController>();
        GameObject* canvas = placeholder::CanvasRoot("YardButtons");
        placeholder::CanvasButton(canvas, "BallButton", "Ball", {110, 50}, {-170, 360}, Color(0.9f, 0.25f, 0.2f),
                                  [controller] {
                                      if (controller) controller->ResetBall();
                                  });
        // The dogs' hat switch of the husky builds.
        if (kind == PlayerType::HuskyDog) {
            auto ui = std::make_shared<eng::Ptr<HuskyUI>>();
            eng::Button* hats = placeholder::CanvasButton(canvas, "HatButton", "Hats", {110, 50}, {-50, 360},
                                                          Color(0.3f, 0.45f, 0.8f), [ui] {
                                                              if (*ui) (*ui)->Click();
                                                          });
            *ui = hats->gameObject()->AddComponent<HuskyUI>();
        }
    }

    // Alone in the window the start screen has not asked for the microphone.
    eng::Permissions::RequestUserPermission(eng::Permissions::kMicrophone);
}

PG_SCENE("PetYard", BuildEditionYard);
