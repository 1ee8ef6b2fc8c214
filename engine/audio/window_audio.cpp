// Opens the sound device and microphone capture when the window opens
// (headless runs keep the silent sink and no microphone).
#include "engine/app/window_hooks.h"
#include "engine/audio/audio_system.h"

namespace {
const bool g_windowAudio = [] {
    eng::GetWindowHooks().onWindowOpened = [](eng::Engine& engine) { eng::OpenSdlAudio(engine); };
    return true;
}();
}  // namespace
