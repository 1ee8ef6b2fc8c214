// Packaged resources by path, under the assets folder (PETGAME_ASSET_DIR).
//
// Paths are relative to the assets folder and may leave out the file
// extension. Objects made from templates by path are not here: scenes/*.cpp
// register them with PG_TEMPLATE and eng::Instantiate(path, ...) makes them
// (engine/scenes/scenes.h).
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/ui/texture2d.h"

namespace eng {

class Resources {
public:
    // A PNG (".png" may be left out), cached for the run. A missing or
    // unreadable one is logged once and answered with a placeholder: a
    // coloured square with the last part of the path written on it.
    static TexturePtr LoadTexture(const std::string& path);
    // A text asset (tried as given, then with .txt, .json, .xml, .bytes);
    // nullopt when there is none, or when it holds more than maxBytes (logged).
    static std::optional<std::string> LoadText(const std::string& path, std::size_t maxBytes);
    // Whether LoadTexture would find a real image.
    static bool HasTexture(const std::string& path);
    // The full file path of an asset path.
    static std::string AssetPath(const std::string& path);
    // Drops cached textures no one holds any more.
    static void UnloadUnusedAssets();
};

}  // namespace eng
