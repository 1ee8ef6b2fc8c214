// The walk scene's interface as build data: the HUD canvas with its
// buttons, the walking stick and action buttons, the pause, ad-unlock and
// repair panels, the orientation tip, the pop-up panel with its pool and
// template, and the hidden work-mode controls the machines will use.
#pragma once

namespace eng {
class FollowCamera;
class GameObject;
class NavigationMarkers;
}

class UIWalkScene;
class UIScreenOrientation;
class UIMachineControl;

struct WalkHud {
    UIWalkScene* hud = nullptr;
    UIScreenOrientation* orientation = nullptr;
};

// The markers are kept from drawing over the HUD's panels.
WalkHud BuildWalkHud(eng::FollowCamera* camera, eng::NavigationMarkers* markers);

// The markers' labels keep clear of the interface pieces under `root`: each
// piece with a face of its own, not a panel over the whole screen.
void KeepMarkersClearOf(eng::NavigationMarkers* markers, eng::GameObject* root);

// A work stick at x from the right edge (x < 0) or the left edge (x > 0): it
// sends its drags to the router as stick `id`.
eng::GameObject* BuildWorkStick(eng::GameObject* parent, const char* name, const char* caption, int id,
                                UIMachineControl* router, float x);
