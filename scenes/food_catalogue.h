// The build's foods: every food the kitchen can show and the shop sells,
// with its placeholder look, its shop page, price, free flag and the hunger
// one unit gives. A food's name is its template's name.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/render/color.h"
#include "engine/render/mesh.h"

struct FoodLook {
    const char* name;   // template name, also the saved stock's name
    const char* label;  // what the player reads
    eng::PrimitiveType shape;
    glm::vec3 size;
    eng::Color color;
    int page;  // shop category: 0 syrups, 1 bread ... 6 cans
    int price;
    float hunger;
    bool free = false;  // may be had for a rewarded ad
};

const std::vector<FoodLook>& FoodCatalogue();
