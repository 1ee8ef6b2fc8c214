// The ride and the ball games the HUD reaches: the ferris wheel's
// ThemeEnterControl, the balls' BallControl and the soccer pitch.
#pragma once

#include "game/walk/ballgames/ball_control.h"
#include "game/walk/ballgames/soccer_control.h"
#include "game/walk/rides/theme_enter_control.h"
