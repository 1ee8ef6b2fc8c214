/*
 * Puts the game's shared values back to their defaults, and registers that reset with the engine
 * during static initialisation.
 */
#include "game/minigames/puzzle/drawline/game_draw_line_data.h"

#include "engine/core/system.h"

namespace GameDrawLine {

void GameDrawLineData::Reset() {
    Current_Big_Level = 0;
    Current_Big_Level_Count = 0;
    Wantlevel_id = 1;
    Current_Cup = 0;
    Current_Coin = 0;
}

namespace {
const bool kResetRegistered = eng::RegisterRunStaticReset(&GameDrawLineData::Reset);
}

}  // namespace GameDrawLine
