// libFuzzer target for the localisation text files: packaged, but edited by
// hand and saved by any editor.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <unordered_set>

#include "engine/log/log.h"
#include "game/core/util/x_localization.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    eng::Log::SetConsoleLevel(eng::LogLevel::Error);
    return 0;
}

// Keys must be unique, free of line breaks, and found again by Find with the value listed in
// pairs.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    LocalizationTable table;
    ParseLocalization(text, "fuzz", table);
    std::unordered_set<std::string> keys;
    for (const auto& [key, value] : table.pairs()) {
        if (key.find('\n') != std::string::npos || !keys.insert(key).second) std::abort();
        if (!table.Find(key) || *table.Find(key) != value) std::abort();
    }
    // Bounds the table by the input's length: 10 bytes allow at most 10 / 3 + 1 = 4 pairs, and an
    // empty text at most one.
    if (table.pairs().size() > text.size() / 3 + 1) std::abort();
    return 0;
}
