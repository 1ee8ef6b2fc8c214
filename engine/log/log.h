// Log with levels and pluggable sinks. Several lines are the game's own text
// (tests compare them), so messages are passed through unchanged.
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace eng {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

class Log {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    static void Debug(const std::string& msg) { Write(LogLevel::Debug, msg); }
    static void Info(const std::string& msg) { Write(LogLevel::Info, msg); }
    static void Warning(const std::string& msg) { Write(LogLevel::Warning, msg); }
    static void Error(const std::string& msg) { Write(LogLevel::Error, msg); }
    static void Write(LogLevel level, const std::string& msg);

    // Lines below this level are not printed to stderr (sinks still get them).
    static void SetConsoleLevel(LogLevel level);
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
};

// Collects every line written while it lives (tests).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Lines() const;
    std::vector<std::string> Lines(LogLevel atLeast) const;
    bool Contains(const std::string& fragment) const;
    int Count(const std::string& fragment) const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<std::pair<LogLevel, std::string>> lines_;
    int sinkId_ = -1;
};

}  // namespace eng
