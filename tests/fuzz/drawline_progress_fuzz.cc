// libFuzzer target for the line-drawing screens' saved progress: whatever the
// text, reading never fails, and what it keeps writes back to a text that
// reads as the same records.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/log/log.h"
#include "game/minigames/puzzle/drawline/mission_progress.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    eng::Log::SetConsoleLevel(eng::LogLevel::Error);  // damaged input is logged by design
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto missions = GameDrawLine::ParseMissionProgress(text, "fuzz");
    for (const auto& mission : missions)
        for (const auto& level : mission.levelsData) {
            const int stars = static_cast<int>(level.starsNumber);
            if (stars < 0 || stars > 3) std::abort();
        }
    if (!missions.empty() &&
        GameDrawLine::ParseMissionProgress(GameDrawLine::MissionProgressText(missions), "fuzz") != missions)
        std::abort();
    return 0;
}
