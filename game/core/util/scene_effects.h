// Small effects scenes put on objects: a flickering light, a turning object
// and a scrolling river texture.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ptr.h"

namespace eng {
class Light;
class Renderer;
}  // namespace eng

// Every frame starts a wait of a random 0.5 to 5 s after which the light
// takes a random intensity from 1 to 2; the waits overlap, so after the first
// half second the light changes almost every frame.
class LightFlickering : public eng::Component {
    PG_COMPONENT(LightFlickering, eng::Component)
public:
    eng::Ptr<eng::Light> flickeringLight;
    float lightIntensity = 1;
    void OnUpdate() override;

private:
    eng::Routine Flicker();
};

class spin : public eng::Component {
    PG_COMPONENT(spin, eng::Component)
public:
    float RotationSpeed = 0;  // degrees per second about the object's up axis
    void OnUpdate() override;
};

// Scrolls the main texture with game time; the message DoActivateTrigger
// switches the scrolling on and off.
class ScrollUV_River : public eng::Component {
    PG_COMPONENT(ScrollUV_River, eng::Component)
public:
    float horizontalScrollSpeed = 0.25f;
    float verticalScrollSpeed = 0.25f;
    void DoActivateTrigger() { scroll = !scroll; }
    void OnStart() override;
    void OnFixedUpdate() override;
    bool scrolling() const { return scroll; }

private:
    eng::Ptr<eng::Renderer> rend;
    bool scroll = true;
};
