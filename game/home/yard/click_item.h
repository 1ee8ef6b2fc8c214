// A tappable piece of the home's scenery: a touch on its collider plays its
// animation, its particles and its sound; a second touch while the
// particles show hides them (the sound starts again). Out of every
// camera's view it falls quiet.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ptr.h"

namespace eng {
class Animator;
class AudioSource;
class GameObject;
}  // namespace eng

class ClickItem : public eng::Component {
    PG_COMPONENT(ClickItem, eng::Component)
public:
    eng::Ptr<eng::Animator> ItemAni;
    eng::Ptr<eng::GameObject> ItemPar;
    eng::Ptr<eng::AudioSource> AudioSet;
    bool DelayHidePar = true;
    float AniTime = 1;

    void HideAni();
    void HideParticle();

    void OnMouseDown() override;
    void OnBecameInvisible() override;
};
