/*
 * Schedules the end of an object from its start or enable hook. AutoDestroy and DelayHide also
 * react to later enablings, which lets them serve objects that are switched off and used again.
 */
#include "game/core/util/removal.h"

#include "engine/core/game_object.h"
#include "engine/rig/object_pool.h"

namespace removal {

PG_METHODS(DelayHide) { PG_METHOD(DelayHide, HideChildItem); }

void AutoDestroy::OnEnable() {
    // The first enabling is the object's creation: OnStart schedules that one.
    if (Isfirst) {
        // Later enablings get past this test and schedule a removal of their own, since OnStart
        // does not run again.
        Isfirst = false;
        return;
    }
    Remove();
}

void AutoDestroy::OnStart() { Remove(); }

void AutoDestroy::Remove() {
    if (IsDespawn) {
        if (eng::ObjectPool* pool = eng::ObjectPool::Find("EffectPool")) {
            pool->Despawn(gameObject(), DestroyTime, pool->transform());
            return;
        }
    }
    // Also reached with IsDespawn when no such pool is found, so the object still goes away.
    eng::Destroy(gameObject(), DestroyTime);
}

void Destroy::OnStart() { eng::Destroy(gameObject(), time); }
void destroyByTime::OnStart() { eng::Destroy(gameObject(), DeatroyTime); }
void partical_destory::OnStart() { eng::Destroy(gameObject(), life_time); }

void DelayHide::OnEnable() {
    // An enabling while a hide is pending keeps the earlier time instead of restarting the delay.
    if (!IsInvoking("HideChildItem")) Invoke("HideChildItem", DelayTime);
}

void DelayHide::HideChildItem() { gameObject()->SetActive(false); }

}  // namespace removal
