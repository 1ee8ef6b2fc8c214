/*
 * Applies the saved locks to the Mission objects when the list is created. The records come from
 * DataManager and are matched to missions by ID; with the lock feature off, they are ignored and
 * every mission found is unlocked.
 */
#include "game/minigames/puzzle/drawline/missions.h"

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/ui/selectable.h"
#include "game/minigames/puzzle/drawline/data_manager.h"
#include "game/minigames/puzzle/drawline/mission.h"

namespace GameDrawLine {

namespace {
void HideLock(Mission& mission) {
    if (eng::Transform* lock = mission.transform()->Find(Missions::kLockName)) lock->gameObject()->SetActive(false);
}
}  // namespace

void Missions::OnCreate() {
    DataManager* data = DataManager::instance.get();
    if (!data) {
        eng::Log::Warning("The mission list has no DataManager: missions keep their scene locks");
        return;
    }
    // Has to run before filterdMissionsData is read below.
    data->InitGameData();
    const std::vector<Mission*> missions = eng::FindObjectsOfType<Mission>(true);
    if (!enableLockFeature) {
        for (Mission* mission : missions) {
            mission->isLocked = false;
            HideLock(*mission);
        }
        return;
    }
    for (const DataManager::MissionData& record : data->filterdMissionsData)
        for (Mission* mission : missions) {
            // A mission that no record matches keeps its lock, button and "Lock" child as they
            // are.
            if (mission->ID != record.ID) continue;
            mission->isLocked = record.isLocked;
            if (!record.isLocked) {
                HideLock(*mission);
            } else if (auto* button = mission->GetComponent<eng::Button>()) {
                // The button is only ever switched off here; an unlocked record does not switch it
                // back on.
                button->interactable = false;
            }
        }
}

}  // namespace GameDrawLine
