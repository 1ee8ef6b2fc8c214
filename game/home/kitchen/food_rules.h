// What the kitchen knows of foods and pet kinds: the kind of a food by its
// exact name, which pets eat from the food itself or from the hand, the
// two-pet kinds, and when a pet refuses a food.
#pragma once

#include <string>

#include "game/core/pet/player_type.h"

enum class FoodKind { Ordinary, SyrupHungry, SyrupRecoverAll, SyrupEnergy };

// The three syrups by their exact template names; every other name is
// ordinary food (a food named "MySyrupEnergyCake" is ordinary).
FoodKind FoodKindOf(const std::string& name);

// The food flies to the mouth (else the pet takes it with its hand).
bool IsMouthFed(PlayerType kind);
// Two pet models share the kitchen, each with its own animator.
bool IsTwoPet(PlayerType kind);
// Cat and Unicorn have no mouth animations ("Open", "CloseNull", "Full", "HungryValue").
bool HasMouthAnimations(PlayerType kind);

struct SavedNeeds {
    float hunger = 0, happy = 0, clean = 0, sleep = 0, intelligence = 0;
    static SavedNeeds Read();
};

// Silent: nothing happens on a tap. Full: the pet shows it is full.
enum class Refusal { None, Silent, Full };
Refusal RefusalOf(FoodKind food, const SavedNeeds& needs);
