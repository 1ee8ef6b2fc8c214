/*
 * Remembers one analytics session in file-level state: a level that is stored and read back, a
 * started flag and a key, put back to their defaults by the run reset.
 */
#include "engine/services/analytics.h"

#include "engine/core/system.h"
#include "engine/log/log.h"

namespace eng {

namespace {
AnalyticsLogLevel g_level = AnalyticsLogLevel::Error;
bool g_started = false;
std::string g_key;
const bool g_reset = RegisterRunStaticReset([] {
    g_level = AnalyticsLogLevel::Error;
    g_started = false;
    g_key.clear();
});
}  // namespace

void Analytics::SetLogLevel(AnalyticsLogLevel level) { g_level = level; }
AnalyticsLogLevel Analytics::LogLevel() { return g_level; }

void Analytics::StartSession(const std::string& otherPlatformKey, const std::string& key) {
    (void)otherPlatformKey;
    g_started = true;
    g_key = key;
    // An empty key still starts the session; the line only adds that it is missing.
    Log::Info(std::string("Analytics session started") + (key.empty() ? " without a key" : ""));
}

bool Analytics::SessionStarted() { return g_started; }
std::string Analytics::SessionKey() { return g_key; }

}  // namespace eng
