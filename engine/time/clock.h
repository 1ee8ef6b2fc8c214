// Injectable wall clock in local time. Game code asks WallClock::Now();
// tests install a fixed or stepping clock.
#pragma once

#include <functional>

namespace eng {

struct LocalDateTime {
    int year = 2000;
    int month = 1;   // 1..12
    int day = 1;     // 1..31
    int hour = 0;    // 0..23
    int minute = 0;  // 0..59
    int second = 0;  // 0..59
};

class WallClock {
public:
    static LocalDateTime Now();
    // An empty function restores the system clock.
    static void Set(std::function<LocalDateTime()> source);
    static void SetFixed(const LocalDateTime& t) {
        Set([t] { return t; });
    }
};

}  // namespace eng
