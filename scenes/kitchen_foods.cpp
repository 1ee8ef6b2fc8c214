// The food templates, one per food name: a coloured shape with its name, a
// pick-up collider and the tap and drag handlers. The catalogue of names is
// the build's; the looks are placeholders.
#include <string>

#include "engine/core/game_object.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/text_mesh.h"
#include "engine/scenes/scenes.h"
#include "engine/rig/interaction.h"
#include "game/home/kitchen/delay_remove_food.h"
#include "game/home/kitchen/food_triggers.h"
#include "game/home/kitchen/product_food.h"
#include "scenes/placeholder_shapes.h"

namespace {

using eng::Color;
using eng::GameObject;

GameObject* Food(const char* name, const char* label, eng::PrimitiveType shape, glm::vec3 size, Color color) {
    GameObject* food = GameObject::Create(name);
    food->tag = "Pickup";
    placeholder::Shape(food->transform(), shape, "Look", {0, 0, 0}, size, color);
    GameObject* text = GameObject::Create("Name", food->transform());
    text->transform()->SetLocalPosition({0, 0.2f, -0.05f});
    text->transform()->SetLocalEulerAngles({0, 180, 0});
    auto* mesh = text->AddComponent<eng::TextMesh>();
    mesh->text = label;
    mesh->characterSize = 0.018f;
    mesh->fontSize = 40;
    mesh->anchor = eng::TextAnchor::MiddleCenter;
    mesh->color = Color(0.1f, 0.1f, 0.1f);
    food->AddComponent<eng::BoxCollider>()->size = glm::max(size, glm::vec3(0.3f));
    auto* body = food->AddComponent<eng::Rigidbody>();
    body->isKinematic = true;
    body->useGravity = false;
    food->AddComponent<ClickFoodTrigger>()->Delay_Time = 0.3f;
    food->AddComponent<TouchMoveFoodTrigger>();
    food->AddComponent<DelayRemoveFood>();
    // What a hand-fed pet's hand reaches for and takes.
    auto* held = food->AddComponent<eng::InteractionObject>();
    held->pickUp = true;
    held->reachTime = 0.5f;
    held->holdTime = 1.4f;
    return food;
}

using eng::PrimitiveType;

PG_TEMPLATE("Cake", [] { return Food("Cake", "Cake", PrimitiveType::Cylinder, {0.28f, 0.08f, 0.28f}, Color(1.0f, 0.85f, 0.7f)); });
PG_TEMPLATE("Chocolatecake", [] {
    return Food("Chocolatecake", "Chocolate cake", PrimitiveType::Cylinder, {0.28f, 0.08f, 0.28f}, Color(0.45f, 0.25f, 0.12f));
});
PG_TEMPLATE("Burrito", [] { return Food("Burrito", "Burrito", PrimitiveType::Capsule, {0.14f, 0.14f, 0.14f}, Color(0.9f, 0.75f, 0.4f)); });
PG_TEMPLATE("SyrupEnergy", [] {
    return Food("SyrupEnergy", "Energy syrup", PrimitiveType::Cylinder, {0.12f, 0.14f, 0.12f}, Color(0.3f, 0.5f, 1.0f));
});
PG_TEMPLATE("SyrupRecoverAll", [] {
    return Food("SyrupRecoverAll", "All-round syrup", PrimitiveType::Cylinder, {0.12f, 0.14f, 0.12f}, Color(0.95f, 0.8f, 0.2f));
});
PG_TEMPLATE("SyrupHungry", [] {
    return Food("SyrupHungry", "Hunger syrup", PrimitiveType::Cylinder, {0.12f, 0.14f, 0.12f}, Color(0.9f, 0.3f, 0.6f));
});

}  // namespace
