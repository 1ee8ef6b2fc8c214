// The tile looks by packaged resource path: "Materials/" followed by a tile
// value gives that value's colour. There is no material loader, so the paths
// are answered from a table here; every value a 4 x 4 board can hold (2 up
// to 131072) has one.
#pragma once

#include <cstddef>
#include <string>

#include "engine/render/color.h"
#include "engine/render/material.h"

namespace Game2048 {

inline constexpr const char* kMaterialPath = "Materials/";

// The shared material of a path; null (logged once per path) for a path
// that names no tile value.
eng::MaterialPtr LoadTileMaterial(const std::string& path);

// Colour of the number written on a tile, readable on its face.
eng::Color NumberColor(int value);
// Character size that fits a number of that many digits on a 1-unit tile.
float NumberSize(std::size_t digits);

}  // namespace Game2048
