/*
 * Holds one program-wide set of callbacks and forwards each query to it. Finders are called afresh
 * at every query and their answer is not kept, so callers see the object that exists at that
 * moment.
 */
#include "game/core/state/state_links.h"

namespace {
// Program wiring, set from static initialisers: not reset between runs.
StateLinks::Wiring& TheLinks() {
    // Constructed on first use, so a static initialiser elsewhere can register before this file's
    // own statics have run.
    static StateLinks::Wiring links;
    return links;
}
}  // namespace

void StateLinks::SetHudFinder(std::function<HudRefresh*()> finder) { TheLinks().hud = std::move(finder); }
HudRefresh* StateLinks::Hud() { return TheLinks().hud ? TheLinks().hud() : nullptr; }

void StateLinks::SetPetUpgradeFinder(std::function<PetUpgrade*()> finder) {
    TheLinks().upgrade = std::move(finder);
}
PetUpgrade* StateLinks::PetUpgrader() { return TheLinks().upgrade ? TheLinks().upgrade() : nullptr; }

void StateLinks::SetCanvasPointerTest(std::function<bool(int)> test) { TheLinks().canvas = std::move(test); }
bool StateLinks::IsFingerOverCanvas(int fingerId) {
    // Calling an empty std::function throws, so it is tested first.
    return TheLinks().canvas && TheLinks().canvas(fingerId);
}

void StateLinks::SetRetainedPointerTest(std::function<bool(glm::vec2)> test) {
    TheLinks().retained = std::move(test);
}
bool StateLinks::IsPointOverRetainedUi(glm::vec2 screenPos) {
    return TheLinks().retained && TheLinks().retained(screenPos);
}

StateLinks::Wiring StateLinks::Save() { return TheLinks(); }
// Replaces the whole set, including callbacks that were empty when it was saved.
void StateLinks::Restore(const Wiring& wiring) { TheLinks() = wiring; }
