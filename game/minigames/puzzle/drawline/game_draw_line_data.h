// What the line-drawing game keeps across its own scene loads within one app
// run: the mission and level reached, the cups and the coins not yet paid
// (they are paid on leaving the game, and lost if the app is killed first).
#pragma once

namespace GameDrawLine {

struct GameDrawLineData {
    static inline int Current_Big_Level = 0;        // mission, 0-based, never above kLastMission
    static inline int Current_Big_Level_Count = 0;  // levels of that mission, refreshed at each load
    static inline int Wantlevel_id = 1;             // level to play, 1-based
    static inline int Current_Cup = 0;              // levels solved since the app started
    static inline int Current_Coin = 0;             // earned and not yet paid

    static constexpr int kLastMission = 3;
    static void Reset();
};

}  // namespace GameDrawLine
