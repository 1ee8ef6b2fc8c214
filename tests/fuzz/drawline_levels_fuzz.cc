// libFuzzer target for the line-drawing game's mission files: whatever the
// text, every level kept lies on its board with each cell holding one dot at
// most, and the board stays within 1..12 a side.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>

#include "engine/log/log.h"
#include "game/minigames/puzzle/drawline/level.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    eng::Log::SetConsoleLevel(eng::LogLevel::Error);  // bad input is logged by design
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const GameDrawLine::MissionLevels m = GameDrawLine::ParseMissionLevels(text, "fuzz");
    if (m.rows < 1 || m.rows > GameDrawLine::kRowsLimit || m.cols < 1 || m.cols > GameDrawLine::kColsLimit)
        std::abort();
    for (const GameDrawLine::Level& level : m.levels) {
        if (level.dotsPairs.empty()) std::abort();
        std::set<int> cells;
        for (const auto& pair : level.dotsPairs)
            for (int dot : {pair.firstDot.index, pair.secondDot.index})
                if (dot < 0 || dot >= m.rows * m.cols || !cells.insert(dot).second) std::abort();
    }
    return 0;
}
