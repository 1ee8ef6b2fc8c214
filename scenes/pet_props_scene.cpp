// "PetProps": the edition's pet in the yard with its action props, and a
// row of five placeholder action buttons (the yard panel's own buttons
// live with the home), so each prop can be started and watched alone.
#include <string>

#include "engine/core/game_object.h"
#include "engine/scenes/scenes.h"
#include "game/build_settings.h"
#include "game/core/pet/player_ani_controller.h"
#include "scenes/action_props.h"
#include "scenes/pet_yard.h"
#include "scenes/placeholder_widgets.h"

namespace {

void BuildPetPropsScene() {
    const PlayerType kind = BuildSettings::Current().BuildPetKind;
    eng::Transform* props = ActionPropsRoot(nullptr);
    BuildActionProps(props, kind);
    eng::GameObject* petRoot = BuildPetYard(kind);
    LinkActionPropsToPet(props, petRoot);
    eng::Ptr<PlayerAniController> pet(petRoot->GetComponentInChildren<PlayerAniController>(true));
    eng::GameObject* canvas = placeholder::CanvasRoot("ActionButtons");
    for (int n = 1; n <= 5; ++n) {
        const std::string name = std::to_string(n);
        placeholder::CanvasButton(canvas, "ButtonAction" + name, "Action " + name, {84, 56},
                                  {-190.0f + 95.0f * float(n - 1), -330}, eng::Color(0.95f, 0.6f, 0.25f),
                                  [pet, name] {
                                      if (PlayerAniController* p = pet.get()) p->ClickAniButton(name);
                                  });
    }
}

}  // namespace

PG_SCENE("PetProps", BuildPetPropsScene);
