/*
 * Counts or checks what enters two trigger volumes and pays each one's coins once through
 * SpawnManager, with HaveEnter closing the volume after that.
 */
#include "game/walk/tasks/task_volumes.h"

#include "engine/core/game_object.h"
#include "engine/physics3d/collider.h"
#include "game/walk/tasks/spawn_manager.h"

void DumpsterControl::OnTriggerEnter(eng::Collider* other) {
    if (HaveEnter || !other || other->gameObject()->name.find("Rock") == std::string::npos) return;
    // Entries one to nine return here; the tenth goes on to pay.
    if (++RockNumber < kRocksNeeded) return;
    HaveEnter = true;
    if (auto* own = GetComponent<eng::Collider>()) own->SetEnabled(false);
    SpawnManager::PayReward(kReward);
}

void PlaceControl::OnTriggerEnter(eng::Collider* other) {
    if (HaveEnter || !other || !other->gameObject()->CompareTag("GameTag1")) return;
    // Set before paying, so a further entry cannot pay again.
    HaveEnter = true;
    SpawnManager::PayReward(kReward);
    gameObject()->SetActive(false);
}
