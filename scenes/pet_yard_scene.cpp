/*
 * Builds a complete little scene around one pet: a placed root with camera and ground, a light,
 * the saved-state object, the pet, and for the outdoor room its buttons. The yard root is placed
 * first because the camera target is converted through it. The scene entry passes in the edition's
 * kind, while other callers may choose kind and room. The pet is returned rather than the yard,
 * which callers can reach as its parent.
 */
#include <memory>

#include "engine/core/game_object.h"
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
#include "scenes/yard_play_items.h"

namespace {

using eng::Color;
using eng::GameObject;

void BuildEditionYard() { BuildPetYard(BuildSettings::Current().BuildPetKind); }

}  // namespace

eng::GameObject* BuildPetYard(PlayerType kind, PlayerAniController::SceneType room) {
    GameObject* yard = GameObject::Create("Yard");
    PlaceYardRoot(yard->transform());
    GameObject* cam = GameObject::Create("Main Camera", yard->transform());
    cam->tag = "MainCamera";
    auto* camera = cam->AddComponent<eng::Camera>();
    camera->fieldOfView = 45;
    camera->clearFlags = eng::CameraClearFlags::SolidColor;
    camera->backgroundColor = Color(0.62f, 0.8f, 0.95f);
    cam->transform()->SetLocalPosition(kYardCameraEye);
    // LookAt gets a world point, so the yard-space target is converted here, after the yard root
    // and the camera's own position are set.
    cam->transform()->LookAt(yard->transform()->TransformPoint(kYardCameraTarget));

    GameObject* sun = GameObject::Create("Directional Light");
    sun->AddComponent<eng::Light>()->intensity = 1.0f;
    sun->transform()->SetEulerAngles({50, 150, 0});

    BuildYardGround(yard->transform());

    GameObject::Create("PlayerState")->AddComponent<PlayerStateManager>();
    GameObject* pet = BuildPetModel(kind, room);
    pet->transform()->SetParent(yard->transform(), false);
    // A kind without play items still gets the button row outdoors; the row is only told that
    // there are none.
    const bool items = room == PlayerAniController::SceneType::OutDoor && YardHasPlayItems(kind);
    if (items) BuildYardPlayItems(yard->transform(), pet);
    if (room == PlayerAniController::SceneType::OutDoor) BuildYardButtonRow(yard->transform(), items);
    if (room == PlayerAniController::SceneType::OutDoor) {
        // Puts the pet's ball out, for it to chase.
        eng::Ptr<PlayerAniController> controller = pet->GetComponentInChildren<PlayerAniController>();
        GameObject* canvas = placeholder::CanvasRoot("YardToyButtons");
        placeholder::CanvasButton(canvas, "BallButton", "Ball", {110, 50}, {-170, 360}, Color(0.9f, 0.25f, 0.2f),
                                  [controller] {
                                      if (controller) controller->ResetBall();
                                  });
        // The dogs' hat switch of the husky builds.
        if (kind == PlayerType::HuskyDog) {
            // The callback is made before the HuskyUI exists, since that component sits on the
            // button itself. The shared holder is empty at first and is filled just below, so the
            // callback sees the later value.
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
    return pet;
}

PG_SCENE("PetYard", BuildEditionYard);
