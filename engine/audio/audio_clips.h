// Sound clips by asset path, loaded once and shared.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"

namespace eng {

class AudioClips {
public:
    // `path` is relative to the asset folder (PETGAME_ASSET_DIR), with or
    // without its extension ("piano/piano_pad" finds piano/piano_pad.wav or
    // .ogg). A clip that is missing or unreadable becomes the generated tone
    // named after the file (logged once), so callers always get a clip. The
    // same path gives the same clip while anything holds it.
    static std::shared_ptr<AudioClip> Load(const std::string& path);
    // Drops the clips no one but the cache holds (after a scene change).
    static void UnloadUnused();
};

}  // namespace eng
