/*
 * Each answer and each grant asks the audio layer afresh for its capture devices, and nothing is
 * cached here. The start-up step hangs on two hooks, engine creation and audio opening, so a
 * device list that is still empty at the first can lead to a grant at the second.
 */
#include "scenes/desktop_permissions.h"

#include "engine/app/engine.h"
#include "engine/app/runner.h"
#include "engine/app/window_hooks.h"
#include "engine/audio/microphone.h"
#include "engine/services/permissions.h"

namespace desktop {

namespace {
bool HasCaptureDevice() { return !eng::Microphone::devices().empty(); }
}  // namespace

bool AnswerPermission(const std::string& permission) {
    return permission == eng::Permissions::kMicrophone && HasCaptureDevice();
}

void SetUpPermissions(eng::Engine& engine) {
    // Must come before the check below, which asks again and can then see the scripted device.
    if (engine.config().headless && !HasCaptureDevice()) eng::ScriptedMicrophone::Install();
    if (HasCaptureDevice())
        eng::Permissions::Set(eng::Permissions::kMicrophone, eng::PermissionState::Granted);
}

namespace {
[[maybe_unused]] const bool g_installed = [] {
    eng::Permissions::SetPolicy(&AnswerPermission);
    // Keep any hook set before this one.
    auto& hooks = eng::GetProgramHooks();
    // The old hook is copied into the lambda before the assignment replaces it; capturing it by
    // reference would make the lambda call itself.
    hooks.onEngineCreated = [previous = hooks.onEngineCreated](eng::Engine& engine) {
        if (previous) previous(engine);
        SetUpPermissions(engine);
    };
    // In the window the capture devices are known only once audio has opened.
    auto& window = eng::GetWindowHooks();
    window.onAudioOpened = [previous = window.onAudioOpened](eng::Engine& engine) {
        if (previous) previous(engine);
        SetUpPermissions(engine);
    };
    return true;
}();
}  // namespace

}  // namespace desktop
