/*
 * Turns food names, pet kinds and saved needs into the plain answers that the tap, drop and eating
 * code acts on. Nothing is kept between calls: SavedNeeds::Read takes a snapshot of the five
 * needs, and RefusalOf judges a food against that snapshot alone.
 */
#include "game/home/kitchen/food_rules.h"

#include "game/core/state/player_prefs_key.h"

FoodKind FoodKindOf(const std::string& name) {
    if (name == "SyrupHungry") return FoodKind::SyrupHungry;
    if (name == "SyrupRecoverAll") return FoodKind::SyrupRecoverAll;
    if (name == "SyrupEnergy") return FoodKind::SyrupEnergy;
    return FoodKind::Ordinary;
}

namespace {
// The range check comes before the shift, because a negative or too large shift count is
// undefined. 0x1FF922 has bits 1, 5, 8 and 11 to 20 set, so kind number 5 passes and 6 does not.
bool InSet(PlayerType kind, unsigned bits) {
    const int n = static_cast<int>(kind);
    return n >= 0 && n < 21 && ((bits >> n) & 1u) != 0;
}
}  // namespace

// Puppy, Snake, Pig, Tiger, Cat, PuppyAndChick, HuskyDog, Dinosaur, Bird,
// Parrot, Dog, Basset, Unicorn.
bool IsMouthFed(PlayerType kind) { return InSet(kind, 0x1FF922u); }

bool IsTwoPet(PlayerType kind) { return kind == PlayerType::PuppyAndChick || kind == PlayerType::HuskyDog; }

bool HasMouthAnimations(PlayerType kind) { return kind != PlayerType::Cat && kind != PlayerType::Unicorn; }

SavedNeeds SavedNeeds::Read() {
    SavedNeeds n;
    n.hunger = PlayerPrefsKey::GetStateHungerData();
    n.happy = PlayerPrefsKey::GetStateHappyData();
    n.clean = PlayerPrefsKey::GetStateCleanData();
    n.sleep = PlayerPrefsKey::GetStateSleepData();
    n.intelligence = PlayerPrefsKey::GetStateIntelligenceData();
    return n;
}

Refusal RefusalOf(FoodKind food, const SavedNeeds& n) {
    switch (food) {
        // Eating this syrup takes 100 off hunger, so at 0 there is nothing left to take.
        case FoodKind::SyrupHungry:
            return n.hunger <= 0 ? Refusal::Silent : Refusal::None;
        // One of the four below 100 is enough to accept it: 100, 100, 100 and 99 still passes.
        case FoodKind::SyrupRecoverAll:
            // Cleanliness is not the syrup's concern.
            return n.hunger >= 100 && n.happy >= 100 && n.intelligence >= 100 && n.sleep >= 100 ? Refusal::Silent
                                                                                                 : Refusal::None;
        case FoodKind::SyrupEnergy:
        case FoodKind::Ordinary:
            break;
    }
    return n.hunger >= 100 ? Refusal::Full : Refusal::None;
}
