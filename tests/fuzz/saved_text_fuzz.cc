// libFuzzer target for the texts the pet keeps in the store: a food stock
// entry and the exit stamp. Both come back from a file anyone can edit.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/log/log.h"
#include "game/core/state/exit_stamp.h"
#include "game/core/state/food_entry.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    eng::Log::SetConsoleLevel(eng::LogLevel::Error);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (auto e = ParseFoodEntry(text)) {
        if (e->name.find('+') != std::string::npos || e->count < 1) std::abort();
        auto again = ParseFoodEntry(FoodEntryText(e->name, e->count, e->valueText));
        if (!again || again->count != e->count || again->name != e->name) std::abort();
    }
    eng::LocalDateTime now{};
    now.month = 3;
    now.day = 6;
    now.hour = 7;
    if (MinutesSinceStamp(text, now) < 0) std::abort();
    return 0;
}
