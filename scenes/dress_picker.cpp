/*
 * Builds the coat chooser around one table of names and colours. The figure first gets its coat
 * through AddDressCoat; BuildDressPicker later finds that coat under the room, hands its renderer
 * and the table's materials to a PlayerDressUp, and wires the buttons and name label to it. The
 * coat must therefore be in place before the picker is built.
 */
#include "scenes/dress_picker.h"

#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/core/pet/player_dress.h"
#include "scenes/placeholder_shapes.h"
#include "scenes/home_hud.h"
#include "scenes/placeholder_widgets.h"

namespace {

using eng::Color;
using eng::GameObject;

struct Coat {
    const char* name;
    Color color;
};
constexpr Coat kCoats[] = {
    {"Red coat", Color(0.85f, 0.2f, 0.2f)},    {"Blue coat", Color(0.25f, 0.4f, 0.9f)},
    {"Green coat", Color(0.25f, 0.7f, 0.3f)},  {"Gold coat", Color(0.95f, 0.75f, 0.2f)},
    {"Purple coat", Color(0.6f, 0.3f, 0.75f)},
};

}  // namespace

// DressCoat looks the band up by the name "Coat", so the two must change together. The first table
// colour matches the label's starting text.
GameObject* AddDressCoat(GameObject* figure) {
    // A band round the pet's middle that wears the chosen colour.
    placeholder::Shape(figure->transform(), eng::PrimitiveType::Cylinder, "Coat", {0, 0.72f, 0}, {1.06f, 0.2f, 0.96f},
                       kCoats[0].color);
    return figure;
}

eng::Renderer* DressCoat(GameObject* figure) {
    eng::Transform* coat = figure ? figure->transform()->Find("Coat") : nullptr;
    return coat ? coat->gameObject()->GetComponent<eng::Renderer>() : nullptr;
}

PlayerDressUp* BuildDressPicker(GameObject* dressRoom, GameObject* panel) {
    eng::Transform* anchor = dressRoom ? dressRoom->transform()->Find("PetPos") : nullptr;
    // Only the first child of PetPos is considered; the count check keeps GetChild away from an
    // empty anchor.
    eng::Renderer* coat = anchor && anchor->childCount() > 0 ? DressCoat(anchor->GetChild(0)->gameObject()) : nullptr;
    // Leaving before AddComponent means a failed build changes nothing in the room or panel. Past
    // this point dressRoom is known to be non-null, since a coat was found under it.
    if (!coat || !panel) return nullptr;
    auto* picker = dressRoom->AddComponent<PlayerDressUp>();
    picker->_meshrender = coat;
    // Both lists grow in step, so one index picks a matching pair: index 1 is the blue material
    // and "Blue coat".
    for (const Coat& c : kCoats) {
        picker->_replace_dress_material.push_back(eng::Material::Create(c.color, c.name));
        picker->_replace_dress_name.emplace_back(c.name);
    }

    // One row under the top bar, over the room's hint: < name > and the wear
    // button. It hangs below the banner as the top bar does, and stays clear
    // of the decoration panel that opens below the pet.
    const eng::Ptr<PlayerDressUp> held(picker);
    const Color arrow(0.85f, 0.5f, 0.75f);
    GameObject* row = BannerTopAnchor(panel, "DressRow");
    // The x positions and widths below leave even gaps of 15: the left arrow ends at -175, the
    // name spans -160 to 40, the right arrow 55 to 115, and the wear button starts at 130.
    // Widening one control means moving its neighbours.
    constexpr float kRowY = -106.0f;
    // The handlers test the held pointer at each press, so an empty one turns the press into a
    // no-op.
    placeholder::RetainedButton(row, "ButtonDressLeft", "<", {60, 50}, {-205, kRowY}, arrow, eng::EventDelegate([held] {
                                    if (held) held->ChangeDressLeft();
                                }));
    placeholder::RetainedButton(row, "ButtonDressRight", ">", {60, 50}, {85, kRowY}, arrow,
                                eng::EventDelegate([held] {
                                    if (held) held->ChangeDressRight();
                                }));
    eng::UILabel* name = placeholder::Label(row, "DressName", kCoats[0].name, {200, 40}, {-60, kRowY}, 20, 1);
    name->color = Color(0.3f, 0.1f, 0.3f);
    placeholder::RetainedButton(row, "ButtonDressSure", "Wear", {100, 46}, {180, kRowY}, Color(0.35f, 0.65f, 0.4f),
                                eng::EventDelegate([held] {
                                    if (held) held->ChangeDressSure();
                                }));
    auto* binding = name->gameObject()->AddComponent<DressNameLabel>();
    binding->picker = picker;
    binding->label = name;
    return picker;
}
