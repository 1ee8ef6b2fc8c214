// One slot of the kitchen's food carousel: spawns the food it shows from
// the food's template and wires the food's handlers to the mouth zone.
#pragma once

#include <glm/glm.hpp>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ptr.h"

namespace eng {
class GameObject;
class InteractionSystem;
class Transform;
}  // namespace eng
class PLayerReactionCollection;

class ProductFood : public eng::Component {
    PG_COMPONENT(ProductFood, eng::Component)
public:
    enum class LeftOrRight { left = 0, right = 1 };

    eng::Ptr<PLayerReactionCollection> clickreactioncollection;
    eng::Ptr<eng::Transform> move_target;  // carries the mouth zone
    bool IsCanMove = false;                // mouth-fed kind
    glm::vec3 ItemPos{0, 0, 0.11f};        // the food's rest place in the slot
    LeftOrRight currentleftorright = LeftOrRight::right;
    bool Is_Can_Eat_Food = true;  // the slot accepts a tap
    eng::Ptr<eng::InteractionSystem> interactionSystem;  // the hand-fed pet's
    // This slot's copies of where the hand brings its food (at the mouth).
    eng::Ptr<eng::GameObject> _interactionobjleftend;
    eng::Ptr<eng::GameObject> _interactionobjrightend;

    // Refuses taps for `seconds` (the pet is reaching for a food).
    void CloseForTaps(float seconds);
    void OpenForTaps() { Is_Can_Eat_Food = true; }

    // The food shown now (the child with a ClickFoodTrigger), or null.
    eng::GameObject* Food() const;
    void DestroyFood();
    // Shows the food `name` worth `value`; move tag 1 and 2 slide it in from
    // the right and the left.
    void ProductFoodNow(const std::string& name, float value, int moveTag);

    void OnCreate() override;

private:
    // The interaction system's child `name` copied under `parent`, or null.
    eng::GameObject* CopyHandPart(const char* name, eng::Transform* parent) const;
};

// The starter foods of a first install, stocked once with the flag cleared,
// all in one saved set.
void StockFirstInstallFood();
