// Constants of the bubble shooter: lattice, aim, speeds, layers, score
// tables, effect numbers, prices and saved-key names. rows, rowsInData,
// moverows and rowsMoveData are rewritten by the level loaders and keep the
// last level's values until the next load.
#pragma once

#include <array>

namespace bubble {

// Holds the shared numbers and key strings of the game, nearly all fixed at compile time. The four
// row counts are the exception: they are inline statics, so the whole program sees one copy and a
// write changes it for every reader at once. A board grid copies its size from rows and cols when
// it is built or reset, so a new row count reaches its storage only through another reset, while
// the on-board test reads the current value directly.
struct G {
    // Lattice and play.
    static constexpr float radius = 21.0f;
    // BubbleGrid allocates one row more than this: 250 gives 251 by 11 cells, 11 gives 12 by 11.
    // OnBoard accepts only rows below this value, so the extra last row can be stored to but does
    // not count as on the board.
    static inline int rows = 250;  // 11 for game types 4 and 7
    // The width of even rows. Odd rows use one column less on the board, 0 to 9, though the store
    // still has a cell at column 10.
    static constexpr int cols = 11;
    static inline int moverows = 50;
    static constexpr int movecols = 11;
    static inline int rowsInData = 22;
    static inline int rowsMoveData = 22;
    static constexpr float shootingMinAngle = 15.0f;
    // 15 and 165 both lie 75 from 90, so changing one limit alone makes the aim lopsided.
    static constexpr float shootingMaxAngle = 165.0f;
    static constexpr float bubbleSpeed = 22.0f;
    static constexpr int GameMaxLevel = 560;
    // Bubble::OnEnable puts a ball on this layer each time it is enabled. The other layers below
    // have the same value, so comparing layers cannot tell a falling ball from a resting one.
    static constexpr int DefaultLayer = 0;
    static constexpr int FallLayer = 0;
    static constexpr int ShooterLayer = 0;
    static constexpr int MoveRotateLayer = 0;
    static constexpr int SchemeParkLayer = 0;

    // Score and rewards; the tables are indexed by CommonDataBubble::Combo_number.
    static constexpr std::array<float, 10> destroy_fraction = {60, 80, 100, 120, 140, 160, 180, 220, 260, 300};
    // Ten entries, so valid indices are 0 to 9. Indexing a std::array with [] does no range check,
    // so a longer combo has to be capped before the lookup. Index 3 gives 300 and index 4 gives
    // 450, the largest step in this table.
    static constexpr std::array<float, 10> drops_fraction = {150, 200, 250, 300, 450, 500, 550, 600, 650, 700};
    // The first two entries are zero, so the extra reward starts at index 2 with 200.
    static constexpr std::array<float, 10> additional_reward = {0, 0, 200, 300, 400, 600, 900, 1200, 1400, 1600};
    static constexpr float bull_fraction = 275.0f;
    static constexpr float each_bull_fraction = 400.0f;
    static constexpr int price_props = 10;
    static constexpr int price_bubbles = 12;

    // Effect numbers: indices into the level's effect table.
    static constexpr int effect_firework_blue = 0;
    // These numbers depend on the order of the effect table: inserting an entry there shifts every
    // later one, and the constants must move with it.
    static constexpr int effect_boom2 = 1;
    static constexpr int effect_boom3 = 2;
    static constexpr int effect_lianji = 3;
    static constexpr int effect_firework_orange = 4;
    static constexpr int effect_firework_green = 5;
    static constexpr int effect_firework_red = 6;
    static constexpr int effect_Lightning = 7;
    static constexpr int effect_small_firework1 = 8;
    static constexpr int effect_small_firework2 = 9;
    static constexpr int effect_small_firework3 = 10;
    static constexpr int effect_small_firework4 = 11;
    static constexpr int effect_changeColorBull = 12;
    static constexpr int effect_addBull = 13;
    static constexpr int effect_Swirl = 14;
    static constexpr int effect_Cover = 15;
    static constexpr int effect_AppearProps1 = 16;
    static constexpr int effect_AppearProps2 = 17;
    // Numbering skips 18 here and 23 to 26 further down, so the names cannot be used to count or
    // loop over the table.
    static constexpr int getCleanboom = 19;
    static constexpr int getColorboom = 20;
    static constexpr int getsmallboom = 21;
    static constexpr int getlineboom = 22;
    static constexpr int effect_binboom = 27;
    static constexpr int effect_xueboom = 28;
    static constexpr int effect_zengjiabushuboom = 29;
    static constexpr int effect_jianshaobushuboom = 30;
    // The number in this name and the next is not the index: ball_30 sits at 31 and ball_98 at 32.
    static constexpr int effect_ball_30 = 31;
    static constexpr int effect_ball_98 = 32;

