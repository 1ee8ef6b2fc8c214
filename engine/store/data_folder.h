// Whole text files of the app's data folder (the folder of the store), by
// plain file name. The engine names the folder when it starts; an engine on a
// memory store keeps the files in memory for its own life, so tests and
// headless runs leave nothing on disk.
#pragma once

#include <optional>
#include <string>

namespace eng {

class DataFolder {
public:
    // "" keeps files in memory (and forgets those kept so far).
    static void SetPath(const std::string& dir);
    static const std::string& Path();

    // A plain name: not empty, no '/' or '\\', not "." or "..". Every other
    // name is refused (logged), so saved text cannot point a write elsewhere.
    static bool IsPlainName(const std::string& fileName);

    // The file's text; nullopt when it is missing, unreadable or refused.
    static std::optional<std::string> Read(const std::string& fileName);
    // Replaces the file whole: the text goes to a file beside it that is then
    // renamed over it, so a kill leaves either the old text or the new one.
    // False (logged) when it could not be written.
    static bool Write(const std::string& fileName, const std::string& text);
    static bool Exists(const std::string& fileName);
    static bool Remove(const std::string& fileName);
};

}  // namespace eng
