// The 2048 board without the scene: squares, slides and merges with their
// score and coins, new tiles and the end test. The round controller keeps the
// tile objects in step with `grid` from what `move` and `generateRandomTile`
// report.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace Game2048 {

inline constexpr int SIZE = 4;

// Indexed grid[x][y]: x the column (0 at the left), y the row (0 at the top).
// 0 is an empty square, otherwise the tile's value.
using Grid = std::array<std::array<int, SIZE>, SIZE>;

enum class Movement { none = 0, left = 1, right = 2, up = 3, down = 4 };

// Answers a whole number in [min, max), like eng::RandomSource::Range.
using RandomRange = std::function<int(int min, int max)>;

struct Square {
    int x = 0;
    int y = 0;
    bool operator==(const Square&) const = default;
};

// A tile that slid in a move, in board coordinates (the tile object named
// after `from` is animated towards `to`).
struct TileSlide {
    Square from;
    Square to;
    bool operator==(const TileSlide&) const = default;
};

struct MoveResult {
    bool changed = false;
    int score = 0;  // what the move added to Board::score
    int coin = 0;   // what the move added to Board::coin
    std::vector<TileSlide> slides;
};

struct NewTile {
    Square square;
    int value = 0;
};

class Board {
public:
    Grid grid{};
    int score = 0;  // of the running round
    int coin = 0;   // earned in the running round, not yet paid
    int lowestNewTileValue = 2;
    int highestNewTileValue = 4;

    // Empties every square; score and coin are left to the caller.
    void clear();
    int filledCount() const;

    // Slides every tile towards one edge, merging equal pairs once, and adds
    // the merges to `score` and `coin`. `none` does nothing.
    MoveResult move(Movement movement);

    // Adds a 2 (or rarely a 4) on a random empty square; nothing on a full
    // board. The value is drawn before the square.
    std::optional<NewTile> generateRandomTile(const RandomRange& random);

    // Over when every square is filled and no two neighbours are equal;
    // logs "Game Over" then.
    bool gameEnded() const;

    // One clockwise quarter turn in place: new grid[x][y] = old grid[y][SIZE-1-x].
    void rotateBoard();

private:
    bool moveUp(int layer, MoveResult& result);
    bool slideArray(int x, int layer, MoveResult& result);
    int findTarget(int x, int y, int stop) const;
};

}  // namespace Game2048
