/*
 * Sends each message to stderr, if its level is high enough, and to every registered sink. Write
 * copies the sink list under the lock and calls the sinks after releasing it. LogCapture is such a
 * sink, storing lines under a mutex of its own.
 */
#include "engine/log/log.h"

#include <atomic>
#include <cstdio>
#include <map>

namespace eng {
namespace {
// Guards the sink map and g_nextId; the console level is atomic instead, so Write reads it without
// the lock.
std::mutex g_mutex;
std::map<int, Log::Sink>& Sinks() {
    static std::map<int, Log::Sink> sinks;
    return sinks;
}
int g_nextId = 1;
std::atomic<int> g_consoleLevel{static_cast<int>(LogLevel::Info)};
const char* LevelName(LogLevel l) {
    switch (l) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}
}  // namespace

void Log::Write(LogLevel level, const std::string& msg) {
    // A sink may log, add or remove sinks itself; calling it with g_mutex held would deadlock, as
    // the mutex is not recursive.
    std::vector<Sink> sinks;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        for (auto& [id, s] : Sinks()) sinks.push_back(s);
    }
    if (static_cast<int>(level) >= g_consoleLevel.load())
        std::fprintf(stderr, "[%s] %s\n", LevelName(level), msg.c_str());
    for (auto& s : sinks) s(level, msg);
}

void Log::SetConsoleLevel(LogLevel level) { g_consoleLevel = static_cast<int>(level); }

int Log::AddSink(Sink sink) {
    std::lock_guard<std::mutex> lock(g_mutex);
    int id = g_nextId++;
    Sinks()[id] = std::move(sink);
    return id;
}

void Log::RemoveSink(int id) {
    std::lock_guard<std::mutex> lock(g_mutex);
    Sinks().erase(id);
}

LogCapture::LogCapture() {
    sinkId_ = Log::AddSink([this](LogLevel l, const std::string& m) {
        std::lock_guard<std::mutex> lock(mutex_);
        lines_.emplace_back(l, m);
    });
}
LogCapture::~LogCapture() { Log::RemoveSink(sinkId_); }

// Debug is the lowest level, so this returns every line.
std::vector<std::string> LogCapture::Lines() const { return Lines(LogLevel::Debug); }
std::vector<std::string> LogCapture::Lines(LogLevel atLeast) const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<std::string> out;
    for (auto& [l, m] : lines_)
        if (l >= atLeast) out.push_back(m);
    return out;
}
bool LogCapture::Contains(const std::string& f) const { return Count(f) > 0; }
// Counts lines, not occurrences: a line holding the fragment twice adds 1.
int LogCapture::Count(const std::string& f) const {
    std::lock_guard<std::mutex> lock(mutex_);
    int n = 0;
    for (auto& [l, m] : lines_)
        if (m.find(f) != std::string::npos) ++n;
    return n;
}
void LogCapture::Clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    lines_.clear();
}

}  // namespace eng
