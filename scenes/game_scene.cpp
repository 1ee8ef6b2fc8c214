// "GameScene", the home: the needs model, the HUD and the rooms. Each room
// is a camera set-up of its own: a root object named after its camera that
// holds the camera, the room's placeholder furniture and its pet model, so
// turning the object on shows the room and wakes its pet. The rooms stand
// far apart and start switched off; the HUD opens the room of the run.
#include <string>

#include "engine/core/game_object.h"
#include "engine/physics3d/collider.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/scenes/scenes.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_clips.h"
#include "engine/audio/audio_source.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/ui_button.h"
#include "engine/rig/eye_blink.h"
#include "game/core/pet/player_change_set.h"
#include "game/core/pet/player_dress.h"
#include "game/core/pet/player_reaction.h"
#include "game/core/pet/player_sleep.h"
#include "game/core/state/player_state_manager.h"
#include "game/core/util/click_trigger.h"
#include "game/home/bath/aim_click.h"
#include "game/home/bath/bath_room_control.h"
#include "game/home/hud/ui_hud.h"
#include "game/home/panels/breed_swap.h"
#include "game/home/panels/ui_out_door.h"
#include "game/home/yard/can_drag_player.h"
#include "game/home/kitchen/aim_boxing.h"
#include "game/home/kitchen/mouse_zoon.h"
#include "game/build_settings.h"
#include "scenes/action_props.h"
#include "scenes/bath_room.h"
#include "scenes/dress_picker.h"
#include "scenes/food_shop.h"
#include "scenes/home_goods.h"
#include "scenes/home_hud.h"
#include "scenes/home_panels.h"
#include "scenes/home_promo.h"
#include "scenes/kitchen_room.h"
#include "scenes/pet_model.h"
#include "scenes/placeholder_shapes.h"
#include "scenes/placeholder_widgets.h"
#include "scenes/two_pet_dress.h"
#include "scenes/yard_item_buttons.h"
#include "scenes/yard_play_items.h"
#include "scenes/yard_toys.h"

