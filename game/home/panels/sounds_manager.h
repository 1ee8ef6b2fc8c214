// The home's button click and purchase click, played on one audio source.
#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/ptr.h"

namespace eng {
class AudioSource;
}

class SoundsManager : public eng::Component {
    PG_COMPONENT(SoundsManager, eng::Component)
public:
    static eng::Ptr<SoundsManager> Instance;

    eng::Ptr<eng::AudioSource> AudioSet;
    std::shared_ptr<eng::AudioClip> BuyFood;
    std::shared_ptr<eng::AudioClip> ClickButton;

    void ButtonClick();
    void BuyFoodClick();
    // The purchase click of the scene's manager, when there is one.
    static void PlayBuy();

    void OnCreate() override;
    void OnDestroy() override;
};
