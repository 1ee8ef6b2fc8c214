// Counters of one app run that the mini-games share; every run starts them at 0.
#pragma once

class LittleGameData {
public:
    LittleGameData() = delete;

    // Engine time at which a mini-game was last left.
    static float Game_Start_Time;
    // The zigzag runner's game-over count: 0, 1, then 2 for good.
    static int Game_Car_Ads_Num;
    static int Game_BreakOut_Ads_Num;
};
