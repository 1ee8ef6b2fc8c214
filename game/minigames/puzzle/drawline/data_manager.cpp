/*
 * Builds the list of missions and levels with their locks and stars, and keeps it in a file.
 * InitGameData scans the scene, loads the file and merges the two into filterdMissionsData: the
 * scene decides which missions exist, the file supplies their progress. LoadMissionsData answers a
 * missing or unreadable file with an empty list, which its callers take as no saved progress.
 */
#include "game/minigames/puzzle/drawline/data_manager.h"

#include <filesystem>

#include "engine/core/game_object.h"
#include "engine/core/system.h"
#include "engine/log/log.h"
#include "engine/services/data_folder.h"
#include "game/minigames/puzzle/drawline/mission.h"

namespace GameDrawLine {

namespace {
const bool kResetRegistered = eng::RegisterRunStaticReset([] { DataManager::instance = nullptr; });
}

void DataManager::OnCreate() {
    if (instance && instance.get() != this) {
        eng::Destroy(gameObject());
        return;
    }
    instance = this;
    eng::DontDestroyOnLoad(gameObject());
}

// Recomputed at each load and save, so a changed name or method takes effect; the defaults give
// "draw-lines.bin". An empty name gives an empty path, which the callers reject.
void DataManager::UpdateFilePath() {
    filePath = fileName.empty() ? std::string()
                                : eng::DataFolder::Combine(
                                      fileName + (serilizationMethod == SerilizationMethod::XML ? ".xml" : ".bin"));
}

std::vector<DataManager::MissionData> DataManager::SceneMissionsData() const {
    eng::Log::Info("Loading Missions Data from Scene");
    std::vector<MissionData> missions;
    const std::vector<eng::GameObject*> objects = eng::GameObject::FindGameObjectsWithTag(Mission::kTag);
    if (objects.empty()) {
        eng::Log::Info("No Mission with 'Mission' tag found");
        return missions;
    }
    for (eng::GameObject* go : objects) {
        Mission* mission = go->GetComponent<Mission>();
        if (!mission) continue;
        mission->SetUp();
        MissionData record;
        record.ID = mission->ID;
        // Tested before the record is added, so the first mission found starts open, whatever its
        // ID, and later ones start locked.
        record.isLocked = !missions.empty();
        const int levels = mission->levelsManagerComponent ? mission->levelsManagerComponent->LevelCount() : 0;
        // Level IDs count from 1 and only level 1 starts open: three levels give 1 open, 2 locked
        // and 3 locked, all without stars.
        for (int id = 1; id <= levels; ++id) record.levelsData.push_back({id, id != 1, StarsNumber::ZERO});
        missions.push_back(std::move(record));
    }
    return missions;
}

void DataManager::InitGameData() {
    isNullOrEmpty = needsToSaveNewData = false;
    sceneMissionsData = SceneMissionsData();
    // With no missions in the scene, the file stays untouched and filterdMissionsData keeps its
    // earlier content.
    if (sceneMissionsData.empty()) return;
    fileMissionsData = LoadMissionsData();
    if (fileMissionsData.empty()) {
        isNullOrEmpty = true;
        SaveMissionsData(sceneMissionsData);
        filterdMissionsData = sceneMissionsData;
        return;
    }
    filterdMissionsData.clear();
    // Going through the scene's missions drops file records the scene no longer has; they vanish
    // from the file when this list is next saved.
    for (const MissionData& scene : sceneMissionsData) {
        const MissionData* file = FindMissionDataById(scene.ID, fileMissionsData);
        // Progress is given up when the level count differs: a file record with 10 levels against
        // a scene mission with 12 yields the scene's 12 fresh levels.
        if (file && file->levelsData.size() == scene.levelsData.size()) {
            filterdMissionsData.push_back(*file);
        } else {
            filterdMissionsData.push_back(scene);
            needsToSaveNewData = true;
        }
    }
    if (needsToSaveNewData) SaveMissionsData(filterdMissionsData);
}

std::vector<DataManager::MissionData> DataManager::LoadMissionsData() {
    UpdateFilePath();
    if (filePath.empty()) {
        eng::Log::Warning("Null or Empty file path");
        return {};
    }
    // With an error code, a failed check returns false instead of throwing, and so counts as a
    // missing file.
    std::error_code ec;
    if (!std::filesystem::exists(filePath, ec)) {
        eng::Log::Info(filePath + " is not exists");
        return {};
    }
    eng::Log::Info(serilizationMethod == SerilizationMethod::XML ? "Loading Data from XML File"
                                                                  : "Loading Data from Binary File");
    std::string text;
    if (!eng::ReadFile(filePath, text, kMaxProgressFileBytes)) {
        eng::Log::Warning("Cannot read " + filePath + "; the saved progress is reset");
        return {};
    }
    return ParseMissionProgress(text, filePath);
}

void DataManager::SaveMissionsData(const std::vector<MissionData>& missions) {
    UpdateFilePath();
    if (filePath.empty()) {
        eng::Log::Warning(serilizationMethod == SerilizationMethod::XML ? "Null or Empty path"
                                                                         : "Null or Empty file path");
        return;
    }
    // An empty list is not written, so it cannot replace progress already saved.
    if (missions.empty()) {
        eng::Log::Warning("Data is Null");
        return;
    }
    eng::Log::Info(serilizationMethod == SerilizationMethod::XML ? "Saving Data to XML File"
                                                                  : "Saving Data to Binary File");
    if (!eng::WriteFileAtomic(filePath, MissionProgressText(missions)))
        eng::Log::Warning("The progress was not saved to " + filePath);
}

void DataManager::ResetGameData() {
    // Works on the file's records alone; the lists held in memory keep their values until
    // InitGameData runs again.
    std::vector<MissionData> missions = LoadMissionsData();
    if (missions.empty()) return;
    for (MissionData& mission : missions) {
        mission.isLocked = mission.ID != 1;
        for (LevelData& level : mission.levelsData) {
            level.isLocked = level.ID != 1;
            level.starsNumber = StarsNumber::ZERO;
        }
    }
    SaveMissionsData(missions);
    eng::Log::Info("Game Data has been reset successfully");
}

// The result points into the given vector, so it is valid only until that vector is resized or
// destroyed; null means no record has the ID.
DataManager::MissionData* DataManager::FindMissionDataById(int id, std::vector<MissionData>& missions) {
    for (MissionData& mission : missions)
        if (mission.ID == id) return &mission;
    return nullptr;
}

}  // namespace GameDrawLine
