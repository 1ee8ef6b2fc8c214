// The walk scene's interface as build data: the HUD canvas with its
// buttons, the walking stick and action buttons, the pause, ad-unlock and
// repair panels, the orientation tip, the pop-up panel with its pool and
// template, and the hidden work-mode controls the machines will use.
#pragma once

namespace eng {
class FollowCamera;
}

class UIWalkScene;
class UIScreenOrientation;

struct WalkHud {
    UIWalkScene* hud = nullptr;
    UIScreenOrientation* orientation = nullptr;
};

WalkHud BuildWalkHud(eng::FollowCamera* camera);
