// Level files of the bubble shooter: the header "leveldatashoot<n>" (shots,
// game type, goal, add type) and the grid "leveldata<n>" (one board row per
// line), the line reader and the line normalisation every level loader uses.
//
// Parsing works on text in memory; Levels loads the files by path. A file
// outside the format is logged with its name and line: a bad header refuses
// the level, a bad grid cell is left empty, and nothing is written outside
// the grid.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/bubble/board/model/singleton.h"

namespace bubble {

// A text reader over a string. Reading from a closed reader logs
// "Cannot read from a closed MyStringReader" and answers the end of text.
class FastStringReader {
public:
    explicit FastStringReader(std::string s);

    // The next line without its terminator ("\n", "\r" or "\r\n"); none at
    // the end, so a final line break yields no extra empty line.
    std::optional<std::string> ReadLine();
    std::string ReadToEnd();
    // The next character (0-255) and advances; -1 at the end.
    int Read();
    // Copies up to count characters into buffer at index; the number copied.
    // A missing buffer, a negative index or count, or a count larger than the
    // room after index is logged and copies nothing.
    int Read(std::span<char> buffer, int index, int count);
    int Peek() const;
    void Close();
    bool closed() const { return !source.has_value(); }

private:
    bool CheckOpen() const;

    std::optional<std::string> source;
    size_t nextChar = 0;
    size_t sourceLength = 0;
};

// Every run of blanks between two tokens becomes one blank, after trimming.
std::string NormalizeLine(std::string_view line);
// Cuts at every blank; empty tokens are kept ("" gives one empty token).
std::vector<std::string> SplitLine(std::string_view line);

struct LevelHeader {
    int shots = 0;
    int gameType = 0;
    int target = 0;
    int addType = 0;

    // G::rows for this header's game type: 11 for the round boards, else 250.
    int GridRows() const;
};

// Parses a header; logs the file name and line and answers none when it is
// outside the format (fewer than three lines, a line 2-4 with fewer than two
// tokens, a number that is not a decimal integer).
std::optional<LevelHeader> ParseLevelHeader(std::string_view text, std::string_view fileName);

// One text per cell: "-" or "" (empty), or a decimal number.
class LevelData {
public:
    LevelData(int rows, int cols);

    int rows() const { return _rows; }
    int cols() const { return _cols; }
    // "-" outside the grid.
    const std::string& data(int row, int col) const;
    void Set(int row, int col, std::string text);

private:
    int _rows;
    int _cols;
    std::vector<std::string> _data;
};

struct ParsedGrid {
    LevelData level;
    int rowsInData;  // last row index read (lines stored minus one)
};

// Parses a grid of rows x cols. Every decimal integer is kept, numbers with
// no named kind and column 10 of an odd row included; lines past the grid,
// cells past the grid's columns and cells that are not decimal integers are
// logged with file and line and skipped.
ParsedGrid ParseLevelGrid(std::string_view text, int rows, int cols, std::string_view fileName);

// The level loader: reads both files of a level by path and applies the
// header to CommonDataBubble and G. Reached through Singleton<Levels>.
class Levels : public Singleton<Levels> {
    PG_COMPONENT(Levels, Singleton<Levels>)

public:
    void OnCreate() override;

    // Replaces the level list, then loads the header of level n and its grid.
    // False when the header is outside the format: the level is refused, the
    // list stays empty and the game state is unchanged. A missing header
    // keeps the previous level's values; a missing grid leaves the list empty.
    bool LoadLevelData(int n);
    // None when index is past the list.
    const LevelData* GetLevel(int index) const;
    // False when the header is missing or outside the format.
    bool LoadShootBull(int n);
    // False when the grid file is missing.
    bool LoadLevel(int n);

    // The same from text in memory (tests, tools).
    bool ApplyHeaderText(std::string_view text, std::string_view fileName);
    void AddGridText(std::string_view text, std::string_view fileName);

    // The folder the level files live in; "" (the default) is
    // PETGAME_ASSET_DIR "/bubble/levels".
    static void SetLevelDir(std::string dir);
    static std::string LevelDir();
    // <LevelDir>/<stem><n>.txt, e.g. the moving boards' "leveldataadd".
    static std::string LevelFilePath(std::string_view stem, int n);
    static std::string HeaderPath(int n) { return LevelFilePath("leveldatashoot", n); }
    static std::string GridPath(int n) { return LevelFilePath("leveldata", n); }
    // The text of a level file (a byte-order mark dropped); none when missing.
    static std::optional<std::string> ReadLevelFile(const std::string& path);

    const std::string& data() const { return _data; }

private:
    std::string _data;  // text of the file last loaded
    std::vector<LevelData> _levels;
};

}  // namespace bubble
