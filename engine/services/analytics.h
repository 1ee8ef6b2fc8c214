// The analytics service: started once at launch with the build's key. No
// analytics network exists on a desktop; the session start is logged (never
// the key itself).
#pragma once

#include <string>

namespace eng {

enum class AnalyticsLogLevel { None = 0, Error = 1, Warning = 2, Info = 3, Debug = 4, Verbose = 5 };

class Analytics {
public:
    static void SetLogLevel(AnalyticsLogLevel level);
    static AnalyticsLogLevel LogLevel();
    static void StartSession(const std::string& otherPlatformKey, const std::string& key);
    static bool SessionStarted();
    static std::string SessionKey();  // tests
};

}  // namespace eng
