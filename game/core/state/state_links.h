// What the saved state and the needs model call in parts of the home that
// are built on top of them: the HUD's refreshes, the pet model swap on a
// level-up, and the two pointer-over tests of the interface toolkits.
//
// Those parts register a finder (or a test) once, from a static initialiser;
// a finder answers null while its object does not exist. With nothing
// registered every call here does nothing and every test answers false.
#pragma once

#include <functional>

#include <glm/vec2.hpp>

// The HUD operations the state calls (implemented by UIHUD).
class HudRefresh {
public:
    virtual ~HudRefresh() = default;
    virtual void ChangeCurrentCoin() = 0;
    virtual void ChangeCurrentLevelData() = 0;
    virtual void ChangeValueOutDoor(bool _is_first) = 0;     // happiness
    virtual void ChangevalueInDoor(bool _is_first) = 0;      // intelligence
    virtual void ChangevalueBathRoom(bool _is_first) = 0;    // cleanliness
    virtual void ChangeValuekithenRoom(bool _is_first) = 0;  // hunger
    virtual void ChangeValueBedRoom(bool _is_first) = 0;     // sleep
};

// The pet model swap after a level rise (implemented by PlayerChangeSet).
class PetUpgrade {
public:
    virtual ~PetUpgrade() = default;
    virtual void UpGrade() = 0;
};

class StateLinks {
public:
    // The HUD of the home scene, or null (UIHUD::instance).
    static void SetHudFinder(std::function<HudRefresh*()> finder);
    static HudRefresh* Hud();

    // An object carrying PlayerChangeSet, or null.
    static void SetPetUpgradeFinder(std::function<PetUpgrade*()> finder);
    static PetUpgrade* PetUpgrader();

    // Is the finger with this id over a widget of the canvas interface?
    static void SetCanvasPointerTest(std::function<bool(int fingerId)> test);
    static bool IsFingerOverCanvas(int fingerId);

    // Does a ray from this screen position hit a widget of the retained-mode interface?
    static void SetRetainedPointerTest(std::function<bool(glm::vec2 screenPos)> test);
    static bool IsPointOverRetainedUi(glm::vec2 screenPos);

    // All of the above at once, so a test can put back what the program wired.
    struct Wiring {
        std::function<HudRefresh*()> hud;
        std::function<PetUpgrade*()> upgrade;
        std::function<bool(int)> canvas;
        std::function<bool(glm::vec2)> retained;
    };
    static Wiring Save();
    static void Restore(const Wiring& wiring);
};
