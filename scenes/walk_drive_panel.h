// The walk scene's driving panel as build data: throttle, brake, reverse,
// the steering arrows or wheel, the choice of controls, and the bindings of
// the HUD's work-mode and action buttons to the driving input.
#pragma once

namespace eng {
class GameObject;
}
class InputSystem;
class UIWalkScene;

// Returns the panels' canvas (none without input or HUD).
eng::GameObject* BuildDrivePanel(InputSystem* input, UIWalkScene* hud);
