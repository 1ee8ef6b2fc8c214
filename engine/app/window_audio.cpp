// Opens the sound device and microphone capture for the window (headless
// runs keep the silent sink and no microphone). Opening them takes a tenth of
// a second or more, so a worker thread does it while the first frames show;
// the main thread installs what opened and then runs the audio-opened hooks,
// which see the capture devices.
#include <memory>
#include <mutex>
#include <thread>

#include "engine/app/engine.h"
#include "engine/app/window_hooks.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/microphone.h"

namespace {

struct PendingAudio {
    std::mutex mutex;
    eng::SdlAudioDevices devices;
    bool ready = false;  // opened and not yet taken
};

std::thread g_opener;
std::shared_ptr<PendingAudio> g_pending;

// Main thread: installs the opened devices unless the window took them first.
void Install(eng::Engine& engine, PendingAudio& pending) {
    eng::SdlAudioDevices devices;
    {
        std::lock_guard<std::mutex> lock(pending.mutex);
        if (!pending.ready) return;
        pending.ready = false;
        devices = std::move(pending.devices);
    }
    eng::InstallSdlAudio(engine.world(), std::move(devices));
    if (auto& opened = eng::GetWindowHooks().onAudioOpened) opened(engine);
}

const bool g_windowAudio = [] {
    auto& hooks = eng::GetWindowHooks();
    hooks.onWindowOpened = [previous = hooks.onWindowOpened](eng::Engine& engine) {
        if (previous) previous(engine);
        auto pending = std::make_shared<PendingAudio>();
        g_pending = pending;
        g_opener = std::thread([&engine, pending] {
            eng::SdlAudioDevices devices = eng::OpenSdlAudioDevices();
            {
                std::lock_guard<std::mutex> lock(pending->mutex);
                pending->devices = std::move(devices);
                pending->ready = true;
            }
            engine.Post([&engine, pending] { Install(engine, *pending); });
        });
    };
    hooks.onWindowClosing = [previous = hooks.onWindowClosing](eng::Engine& engine) {
        if (g_opener.joinable()) g_opener.join();
        // Devices that opened after the last frame close here, with the window.
        if (g_pending) {
            std::lock_guard<std::mutex> lock(g_pending->mutex);
            g_pending->ready = false;
            g_pending->devices = {};
        }
        g_pending.reset();
        if (previous) previous(engine);
    };
    return true;
}();

}  // namespace
