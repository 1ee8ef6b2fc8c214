/*
 * Defines the run counters as statics, since the class cannot be instantiated, and registers a
 * reset setting all three back to 0.
 */
#include "game/home/menu/little_game_data.h"

#include "engine/core/system.h"

float LittleGameData::Game_Start_Time = 0.0f;
int LittleGameData::Game_Car_Ads_Num = 0;
int LittleGameData::Game_BreakOut_Ads_Num = 0;

namespace {
[[maybe_unused]] const bool g_runStatics = eng::RegisterRunStaticReset([] {
    LittleGameData::Game_Start_Time = 0.0f;
    LittleGameData::Game_Car_Ads_Num = 0;
    LittleGameData::Game_BreakOut_Ads_Num = 0;
});
}  // namespace
