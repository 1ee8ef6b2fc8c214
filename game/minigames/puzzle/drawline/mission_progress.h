// The saved progress of the level-select screens: per mission its lock and
// per level its lock and stars, kept as a versioned text file in the data
// folder ("draw-lines"):
//
//   draw-lines progress 1          header with the schema version
//   mission ID locked|unlocked     a mission record
//   level ID locked|unlocked STARS a level of the mission above, STARS 0..3
//   end                            closes the file (a cut file has none)
//
// A damaged file gives no records at all (logged with its name and line),
// so the screens start again from the scene's missions.
#pragma once

#include <string>
#include <vector>

namespace GameDrawLine {

enum class StarsNumber { ZERO = 0, ONE = 1, TWO = 2, THREE = 3 };

struct LevelData {
    int ID = 1;
    bool isLocked = true;
    StarsNumber starsNumber = StarsNumber::ZERO;
    bool operator==(const LevelData&) const = default;
};

struct MissionData {
    int ID = 1;
    bool isLocked = true;
    std::vector<LevelData> levelsData;

    // The first level record of that ID, or none.
    LevelData* FindLevelDataById(int id);
    bool operator==(const MissionData&) const = default;
};

inline constexpr int kMissionProgressVersion = 1;

std::string MissionProgressText(const std::vector<MissionData>& missions);
// The records of a progress file's text; none when it is damaged (logged,
// naming `sourceName` and the line).
std::vector<MissionData> ParseMissionProgress(const std::string& text, const std::string& sourceName);

}  // namespace GameDrawLine
