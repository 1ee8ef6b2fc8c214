// The 2048 round controller of the scene "Game2048": reads the player's
// swipes, arrow keys and mouse (or lets the automatic player choose), carries
// the move out on the board, animates the tile objects, rebuilds them from the
// board and adds new tiles, keeps the labels and panels, saves the best score
// under "hiscore" and pays the round's coins on leaving.
#pragma once

#include <array>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr.h"
#include "engine/ui/ui_label.h"
#include "game/minigames/puzzle/game2048/auto_player.h"
#include "game/minigames/puzzle/game2048/board.h"

namespace Game2048 {

class Game : public eng::Component {
    PG_COMPONENT(Game, eng::Component)
public:
    enum class GameStates { loaded = 0, waitingForInput = 1, checkAnimation = 2, check = 3, over = 4 };

    static constexpr const char* kTileTag = "Tile";
    static constexpr const char* kExitScene = "Games";
    static constexpr float kBackgroundZ = -0.1f;
    static constexpr float kTileZ = -0.2f;

    // --- build data --------------------------------------------------------
    std::string slider = "Game2048/Tile";  // tile template: tag "Tile", Tile, TileAnimator, a renderer
    std::string cell = "Game2048/Cell";    // background-square template
    float horizontalSpacing = -1.9f;       // world x of column 0
    float verticalSpacing = 3.0f;          // world y of row 0
    float tileSize = 1.0f;
    float spacing = 0.3f;
    eng::Ptr<eng::UILabel> _text_Score, _text_coin, _text_Best;
    eng::Ptr<eng::UILabel> _text_over_score, _text_over_coin, _text_over_bestscore;
    eng::Ptr<eng::GameObject> Game_Over;   // the game-over panel
    eng::Ptr<eng::GameObject> Game_IsExit;  // the exit-confirm panel

    // --- round -------------------------------------------------------------
    Board board;  // grid, score, coin and the new-tile values
    int best = 0;
    GameStates gameState = GameStates::loaded;
    Movement movement = Movement::none;
    bool success = false;
    glm::vec2 firstPressPos{0.0f}, secondPressPos{0.0f}, currentSwipe{0.0f};
    std::array<eng::Ptr<eng::GameObject>, SIZE * SIZE> cells;  // background squares

    // The automatic player (solver, elapsed, solverInterval, sliderDepth):
    // off, and cleared again at scene start.
    AutoPlayer autoPlayer;

    // --- bound to the scene's buttons ----------------------------------------
    void RestartGame();
    void ExitGame();
    void ButtonIsExitGame();
    void ButtonYes();
    void ButtonNo();
    // Saves a beaten best, pays the round's coins and leaves for "Games"
    // through the ads service.
    void ExitLittleGame();

    // World position of square (x, y) at depth z.
    glm::vec3 worldPosition(int x, int y, float z) const;
    // The tile object's name for square (x, y): "x_y".
    static std::string tileName(int x, int y);

    void OnStart() override;
    void OnUpdate() override;

private:
    bool leaving_ = false;  // ExitLittleGame ran; the scene is on its way out
    void checkInput();
    void carryOutMove();
    bool allTilesFinished() const;
    void destroyTiles();
    // Makes the tile objects afresh from `grid`, without entry animation.
    void showTheGrid();
    // A new 2 or 4 on a random empty square, growing in.
    void generateRandomTile();
    eng::GameObject* makeTile(int x, int y, int value);
    void ChangeLabel();
    void saveBest();
    bool gameOverShowing() const;
};

}  // namespace Game2048
