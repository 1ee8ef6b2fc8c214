// Stars of a finished level from the seconds and moves it took against the
// board's size: up to 2 x size three stars, below 3 x size two, else one.
#pragma once

#include "game/minigames/puzzle/drawline/awesome_dialog.h"
#include "game/minigames/puzzle/drawline/mission_progress.h"

namespace GameDrawLine {

struct StarsRating {
    static constexpr float minCoefficient = 2.0f;
    static constexpr float maxCoefficient = 3.0f;

    static StarsNumber GetLevelStarsRating(int time, int movements, int gridSize);
    static AwesomeDialog::StarsNumber GetAwesomeDialogStarsRating(int time, int movements, int gridSize);
};

}  // namespace GameDrawLine