namespace {

using eng::Color;
using eng::GameObject;
using eng::PrimitiveType;
using eng::Transform;
using placeholder::Shape;

// A room's root at `x` along the row of rooms, with its camera looking at the
// pet's place from the front. Starts off.
GameObject* RoomRoot(const char* name, float x, Color background, glm::vec3 eye = {0, 2.3f, -6.5f},
                     glm::vec3 target = {0, 1.1f, 0}) {
    GameObject* room = GameObject::Create(name);
    room->transform()->SetPosition({x, 0, 0});
    GameObject* cam = GameObject::Create("Camera", room->transform());
    cam->tag = "MainCamera";
    auto* camera = cam->AddComponent<eng::Camera>();
    camera->fieldOfView = 45;
    camera->clearFlags = eng::CameraClearFlags::SolidColor;
    camera->backgroundColor = background;
    cam->transform()->SetLocalPosition(eye);
    cam->transform()->LookAt(room->transform()->TransformPoint(target));
    room->SetActive(false);
    return room;
}

// Floor and three walls of an indoor room; the side walls a shade darker.
void Walls(Transform* room, const Color& floor, const Color& wall) {
    const Color side(wall.r * 0.9f, wall.g * 0.9f, wall.b * 0.9f);
    Shape(room, PrimitiveType::Plane, "Floor", {0, 0, 0}, {1.2f, 1, 1.2f}, floor);
    auto* solid = GameObject::Create("FloorCollider", room)->AddComponent<eng::BoxCollider>();
    solid->size = {12, 0.2f, 12};
    solid->center = {0, -0.1f, 0};
    Shape(room, PrimitiveType::Cube, "BackWall", {0, 2.5f, 4}, {12, 5, 0.2f}, wall);
    Shape(room, PrimitiveType::Cube, "LeftWall", {-5, 2.5f, -1}, {0.2f, 5, 10}, side);
    Shape(room, PrimitiveType::Cube, "RightWall", {5, 2.5f, -1}, {0.2f, 5, 10}, side);
}

// The pet's anchor in a room and the room's model under it; the model swap
// replaces the anchor's child.
GameObject* Pet(Transform* room, const char* templatePath) {
    GameObject* anchor = GameObject::Create("PetPos", room);
    return eng::Instantiate(templatePath, anchor->transform());
}

Transform* PetAnchor(GameObject* room) {
    Transform* anchor = room->transform()->Find("PetPos");
    if (!anchor) anchor = room->transform()->Find("Layout/PetPos");
    return anchor ? anchor : room->transform();
}

// The bed puts the pet to sleep and wakes it: a tap runs the sleep reaction
// on the room's pet. While it sleeps the room darkens and "Zzz" floats above it.
void SleepTrigger(Transform* room, GameObject* bed, GameObject* petRoot) {
    auto* pet = petRoot ? petRoot->GetComponentInChildren<PlayerAniController>(true) : nullptr;
    GameObject* model = pet ? pet->gameObject() : nullptr;
    auto reaction = std::make_shared<PlayerSleepReaction>();
    reaction->delay = 0.2f;
    reaction->CurrentType = BuildSettings::Current().BuildPetKind;
    if (model) {
        reaction->PlayerAni = model->GetComponent<eng::Animator>();
        reaction->eyeRandomiser = model->GetComponent<eng::EyeBlinkRandomizer>();
        if (eng::Transform* eyes = model->transform()->Find("Head/Eyes"))
            reaction->skinnedmeshrender = eyes->gameObject()->GetComponent<eng::SkinnedMeshRenderer>();
    }
    GameObject* night = Shape(room, PrimitiveType::Cube, "NightShade", {0, 2.5f, 3.85f}, {9.8f, 4.9f, 0.05f},
                              Color(0.08f, 0.08f, 0.22f));
    night->SetActive(false);
    // Over the pet's head, under the room name and clear of the side buttons.
    GameObject* zzz = GameObject::Create("Zzz", room);
    zzz->transform()->SetLocalPosition({0.45f, 2.45f, 0});
    zzz->transform()->SetLocalEulerAngles({0, 180, 0});
    auto* text = zzz->AddComponent<eng::TextMesh>();
    text->text = "Zzz";
    text->characterSize = 0.07f;
    text->fontSize = 40;
    text->anchor = eng::TextAnchor::MiddleCenter;
    text->color = Color(1, 1, 1);
    zzz->SetActive(false);
    reaction->hidebg = night;
    reaction->zzzz = zzz;
    auto* source = bed->AddComponent<eng::AudioSource>();
    source->SetPlayOnAwake(false);
    reaction->audiosource = source;
    reaction->_clip = eng::AudioClips::Load("home/bed_toggle");
    reaction->_clipsleep = eng::AudioClips::Load("home/fall_asleep");

    auto* collection = bed->AddComponent<PLayerReactionCollection>();
    bed->name = "Bed";
    collection->reactions.push_back(reaction);
    auto* trigger = bed->AddComponent<ClickTrigger>();
    trigger->playreactioncollection = collection;
    trigger->Delay_Time = 0.5f;
}

GameObject* BuildYard() {
    GameObject* room = RoomRoot("CameraOutDoor", 0, Color(0.62f, 0.8f, 0.95f), kYardCameraEye, kYardCameraTarget);
    // The play items' court and play area are fixed in world numbers; the
    // yard stands where its pet's place meets them.
    PlaceYardRoot(room->transform());
    Transform* t = room->transform();
    // The home's sun lights the other rooms from their cameras' side; the
    // turned yard brings its own, on only while the yard is open.
    GameObject* sun = GameObject::Create("YardLight", t);
    sun->AddComponent<eng::Light>()->intensity = 1.0f;
    sun->transform()->SetLocalEulerAngles({50, -30, 0});
    BuildYardGround(t);
    Shape(t, PrimitiveType::Cube, "Kennel", {5.2f, 0.8f, 3}, {1.6f, 1.6f, 1.6f}, Color(0.7f, 0.35f, 0.25f));
    Transform* props = ActionPropsRoot(t);
    BuildActionProps(props, BuildSettings::Current().BuildPetKind);
    GameObject* pet = Pet(t, "Pet/OutDoor");
    LinkActionPropsToPet(props, pet);
    // The yard panel's trick buttons start the play items through the pet.
    const PlayerType kind = BuildSettings::Current().BuildPetKind;
    if (YardHasPlayItems(kind)) BuildYardPlayItems(t, pet);
    BuildYardHitBall(t, pet);
    BuildYardToys(t);
    BuildYardChristmas(t);
    BuildGiftBox(t);
    BuildPetDrag(t, true);
    return room;
}

GameObject* BuildLivingRoom() {
    GameObject* room = RoomRoot("CameraLivingRoom", 100, Color(0.3f, 0.25f, 0.2f));
    Transform* t = room->transform();
    Walls(t, Color(0.65f, 0.45f, 0.28f), Color(0.93f, 0.87f, 0.72f));
    Shape(t, PrimitiveType::Cube, "Sofa", {-2.4f, 0.45f, 2.6f}, {2.6f, 0.9f, 1.0f}, Color(0.35f, 0.5f, 0.75f));
    Shape(t, PrimitiveType::Cube, "SofaBack", {-2.4f, 1.1f, 3.2f}, {2.6f, 1.0f, 0.3f}, Color(0.3f, 0.45f, 0.7f));
    Shape(t, PrimitiveType::Cube, "Television", {2.6f, 1.6f, 3.8f}, {1.8f, 1.1f, 0.15f}, Color(0.1f, 0.1f, 0.12f));
    Shape(t, PrimitiveType::Cylinder, "Rug", {0, 0.01f, 0.5f}, {3.0f, 0.01f, 3.0f}, Color(0.75f, 0.3f, 0.3f));
    Pet(t, "Pet/LivingRoom");
    BuildPetDrag(t, false);
    return room;
}

GameObject* BuildKitchen() {
    GameObject* room = RoomRoot("CameraKitchen", 200, Color(0.3f, 0.3f, 0.3f));
    Transform* t = room->transform();
    Walls(t, Color(0.85f, 0.85f, 0.8f), Color(0.75f, 0.9f, 0.85f));
    Shape(t, PrimitiveType::Cube, "Counter", {-2.8f, 0.5f, 3.2f}, {3.0f, 1.0f, 1.2f}, Color(0.6f, 0.42f, 0.3f));
    Shape(t, PrimitiveType::Cube, "Fridge", {3.2f, 1.2f, 3.0f}, {1.2f, 2.4f, 1.2f}, Color(0.95f, 0.95f, 0.97f));
    Shape(t, PrimitiveType::Cylinder, "Bowl", {0.9f, 0.1f, -0.6f}, {0.5f, 0.1f, 0.5f}, Color(0.9f, 0.3f, 0.25f));
    BuildKitchenFeeding(t, Pet(t, "Pet/KitchenRoom"));
    return room;
}

GameObject* BuildBedRoom(const char* name, float x, glm::vec3 eye) {
    GameObject* room = RoomRoot(name, x, Color(0.12f, 0.12f, 0.25f), eye);
    Transform* t = room->transform();
    Walls(t, Color(0.55f, 0.5f, 0.65f), Color(0.55f, 0.6f, 0.85f));
    GameObject* bed = GameObject::Create("Bed", t);
    bed->transform()->SetLocalPosition({-1.7f, 0.35f, 2.4f});
    bed->AddComponent<eng::BoxCollider>()->size = {2.0f, 1.4f, 3.0f};
    Shape(bed->transform(), PrimitiveType::Cube, "BedLook", glm::vec3(0), {2.0f, 0.7f, 3.0f}, Color(0.95f, 0.95f, 1.0f));
    Shape(t, PrimitiveType::Cube, "Pillow", {-1.7f, 0.8f, 3.4f}, {1.4f, 0.25f, 0.6f}, Color(0.85f, 0.85f, 0.95f));
    Shape(t, PrimitiveType::Cube, "Lamp", {2.8f, 0.6f, 3.2f}, {0.6f, 1.2f, 0.6f}, Color(0.95f, 0.85f, 0.45f));
    // Tapping the bed puts the pet to bed and wakes it. The sign hangs on the
    // wall over the pillow, where the bed can not stand in front of it.
    GameObject* sign = GameObject::Create("BedSign", t);
    sign->transform()->SetLocalPosition({-1.7f, 1.35f, 3.75f});
    sign->transform()->SetLocalEulerAngles({0, 180, 0});
    auto* label = sign->AddComponent<eng::TextMesh>();
    label->text = "Tap the bed";
    label->characterSize = 0.05f;
    label->fontSize = 40;
    label->anchor = eng::TextAnchor::MiddleCenter;
    label->color = Color(0.2f, 0.2f, 0.35f);
    SleepTrigger(t, bed, Pet(t, "Pet/BedRoom"));
    BuildPetDrag(t, false);
    return room;
}

GameObject* BuildDressRoom() {
    GameObject* room = RoomRoot("CameraDressRoom", 500, Color(0.3f, 0.2f, 0.3f));
    Transform* t = room->transform();
    Walls(t, Color(0.8f, 0.7f, 0.75f), Color(0.95f, 0.8f, 0.88f));
    Shape(t, PrimitiveType::Cube, "Wardrobe", {-3.2f, 1.4f, 3.0f}, {2.0f, 2.8f, 1.2f}, Color(0.6f, 0.4f, 0.5f));
    Shape(t, PrimitiveType::Cube, "Mirror", {3.0f, 1.6f, 3.85f}, {1.4f, 2.2f, 0.1f}, Color(0.8f, 0.9f, 0.95f));
    // The dress room's pet carries only its dress: a figure the player turns with a finger.
    GameObject* first = Pet(t, "Pet/DressRoom");
    if (BuildSettings::Current().BuildPetKind == PlayerType::PuppyAndChick) BuildSecondDressPet(t, first);
    // The hint lives in the room, so it goes when the room does.
    GameObject* hint = placeholder::RetainedRoot("DressHint", 2);
    hint->transform()->SetParent(t, false);
    placeholder::Label(BannerTopAnchor(hint, "TopAnchor"), "Hint", "Turn your pet with a finger", {360, 30}, {0, -154},
                       20, 1);
    return room;
}

GameObject* BuildBathRoom() {
    // Seen from the pet's side: the room's contents stand in a frame turned
    // a quarter round, so the shower sweeps across the pet in world z.
    GameObject* room = RoomRoot("CameraBathRoom", 600, Color(0.2f, 0.3f, 0.35f), {6.5f, 2.3f, 0}, {0, 1.1f, 0});
    Transform* t = GameObject::Create("Layout", room->transform())->transform();
    t->SetLocalEulerAngles({0, -90, 0});
    Walls(t, Color(0.8f, 0.9f, 0.95f), Color(0.6f, 0.85f, 0.9f));
    Shape(t, PrimitiveType::Cube, "Tub", {2.4f, 0.4f, 2.8f}, {2.6f, 0.8f, 1.4f}, Color(0.97f, 0.97f, 1.0f));
    Shape(t, PrimitiveType::Cube, "Water", {2.4f, 0.75f, 2.8f}, {2.3f, 0.1f, 1.1f}, Color(0.45f, 0.7f, 0.95f));
    BuildBathCare(room->transform(), t, Pet(t, "Pet/BathRoom"));
    return room;
}

// The room map: the home seen from above, a tile per room.
GameObject* BuildMap() {
    GameObject* room = RoomRoot("CameraSelectRoom", 700, Color(0.2f, 0.35f, 0.25f), {0, 14, -0.01f}, {0, 0, 0});
    Transform* t = room->transform();
    Shape(t, PrimitiveType::Plane, "Ground", {0, 0, 0}, {1.4f, 1, 1.4f}, Color(0.4f, 0.65f, 0.35f));
    const Color tiles[] = {Color(0.45f, 0.75f, 0.35f), Color(0.85f, 0.6f, 0.35f), Color(0.9f, 0.75f, 0.3f),
                           Color(0.45f, 0.45f, 0.8f),  Color(0.8f, 0.45f, 0.75f), Color(0.35f, 0.7f, 0.85f)};
    for (int i = 0; i < 6; ++i) {
        const float x = -3.0f + 3.0f * static_cast<float>(i % 3);
        const float z = i < 3 ? 2.0f : -2.0f;
        Shape(t, PrimitiveType::Cube, "RoomTile", {x, 0.2f, z}, {2.4f, 0.4f, 3.0f}, tiles[i]);
    }
    return room;
}

// The bedroom's Sleep button runs the same reaction as a tap on the bed of
// the bedroom the HUD opens.
void BindSleepButton(UIHUD* hud) {
    GameObject* bedroom = (hud->UseSecondBedroomCamera ? hud->bedroom_camera2 : hud->bedroom_camera1).get();
    Transform* bed = bedroom ? bedroom->transform()->Find("Bed") : nullptr;
    auto* collection = bed ? bed->gameObject()->GetComponent<PLayerReactionCollection>() : nullptr;
    auto* button = hud->_buttonsleep ? hud->_buttonsleep->GetComponent<eng::UIButton>() : nullptr;
    if (!collection || !button) return;
    button->onClick.clear();
    button->onClick.push_back(eng::EventDelegate(collection, "React"));
}

// The Bird's growth and the Dog's breeds: every room's anchor and templates.
PlayerChangeSet* BuildModelSwap(UIHUD* hud, UIOutDoor* yard) {
    const PlayerType kind = BuildSettings::Current().BuildPetKind;
    auto* swap = GameObject::Create("PlayerChangeSet")->AddComponent<PlayerChangeSet>();
    swap->PlayerType = kind;
    // The goods' breed skins rebuild the pets through this swap while it lives.
    eng::Ptr<PlayerChangeSet> held(swap);
    BreedSwap::SetChangePlayerDogAll([held](const std::string& breed, const std::string& material) {
        if (PlayerChangeSet* s = held.get()) s->ChangePlayerDogAll(breed, material);
    });
    BreedSwap::SetChangePlayerDogDresss([held](const std::string& breed, const std::string& material, bool locked) {
        if (PlayerChangeSet* s = held.get()) s->ChangePlayerDogDresss(breed, material, locked);
    });
    swap->OutDoorPos = PetAnchor(hud->outdoor_camera.get());
    swap->UIOut = yard;
    swap->DragPlayer = yard->gameObject()->GetComponentInChildren<CanDragPlayer>(true);
    swap->LivingPos = PetAnchor(hud->livingroom_camera.get());
    swap->KitchenPos = PetAnchor(hud->kitchen_camera.get());
    swap->MouseSet = hud->kitchen_camera->GetComponentInChildren<MouseZoon>(true);
    swap->AimSet = hud->kitchen_camera->GetComponentInChildren<AimBoxing>(true);
    GameObject* bedroom = (hud->UseSecondBedroomCamera ? hud->bedroom_camera2 : hud->bedroom_camera1).get();
    swap->BedPos = PetAnchor(bedroom);
    swap->DressPos = PetAnchor(hud->dress_camera.get());
    swap->BathPos = PetAnchor(hud->bath_camera.get());
    swap->BathControl = hud->bath_camera->GetComponentInChildren<BathRoomControl>(true);
    swap->ClickControl = hud->bath_camera->GetComponentInChildren<AimClick>(true);
    if (Transform* bed = bedroom->transform()->Find("Bed"))
        swap->SleepReaction = bed->gameObject()->GetComponent<PLayerReactionCollection>();
    swap->QuestionMark = "Pet/QuestionMark";
    // The coat picker follows the dress room's rebuilt pet.
    if (PlayerDressUp* picker = hud->dress_camera->GetComponent<PlayerDressUp>()) {
        const eng::Ptr<PlayerDressUp> held(picker);
        swap->DressRebuilt = [held](GameObject* figure) {
            if (held) held->SetMesh(DressCoat(figure));
        };
    }
    swap->ChangeLevel = {0, 5, 10};
    const int models = SwapModelCount(kind);
    for (int id = 0; id < models; ++id) {
        const std::string n = "/" + std::to_string(id);
        swap->OutDoorPlayers.push_back("Pet/OutDoor" + n);
        swap->LivingPlayers.push_back("Pet/LivingRoom" + n);
        swap->KitchenPlayers.push_back("Pet/KitchenRoom" + n);
        swap->BedPlayers.push_back("Pet/BedRoom" + n);
        swap->DressPlayers.push_back("Pet/DressRoom" + n);
        swap->BathPlayers.push_back("Pet/BathRoom" + n);
    }
    return swap;
}

void BuildGameScene() {
    auto* needs = GameObject::Create("PlayerState")->AddComponent<PlayerStateManager>();

    UIHUD* hud = BuildHomeHud(/*selectMode=*/false);
    hud->UseSecondBedroomCamera = BuildSettings::Current().UseSecondBedroomCamera;
    hud->playerstatemanager = needs;
    hud->outdoor_camera = BuildYard();
    hud->livingroom_camera = BuildLivingRoom();
    hud->kitchen_camera = BuildKitchen();
    hud->bedroom_camera1 = BuildBedRoom("CameraBedRoom1", 300, {0, 2.3f, -6.5f});
    hud->bedroom_camera2 = BuildBedRoom("CameraBedRoom2", 400, {-1.5f, 2.6f, -6.0f});
    hud->dress_camera = BuildDressRoom();
    hud->bath_camera = BuildBathRoom();
    hud->select_camera = BuildMap();
    // Made after the rooms: the first light on draws, so the yard's own wins while it is open.
    GameObject* sun = GameObject::Create("Directional Light");
    sun->AddComponent<eng::Light>()->intensity = 1.0f;
    sun->transform()->SetEulerAngles({50, -30, 0});
    BuildMoreAppsPage(hud);
    BuildPromoWindow();
    BuildScreenShot(hud);
    BuildPromoPanels(hud);
    PlayerChangeSet* swap = BuildModelSwap(hud, BuildRoomPanels(hud));
    BindSleepButton(hud);
    BuildHomeGoods(hud, swap);
    BuildFoodShop(hud);
}

}  // namespace

PG_SCENE("GameScene", BuildGameScene);
