// The dress room's goods as build data: hats and glasses as templates by
// path, skins and eye colours as materials by path. Placeholder shapes.
#include <string>

#include "engine/core/game_object.h"
#include "engine/render/materials.h"
#include "engine/scenes/scenes.h"
#include "scenes/placeholder_shapes.h"

namespace {

using eng::Color;
using eng::GameObject;
using eng::PrimitiveType;
using placeholder::Shape;

// The offset and scale go to a child named HatLook, so the returned root keeps the transform it
// was created with and can be placed without undoing the shape's own numbers.
GameObject* Hat(const char* name, PrimitiveType type, glm::vec3 scale, Color color, glm::vec3 at = {0, 0.1f, 0}) {
    GameObject* hat = GameObject::Create(name);
    Shape(hat->transform(), type, "HatLook", at, scale, color);
    return hat;
}

// The lenses sit at x = -0.16 and 0.16. With unit-wide shapes scaled to 0.2, their inner edges are
// at -0.06 and 0.06, and the 0.14 wide bridge covers that gap with 0.01 to spare at each end. The
// quarter turn about x points each lens's thin axis along z, so its round face looks forward.
GameObject* Glasses(const char* name, Color color) {
    GameObject* g = GameObject::Create(name);
    for (float side : {-1.0f, 1.0f})
        Shape(g->transform(), PrimitiveType::Cylinder, "Lens", {side * 0.16f, 0, -0.02f}, {0.2f, 0.01f, 0.2f}, color)
            ->transform()
            ->SetLocalEulerAngles({90, 0, 0});
    Shape(g->transform(), PrimitiveType::Cube, "Bridge", {0, 0, -0.02f}, {0.14f, 0.03f, 0.02f}, color);
    return g;
}

GameObject* Cap() { return Hat("Cap", PrimitiveType::Cylinder, {0.6f, 0.12f, 0.6f}, Color(0.2f, 0.4f, 0.9f)); }
GameObject* Crown() { return Hat("Crown", PrimitiveType::Cylinder, {0.4f, 0.2f, 0.4f}, Color(1.0f, 0.82f, 0.2f)); }
GameObject* ChristmasHat() {
    return Hat("Christmas Hat", PrimitiveType::Capsule, {0.35f, 0.35f, 0.35f}, Color(0.9f, 0.1f, 0.1f));
}
GameObject* RoundGlasses() { return Glasses("Round", Color(0.1f, 0.1f, 0.1f)); }
GameObject* StarGlasses() { return Glasses("Star", Color(1.0f, 0.4f, 0.7f)); }

// Each goods item under its plain path and under every model's suffix,
// which the model swap appends to the paths it asks for (dog breeds, bird sizes).
bool RegisterDressGoods() {
    struct Goods {
        const char* path;
        GameObject* (*make)();
    };
    static constexpr Goods kGoods[] = {{"Hat/Cap", Cap},
                                       {"Hat/Crown", Crown},
                                       {"Hat/Christmas Hat", ChristmasHat},
                                       {"Glasses/Round", RoundGlasses},
                                       {"Glasses/Star", StarGlasses}};
    // Five goods times eight suffixes give 40 paths. The empty suffix yields the plain path, and
    // "Hat/Cap" with "_BullDog" becomes "Hat/Cap_BullDog", which still runs Cap and so makes an
    // object named "Cap". A new model suffix has to be added here, or its paths find no goods from
    // this table.
    for (const Goods& g : kGoods)
        for (const char* suffix : {"", "_BullDog", "_Cocker", "_Malamute", "_Shihtzu", "_Third", "_Small", "_Middle"})
            eng::Templates::Register(std::string(g.path) + suffix, g.make);
    return true;
}
// Exists only so that its initialiser runs the registration during static initialisation.
const bool dressGoodsRegistered = RegisterDressGoods();

PG_TEMPLATE("Hat/Christmas Hat_Walk", [] {
    return Hat("Christmas Hat_Walk", PrimitiveType::Capsule, {0.3f, 0.3f, 0.3f}, Color(0.9f, 0.1f, 0.1f));
});

// Each skin number here also has a SkinSleep entry in a darker tone, so a new skin needs both
// paths.
PG_MATERIAL("Skin/Skin_2", [] { return eng::Material::Create(Color(1.0f, 0.7f, 0.8f)); });
PG_MATERIAL("Skin/Skin_3", [] { return eng::Material::Create(Color(0.6f, 0.75f, 1.0f)); });
PG_MATERIAL("SkinSleep/Skin_2", [] { return eng::Material::Create(Color(0.7f, 0.5f, 0.6f)); });
PG_MATERIAL("SkinSleep/Skin_3", [] { return eng::Material::Create(Color(0.4f, 0.5f, 0.7f)); });
PG_MATERIAL("Eye/Eye_Blue", [] { return eng::Material::Create(Color(0.1f, 0.3f, 0.9f)); });
PG_MATERIAL("Eye/Eye_Green", [] { return eng::Material::Create(Color(0.1f, 0.6f, 0.2f)); });

}  // namespace
