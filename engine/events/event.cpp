/*
 * Writes the shared warning, so the template header needs no log include.
 */
#include "engine/events/event.h"

#include "engine/log/log.h"

namespace eng {

void LogDeadSubscriber(const char* where) {
    Log::Warning(std::string(where) + ": skipped a handler whose object was destroyed");
}

}  // namespace eng
