// The animation step: every enabled animator and clip player advances once a
// frame, after OnUpdate and the routines, with the frame's scaled time.
#include <algorithm>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/anim/internal/anim_system.h"
#include "engine/core/world.h"
#include "engine/core/game_object.h"

namespace eng::anim {

namespace {

// Holds the animators and clip players that are switched on and steps them once per frame,
// animators first. Enabling registers a component here and disabling removes it. One added by a
// hook during the step starts next frame, since the running loops walk copies of the lists.
class AnimSystem : public System {
public:
    explicit AnimSystem(World& w) : world_(w) {}

    void OnAnimate() override {
        // A snapshot: hooks and events may enable, disable or add animators.
        auto animators = animators_;
        auto players = players_;
        const TimeState& t = world_.clock();
        for (auto& p : animators) {
            Animator* a = p.get();
            // The copy can still hold entries that an earlier hook of this same frame destroyed or
            // disabled, so each is tested again just before its step.
            if (!a || a->state().destroyed || !a->isActiveAndEnabled()) continue;
            // Unscaled time is a choice of animators only; the clip players below step with scaled
            // time.
            double dt = a->updateMode == AnimatorUpdateMode::UnscaledTime ? t.unscaledDeltaTime : t.deltaTime;
            a->Update(static_cast<float>(dt));
        }
        for (auto& p : players) {
            Animation* a = p.get();
            if (!a || a->state().destroyed || !a->isActiveAndEnabled()) continue;
            a->Step(static_cast<float>(t.deltaTime));
        }
        // Entries whose object is gone leave the live lists here, not the copies.
        std::erase_if(animators_, [](const Ptr<Animator>& p) { return !p; });
        std::erase_if(players_, [](const Ptr<Animation>& p) { return !p; });
    }

    void OnComponentDestroyed(Component* c) override {
        if (auto* a = dynamic_cast<Animator*>(c)) Remove(animators_, a);
        if (auto* a = dynamic_cast<Animation*>(c)) Remove(players_, a);
    }

    template <class T>
    static void Add(std::vector<Ptr<T>>& list, T* a) {
        // A second entry would step the component twice a frame, so registering again does
        // nothing.
        for (auto& p : list)
            if (p.get() == a) return;
        list.emplace_back(a);
    }
    template <class T>
    static void Remove(std::vector<Ptr<T>>& list, T* a) {
        std::erase_if(list, [a](const Ptr<T>& p) { return !p || p.get() == a; });
    }

    std::vector<Ptr<Animator>> animators_;
    std::vector<Ptr<Animation>> players_;

private:
    World& world_;
};

// The initialiser is run for its side effect: it hands over the factory that builds this system
// for a world.
const bool g_registered =
    RegisterSystem("anim", [](World& w) { return std::unique_ptr<System>(new AnimSystem(w)); });

// Null without a current world; registering and unregistering then do nothing.
AnimSystem* Current() {
    World* w = World::Current();
    return w ? w->GetSystem<AnimSystem>() : nullptr;
}

}  // namespace

void Register(Animator* a) {
    if (auto* s = Current()) AnimSystem::Add(s->animators_, a);
}
void Unregister(Animator* a) {
    if (auto* s = Current()) AnimSystem::Remove(s->animators_, a);
}
void Register(Animation* a) {
    if (auto* s = Current()) AnimSystem::Add(s->players_, a);
}
void Unregister(Animation* a) {
    if (auto* s = Current()) AnimSystem::Remove(s->players_, a);
}

}  // namespace eng::anim