    // Switch values and saved-key names.
    static constexpr int open = 1;
    static constexpr int close = 0;
    // The number follows with no separator, so level 12 is stored under "Paopao_level_star12".
    static constexpr const char* level_star = "Paopao_level_star";  // + level number
    // Changing the text of a saved key makes values already stored under the old text unreachable,
    // so a constant may be renamed but its string must stay.
    static constexpr const char* level_name = "Paopao_level_name";
    static constexpr const char* count_heart_number = "Paopao_count_heart_number";
    // The spelling inside the string is part of the key, and it differs from the constant's own
    // name.
    static constexpr const char* bull_clour_num = "Paopao_clour_num";
    static constexpr const char* bull_clean_num = "Paopao_clean_num";
    // Panel keys follow "guide_Panel_N_edit" except number 34, so use the constants rather than
    // building the key from N.
    static constexpr const char* guide_1 = "guide_Panel_1_edit";
    static constexpr const char* guide_2 = "guide_Panel_2_edit";
    static constexpr const char* guide_3 = "guide_Panel_3_edit";
    static constexpr const char* guide_4 = "guide_Panel_4_edit";
    static constexpr const char* guide_5 = "guide_Panel_5_edit";
    static constexpr const char* guide_6 = "guide_Panel_6_edit";
    static constexpr const char* guide_7 = "guide_Panel_7_edit";
    static constexpr const char* guide_8 = "guide_Panel_8_edit";
    static constexpr const char* guide_9 = "guide_Panel_9_edit";
    static constexpr const char* guide_10 = "guide_Panel_10_edit";
    static constexpr const char* guide_11 = "guide_Panel_11_edit";
    static constexpr const char* guide_12 = "guide_Panel_12_edit";
    static constexpr const char* guide_13 = "guide_Panel_13_edit";
    static constexpr const char* guide_14 = "guide_Panel_14_edit";
    static constexpr const char* guide_15 = "guide_Panel_15_edit";
    static constexpr const char* guide_16 = "guide_Panel_16_edit";
    static constexpr const char* guide_17 = "guide_Panel_17_edit";
    static constexpr const char* guide_18 = "guide_Panel_18_edit";
    static constexpr const char* guide_19 = "guide_Panel_19_edit";
    static constexpr const char* guide_20 = "guide_Panel_20_edit";
    static constexpr const char* guide_21 = "guide_Panel_21_edit";
    static constexpr const char* guide_22 = "guide_Panel_22_edit";
    static constexpr const char* guide_23 = "guide_Panel_23_edit";
    static constexpr const char* guide_24 = "guide_Panel_24_edit";
    static constexpr const char* guide_25 = "guide_Panel_25_edit";
    static constexpr const char* guide_26 = "guide_Panel_26_edit";
    static constexpr const char* guide_27 = "guide_Panel_27_edit";
    static constexpr const char* guide_28 = "guide_Panel_28_edit";
    static constexpr const char* guide_29 = "guide_Panel_29_edit";
    static constexpr const char* guide_30 = "guide_Panel_30_edit";
    static constexpr const char* guide_31 = "guide_Panel_31_edit";
    static constexpr const char* guide_32 = "guide_Panel_32_edit";
    static constexpr const char* guide_33 = "guide_Panel_33_edit";
    static constexpr const char* guide_34 = "guide_Panel_34edit";  // no underscore before "edit"
    static constexpr const char* guide_shooter = "guide_shooter_ball";
    // The text says "Rain" where the constant says "Rainbow"; search for the string itself when
    // tracing saved data.
    static constexpr const char* taskRainbowNumber = "TaskRainNumber";
    static constexpr const char* taskCleanNumber = "TaskCleanNumber";
    static constexpr const char* taskExchangeNumber = "TaskExchangeNumber";
    static constexpr const char* taskShootNumber = "TaskShootNumber";
    static constexpr const char* taskBatterNumber = "TaskBatterNumber";
};

}  // namespace bubble
