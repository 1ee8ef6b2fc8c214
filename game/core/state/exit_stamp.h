// The exit stamp of the needs model: the local month, "-", and the seconds
// within the month (day x 86,400 + hour x 3,600 + minute x 60 + second).
#pragma once

#include <string>

#include "engine/time/clock.h"

// "3-543600" for 07:00:00 on the 6th of March.
std::string ExitStampOf(const eng::LocalDateTime& t);

// Whole minutes from the stamp to now: 0 without a stamp (or one that does
// not parse, which is logged), 10,000 when the month differs (a gap across a
// month boundary counts as 10,000 minutes whatever its length), otherwise the
// seconds between them / 60, truncated. A clock set back gives 0, never a
// negative count, so it cannot refill the needs or grant experience.
int MinutesSinceStamp(const std::string& stamp, const eng::LocalDateTime& now);
