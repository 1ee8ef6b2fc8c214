/*
 * Puts the shared bubble state back to its starting values, both when ResetAll is called and
 * through a callback that this file registers with the engine's static reset during static
 * initialisation.
 */
#include "game/bubble/board/model/game_state.h"

#include "engine/core/system.h"
#include "game/bubble/board/model/constants.h"

namespace bubble {

void CommonDataBubble::ResetAll() {
    level_number = 1;
    current_game_type = 1;
    current_game_addType = 0;
    current_target_quliity = 1;
    current_game_time = 0;
    current_bull_number = 0;
    current_Fraction = 0.0f;
    max_Fraction = 0.0f;
    Combo_number = 0;
    Combo_RewardBull = 0;
    current_game_star = 0;
    current_level_add_coin = 0;
    game_is_pause = false;
    game_is_end = false;
    game_music = 1;
    game_sound = 1;
    moveModeAlive = false;
    time_model_show = false;
    UI_win_isvisble = false;
    current_clourbull_num = 3;
    current_cleanbull_num = 3;
    UI_panel_show = false;
    menulayer_iscanplay = false;

    // The level loader overwrites G::rows and G::rowsInData, so without these lines a round
    // board's 11 rows would outlive the reset.
    G::rows = 250;
    G::moverows = 50;
    G::rowsInData = 22;
    G::rowsMoveData = 22;
}

namespace {
const bool g_reset = eng::RegisterRunStaticReset([] { CommonDataBubble::ResetAll(); });
}

}  // namespace bubble
