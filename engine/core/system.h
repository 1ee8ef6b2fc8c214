// Systems: a module's hooks into the frame, and their registration.
//
// A module registers a factory once, under a name, from a static
// initialiser; every World made afterwards gets one system from it. Which
// systems run at which step of the frame, and in what order, is written
// down once by the engine (engine/app), by these names.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class World;
class GameObject;
class Component;

class System {
public:
    virtual ~System() = default;
    virtual void OnSceneUnloading() {}
    virtual void OnFixedStep() {}  // after OnFixedUpdate
    virtual void OnFixedStepsBegin() {}  // before a frame's first fixed step, when it has one
    virtual void OnFixedStepsDone() {}   // every frame, after its fixed steps (none or more)
    virtual void OnPointerDispatch() {}
    virtual void OnAnimate() {}  // animation, tweens, UI tweeners
    virtual void OnAudio() {}
    virtual void OnRender() {}  // render and the GUI pass
    virtual void OnObjectDestroyed(GameObject*) {}
    virtual void OnComponentDestroyed(Component*) {}
};

using SystemFactory = std::function<std::unique_ptr<System>(World&)>;

struct SystemRegistration {
    std::string name;
    SystemFactory make;
};

// Registers a module's system under a name the frame's order refers to.
bool RegisterSystem(std::string name, SystemFactory factory);
// Every registration, in the order they were made.
const std::vector<SystemRegistration>& RegisteredSystems();

// Run-wide statics: registered resets run when each engine starts, so every
// test begins from the initial values.
bool RegisterRunStaticReset(std::function<void()> reset);
void RunRunStaticResets();

}  // namespace eng
