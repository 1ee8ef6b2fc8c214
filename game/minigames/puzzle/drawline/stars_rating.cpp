/*
 * Rates a level by comparing seconds plus moves with multiples of the grid size, and gives the
 * result as either of two enums.
 */
#include "game/minigames/puzzle/drawline/stars_rating.h"

namespace GameDrawLine {

namespace {
// 3, 2 or 1.
int Stars(int time, int movements, int gridSize) {
    const float score = static_cast<float>(time) + static_cast<float>(movements);
    const float size = static_cast<float>(gridSize);
    // For size 25, a score of 50 still gives 3, 51 to 74 give 2, and 75 gives 1.
    if (score <= StarsRating::minCoefficient * size) return 3;
    if (score < StarsRating::maxCoefficient * size) return 2;
    return 1;
}
}  // namespace

StarsNumber StarsRating::GetLevelStarsRating(int time, int movements, int gridSize) {
    return static_cast<StarsNumber>(Stars(time, movements, gridSize));
}

AwesomeDialog::StarsNumber StarsRating::GetAwesomeDialogStarsRating(int time, int movements, int gridSize) {
    // The dialog's values are one below the star count, so 3 stars become 2.
    return static_cast<AwesomeDialog::StarsNumber>(Stars(time, movements, gridSize) - 1);
}

}  // namespace GameDrawLine
