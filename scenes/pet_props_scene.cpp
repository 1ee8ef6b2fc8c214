// "PetProps": the edition's pet in the yard with its action props and the
// yard's row of five action buttons, so each prop can be started and
// watched alone.
#include "engine/core/game_object.h"
#include "engine/scenes/scenes.h"
#include "game/build_settings.h"
#include "scenes/action_props.h"
#include "scenes/pet_yard.h"

namespace {

void BuildPetPropsScene() {
    const PlayerType kind = BuildSettings::Current().BuildPetKind;
    eng::Transform* props = ActionPropsRoot(nullptr);
    BuildActionProps(props, kind);
    eng::GameObject* petRoot = BuildPetYard(kind);
    // The props stand in the yard's own space, as in the home.
    if (eng::Transform* yard = petRoot->transform()->parent()) props->SetParent(yard, false);
    LinkActionPropsToPet(props, petRoot);
}

}  // namespace

PG_SCENE("PetProps", BuildPetPropsScene);
