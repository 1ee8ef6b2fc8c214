#include "game/minigames/puzzle/drawline/mission_progress.h"

#include <sstream>

#include "engine/data/number_text.h"
#include "engine/log/log.h"
#include "game/minigames/puzzle/drawline/text_words.h"

namespace GameDrawLine {

namespace {

constexpr const char* kHeader = "draw-lines progress";

const char* LockWord(bool locked) { return locked ? "locked" : "unlocked"; }

// On any other word `locked` is left as it was.
bool ParseLock(const std::string& word, bool& locked) {
    if (word != "locked" && word != "unlocked") return false;
    locked = word == "locked";
    return true;
}

}  // namespace

// With duplicate IDs the first record wins. The pointer refers into levelsData, so it must not be
// kept across an insertion.
LevelData* MissionData::FindLevelDataById(int id) {
    for (LevelData& level : levelsData)
        if (level.ID == id) return &level;
    return nullptr;
}

std::string MissionProgressText(const std::vector<MissionData>& missions) {
    std::string out = std::string(kHeader) + " " + eng::IntText(kMissionProgressVersion) + "\n";
    for (const MissionData& mission : missions) {
        out += "mission " + eng::IntText(mission.ID) + " " + LockWord(mission.isLocked) + "\n";
        for (const LevelData& level : mission.levelsData)
            out += "level " + eng::IntText(level.ID) + " " + LockWord(level.isLocked) + " " +
                   eng::IntText(static_cast<int>(level.starsNumber)) + "\n";
    }
    // Written last, so its absence tells the parser that the file was cut.
    out += "end\n";
    return out;
}

std::vector<MissionData> ParseMissionProgress(const std::string& text, const std::string& sourceName) {
    std::vector<MissionData> missions;
    int number = 0;
    // Captures `number` by reference, so the message names the line being read at the time of the
    // call; the empty list it returns is the parser's result.
    const auto damaged = [&](const std::string& why) {
        eng::Log::Warning(sourceName + ":" + eng::IntText(number) + ": " + why + "; the saved progress is reset");
        return std::vector<MissionData>{};
    };
    std::istringstream in(text);
    bool ended = false;
    for (std::string line; std::getline(in, line);) {
        ++number;
        const std::vector<std::string> w = Words(line);
        // The header splits into three words, the first two of which must match kHeader. The size
        // is tested first, before the words are indexed, so a blank first line is refused as well.
        if (number == 1) {
            int version = 0;
            if (w.size() != 3 || w[0] + " " + w[1] != kHeader || !ParseInt(w[2], version))
                return damaged("not a progress file");
            if (version != kMissionProgressVersion) return damaged("unknown version " + w[2]);
            continue;
        }
        if (w.empty()) continue;
        // Tested before the record kinds, so a second "end" is refused too, while blank lines
        // after the end have already been skipped.
        if (ended) return damaged("text after the end");
        if (w[0] == "end" && w.size() == 1) {
            ended = true;
        } else if (w[0] == "mission" && w.size() == 3) {
            MissionData mission;
            if (!ParseInt(w[1], mission.ID) || !ParseLock(w[2], mission.isLocked))
                return damaged("mission needs ID locked|unlocked");
            missions.push_back(std::move(mission));
        } else if (w[0] == "level" && w.size() == 4) {
            LevelData level;
            int stars = -1;
            if (!ParseInt(w[1], level.ID) || !ParseLock(w[2], level.isLocked) || !ParseInt(w[3], stars))
                return damaged("level needs ID locked|unlocked STARS");
            // Checked before the cast, since StarsNumber names only 0 to 3.
            if (stars < 0 || stars > 3) return damaged("stars " + w[3] + " are outside 0..3");
            // Needed for missions.back() below, which has no meaning on an empty list.
            if (missions.empty()) return damaged("a level before any mission");
            level.starsNumber = static_cast<StarsNumber>(stars);
            missions.back().levelsData.push_back(level);
        } else {
            return damaged("unknown record \"" + w[0] + "\"");
        }
    }
    // An empty text never enters the loop; without this test it would be reported as cut short.
    if (number == 0) return damaged("empty file");
    if (!ended) return damaged("the file is cut short");
    return missions;
}

}  // namespace GameDrawLine
