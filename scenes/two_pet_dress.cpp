#include "scenes/two_pet_dress.h"

#include "engine/core/game_object.h"
#include "engine/physics3d/collider.h"
#include "engine/render/text_mesh.h"
#include "game/core/pet/player_dress.h"
#include "scenes/pet_model.h"
#include "scenes/placeholder_shapes.h"

namespace {

// The tap target on the layer "Player", the ring that marks the dressed figure and its name above it.
void Selectable(eng::GameObject* figure, const char* caption) {
    eng::GameObject* sign = eng::GameObject::Create("NameSign", figure->transform());
    sign->transform()->SetLocalPosition({0, 2.5f, 0});
    sign->transform()->SetLocalEulerAngles({0, 180, 0});
    auto* text = sign->AddComponent<eng::TextMesh>();
    text->text = caption;
    text->characterSize = 0.05f;
    text->fontSize = 40;
    text->anchor = eng::TextAnchor::MiddleCenter;
    text->color = eng::Color(0.25f, 0.15f, 0.3f);
    figure->SetLayer("Player");
    auto* box = figure->AddComponent<eng::BoxCollider>();
    box->size = {1.2f, 2.2f, 1.2f};
    box->center = {0, 1.1f, 0};
    // A halo behind the figure: the floor under it is hidden by the dress panel.
    eng::GameObject* ring = placeholder::Shape(figure->transform(), eng::PrimitiveType::Cylinder, "SelectCircle",
                                               {0, 1.3f, 0.9f}, {2.0f, 0.02f, 2.0f}, eng::Color(1.0f, 0.85f, 0.2f));
    ring->transform()->SetLocalEulerAngles({90, 0, 0});
    ring->SetActive(false);
}

}  // namespace

void BuildSecondDressPet(eng::Transform* room, eng::GameObject* first) {
    if (first) {
        if (eng::Transform* anchor = first->transform()->parent()) anchor->SetLocalPosition({-0.85f, 0, 0});
        first->transform()->SetLocalScale(glm::vec3(0.7f));
        Selectable(first, "Puppy: tap to dress");
    }
    eng::GameObject* anchor = eng::GameObject::Create(kSecondDressAnchor, room);
    anchor->transform()->SetLocalPosition({0.85f, 0, 0});
    eng::GameObject* chick = BuildDressFigure(PlayerType::Chick);
    chick->name = kSecondDressPet;
    chick->transform()->SetParent(anchor->transform(), false);
    chick->transform()->SetLocalScale(glm::vec3(0.6f));
    // The chick's dress is saved under its own keys.
    if (auto* dress = chick->GetComponent<PlayerDressControl>()) dress->AddName = kSecondDressPet;
    Selectable(chick, "Chick: tap to dress");
}
