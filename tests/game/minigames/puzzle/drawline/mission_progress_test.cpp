/*
 * Turns mission records into text and back, then feeds broken texts to the parser.
 * MissionProgressText and ParseMissionProgress must agree on one format: a version header,
 * missions each followed by their levels, and a closing end line. A text that breaks it yields an
 * empty vector and a logged reason.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/log.h"
#include "game/minigames/puzzle/drawline/mission_progress.h"

namespace GameDrawLine {
namespace {

std::vector<MissionData> TwoMissions() {
    return {{1, false, {{1, false, StarsNumber::THREE}, {2, false, StarsNumber::ONE}, {3, true, StarsNumber::ZERO}}},
            {2, true, {{1, true, StarsNumber::ZERO}}}};
}

TEST(MissionProgressFile, WritesAndReadsBackTheSameRecords) {
    const std::string text = MissionProgressText(TwoMissions());
    // With start position 0, rfind can match only at the front, so this is a prefix test.
    EXPECT_EQ(text.rfind("draw-lines progress 1\n", 0), 0u);
    EXPECT_EQ(ParseMissionProgress(text, "draw-lines.bin"), TwoMissions());
    // Blank lines and spacing do not matter.
    EXPECT_EQ(ParseMissionProgress("draw-lines progress 1\n\nmission 7   unlocked\n  level 1 locked 2\nend\n", "f"),
              (std::vector<MissionData>{{7, false, {{1, true, StarsNumber::TWO}}}}));
}

TEST(MissionProgressFile, ADamagedFileIsLoggedWithItsLineAndGivesNoRecords) {
    const std::string head = "draw-lines progress 1\nmission 1 unlocked\n";
    // The id 99999999999 has a valid lock word beside it, so only its size is at fault: it exceeds
    // the 32-bit limit of 2147483647.
    const struct {
        std::string text;
        std::string logged;
    } cases[] = {
        {"", "f:0: empty file"},
        {"garbage\n", "f:1: not a progress file"},
        {"draw-lines progress 2\nend\n", "f:1: unknown version 2"},
        {head + "level 1 unlocked 4\nend\n", "f:3: stars 4 are outside 0..3"},
        {head + "level 1 open 1\nend\n", "f:3: level needs ID locked|unlocked STARS"},
        {head + "level x unlocked 1\nend\n", "f:3: level needs ID"},
        {"draw-lines progress 1\nlevel 1 unlocked 0\nend\n", "f:2: a level before any mission"},
        {head + "mission 99999999999 locked\nend\n", "f:3: mission needs ID"},
        {head + "star 1\nend\n", "f:3: unknown record \"star\""},
        {head + "level 1 unlocked 1\n", "the file is cut short"},
        {head + "end\nmission 2 locked\n", "f:4: text after the end"},
    };
    for (const auto& c : cases) {
        eng::LogCapture log;
        EXPECT_TRUE(ParseMissionProgress(c.text, "f").empty()) << c.text;
        EXPECT_TRUE(log.Contains(c.logged)) << c.text;
        EXPECT_TRUE(log.Contains("the saved progress is reset")) << c.text;
    }
}

}  // namespace
}  // namespace GameDrawLine
