// The cat's touch clips by its mood: each part has a sad clip (entry 0) and
// a content one (entry 1). The head follows the saved happiness, the other
// parts the saved hunger; 30 or more is content.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ptr.h"

namespace eng {
class AudioClip;
}

class CatAudioSet : public eng::Component {
    PG_COMPONENT(CatAudioSet, eng::Component)

public:
    using Clip = std::shared_ptr<eng::AudioClip>;

    // The component of the scene; the last one created wins.
    static eng::Ptr<CatAudioSet> Instance;

    // A need at or above this makes the cat content.
    static constexpr float kContent = 30;

    std::vector<Clip> CatSounds1;  // head
    std::vector<Clip> CatSounds2;  // belly
    std::vector<Clip> CatSounds3;  // left foot
    std::vector<Clip> CatSounds4;  // right foot
    std::vector<Clip> CatSounds5;  // both swipes

    CatAudioSet() { state().ticks = false; }

    // 0 head, 1 belly, 2 left foot, 3 right foot, 4 swipes; null for any other
    // index or a set without both clips.
    Clip GetClip(int index) const;

    void OnCreate() override;
};
