// The animation step's list of running animators and clip players.
#pragma once

namespace eng {
class Animator;
class Animation;
}

namespace eng::anim {

void Register(Animator* a);
void Unregister(Animator* a);
void Register(Animation* a);
void Unregister(Animation* a);

}  // namespace eng::anim
