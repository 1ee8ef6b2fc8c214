// Sequences of touch clips: each touch of the same part plays the next clip
// of that part's sequence (belly, feet), and a bird's head sound steps
// through the head sequence. The clips replace the controller's part clip.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ptr.h"

namespace eng {
class AudioClip;
}

class PlayerAniController;
class PlayerSoundControl;

class TouchSoundControl : public eng::Component {
    PG_COMPONENT(TouchSoundControl, eng::Component)

public:
    using Clip = std::shared_ptr<eng::AudioClip>;

    eng::Ptr<PlayerAniController> playerControl;
    eng::Ptr<PlayerSoundControl> playerSound;
    std::vector<Clip> HeadSound;
    std::vector<Clip> BellySound;
    std::vector<Clip> LeftFeetSound;
    std::vector<Clip> RightFeetSound;

    // On the controller's TouchCall.
    void HandleMoveComplete(eng::Object* sender, int e);
    // On the sound component's TouchSoundCall.
    void TouchHead(eng::Object* sender, int e);
    // Plays entry `number` of the sequence of part `id`.
    void PlaySoundClip(int id, int number);

    void OnStart() override;
    void OnDestroy() override;

private:
    const std::vector<Clip>* SequenceOf(int part) const;
    void Play(const Clip& clip);

    int CurrentType = 0;
    int TouchNumber = 0;
    int HeadNumber = 0;
    eng::Ptr<PlayerAniController> subscribedControl_;
    eng::Ptr<PlayerSoundControl> subscribedSound_;
};
