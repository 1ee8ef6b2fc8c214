// One cell of a bubble grid: row 0 is the top, odd rows sit half a cell right.
#pragma once

#include <cstdint>

namespace bubble {

struct Index {
    int32_t row = 0;
    int32_t col = 0;

    constexpr Index() = default;
    constexpr Index(int32_t r, int32_t c) : row(r), col(c) {}
    bool operator==(const Index&) const = default;
};

}  // namespace bubble
