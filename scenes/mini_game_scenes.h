// The mini-games of the menu "Games", in menu order: each button's caption
// and the scene it loads. A mini-game's scene registers under its name here;
// a button whose scene is not built yet stays on the menu and says so in the log.
#pragma once

#include <array>

struct MiniGameScene {
    const char* caption;
    const char* scene;
};

inline constexpr std::array<MiniGameScene, 13> kMiniGameScenes{{
    {"Bubbles", "BubbleShooter"},
    {"Piano", "Piano"},
    {"Guitar", "MusicGame"},
    {"2048", "Game2048"},
    {"Connect", "GameDrawLine"},
    {"Memory", "GameMemory"},
    {"Whack-a-mole", "WhackMole"},
    {"Bricks", "GameBreak"},
    {"Maths", "GameMath"},
    {"Rocket", "GameRocket"},
    {"Road", "GameRoad"},
    {"Zigzag", "GameZigzag"},
    {"Jump", "GameJump"},
}};
