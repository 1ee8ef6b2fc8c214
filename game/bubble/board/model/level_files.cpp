/*
 * Reads a level's two text files and turns them into shared settings and a stored grid. Levels
 * fetches a whole file as text, the parsers walk it through FastStringReader, and NormalizeLine
 * and SplitLine cut a line into tokens. The header has to be applied before the grid, because it
 * sets G::rows, which sizes the grid that AddGridText builds.
 */
#include "game/bubble/board/model/level_files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/system.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "game/bubble/board/model/bubble_type.h"
#include "game/bubble/board/model/constants.h"
#include "game/bubble/board/model/game_state.h"

namespace bubble {

namespace {

// Trimming removes tabs and line breaks at the ends of a line, but a tab between two tokens does
// not separate them, since SplitLine cuts at blanks only.
bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsWhite(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsWhite(s.back())) s.remove_suffix(1);
    return s;
}

// Non-overlapping, left to right, like a plain string replace.
std::string ReplaceAll(std::string_view s, std::string_view from, std::string_view to) {
    // Inserted text is not scanned again, so one call can leave a shorter run behind. The searched
    // text must not be empty, or pos would never advance.
    std::string out;
    out.reserve(s.size());
    size_t pos = 0;
    while (true) {
        size_t hit = s.find(from, pos);
        if (hit == std::string_view::npos) break;
        out.append(s.substr(pos, hit - pos));
        out.append(to);
        pos = hit + from.size();
    }
    out.append(s.substr(pos));
    return out;
}

std::string Where(std::string_view file, int line) {
    return std::string(file) + ":" + std::to_string(line) + ": ";
}

// Empty means the default folder. The static reset clears it, so a folder set in one run does not
// carry over into the next.
std::string g_levelDir;
const bool g_resetDir = eng::RegisterRunStaticReset([] { g_levelDir.clear(); });

// A named object and not a literal, because LevelData::data returns a reference to it for cells
// outside the grid.
const std::string kDash = "-";

}  // namespace

// --- FastStringReader ---------------------------------------------------------

FastStringReader::FastStringReader(std::string s) : source(std::move(s)), sourceLength(source->size()) {}

bool FastStringReader::CheckOpen() const {
    if (source) return true;
    eng::Log::Error("Cannot read from a closed MyStringReader");
    return false;
}

std::optional<std::string> FastStringReader::ReadLine() {
    if (!CheckOpen() || nextChar >= sourceLength) return std::nullopt;
    size_t i = source->find_first_of("\n\r", nextChar);
    if (i == std::string::npos) {
        std::string line = source->substr(nextChar);
        nextChar = sourceLength;
        return line;
    }
    // Two breaks in a row give an empty string, which differs from the none at the end of text, so
    // blank lines still count as lines.
    std::string line = source->substr(nextChar, i - nextChar);
    nextChar = i + 1;
    // Takes "\r\n" as one break; otherwise each line of such a file would be followed by an extra
    // empty one and the grid rows would shift.
    if ((*source)[i] == '\r' && nextChar < sourceLength && (*source)[nextChar] == '\n') ++nextChar;
    return line;
}

std::string FastStringReader::ReadToEnd() {
    if (!CheckOpen()) return {};
    std::string rest = nextChar < sourceLength ? source->substr(nextChar) : std::string();
    nextChar = sourceLength;
    return rest;
}

int FastStringReader::Read() {
    if (!CheckOpen() || nextChar >= sourceLength) return -1;
    // Through unsigned char a byte of 0xFF comes out as 255 and cannot be mistaken for the -1 that
    // marks the end.
    return static_cast<unsigned char>((*source)[nextChar++]);
}

