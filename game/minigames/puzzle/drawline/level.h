// One line-drawing level (its pairs of dots, by cell index) and the mission
// file that ships a mission's board size, colour and levels under assets/.
//
// Mission file, one statement a line, '#' starts a comment:
//   size ROWS COLS        board of every level, 1..12 each; before any level
//   color R G B           the mission colour, 0..1 each (optional)
//   level A-B C-D ...     one level: its pairs in order, cell indices
//                         row * COLS + column from the top left
// A level with a dot outside the board or two dots on one cell is refused
// with a log line naming the file and line; the rest of the file still loads.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/color.h"
#include "engine/ui/sprite.h"

namespace GameDrawLine {

struct Level {
    struct Dot {
        int index = 0;  // row * columns + column
    };
    struct DotsPair {
        bool showPair = true;
        bool applyColorOnSprite = true;
        eng::SpritePtr sprite;         // the dots while not connected
        eng::SpritePtr connectSprite;  // the dots once connected
        eng::Color color = eng::Color::red;
        eng::Color lineColor = eng::Color::red;
        Dot firstDot, secondDot;
    };
    bool showLevel = false;
    bool showPairsNumber = true;
    std::vector<DotsPair> dotsPairs;  // pair k is line k
};

struct MissionLevels {
    int rows = 5;
    int cols = 5;
    std::optional<eng::Color> color;
    std::vector<Level> levels;
};

inline constexpr int kRowsLimit = 12;
inline constexpr int kColsLimit = 12;

// Reads a mission file's text; `sourceName` names it in log lines. Never
// fails: what cannot be read is logged and left out.
MissionLevels ParseMissionLevels(const std::string& text, const std::string& sourceName);

}  // namespace GameDrawLine
