// Wires the game's build data into the program: the start scene, and the
// interface toolkit's pointer questions for the saved-state facade. (The
// editions wire --edition themselves, in scenes/editions.)
#include "engine/app/runner.h"
#include "engine/ui/pointer_events.h"
#include "game/core/state/state_links.h"

namespace {
const bool g_programHooks = [] {
    eng::GetProgramHooks().startScene = "Main";
    StateLinks::SetCanvasPointerTest([](int finger) { return eng::EventSystem::IsPointerOverGameObject(finger); });
    StateLinks::SetRetainedPointerTest([](glm::vec2 pos) { return eng::UICamera::Raycast(pos); });
    return true;
}();
}  // namespace
