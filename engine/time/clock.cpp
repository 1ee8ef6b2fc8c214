/*
 * Answers the local time from an installed source, or from the system clock when none is set.
 */
#include "engine/time/clock.h"

#include <ctime>
#include <mutex>

#include "engine/time/random.h"

namespace eng {
namespace {
std::mutex g_clockMutex;
std::function<LocalDateTime()>& Source() {
    static std::function<LocalDateTime()> source;
    return source;
}
}  // namespace

LocalDateTime WallClock::Now() {
    {
        std::lock_guard<std::mutex> lock(g_clockMutex);
        // The source runs with the mutex held, so it must not call Now or Set itself.
        if (Source()) return Source()();
    }
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    // tm counts years from 1900 and months from 0.
    return LocalDateTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

void WallClock::Set(std::function<LocalDateTime()> source) {
    std::lock_guard<std::mutex> lock(g_clockMutex);
    Source() = std::move(source);
}

RandomSource& Random::Source() {
    static RandomSource source;
    return source;
}

}  // namespace eng
