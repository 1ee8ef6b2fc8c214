// The colours the home's HUD and its panels share, so its dialogs look alike.
#pragma once

#include "engine/render/color.h"

inline constexpr eng::Color kHomeDim{0.0f, 0.0f, 0.0f, 0.6f};
inline constexpr eng::Color kHomeDialog{0.12f, 0.14f, 0.20f, 1.0f};
inline constexpr eng::Color kGamesButton{0.93f, 0.55f, 0.20f, 1.0f};
