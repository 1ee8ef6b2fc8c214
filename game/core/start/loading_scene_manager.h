// The loading screen: loads the home scene in the background behind a
// progress bar, holds the new scene back until the bar is full, and shows
// one interstitial once the bar has passed half.
//
// The bar moves toward the load's progress at no more than ProgressBarSpeed
// per second and reaches exactly 1 only after the load is ready, so even a
// load that is ready at once takes 1 / ProgressBarSpeed seconds.
// Loaders of other scenes derive from it and set _sceneToLoad.
#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/routines/routine.h"
#include "engine/scenes/scenes.h"
#include "engine/ui/graphic.h"

class LoadingSceneManager : public eng::Component {
    PG_COMPONENT(LoadingSceneManager, eng::Component)

public:
    // A filled image; its fill amount is what the player sees.
    eng::Ptr<eng::Image> LoadingProgressBar;
    // The fastest the fill moves, per second.
    float ProgressBarSpeed = 2.0f;

    // `from` moved toward `to` by at most `amount`, never past `to`.
    static float Approach(float from, float to, float amount);

    // The fill shown (mirrored into LoadingProgressBar when there is one).
    float fill() const { return fill_; }
    bool interstitialShown() const { return IsShowAds; }

    void OnStart() override;
    void OnUpdate() override;

protected:
    virtual eng::Routine LoadAsynchronously();

    std::string _sceneToLoad = "GameScene";
    // The home's loader shows its one interstitial; other loaders show none.
    bool showsInterstitial = true;
    std::shared_ptr<eng::AsyncOperation> _asyncOperation;
    float _fillTarget = 0.0f;

private:
    void SetFill(float value);

    float fill_ = 0.0f;
    bool IsShowAds = false;
};
