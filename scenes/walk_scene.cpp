// "LoadingWalk", the walk scene's loader: a bar that fills while
// "WalkScene" loads behind it; and "WalkScene", the open world the pet is
// walked in with its HUD, camera rig and pop-ups.
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/rig/follow_camera.h"
#include "engine/rig/navigation_markers.h"
#include "engine/scenes/scenes.h"
#include "game/build_settings.h"
#include "game/walk/flow/ui_loading_scene.h"
#include "game/walk/pet/player_walk_change.h"
#include "scenes/placeholder_widgets.h"
#include "engine/ui/canvas.h"
#include "game/walk/flow/ui_screen_orientation.h"
#include "game/walk/flow/ui_walk_scene.h"
#include "game/walk/machines/input_system.h"
#include "game/walk/water/jp_water.h"
#include "scenes/walk_drive_panel.h"
#include "scenes/walk_hud.h"
#include "scenes/walk_machines.h"
#include "scenes/walk_pet.h"
#include "scenes/walk_world.h"

namespace {

using eng::GameObject;

void BuildLoadingWalk() {
    GameObject* canvas = placeholder::LoadingCanvas();
    eng::Image* frame =
        placeholder::Panel(canvas, "ProgressFrame", {360, 36}, {0, -20}, {0.05f, 0.06f, 0.10f, 1});
    eng::Image* bar = placeholder::Panel(frame->gameObject(), "ProgressBar", {350, 26}, {0, 0},
                                         {0.45f, 0.8f, 0.35f, 1.0f});
    bar->type = eng::Image::Type::Filled;
    bar->fillMethod = eng::Image::FillMethod::Horizontal;
    bar->fillOrigin = 0;
    bar->fillAmount = 0.0f;
    GameObject::Create("UILoadingScene")->AddComponent<UILoadingScene>()->LoadingProgressBar = bar;
}

eng::FollowCamera* BuildCamera() {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    auto* camera = cam->AddComponent<eng::Camera>();
    camera->clearFlags = eng::CameraClearFlags::SolidColor;
    camera->backgroundColor = eng::Color(0.62f, 0.8f, 0.95f);
    camera->farClipPlane = 400.0f;
    // The pool plays its under-water sound here.
    cam->AddComponent<eng::AudioSource>();
    auto* rig = cam->AddComponent<eng::FollowCamera>();
    // Far enough back and up to see the way ahead over the pet.
    rig->followOffset = {0, 5.5f, -11.0f};
    rig->lookAtOffset = {0, 1.6f, 3.0f};
    rig->obstacleLayers &= ~(1 << kWalkPlayerLayer) & ~eng::Layers::GetMask({kMachineLayer});
    return rig;
}

void BuildWalkScene() {
    DefineWalkLayers();
    JPWater* pool = BuildWalkWorld();
    eng::FollowCamera* rig = BuildCamera();
    pool->cam = rig->GetComponent<eng::Camera>();
    auto* markers = GameObject::Create("HudNavigation")->AddComponent<eng::NavigationMarkers>();
    // Every place of the park is pointed to from anywhere in it.
    markers->maxDistance = 180.0f;
    markers->minDistance = 3.0f;

    // The kinds that change model place their walker by the saved level or
    // breed; every other kind walks the edition's own model.
    const PlayerType kind = BuildSettings::Current().BuildPetKind;
    GameObject* changer = GameObject::Create("PlayerWalkChange");
    changer->transform()->SetPosition(kWalkStart);
    auto* change = changer->AddComponent<PlayerWalkChange>();
    change->PlayerType = kind;
    change->CameraSet = rig;
    change->HudNavi = markers;
    if (kind == PlayerType::Bird) {
        change->WalkPlayers = {"Walk/Player/0", "Walk/Player/1", "Walk/Player/2"};
        change->ChangeLevel = {0, 5, 10};
    } else if (kind == PlayerType::Dog) {
        for (int id = 0; id < 10; ++id) change->WalkPlayers.push_back("Walk/Player/" + std::to_string(id));
    } else {
        GameObject* walker = eng::Instantiate("Walk/Player", kWalkStart);
        rig->Follow = rig->LookAt = walker->transform();
        markers->player = walker->transform();
    }
    const WalkHud hud = BuildWalkHud(rig, markers);
    BuildWalkMachines();
    // The driving panels turn with the rest of the HUD.
    GameObject* drive = hud.hud ? BuildDrivePanel(hud.hud->GetComponent<InputSystem>(), hud.hud) : nullptr;
    if (drive && hud.orientation) hud.orientation->UICanvas.emplace_back(drive->GetComponent<eng::CanvasScaler>());
    KeepMarkersClearOf(markers, drive);
}

}  // namespace

PG_SCENE("LoadingWalk", BuildLoadingWalk);
PG_SCENE("WalkScene", BuildWalkScene);
