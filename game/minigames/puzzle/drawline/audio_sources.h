// The line-drawing game's sound holder "AudioSources" (music and effects
// sources). The first one is kept across the reloads between levels; once
// another scene is active it goes too, so its sounds stop with the game.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace GameDrawLine {

class AudioSources : public eng::Component {
    PG_COMPONENT(AudioSources, eng::Component)
public:
    static inline eng::Ptr<AudioSources> audioSourcesInstance;
    // The scene whose reloads keep it.
    std::string keptInScene = "GameDrawLine";

    void OnCreate() override;
    void OnUpdate() override;
};

}  // namespace GameDrawLine
