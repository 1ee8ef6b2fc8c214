// The saved progress of the level-select screens (one per app run, kept
// across scene loads): the missions found in the scene, merged with the
// records of the progress file "draw-lines" in the data folder. A file record
// replaces the scene's record of the same mission while its level count still
// matches; otherwise the scene's record is used and the file rewritten.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "game/minigames/puzzle/drawline/mission_progress.h"

namespace GameDrawLine {

class DataManager : public eng::Component {
    PG_COMPONENT(DataManager, eng::Component)
public:
    // BINARY and XML differ only in the file's extension and log lines: both
    // write the one versioned text schema of mission_progress.h.
    enum class SerilizationMethod { BINARY = 0, XML = 1 };
    using MissionData = GameDrawLine::MissionData;
    using LevelData = GameDrawLine::LevelData;

    static inline eng::Ptr<DataManager> instance;

    std::string fileName = "draw-lines";
    // The progress of every level fits in a few kilobytes; a larger file is refused.
    static constexpr std::size_t kMaxProgressFileBytes = 1024 * 1024;
    SerilizationMethod serilizationMethod = SerilizationMethod::BINARY;
    std::vector<MissionData> sceneMissionsData, fileMissionsData, filterdMissionsData;
    std::string filePath;
    bool isNullOrEmpty = false;
    bool needsToSaveNewData = false;

    void InitGameData();
    void ResetGameData();
    // The file's records (none when it is missing or damaged).
    std::vector<MissionData> LoadMissionsData();
    void SaveMissionsData(const std::vector<MissionData>& missions);

    static MissionData* FindMissionDataById(int id, std::vector<MissionData>& missions);

    void OnCreate() override;

private:
    void UpdateFilePath();
    std::vector<MissionData> SceneMissionsData() const;
};

}  // namespace GameDrawLine
