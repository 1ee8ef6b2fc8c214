// Wires the game's build data into the program: the start scene. (The
// editions wire --edition themselves, in scenes/editions.)
#include "engine/app/runner.h"

namespace {
const bool g_programHooks = [] {
    eng::GetProgramHooks().startScene = "Main";
    return true;
}();
}  // namespace
