// Fisher-Yates shuffle from the end, drawing bytes from an injectable source
// (the system's cryptographic one unless a test seeds its own). Each draw is
// kept only below the largest multiple of n, so every position is equally
// likely; lists over 255 elements cannot be shuffled that way and are refused.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/data/number_text.h"
#include "engine/log/log.h"

namespace Extensions {

using ByteSource = std::function<std::uint8_t()>;

// The system's cryptographic random bytes.
ByteSource SystemBytes();

inline constexpr std::size_t kMaxShuffled = 255;

// False (logged, the list left as it was) for a list over kMaxShuffled.
template <class T>
bool Shuffle(std::vector<T>& list, const ByteSource& bytes = SystemBytes()) {
    if (list.size() > kMaxShuffled) {
        eng::Log::Warning("Shuffle: a list of " + eng::IntText(static_cast<int>(list.size())) +
                          " elements is over " + eng::IntText(static_cast<int>(kMaxShuffled)) + "; left unshuffled");
        return false;
    }
    int n = static_cast<int>(list.size());
    while (n > 1) {
        int b = 0;
        do {
            b = bytes();
        } while (b >= 255 - (255 % n));
        const int k = b % n;
        --n;
        std::swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n)]);
    }
    return true;
}

}  // namespace Extensions
