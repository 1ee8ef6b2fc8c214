// libFuzzer target for the bubble shooter's level-file reader: the header
// parser, the grid parser at both grid sizes and the line reader. Every cell
// the grid keeps must be empty or a number with a bubble kind, and nothing
// may be read or written outside the grid.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/log/log.h"
#include "game/bubble/board/model/bubble_type.h"
#include "game/bubble/board/model/level_files.h"

using namespace bubble;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    eng::Log::SetConsoleLevel(eng::LogLevel::Error);  // bad input is logged by design
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    if (auto h = ParseLevelHeader(text, "fuzz")) {
        if (h->GridRows() != 11 && h->GridRows() != 250) std::abort();
    }

    for (int rows : {11, 250}) {
        ParsedGrid g = ParseLevelGrid(text, rows, 11, "fuzz");
        if (g.level.rows() != rows || g.level.cols() != 11) std::abort();
        if (g.rowsInData < -1 || g.rowsInData > rows - 1) std::abort();
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < 11; ++c) {
                const std::string& cell = g.level.data(r, c);
                if (cell.empty() || cell == "-") continue;
                // Every kept cell is a whole number, named kind or not.
                if (!CharToType(cell)) std::abort();
            }
    }

    FastStringReader reader{std::string(text)};
    size_t seen = 0;
    while (auto line = reader.ReadLine()) {
        seen += line->size();
        if (seen > size) std::abort();
    }
    (void)NormalizeLine(text);
    return 0;
}
