/*
 * Turns a press on one of two pets into a switch of who is being dressed. OnUpdate casts a ray
 * from the pointer and gives the pet's index to SelectPlayer, which records the name, moves the
 * ring and has SetReaction point the category buttons at that pet's collections. OnStart marks the
 * first pet without calling SetReaction, so the buttons keep the collections they already hold.
 */
#include "game/home/furniture/two_player_dress.h"

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/physics3d/physics.h"
#include "engine/render/camera.h"
#include "game/core/state/player_prefs_key.h"
#include "game/home/furniture/ui_furniture_info.h"

PG_METHODS(TwoPlayerDress) { PG_METHOD(TwoPlayerDress, SetReaction); }

void TwoPlayerDress::OnStart() {
    CurrentPlayer = PlayerNames[0];
    ShowCircles(0);
}

void TwoPlayerDress::ShowCircles(int k) {
    for (int i = 0; i < 2; ++i) {
        eng::Transform* pet = PlayerTrans[static_cast<std::size_t>(i)].get();
        if (!pet) continue;
        if (eng::Transform* circle = pet->Find("SelectCircle")) circle->gameObject()->SetActive(i == k);
    }
}

void TwoPlayerDress::OnUpdate() {
    if (!eng::Input::GetMouseButtonDown(0)) return;
    // A press that lands on the interface must not also pick the pet behind it.
    if (PlayerPrefsKey::IsMouseOverUGUI() || PlayerPrefsKey::IsMouseOverUI()) return;
    eng::Camera* cam = eng::Camera::main();
    if (!cam) return;
    eng::RaycastHit hit;
    const glm::vec3 pointer = eng::Input::mousePosition();
    if (!eng::Physics::Raycast(cam->ScreenPointToRay(pointer), hit, kRayLength, eng::Layers::GetMask({kLayer})))
        return;
    // A hit on the layer with any name other than PlayerNames[0] counts as the second pet.
    SelectPlayer(hit.name == PlayerNames[0] ? 0 : 1);
}

void TwoPlayerDress::SelectPlayer(int k) {
    if (k < 0 || k > 1) return;
    if (CurrentPlayer == PlayerNames[static_cast<std::size_t>(k)]) return;
    CurrentPlayer = PlayerNames[static_cast<std::size_t>(k)];
    ShowCircles(k);
    SetReaction(k);
}

void TwoPlayerDress::SetReaction(int k) {
    const bool second = k == 1;
    struct Slot {
        eng::Ptr<UIFurnitureButton>& button;
        eng::Ptr<ReactionCollection>& first;
        eng::Ptr<ReactionCollection>& other;
    };
    Slot slots[] = {{UIFurnitureHat, HatReaction, HatReaction2},
                    {UIFurnitureEye, EyeReaction, EyeReaction2},
                    {UIFurnitureGlass, GlassReaction, GlassReaction2},
                    {UIFurnitureSkin, SkinReaction, SkinReaction2}};
    for (Slot& s : slots)
        if (s.button) s.button->replacefurniture = second ? s.other : s.first;
    // Both pets' goods re-read their saved flags and show their chosen items.
    for (Slot& s : slots) {
        if (s.first) s.first->Restart();
        if (s.other) s.other->Restart();
    }
    // Comes last because the click runs the collection its button now holds, which needs the
    // switch and the reloaded flags above.
    for (Slot& s : slots)
        if (s.button && s.button->animationOn) s.button->ButtonClick();
}
