/*
 * Turns a mission file into levels, and the object's name and that file into the mission's ID,
 * title, colour and board size. Mission::SetUp calls EnsureLoaded itself, so either component may
 * be created first, and a flag in each makes repeated calls harmless.
 */
#include "game/minigames/puzzle/drawline/mission.h"

#include "engine/core/game_object.h"
#include "engine/core/system.h"
#include "engine/data/number_text.h"
#include "engine/log/log.h"
#include "engine/res/resources.h"
#include "engine/ui/graphic.h"
#include "game/minigames/puzzle/drawline/text_words.h"

namespace GameDrawLine {

namespace {
const bool kResetRegistered = eng::RegisterRunStaticReset([] { Mission::wantedMission = nullptr; });
}

void LevelsManager::EnsureLoaded() {
    if (loaded_ || levelsFile.empty()) return;
    // Set before reading, so a missing file is tried and logged only once.
    loaded_ = true;
    const std::optional<std::string> text = eng::Resources::LoadText(levelsFile, kMaxLevelsFileBytes);
    if (!text) {
        eng::Log::Warning("Draw-line mission file " + levelsFile + " is missing: the mission has no levels");
        return;
    }
    MissionLevels read = ParseMissionLevels(*text, levelsFile);
    numberOfRows = read.rows;
    numberOfCols = read.cols;
    fileColor = read.color;
    levels = std::move(read.levels);
    for (Level& level : levels)
        for (Level::DotsPair& pair : level.dotsPairs) {
            // The parsed levels get their sprites here, once; changing defaultSprite or
            // connectSprite afterwards does not reach them.
            pair.sprite = defaultSprite;
            pair.connectSprite = connectSprite;
        }
}

const Level* LevelsManager::LevelAt(int n) {
    EnsureLoaded();
    // LevelAt(1) is entry 0; 0 or a number past the end gives null. The pointer refers into
    // `levels` and lasts only while that vector is unchanged.
    if (n < 1 || n > static_cast<int>(levels.size())) return nullptr;
    return &levels[static_cast<std::size_t>(n - 1)];
}

void Mission::SetUp() {
    if (setUp_) return;
    setUp_ = true;
    const std::string& name = gameObject()->name;
    int parsed = -1;
    // "Mission-3" gives ID 3; without a number the ID keeps its earlier value, -1 by default.
    if (NumberAfterDash(name, parsed)) {
        ID = parsed;
    } else {
        eng::Log::Error("Invalid Mission Name");
    }
    levelsManagerComponent = GetComponent<LevelsManager>();
    LevelsManager* levels = levelsManagerComponent.get();
    if (levels) {
        levels->EnsureLoaded();
        if (levels->fileColor) missionColor = *levels->fileColor;
        // A title set in the scene wins; an empty or default one becomes the board size, such as
        // "5x5".
        if (missionTitle.empty() || missionTitle == kDefaultTitle)
            missionTitle = eng::IntText(levels->numberOfRows) + "x" + eng::IntText(levels->numberOfCols);
        rowsNumber = levels->numberOfRows;
        colsNumber = levels->numberOfCols;
    }
    eng::Log::Info("Setting up Mission <b>" + missionTitle + "</b> of ID " + eng::IntText(ID));
    if (auto* graphic = GetComponent<eng::Graphic>()) graphic->color = missionColor;
    if (eng::Transform* title = transform()->Find("Title"))
        if (auto* text = title->gameObject()->GetComponent<eng::Text>()) text->text = missionTitle;
}

}  // namespace GameDrawLine
