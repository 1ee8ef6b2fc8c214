// The walk scene's driving panel as build data: throttle, brake, reverse,
// the steering arrows or wheel, the choice of controls, and the bindings of
// the HUD's work-mode and action buttons to the driving input.
#pragma once

class InputSystem;
class UIWalkScene;

void BuildDrivePanel(InputSystem* input, UIWalkScene* hud);
