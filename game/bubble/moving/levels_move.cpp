/*
 * Turns the text of a moving board's level file into a table of cell texts. LoadLevel reads the
 * file, ParseMoveLevel cuts it line by line with SplitMoveLine and checks each cell, and one bad
 * cell discards the whole level. The table's size comes from G::moverows and G::movecols, so a
 * board must set its row count before it loads. found() lets MovingBoard::LoadData tell a missing
 * file, which leaves an empty board, from a refused one, which fails the build.
 */
#include "game/bubble/moving/levels_move.h"

#include <algorithm>

#include "engine/log/log.h"
#include "game/bubble/board/model/bubble_type.h"
#include "game/bubble/board/model/constants.h"
#include "game/bubble/board/model/level_files.h"

namespace bubble {

namespace {
// data() returns this by reference for cells off the table, so it must be a lasting object, not a
// temporary.
const std::string kDash = "-";

std::string Trim(std::string s) {
    // Tabs count as blanks just at the ends of a line; folding and cutting look for spaces alone,
    // so a tab between cells stays in a cell's text.
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; };
    size_t b = 0, e = s.size();
    while (b < e && blank(s[b])) ++b;
    while (e > b && blank(s[e - 1])) --e;
    return s.substr(b, e - b);
}

// Every run of exactly n blanks, taken left to right without overlap, becomes one.
std::string Fold(const std::string& s, size_t n) {
    const std::string run(n, ' ');
    std::string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        // Near the end compare sees fewer than n characters and reports a difference, so a short
        // last run is copied as it is.
        if (s.compare(i, n, run) == 0) {
            out.push_back(' ');
            i += n;
        } else {
            out.push_back(s[i++]);
        }
    }
    return out;
}

std::string Where(std::string_view file, int line) { return std::string(file) + ":" + std::to_string(line) + ": "; }
}  // namespace

LevelDataMove::LevelDataMove(int rows, int cols)
    : _rows(std::max(rows, 0)), _cols(std::max(cols, 0)),
      _data(static_cast<size_t>(_rows) * static_cast<size_t>(_cols), kDash) {}

const std::string& LevelDataMove::data(int row, int col) const {
    if (row < 0 || row >= _rows || col < 0 || col >= _cols) return kDash;
    return _data[static_cast<size_t>(row) * static_cast<size_t>(_cols) + static_cast<size_t>(col)];
}

void LevelDataMove::Set(int row, int col, std::string text) {
    if (row < 0 || row >= _rows || col < 0 || col >= _cols) return;
    _data[static_cast<size_t>(row) * static_cast<size_t>(_cols) + static_cast<size_t>(col)] = std::move(text);
}

std::vector<std::string> SplitMoveLine(std::string_view line) {
    std::string s = Trim(std::string(line));
    // Nine blanks between two cells become three in the pass for seven and one in the pass for
    // three, so they part the cells just once.
    for (size_t n = 7; n >= 3; --n) s = Trim(Fold(s, n));
    s = Fold(s, 2);
    std::vector<std::string> out;
    size_t start = 0;
    // Running one step past the end closes the last piece. It also gives an empty line one empty
    // piece.
    for (size_t i = 0; i <= s.size(); ++i)
        if (i == s.size() || s[i] == ' ') {
            out.push_back(s.substr(start, i - start));
            start = i + 1;
        }
    return out;
}

std::optional<ParsedMoveLevel> ParseMoveLevel(std::string_view text, int rows, int cols, std::string_view fileName) {
    ParsedMoveLevel out{LevelDataMove(rows, cols), 0};
    FastStringReader reader{std::string(text)};
    while (std::optional<std::string> line = reader.ReadLine()) {
        const int row = out.lines++;
        const int lineNo = row + 1;
        // Row indices start at 0, so on a board of 12 rows the thirteenth line has index 12 and
        // refuses the file, even when that line is blank.
        if (row >= rows) {
            eng::Log::Warning(Where(fileName, lineNo) + "more lines than the board's " + std::to_string(rows) +
                              " rows; level refused");
            return std::nullopt;
        }
        std::vector<std::string> pieces = SplitMoveLine(*line);
        if (static_cast<int>(pieces.size()) > cols) {
            eng::Log::Warning(Where(fileName, lineNo) + std::to_string(pieces.size()) + " cells, more than the board's " +
                              std::to_string(cols) + " columns; level refused");
            return std::nullopt;
        }
        for (int col = 0; col < static_cast<int>(pieces.size()); ++col) {
            std::string& cell = pieces[static_cast<size_t>(col)];
            // Empty cells are let through before the odd-row test, so a dash in the last column of
            // an odd row is accepted.
            if (cell.empty() || cell == "-") {
                out.level.Set(row, col, std::move(cell));
                continue;
            }
            if (!ParseDecimal(cell)) {
                eng::Log::Warning(Where(fileName, lineNo) + "cell " + std::to_string(col) + " \"" + cell +
                                  "\" is not a whole number; level refused");
                return std::nullopt;
            }
            // Odd rows hold one cell less: with 11 columns their last usable column is 9.
            if ((row & 1) && col == cols - 1) {
                eng::Log::Warning(Where(fileName, lineNo) + "cell \"" + cell +
                                  "\" in the last column of an odd row is off the board; level refused");
                return std::nullopt;
            }
            out.level.Set(row, col, std::move(cell));
        }
    }
    return out;
}

std::string LevelsMove::FilePath(int n) { return Levels::LevelFilePath("leveldataadd", n); }

bool LevelsMove::LoadLevelData(int n) {
    _levels.clear();
    return LoadLevel(n);
}

bool LevelsMove::LoadLevel(int n) {
    const std::string path = FilePath(n);
    data = Levels::ReadLevelFile(path);
    _found = data.has_value();
    if (!data) return false;
    std::optional<ParsedMoveLevel> parsed = ParseMoveLevel(*data, G::moverows, G::movecols, path);
    if (!parsed) return false;
    G::rowsMoveData = parsed->lines;
    _levels.push_back(std::move(parsed->level));
    return true;
}

const LevelDataMove* LevelsMove::GetLevel(int index) const {
    if (index < 0 || index >= static_cast<int>(_levels.size())) return nullptr;
    // The pointer goes into _levels, so a later load can make it invalid.
    return &_levels[static_cast<size_t>(index)];
}

}  // namespace bubble
