// A volume slider of the screens: starts at the volume of one audio source of
// the sound holder (by name and index). Setting the volume is bound in the scene.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace GameDrawLine {

class AudioSourceSlider : public eng::Component {
    PG_COMPONENT(AudioSourceSlider, eng::Component)
public:
    std::string audioSourceHolderName;
    int audioSourceIndex = 0;

    void OnStart() override;
};

}  // namespace GameDrawLine