int FastStringReader::Read(std::span<char> buffer, int index, int count) {
    if (buffer.data() == nullptr) {
        eng::Log::Error("FastStringReader.Read: buffer is missing (buffer)");
        return 0;
    }
    if (index < 0 || count < 0) {
        eng::Log::Error("FastStringReader.Read: negative index or count");
        return 0;
    }
    // The subtraction is capped so that an index past the buffer gives no room instead of wrapping
    // around. With 10 characters and index 4 there is room for 6, so a count of 7 is refused. The
    // second test catches index 12 with count 0, which the first lets through.
    if (static_cast<size_t>(count) > buffer.size() - std::min(buffer.size(), static_cast<size_t>(index)) ||
        static_cast<size_t>(index) > buffer.size()) {
        eng::Log::Error("FastStringReader.Read: count is larger than the room left in the buffer");
        return 0;
    }
    if (!CheckOpen()) return 0;
    // Near the end fewer than count characters are copied. At the end n is 0, and copy accepts a
    // start equal to the string's size.
    size_t n = std::min(static_cast<size_t>(count), sourceLength - std::min(nextChar, sourceLength));
    source->copy(buffer.data() + index, n, nextChar);
    nextChar += n;
    return static_cast<int>(n);
}

int FastStringReader::Peek() const {
    if (!CheckOpen() || nextChar >= sourceLength) return -1;
    return static_cast<unsigned char>((*source)[nextChar]);
}

void FastStringReader::Close() {
    source.reset();
    nextChar = 0;
    sourceLength = 0;
}

// --- lines ------------------------------------------------------------------------

std::string NormalizeLine(std::string_view line) {
    std::string s(Trim(line));
    // Longer runs go first, and what a pass leaves over is picked up by a later one. Nine blanks
    // become one plus two in the pass for seven, and the pass for three turns those three into
    // one.
    for (int run = 7; run >= 3; --run) {
        s = ReplaceAll(s, std::string(static_cast<size_t>(run), ' '), " ");
        s = std::string(Trim(s));
    }
    return ReplaceAll(s, "  ", " ");
}

// The result holds at least one token, so ParseLevelHeader can read tokens[0] without a size
// check.
std::vector<std::string> SplitLine(std::string_view line) {
    std::vector<std::string> out;
    size_t pos = 0;
    while (true) {
        size_t hit = line.find(' ', pos);
        if (hit == std::string_view::npos) {
            out.emplace_back(line.substr(pos));
            return out;
        }
        out.emplace_back(line.substr(pos, hit - pos));
        pos = hit + 1;
    }
}

// --- header -------------------------------------------------------------------

int LevelHeader::GridRows() const { return BubbleGameType::IsRoundBoard(gameType) ? 11 : 250; }

// The header comes back complete or not at all. The lines "30", "type 4" and "goal 2" give 30
// shots, game type 4, goal 2 and add type 0.
std::optional<LevelHeader> ParseLevelHeader(std::string_view text, std::string_view fileName) {
    FastStringReader reader{std::string(text)};
    LevelHeader h;

    std::optional<std::string> line = reader.ReadLine();
    if (!line) {
        eng::Log::Warning(Where(fileName, 1) + "the header is empty; level refused");
        return std::nullopt;
    }
    std::vector<std::string> tokens = SplitLine(*line);  // not normalised: the count starts the line
    std::optional<int> shots = ParseDecimal(tokens[0]);
    if (!shots) {
        eng::Log::Warning(Where(fileName, 1) + "the shot count \"" + tokens[0] +
                        "\" is not a whole number at the start of the line; level refused");
        return std::nullopt;
    }
    h.shots = *shots;

    int* fields[3] = {&h.gameType, &h.target, &h.addType};
    const char* names[3] = {"game type", "goal", "add type"};
    for (int k = 0; k < 3; ++k) {
        const int lineNo = k + 2;
        line = reader.ReadLine();
        if (!line) {
            // Only an absent fourth line is accepted, leaving the add type at 0. A fourth line
            // that is there but blank yields a single token and refuses the level below.
            if (lineNo == 4) break;  // the add type is optional
            eng::Log::Warning(Where(fileName, lineNo) + "the header ends after " + std::to_string(lineNo - 1) +
                            " lines (it needs at least 3); level refused");
            return std::nullopt;
        }
        tokens = SplitLine(NormalizeLine(*line));
        // The name in the first token is not checked, and tokens after the second are ignored.
        if (tokens.size() < 2) {
            eng::Log::Warning(Where(fileName, lineNo) + "expected a name and the " + names[k] + "; level refused");
            return std::nullopt;
        }
        std::optional<int> value = ParseDecimal(tokens[1]);
        if (!value) {
            eng::Log::Warning(Where(fileName, lineNo) + "the " + names[k] + " \"" + tokens[1] +
                            "\" is not a whole number; level refused");
            return std::nullopt;
        }
        *fields[k] = *value;
    }
    return h;
}

