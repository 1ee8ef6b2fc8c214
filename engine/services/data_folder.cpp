/*
 * Gives the run one folder for its files and replaces files through a temporary name. Set only
 * records a path; the folder is created by the first Path call after it, directly or through
 * Combine.
 */
#include "engine/services/data_folder.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <unistd.h>

#include "engine/core/system.h"
#include "engine/log/log.h"
#include "engine/data/file_read.h"

namespace eng {

namespace fs = std::filesystem;

namespace {
struct Folder {
    std::string path;
    bool made = false;
};
Folder& TheFolder() {
    static Folder f;
    return f;
}
const bool g_reset = RegisterRunStaticReset([] { TheFolder() = {}; });
}  // namespace

void DataFolder::Set(const std::string& path) {
    // Clearing `made` has the next Path create the new folder. The loop turns "/a/b//" into "/a/b"
    // and leaves "/" alone.
    TheFolder() = {path, false};
    while (TheFolder().path.size() > 1 && TheFolder().path.back() == '/') TheFolder().path.pop_back();
}

const std::string& DataFolder::Path() {
    Folder& f = TheFolder();
    if (f.path.empty()) {
        std::string tmpl = (fs::temp_directory_path() / "petgame-data-XXXXXX").string();
        // mkdtemp creates the folder and fills in the X's of tmpl in place; if it fails, the
        // system's temporary folder itself is used.
        if (mkdtemp(tmpl.data())) {
            f.path = tmpl;
            Log::Info("Data folder of this run: " + f.path);
        } else {
            f.path = fs::temp_directory_path().string();
        }
        f.made = true;
    }
    if (!f.made) {
        std::error_code ec;
        fs::create_directories(f.path, ec);
        f.made = true;
    }
    return f.path;
}

std::string DataFolder::Combine(const std::string& name) { return Path() + "/" + name; }

bool WriteFileAtomic(const std::string& path, const void* data, std::size_t size) {
    // The temporary file sits beside the target, so the rename stays on one file system and
    // replaces an old file in one step.
    const std::string tmp = path + ".part";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) {
            Log::Warning("Cannot write " + tmp);
            return false;
        }
        out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
        // Flushing first lets the check see errors of bytes that were still buffered.
        out.flush();
        if (!out) {
            Log::Warning("Cannot write " + tmp);
            std::remove(tmp.c_str());
            return false;
        }
    }
    std::error_code ec;
    fs::rename(tmp, path, ec);
    if (ec) {
        Log::Warning("Cannot replace " + path + ": " + ec.message());
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}

bool WriteFileAtomic(const std::string& path, const std::string& bytes) {
    return WriteFileAtomic(path, bytes.data(), bytes.size());
}

bool ReadFile(const std::string& path, std::string& out, std::size_t maxBytes) {
    return ReadFileAtMost(path, maxBytes, out) == FileRead::Read;
}

}  // namespace eng
