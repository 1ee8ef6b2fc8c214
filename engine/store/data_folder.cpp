/*
 * Stores whole texts by name, either in a map or as files on disk; the path in one static state
 * decides which, and an empty path means the map. Read, Write, Exists and Remove first check the
 * name with IsPlainName, then take one of the two branches. SetPath therefore has to come before
 * the calls meant for that folder. The state has no lock, so threads sharing it must take turns.
 */
#include "engine/store/data_folder.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <system_error>

#include "engine/log/log.h"

namespace eng {
namespace {

struct FolderState {
    std::string path;
    std::map<std::string, std::string> memory;
};

FolderState& State() {
    static FolderState s;
    return s;
}

std::filesystem::path FileOf(const std::string& name) { return std::filesystem::path(State().path) / name; }

}  // namespace

void DataFolder::SetPath(const std::string& dir) {
    State().path = dir;
    // Runs even when dir equals the current path, so a repeated SetPath("") still drops the texts
    // held.
    State().memory.clear();
}

const std::string& DataFolder::Path() { return State().path; }

bool DataFolder::IsPlainName(const std::string& fileName) {
    if (fileName.empty() || fileName == "." || fileName == "..") return false;
    // A NUL is refused as well, because the system ends a path there: "a\0b" would reach the file
    // "a".
    return fileName.find_first_of("/\\") == std::string::npos && fileName.find('\0') == std::string::npos;
}

std::optional<std::string> DataFolder::Read(const std::string& fileName) {
    if (!IsPlainName(fileName)) {
        Log::Warning("Data folder: refused file name \"" + fileName + "\"");
        return std::nullopt;
    }
    if (State().path.empty()) {
        auto it = State().memory.find(fileName);
        if (it == State().memory.end()) return std::nullopt;
        return it->second;
    }
    std::ifstream in(FileOf(fileName), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    // For an empty file this sets failbit on text, not on in, so the result is an empty string
    // rather than nullopt.
    text << in.rdbuf();
    if (in.bad()) {
        Log::Warning("Data folder: could not read " + FileOf(fileName).string());
        return std::nullopt;
    }
    return text.str();
}

bool DataFolder::Write(const std::string& fileName, const std::string& text) {
    if (!IsPlainName(fileName)) {
        Log::Warning("Data folder: refused file name \"" + fileName + "\"");
        return false;
    }
    if (State().path.empty()) {
        State().memory[fileName] = text;
        return true;
    }
    namespace fs = std::filesystem;
    const fs::path target = FileOf(fileName);
    const fs::path temp = target.string() + ".writing";
    std::error_code ec;
    // The error code isn't tested here: if the folder is still missing, opening the temp file
    // fails and the check on out reports it.
    fs::create_directories(target.parent_path(), ec);
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        // Flushed before the test, so an error held back by buffering, such as a full disk, shows
        // up in out.
        out.flush();
        if (!out) {
            Log::Warning("Data folder: could not write " + temp.string());
            fs::remove(temp, ec);
            return false;
        }
    }
    fs::rename(temp, target, ec);
    if (ec) {
        Log::Warning("Data folder: could not replace " + target.string() + ": " + ec.message());
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

bool DataFolder::Exists(const std::string& fileName) {
    if (!IsPlainName(fileName)) return false;
    if (State().path.empty()) return State().memory.count(fileName) != 0;
    std::error_code ec;
    return std::filesystem::is_regular_file(FileOf(fileName), ec);
}

bool DataFolder::Remove(const std::string& fileName) {
    if (!IsPlainName(fileName)) return false;
    if (State().path.empty()) return State().memory.erase(fileName) != 0;
    std::error_code ec;
    return std::filesystem::remove(FileOf(fileName), ec);
}

}  // namespace eng
