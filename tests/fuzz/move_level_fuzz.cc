// libFuzzer target for the moving boards' level file: the blank folding and
// the parser at the block's and the net's sizes. A level it keeps holds only
// empty cells and whole numbers, nothing in column 10 of an odd row, and no
// more lines than the board's rows; nothing is read or written outside it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/log/log.h"
#include "game/bubble/board/model/bubble_type.h"
#include "game/bubble/moving/levels_move.h"

using namespace bubble;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    eng::Log::SetConsoleLevel(eng::LogLevel::Error);  // bad input is logged by design
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (int rows : {12, 100}) {
        auto parsed = ParseMoveLevel(text, rows, 11, "fuzz");
        if (!parsed) continue;
        const LevelDataMove& level = parsed->level;
        if (level.rows() != rows || level.cols() != 11 || parsed->lines < 0 || parsed->lines > rows) std::abort();
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < 11; ++c) {
                const std::string& cell = level.data(r, c);
                if (cell.empty() || cell == "-") continue;
                if (!CharToType(cell) || ((r & 1) && c == 10)) std::abort();
            }
    }
    const auto pieces = SplitMoveLine(text);
    if (pieces.empty()) std::abort();
    return 0;
}
