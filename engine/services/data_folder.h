// The app's own folder for the files it keeps (downloaded caches, saved
// pictures): the saved-data folder of the run. A run without one (headless,
// memory store) gets a fresh temporary folder on first use.
#pragma once

#include <cstddef>
#include <string>

namespace eng {

class DataFolder {
public:
    // The folder, made when missing; no trailing separator.
    static const std::string& Path();
    // The folder for the files of this run (start-up wiring and tests); empty: a temporary one.
    static void Set(const std::string& path);
    // `name` inside the folder.
    static std::string Combine(const std::string& name);
};

// Files of the data folder, written so a kill never leaves a half-written
// file under the real name: the bytes go to a temporary name first.
bool WriteFileAtomic(const std::string& path, const std::string& bytes);
bool WriteFileAtomic(const std::string& path, const void* data, std::size_t size);
// The whole file, when it is there and holds at most maxBytes (a larger one
// is refused with a log line naming it).
bool ReadFile(const std::string& path, std::string& out, std::size_t maxBytes);

}  // namespace eng
