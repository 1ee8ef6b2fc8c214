// The small scene components of the road-crossing game; the zigzag runner
// uses twins of most of them (its own names, a few other defaults).
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr.h"
#include "engine/render/color.h"
#include "game/minigames/action/road/kit.h"

namespace RoadCrossing {

// Destroys its object `removeAfter` seconds of game time after it starts.
class RCGRemoveAfter : public eng::Component {
    PG_COMPONENT(RCGRemoveAfter, eng::Component)
public:
    float removeAfter = 1;
    void OnUpdate() override;
};

class RCGAnimateColors : public eng::Component {
    PG_COMPONENT(RCGAnimateColors, eng::Component)
public:
    std::vector<eng::Color> colorList;
    int colorIndex = 0;
    float changeTime = 1;
    float changeSpeed = 1;
    bool isPaused = false;
    bool isLooping = true;

    void SetColor();
    void OnStart() override { SetColor(); }
    void OnUpdate() override;

private:
    float counter_ = 0;
};

// Puts one colour of the list on the own material of every renderer of its
// object and children.
class RCGRandomizeColor : public eng::Component {
    PG_COMPONENT(RCGRandomizeColor, eng::Component)
public:
    std::vector<eng::Color> colorList;
    void OnStart() override;
};

class RCGRandomizeTransform : public eng::Component {
    PG_COMPONENT(RCGRandomizeTransform, eng::Component)
public:
    glm::vec2 rotationRangeX{0, 360}, rotationRangeY{0, 360}, rotationRangeZ{0, 360};
    glm::vec2 scaleRangeX{1, 1.3f}, scaleRangeY{1, 1.3f}, scaleRangeZ{1, 1.3f};
    bool uniformScale = true;
    std::vector<eng::Color> colorList;
    void OnStart() override;
};

class RCGPlaySound : public eng::Component {
    PG_COMPONENT(RCGPlaySound, eng::Component)
public:
    std::vector<Clip> audioList;
    std::string audioSourceTag = "GameController";
    bool playOnStart = true;

    void PlaySound();
    void PlaySoundAt(int index);
    void OnStart() override {
        if (playOnStart) PlaySound();
    }
};

// The music on or off, saved under "SoundVolume" (shared by both games).
class RCGToggleSound : public eng::Component {
    PG_COMPONENT(RCGToggleSound, eng::Component)
public:
    eng::Ptr<eng::GameObject> soundObject;  // carries the music's audio source
    std::string playerPref = "SoundVolume";
    float currentState = 1;

    void SetSound();
    void ToggleSound();
    void StartSound();
    void OnCreate() override;
};

// A world object used as a button: while the pointer stays over its collider
// with the primary button held, it sends its message every frame.
class RCGButtonFunction : public eng::Component {
    PG_COMPONENT(RCGButtonFunction, eng::Component)
public:
    eng::Ptr<eng::GameObject> functionTarget;
    std::string functionName;
    std::string functionParameter;
    Clip soundClick;
    eng::Ptr<eng::GameObject> soundSource;

    void ExecuteFunction();
    void OnMouseOver() override;
};

// Scene operations for controls: open an address, load a scene, restart.
class SceneLoader : public eng::Component {
    PG_COMPONENT(SceneLoader, eng::Component)
public:
    void LoadURL(std::string url);
    void LoadLevel(std::string scene);
    void RestartLevel();
};

class RCGLoadLevel : public SceneLoader {
    PG_COMPONENT(RCGLoadLevel, SceneLoader)
public:
    // Ends the road-crossing run at once with its bonus.
    void ShowOver();
};

// A marker on scene objects.
class RCGPlatform : public eng::Component {
    PG_COMPONENT(RCGPlatform, eng::Component)
};

// Gives `selectedButton` the keyboard and gamepad focus whenever its object shows.
class RCGSelectButton : public eng::Component {
    PG_COMPONENT(RCGSelectButton, eng::Component)
public:
    eng::Ptr<eng::GameObject> selectedButton;
    void OnEnable() override;
};

// Writes the start prompt of this kind of device on its object's label.
class RCGTextByPlatform : public eng::Component {
    PG_COMPONENT(RCGTextByPlatform, eng::Component)
public:
    std::string computerText = "CLICK TO START";
    std::string mobileText = "TAP TO START";
    std::string consoleText = "PRESS 'A' TO START";
    void OnStart() override;
};

}  // namespace RoadCrossing

// Destroys its object once it is `distance` behind the camera.
class RCGRemoveAfterDistance : public eng::Component {
    PG_COMPONENT(RCGRemoveAfterDistance, eng::Component)
public:
    float distance = 20;
    void OnStart() override;
    void OnUpdate() override;

private:
    eng::Ptr<eng::GameObject> camera_;
};
