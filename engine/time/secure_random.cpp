/*
 * Fills buffers from getrandom, falling back to std::random_device when the call fails.
 */
#include "engine/time/secure_random.h"

#include <cerrno>
#include <random>

#include <sys/random.h>

#include "engine/log/log.h"

namespace eng {

void SecureRandom::Fill(std::span<std::uint8_t> out) {
    std::size_t done = 0;
    while (done < out.size()) {
        // May deliver fewer bytes than asked, so done advances by what arrived and the loop asks
        // for the rest.
        const ssize_t got = getrandom(out.data() + done, out.size() - done, 0);
        if (got > 0) {
            done += static_cast<std::size_t>(got);
            continue;
        }
        if (got < 0 && errno == EINTR) continue;
        // No system call: the library's device source is the next best.
        static bool logged = false;
        if (!logged) {
            Log::Warning("secure random: getrandom failed, using the device source");
            logged = true;
        }
        std::random_device device;
        // Continues after the bytes already filled; each draw keeps its low eight bits.
        for (; done < out.size(); ++done) out[done] = static_cast<std::uint8_t>(device());
    }
}

std::uint8_t SecureRandom::Byte() {
    std::uint8_t b = 0;
    Fill({&b, 1});
    return b;
}

}  // namespace eng
