// The moving boards' level file "leveldataadd<n>": one board row per line,
// cells split at blanks after the file's own blank folding. One file is one
// level; every board of a level reads the same file.
//
// A file outside the format (more lines than the board's rows, more cells
// than its columns, a cell that is not a whole number, a bubble in column 10
// of an odd row) is logged with its name and line and gives no level.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bubble {

// Cell texts [rows x cols]; "-" or "" is an empty cell.
class LevelDataMove {
public:
    LevelDataMove(int rows, int cols);
    int rows() const { return _rows; }
    int cols() const { return _cols; }
    // "-" outside the board.
    const std::string& data(int row, int col) const;
    void Set(int row, int col, std::string text);

private:
    int _rows, _cols;
    std::vector<std::string> _data;
};

// The blank folding of a moving-board line: trimmed, runs of seven, six,
// five, four and three blanks each replaced (left to right) by one blank with
// a trim after each, then every pair of blanks by one; then cut at every
// blank, empty pieces kept.
std::vector<std::string> SplitMoveLine(std::string_view line);

struct ParsedMoveLevel {
    LevelDataMove level;
    int lines = 0;  // lines read, blank ones included
};

// None (and a log line naming the file and line) outside the format.
std::optional<ParsedMoveLevel> ParseMoveLevel(std::string_view text, int rows, int cols, std::string_view fileName);

class LevelsMove {
public:
    // A fresh list, then LoadLevel(n).
    bool LoadLevelData(int n);
    // Loads "leveldataadd<n>" from the level folder. False when it is
    // missing or malformed (nothing added); a good file sets G::rowsMoveData.
    bool LoadLevel(int n);
    // None past the list.
    const LevelDataMove* GetLevel(int index) const;
    // Whether the last LoadLevel found the file at all.
    bool found() const { return _found; }

    static std::string FilePath(int n);

    std::optional<std::string> data;  // the text last loaded

private:
    std::vector<LevelDataMove> _levels;
    bool _found = false;
};

}  // namespace bubble