// --- grid -----------------------------------------------------------------------

LevelData::LevelData(int rows, int cols)
    : _rows(std::max(rows, 0)), _cols(std::max(cols, 0)),
      _data(static_cast<size_t>(_rows) * static_cast<size_t>(_cols), kDash) {}

const std::string& LevelData::data(int row, int col) const {
    if (row < 0 || row >= _rows || col < 0 || col >= _cols) return kDash;
    // Cells are stored row after row: with 11 columns, row 2, column 3 is entry 2 * 11 + 3 = 25.
    return _data[static_cast<size_t>(row) * static_cast<size_t>(_cols) + static_cast<size_t>(col)];
}

void LevelData::Set(int row, int col, std::string text) {
    // A write outside the grid is dropped without a message, so callers that want one must log it
    // themselves.
    if (row < 0 || row >= _rows || col < 0 || col >= _cols) return;
    _data[static_cast<size_t>(row) * static_cast<size_t>(_cols) + static_cast<size_t>(col)] = std::move(text);
}

ParsedGrid ParseLevelGrid(std::string_view text, int rows, int cols, std::string_view fileName) {
    ParsedGrid out{LevelData(rows, cols), -1};
    FastStringReader reader{std::string(text)};
    int lines = 0;
    int skippedLines = 0;
    while (std::optional<std::string> line = reader.ReadLine()) {
        // Lines are counted even when blank or past the grid. A blank line takes up a row and
        // leaves it empty.
        const int row = lines++;
        const int lineNo = row + 1;
        if (row >= out.level.rows()) {
            // Logged for the first surplus line only, so a long file gives one warning.
            if (skippedLines++ == 0)
                eng::Log::Warning(Where(fileName, lineNo) + "more lines than the grid's " +
                                  std::to_string(out.level.rows()) + " rows; the rest of the file is skipped");
            continue;
        }
        std::vector<std::string> tokens = SplitLine(NormalizeLine(*line));
        if (static_cast<int>(tokens.size()) > out.level.cols())
            eng::Log::Warning(Where(fileName, lineNo) + std::to_string(tokens.size()) + " cells, more than the grid's " +
                              std::to_string(out.level.cols()) + " columns; the cells past them are skipped");
        // Cells a short line does not reach keep the "-" they were created with.
        for (int col = 0; col < static_cast<int>(tokens.size()) && col < out.level.cols(); ++col) {
            std::string& cell = tokens[static_cast<size_t>(col)];
            if (cell.empty() || cell == "-") {
                // The text is stored as it is, so whoever reads the grid must take both "" and "-"
                // as empty.
                out.level.Set(row, col, std::move(cell));
                continue;
            }
            // Every whole number is kept as the file has it: kinds without a
            // name yet and column 10 of an odd row are the level build's to judge.
            if (!ParseDecimal(cell)) {
                eng::Log::Warning(Where(fileName, lineNo) + "cell " + std::to_string(col) + " \"" + cell +
                                  "\" is not a whole number; cell left empty");
                continue;
            }
            out.level.Set(row, col, std::move(cell));
        }
    }
    // A last index, not a count: 30 lines in a grid of 250 rows give 29, 300 lines give 249, and
    // an empty file gives -1.
    out.rowsInData = std::min(lines, out.level.rows()) - 1;
    return out;
}

// --- Levels ------------------------------------------------------------------------


void Levels::OnCreate() {
    if (gameObject() && !gameObject()->transform()->parent()) eng::DontDestroyOnLoad(gameObject());
}

void Levels::SetLevelDir(std::string dir) { g_levelDir = std::move(dir); }

std::string Levels::LevelDir() { return g_levelDir.empty() ? std::string(PETGAME_ASSET_DIR) + "/bubble/levels" : g_levelDir; }

std::string Levels::LevelFilePath(std::string_view stem, int n) {
    return LevelDir() + "/" + std::string(stem) + std::to_string(n) + ".txt";
}

