// Bytes from the operating system's cryptographic random source, for draws
// that must not follow from the engine's seeded generator.
#pragma once

#include <cstdint>
#include <span>

namespace eng {

class SecureRandom {
public:
    static std::uint8_t Byte();
    // Fills `out` completely; blocks only while the system source starts up.
    static void Fill(std::span<std::uint8_t> out);
};

}  // namespace eng
