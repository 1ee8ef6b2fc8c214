#include "game/home/kitchen/delay_remove_food.h"

#include "engine/core/clone.h"
#include "engine/core/game_object.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/rig/hand_poser.h"
#include "game/home/kitchen/mouse_zoon.h"

namespace {
// A copy of a food finishes its pick-up the same way (engine/core/clone.h).
const bool kCopier = eng::RegisterCopier<DelayRemoveFood>(
    [](const DelayRemoveFood& from, DelayRemoveFood& to, const eng::CloneMap& map) {
        to.move_target = map.Remap(from.move_target.get());
        to.resetDelay = from.resetDelay;
    });
}  // namespace

PG_METHODS(DelayRemoveFood) { PG_METHOD(DelayRemoveFood, OnPickUp); }

void DelayRemoveFood::OnStart() { r = GetComponent<eng::Rigidbody>(); }

void DelayRemoveFood::OnPickUp() {
    StopAllRoutines();
    StartRoutine(EatSoon());
}

eng::Routine DelayRemoveFood::EatSoon() {
    co_await eng::WaitForSeconds(resetDelay);
    // The hand that holds the food opens, and the food is a free body again.
    if (eng::Transform* holder = transform()->parent())
        if (auto* poser = holder->gameObject()->GetComponent<eng::HandPoser>()) {
            poser->poseRoot = nullptr;
            poser->weight = 0;
            poser->Apply();
        }
    if (r) r->isKinematic = false;
    MouseZoon* zone = MouseZoon::instance ? MouseZoon::instance.get()
                      : move_target       ? move_target->gameObject()->GetComponent<MouseZoon>()
                                          : nullptr;
    if (zone) zone->OnPickUp(gameObject());
}
