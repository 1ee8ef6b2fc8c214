// Components that end their object's life after a delay: destroyed, handed
// back to the effect pool, or only hidden.
//
// The family lives in the namespace `removal`, because one member is named
// Destroy: qualified as removal::Destroy it never competes with the
// engine's eng::Destroy() in an unqualified call.
#pragma once

#include "engine/core/component.h"

namespace removal {

// Destroys its object after DestroyTime seconds, or with IsDespawn hands it
// back to the pool "EffectPool", each time a pooled copy is taken out again.
class AutoDestroy : public eng::Component {
    PG_COMPONENT(AutoDestroy, eng::Component)
public:
    bool IsDespawn = false;
    float DestroyTime = 3;

    void OnEnable() override;
    void OnStart() override;

private:
    void Remove();
    bool Isfirst = true;
};

class Destroy : public eng::Component {
    PG_COMPONENT(Destroy, eng::Component)
public:
    float time = 0;
    void OnStart() override;
};

// The yard's fireworks read DeatroyTime to know when their show ends.
class destroyByTime : public eng::Component {
    PG_COMPONENT(destroyByTime, eng::Component)
public:
    float DeatroyTime = 2;
    void OnStart() override;
};

class partical_destory : public eng::Component {
    PG_COMPONENT(partical_destory, eng::Component)
public:
    float life_time = 0;
    void OnStart() override;
};

// Hides (deactivates) its object DelayTime seconds after it was enabled,
// unless a hide is already pending.
class DelayHide : public eng::Component {
    PG_COMPONENT(DelayHide, eng::Component)
public:
    float DelayTime = 3;
    void OnEnable() override;
    void HideChildItem();
};

}  // namespace removal
