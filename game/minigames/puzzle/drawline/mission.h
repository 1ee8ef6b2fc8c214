// A mission of the line-drawing game: the object "Mission-N" under the
// manager's mission parent, with its level list (LevelsManager) read from a
// mission file under assets/.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/color.h"
#include "engine/ui/sprite.h"
#include "game/minigames/puzzle/drawline/level.h"

namespace GameDrawLine {

class LevelsManager : public eng::Component {
    PG_COMPONENT(LevelsManager, eng::Component)
public:
    int numberOfRows = 5;
    int numberOfCols = 5;
    std::vector<Level> levels;  // level n is entry n - 1
    bool createRandomColor = true;
    eng::SpritePtr defaultSprite;  // dots while not connected
    eng::SpritePtr connectSprite;  // dots once connected

    // Mission file (asset path) the levels come from; empty: `levels` as set.
    std::string levelsFile;
    // A mission file holds well under a kilobyte per level; a larger one is refused.
    static constexpr std::size_t kMaxLevelsFileBytes = 1024 * 1024;
    // The mission colour the file gives, if any.
    std::optional<eng::Color> fileColor;

    // Reads `levelsFile` once (later calls do nothing). A missing file is
    // logged and leaves the mission without levels.
    void EnsureLoaded();
    int LevelCount() {
        EnsureLoaded();
        return static_cast<int>(levels.size());
    }
    // Level n (1-based), or none.
    const Level* LevelAt(int n);

    void OnCreate() override { EnsureLoaded(); }

private:
    bool loaded_ = false;
};

class Mission : public eng::Component {
    PG_COMPONENT(Mission, eng::Component)
public:
    static constexpr const char* kTag = "Mission";
    static constexpr const char* kDefaultTitle = "New Mission";

    int ID = -1;  // from the object's name "Mission-N"
    bool isLocked = true;
    eng::Color missionColor = eng::Color::white;
    std::string missionTitle = kDefaultTitle;
    int rowsNumber = 5, colsNumber = 5;
    eng::Ptr<LevelsManager> levelsManagerComponent;

    static inline eng::Ptr<Mission> wantedMission;

    // Runs the mission set-up once (it runs on creation; callers that may
    // come first call it too).
    void SetUp();
    void OnCreate() override { SetUp(); }

private:
    bool setUp_ = false;
};

}  // namespace GameDrawLine
