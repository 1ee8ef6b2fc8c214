// Hooks for modules that need the window's lifetime: the sound device is
// opened when the window opens and closed before it goes. Set them from a
// static initialiser; headless runs never call them.
#pragma once

#include <functional>

namespace eng {

class Engine;

struct WindowHooks {
    std::function<void(Engine&)> onWindowOpened;
    std::function<void(Engine&)> onWindowClosing;
};
WindowHooks& GetWindowHooks();

}  // namespace eng