std::optional<std::string> Levels::ReadLevelFile(const std::string& path) {
    // The largest level is a few kilobytes; a file far past that is not one.
    constexpr std::uintmax_t kMaxLevelFileBytes = 1 << 20;
    // With an error code passed in, the filesystem calls below report failures through it instead
    // of throwing.
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return std::nullopt;
    // Reading a folder as a file throws from inside the stream.
    if (!std::filesystem::is_regular_file(path, ec)) {
        eng::Log::Warning("Level file " + path + " is not a file; skipped");
        return std::nullopt;
    }
    // When the size cannot be read, file_size answers the largest possible value, so such a file
    // is refused here too. Exactly 1048576 bytes still passes.
    if (std::filesystem::file_size(path, ec) > kMaxLevelFileBytes) {
        eng::Log::Warning("Level file " + path + " is larger than 1 MB; skipped");
        return std::nullopt;
    }
    // Binary mode leaves the line breaks untouched; FastStringReader deals with each kind.
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text;
    try {
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } catch (const std::exception& e) {
        eng::Log::Warning("Level file " + path + " cannot be read: " + e.what());
        return std::nullopt;
    }
    if (in.bad()) return std::nullopt;
    // Left in place, the mark would become part of the first token, which in a header is the shot
    // count.
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);  // UTF-8 byte-order mark
    return text;
}

bool Levels::LoadLevelData(int n) {
    // Cleared before anything is read, so a refused header or a missing grid cannot leave the
    // previous level's grid in the list.
    _levels.clear();
    const std::string path = HeaderPath(n);
    std::optional<std::string> text = ReadLevelFile(path);
    if (!text) {
        eng::Log::Warning("Level header not found: " + path + "; the previous level's settings stay");
    } else {
        // Stored before parsing, so after a refusal data() still shows the text that was refused.
        _data = *text;
        if (!ApplyHeaderText(*text, path)) return false;
    }
    // The result is not passed on: with a missing grid this still returns true, and GetLevel(0)
    // then answers null. Callers have to test that pointer.
    LoadLevel(n);
    return true;
}

const LevelData* Levels::GetLevel(int index) const {
    if (index < 0 || index >= static_cast<int>(_levels.size())) return nullptr;
    // The pointer leads into the vector, so it is valid only until the next grid is added or the
    // list is cleared.
    return &_levels[static_cast<size_t>(index)];
}

bool Levels::LoadShootBull(int n) {
    const std::string path = HeaderPath(n);
    std::optional<std::string> text = ReadLevelFile(path);
    if (!text) {
        eng::Log::Warning("Level header not found: " + path + "; the previous level's settings stay");
        return false;
    }
    _data = *text;
    return ApplyHeaderText(*text, path);
}

// Adds to the list and does not replace it; calling it twice without LoadLevelData in between
// leaves two grids. The grid gets its size from G::rows as it stands at that moment.
bool Levels::LoadLevel(int n) {
    const std::string path = GridPath(n);
    std::optional<std::string> text = ReadLevelFile(path);
    if (!text) {
        eng::Log::Warning("Level grid not found: " + path + "; the board stays empty");
        return false;
    }
    _data = *text;
    AddGridText(*text, path);
    return true;
}

bool Levels::ApplyHeaderText(std::string_view text, std::string_view fileName) {
    std::optional<LevelHeader> h = ParseLevelHeader(text, fileName);
    // Parsing finishes before the first write, so a refused header changes none of the shared
    // values.
    if (!h) return false;
    CommonDataBubble::current_bull_number = h->shots;
    CommonDataBubble::current_game_type = h->gameType;
    // Game types 4 and 7 give 11 rows, any other value 250. The next AddGridText relies on this.
    G::rows = h->GridRows();
    CommonDataBubble::current_target_quliity = h->target;
    CommonDataBubble::current_game_addType = h->addType;
    return true;
}

void Levels::AddGridText(std::string_view text, std::string_view fileName) {
    ParsedGrid grid = ParseLevelGrid(text, G::rows, G::cols, fileName);
    // Describes the grid added last, even when the list holds several.
    G::rowsInData = grid.rowsInData;
    _levels.push_back(std::move(grid.level));
}

}  // namespace bubble
