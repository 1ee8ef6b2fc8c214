// Opens the sound device and microphone capture when the window opens
// (headless runs keep the silent sink and no microphone). Audio opens before
// any hook set earlier runs, so those hooks already see the capture devices.
#include "engine/app/engine.h"
#include "engine/app/window_hooks.h"
#include "engine/audio/audio_system.h"

namespace {
const bool g_windowAudio = [] {
    auto& hooks = eng::GetWindowHooks();
    hooks.onWindowOpened = [previous = hooks.onWindowOpened](eng::Engine& engine) {
        eng::OpenSdlAudio(engine.world());
        if (previous) previous(engine);
    };
    return true;
}();
}  // namespace
