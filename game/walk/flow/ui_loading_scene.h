// UILoadingScene: the walk scene's loader. It loads "WalkScene" in the
// background behind its bar and lets it appear once the bar is full; the
// bar fills at no more than ProgressBarSpeed per second, so even an instant
// load shows it filling. No ad is shown here.
#pragma once

#include "game/core/start/loading_scene_manager.h"

class UILoadingScene : public LoadingSceneManager {
    PG_COMPONENT(UILoadingScene, LoadingSceneManager)
public:
    UILoadingScene() {
        _sceneToLoad = "WalkScene";
        showsInterstitial = false;
    }
    // The scene to load; an empty name leaves the loader standing.
    void SetSceneToLoad(const std::string& name) { _sceneToLoad = name; }
    const std::string& sceneToLoad() const { return _sceneToLoad; }
};
