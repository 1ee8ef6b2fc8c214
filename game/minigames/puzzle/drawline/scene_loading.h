// A background load of a scene, awaited frame by frame (run as a routine).
#pragma once

#include <string>

#include "engine/core/component.h"

namespace GameDrawLine {

eng::Routine LoadSceneInBackground(std::string sceneName);

}  // namespace GameDrawLine
