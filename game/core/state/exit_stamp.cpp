/*
 * Turns a local time into a text stamp and later counts the whole minutes from that stamp to
 * another local time. Both directions share SecondsInMonth, so writer and reader measure from the
 * same zero point. The year is not part of the stamp, and seconds are compared only when the
 * months agree.
 */
#include "game/core/state/exit_stamp.h"

#include <charconv>
#include <optional>
#include <string_view>

#include "engine/log/log.h"
#include "game/core/state/saved_value.h"

namespace {

constexpr int kMonthGapMinutes = 10000;

long long SecondsInMonth(const eng::LocalDateTime& t) {
    return t.day * 86400LL + t.hour * 3600LL + t.minute * 60LL + t.second;
}

std::optional<long long> ParseInt(std::string_view s) {
    long long v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole text must be a number: "12x" stops at the x and is refused, as is a number too
    // large for long long.
    if (ec != std::errc{} || end != s.data() + s.size() || s.empty()) return std::nullopt;
    return v;
}

}  // namespace

std::string ExitStampOf(const eng::LocalDateTime& t) {
    char buf[48];
    char* p = std::to_chars(buf, buf + sizeof buf, t.month).ptr;
    *p++ = '-';
    p = std::to_chars(p, buf + sizeof buf, SecondsInMonth(t)).ptr;
    return std::string(buf, p);
}

int MinutesSinceStamp(const std::string& stamp, const eng::LocalDateTime& now) {
    std::string_view s = stamp;
    size_t dash = s.find('-');
    if (dash == std::string_view::npos) return 0;
    std::string_view monthText = s.substr(0, dash);
    std::string_view secondsText = s.substr(dash + 1);
    // Cuts at a second dash, so the seconds can never be negative and the subtraction below cannot
    // overflow.
    secondsText = secondsText.substr(0, secondsText.find('-'));
    auto month = ParseInt(monthText);
    auto seconds = ParseInt(secondsText);
    if (!month || !seconds) {
        eng::Log::Warning("GameExitTime: unreadable exit stamp " + SavedTextForLog(stamp) + ", counted as 0 minutes");
        return 0;
    }
    if (*month != now.month) return kMonthGapMinutes;
    long long minutes = (SecondsInMonth(now) - *seconds) / 60;
    if (minutes < 0) return 0;
    constexpr long long kMax = 2147483647LL;
    return static_cast<int>(minutes > kMax ? kMax : minutes);
}
