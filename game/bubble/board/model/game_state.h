// The state of the bubble game in progress, shared by every board piece. The
// fields keep the value last written for the whole run; an engine start puts
// them (and G's loader-written sizes) back to their first values.
#pragma once

namespace bubble {

// Values of CommonDataBubble::current_game_type.
struct BubbleGameType {
    static constexpr int Timed = 1;
    static constexpr int TopRow = 2;
    static constexpr int Rescue = 3;
    static constexpr int RotatingMonster = 4;
    static constexpr int MonsterDrop = 5;  // also 51 and 52
    static constexpr int MonsterDrop51 = 51;
    static constexpr int MonsterDrop52 = 52;
    static constexpr int Pressure = 6;
    static constexpr int EnergyRotating = 7;

    static constexpr bool IsRoundBoard(int t) { return t == RotatingMonster || t == EnergyRotating; }
    static constexpr bool IsMonsterDrop(int t) { return t == MonsterDrop || t == MonsterDrop51 || t == MonsterDrop52; }
};

// Values of CommonDataBubble::current_game_addType.
struct BubbleAddType {
    static constexpr int None = 0;
    static constexpr int RotatingBlock = 1;
    static constexpr int HangingNet = 2;
};

struct CommonDataBubble {
    static inline int level_number = 1;
    static inline int current_game_type = 1;
    static inline int current_game_addType = 0;
    static inline int current_target_quliity = 1;
    static inline int current_game_time = 0;
    static inline int current_bull_number = 0;
    static inline float current_Fraction = 0.0f;
    static inline float max_Fraction = 0.0f;
    static inline int Combo_number = 0;
    static inline int Combo_RewardBull = 0;
    static inline int current_game_star = 0;
    static inline int current_level_add_coin = 0;
    static inline bool game_is_pause = false;
    static inline bool game_is_end = false;
    static inline int game_music = 1;
    static inline int game_sound = 1;
    static inline bool moveModeAlive = false;
    static inline bool time_model_show = false;
    static inline bool UI_win_isvisble = false;
    static inline int current_clourbull_num = 3;
    static inline int current_cleanbull_num = 3;
    // Read by the moving boards and displays.
    static inline bool UI_panel_show = false;
    static inline bool menulayer_iscanplay = false;

    // Every field and G's loader-written sizes back to their first values.
    static void ResetAll();
};

}  // namespace bubble
