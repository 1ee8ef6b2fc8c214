/*
 * Resolves asset paths to sound files and shares one clip per path string. A load looks in a
 * static map first, then on disk, and stores whatever comes back, the generated tone included, so
 * a missing file is not looked for again until its entry is dropped.
 */
#include "engine/audio/audio_clips.h"

#include <filesystem>
#include <unordered_map>

#include "engine/core/system.h"

namespace eng {
namespace {

std::unordered_map<std::string, std::shared_ptr<AudioClip>>& Cache() {
    static std::unordered_map<std::string, std::shared_ptr<AudioClip>> clips;
    return clips;
}

const bool kResetRegistered = RegisterRunStaticReset([] { Cache().clear(); });

std::shared_ptr<AudioClip> LoadUncached(const std::string& path) {
    namespace fs = std::filesystem;
    const fs::path file = fs::path(PETGAME_ASSET_DIR) / path;
    std::error_code ec;
    if (file.has_extension()) {
        if (fs::is_regular_file(file, ec))
            if (auto clip = LoadAudioClip(file.string())) return clip;
    } else {
        for (const char* ext : {".wav", ".ogg"}) {
            fs::path candidate = file;
            candidate += ext;
            if (fs::is_regular_file(candidate, ec)) {
                if (auto clip = LoadAudioClip(candidate.string())) return clip;
                // The first file found decides: an unreadable .wav leads to the tone even if an
                // .ogg lies beside it.
                break;
            }
        }
    }
    return MissingClipTone(file.stem().string());
}

}  // namespace

void AudioClips::UnloadUnused() {
    // A count of 1 means the map holds the only reference.
    std::erase_if(Cache(), [](const auto& kv) { return kv.second.use_count() == 1; });
}

std::shared_ptr<AudioClip> AudioClips::Load(const std::string& path) {
    auto& cache = Cache();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    auto clip = LoadUncached(path);
    cache.emplace(path, clip);
    return clip;
}

}  // namespace eng
