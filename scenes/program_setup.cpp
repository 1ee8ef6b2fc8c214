// Wires the game's build data into the program: the start scene and the
// editions chosen with --edition.
#include "engine/app/runner.h"
#include "scenes/editions/build_settings.h"

namespace {
const bool g_programHooks = [] {
    auto& hooks = eng::GetProgramHooks();
    hooks.startScene = "Main";
    hooks.selectEdition = [](const std::string& name) { return BuildSettings::Select(name); };
    return true;
}();
}  // namespace
