// Hooks for modules that need the window's lifetime: the sound device starts
// opening when the window opens and is closed before it goes. Set them from a
// static initialiser; headless runs never call them.
#pragma once

#include <functional>

namespace eng {

class Engine;

struct WindowHooks {
    std::function<void(Engine&)> onWindowOpened;
    std::function<void(Engine&)> onWindowClosing;
    // On the main thread, once the sound and capture devices have opened
    // (a few frames after the window).
    std::function<void(Engine&)> onAudioOpened;
};
WindowHooks& GetWindowHooks();

}  // namespace eng
