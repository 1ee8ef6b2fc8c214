// A fresh data folder per test, under the system's temporary folder, removed
// afterwards. Set it after the engine exists (each engine starts unset).
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/services/data_folder.h"

class TempDataFolder {
public:
    TempDataFolder() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "petgame-test-XXXXXX").string();
        if (mkdtemp(tmpl.data())) path_ = tmpl;
    }
    ~TempDataFolder() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;

    void Use() const { eng::DataFolder::Set(path_); }
    const std::string& path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }
    bool Exists(const std::string& name) const { return std::filesystem::exists(File(name)); }

private:
    std::string path_;
};
