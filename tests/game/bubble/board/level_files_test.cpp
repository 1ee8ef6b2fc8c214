/*
 * Covers the path of a level from text to game state: the string reader, line clean-up and
 * splitting, the header and grid parsers, and finally loading both files of a level from disk.
 * Header results land in static game values, and the level folder is static too, so the fixtures
 * reset them around each test. Text tests call the parsers directly, while the disk tests go
 * through LoadLevelData with shipped files or files written to a scratch folder. Refusals and
 * skipped input are checked through captured log lines as well as return values.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/log/log.h"
#include "game/bubble/board/model/bubble_type.h"
#include "game/bubble/board/model/constants.h"
#include "game/bubble/board/model/game_state.h"
#include "game/bubble/board/model/level_files.h"

namespace bubble {
namespace {

namespace fs = std::filesystem;

// Reads until ReadLine gives no value; an empty line is a value and does not end the loop.
std::vector<std::string> AllLines(const std::string& text) {
    FastStringReader r(text);
    std::vector<std::string> out;
    while (auto line = r.ReadLine()) out.push_back(*line);
    return out;
}

TEST(FastStringReaderTest, LineRules) {
    using L = std::vector<std::string>;
    struct Case {
        const char* text;
        L lines;
    };
    // A lone CR is a break too. In "a\rb\r\r\nc" the second CR ends "b", the following CRLF ends
    // an empty line, and "c" remains.
    const Case cases[] = {
        {"a\r\nb\n", {"a", "b"}},       // CRLF is one break
        {"a\n\nb", {"a", "", "b"}},     // an empty line in between
        {"a\n", {"a"}},                 // one trailing break: no extra line
        {"a\n\n", {"a", ""}},           // two: one extra empty line
        {"a\rb\r\r\nc", {"a", "b", "", "c"}},
        {"", {}},
        {"\n", {""}},
        {"no break", {"no break"}},
    };
    for (const Case& c : cases) EXPECT_EQ(AllLines(c.text), c.lines) << '"' << c.text << '"';
}

TEST(FastStringReaderTest, CharactersPeekAndRest) {
    FastStringReader r("ab\ncd");
    EXPECT_EQ(r.Peek(), 'a');
    EXPECT_EQ(r.Read(), 'a');
    // ReadLine continues from the current character, so after 'a' it returns only "b" and also
    // consumes the break.
    EXPECT_EQ(*r.ReadLine(), "b");
    std::array<char, 4> buf{};
    // Index 1 is the place in the buffer, not in the text; three characters are asked for, but
    // only "cd" is left.
    EXPECT_EQ(r.Read(buf, 1, 3), 2);  // fewer at the end
    EXPECT_EQ(buf[1], 'c');
    EXPECT_EQ(buf[2], 'd');
    EXPECT_EQ(r.Read(), -1);
    EXPECT_EQ(r.Peek(), -1);
    // At the end ReadToEnd gives empty text, while ReadLine gives no value, which is how a caller
    // tells the end from an empty line.
    EXPECT_EQ(r.ReadToEnd(), "");
    EXPECT_FALSE(r.ReadLine().has_value());

    FastStringReader s("xyz");
    s.Read();
    EXPECT_EQ(s.ReadToEnd(), "yz");
}

TEST(FastStringReaderTest, BadArgumentsAndClosedReader) {
    eng::LogCapture log;
    FastStringReader r("abcdef");
    std::array<char, 4> buf{};
    EXPECT_EQ(r.Read(std::span<char>(), 0, 1), 0);
    EXPECT_EQ(r.Read(buf, -1, 1), 0);
    EXPECT_EQ(r.Read(buf, 0, -1), 0);
    // Index 2 plus count 3 is 5, one more than the buffer's 4 places. The call is refused whole
    // rather than shortened.
    EXPECT_EQ(r.Read(buf, 2, 3), 0);  // more than the room after the index
    EXPECT_EQ(r.Read(buf, 5, 0), 0);  // index past the buffer
    EXPECT_EQ(log.Lines(eng::LogLevel::Error).size(), 5u);
    EXPECT_EQ(r.Read(), 'a');  // nothing was consumed

    r.Close();
    // Drops the five errors from above so that the count below covers just the four calls on the
    // closed reader.
    log.Clear();
    EXPECT_FALSE(r.ReadLine().has_value());
    EXPECT_EQ(r.Read(), -1);
    EXPECT_EQ(r.Peek(), -1);
    EXPECT_EQ(r.ReadToEnd(), "");
    EXPECT_EQ(log.Count("Cannot read from a closed MyStringReader"), 4);
}

TEST(LineNormalisation, RunsOfBlanksBecomeOne) {
    struct Case {
        const char* in;
        const char* out;
    };
    // Blanks, tabs and CRs are trimmed at the ends, but inside the line only runs of blanks are
    // folded.
    const Case cases[] = {
        {"1   2 -  3", "1 2 - 3"},
        {"  a  ", "a"},
        {"a" "                              " "b", "a b"},  // 30 blanks
        {"a\tb", "a\tb"},                                     // a tab is part of a token
        {"\t x \r", "x"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(NormalizeLine(c.in), c.out) << '"' << c.in << '"';
    // Every run shorter than 1,427 blanks collapses.
    for (int n : {1, 2, 8, 13, 14, 49, 100, 1426}) EXPECT_EQ(NormalizeLine("a" + std::string(n, ' ') + "b"), "a b") << n;
}

// Splitting happens at each single blank, so lines need normalising first or doubled blanks yield
// empty tokens. An empty line still gives one token, the empty text.
TEST(LineNormalisation, SplitKeepsEmptyTokens) {
    EXPECT_EQ(SplitLine("1 2 - 3"), (std::vector<std::string>{"1", "2", "-", "3"}));
    EXPECT_EQ(SplitLine(""), (std::vector<std::string>{""}));
    EXPECT_EQ(SplitLine(" 12 x"), (std::vector<std::string>{"", "12", "x"}));
}

class LevelHeaderTest : public ::testing::Test {
protected:
    // The header is applied to static values, so resetting before and after keeps one test's level
    // out of the next.
    void SetUp() override { CommonDataBubble::ResetAll(); }
    void TearDown() override { CommonDataBubble::ResetAll(); }
};

TEST_F(LevelHeaderTest, ThreeLineExample) {
    Levels levels;
    // Both values start out different from what the header must produce, so the checks for 250
    // rows and add type 0 prove that they were written.
    G::rows = 11;
    CommonDataBubble::current_game_addType = 2;
    // The count is the first token of line one, but type and target are the second tokens of their
    // lines. The double blank after "type" would shift the number if the line were not normalised.
    ASSERT_TRUE(levels.ApplyHeaderText("12 shots\ntype  5\ntarget 30\n", "h"));
    EXPECT_EQ(CommonDataBubble::current_bull_number, 12);
    EXPECT_EQ(CommonDataBubble::current_game_type, 5);
    EXPECT_EQ(CommonDataBubble::current_target_quliity, 30);
    EXPECT_EQ(CommonDataBubble::current_game_addType, 0);
    EXPECT_EQ(G::rows, 250);
}

TEST_F(LevelHeaderTest, RoundBoardsUseElevenRowsUntilTheNextHeader) {
    Levels levels;
    // Types 4 and 7 give 11 rows here, while type 2 goes back to 250. The optional fourth line
    // carries the add type.
    ASSERT_TRUE(levels.ApplyHeaderText("20\r\nt 4\r\ng 1\r\na 1\r\n", "h"));
    EXPECT_EQ(G::rows, 11);
    EXPECT_EQ(CommonDataBubble::current_game_addType, 1);
    ASSERT_TRUE(levels.ApplyHeaderText("20\nt 7\ng 1", "h"));
    EXPECT_EQ(G::rows, 11);
    ASSERT_TRUE(levels.ApplyHeaderText("20\nt 2\ng 11\n", "h"));
    EXPECT_EQ(G::rows, 250);
}

TEST_F(LevelHeaderTest, OutsideTheFormatIsRefusedWithFileAndLine) {
    struct Case {
        const char* text;
        const char* where;
    };
    // The number in the message is the line at fault, counted from 1. A missing line is reported
    // under the number it would have had, as with the two-line text and "lvl:3:".
    const Case cases[] = {
        {"", "lvl:1:"},
        {" 12 shots\ntype 5\ntarget 30\n", "lvl:1:"},  // blanks before the count
        {"x\ntype 5\ntarget 30\n", "lvl:1:"},
        {"12\ntype 5\n", "lvl:3:"},                     // fewer than three lines
        {"12\n5\ntarget 30\n", "lvl:2:"},               // one token
        {"12\ntype five\ntarget 30\n", "lvl:2:"},
        {"12\ntype 5\ntarget 3.5\n", "lvl:3:"},
        {"12\ntype 5\ntarget 30\n\n", "lvl:4:"},        // an empty fourth line has no add type
        {"12\ntype 5\ntarget 30\nadd x\n", "lvl:4:"},
    };
    for (const Case& c : cases) {
        // A marker value no case contains; it survives only if the whole header is checked before
        // anything is stored.
        CommonDataBubble::current_bull_number = 77;
        eng::LogCapture log;
        Levels levels;
        EXPECT_FALSE(levels.ApplyHeaderText(c.text, "lvl")) << c.text;
        EXPECT_TRUE(log.Contains(c.where)) << c.text;
        EXPECT_TRUE(log.Contains("level refused")) << c.text;
        EXPECT_EQ(CommonDataBubble::current_bull_number, 77) << "a refused header changes nothing";
    }
}

TEST_F(LevelHeaderTest, SignsAndSurroundingWhiteSpaceParse) {
    std::optional<LevelHeader> h = ParseLevelHeader("+7\tshots\r\nx -1\r\ny 0\t", "h");
    // "+7\tshots" is one token; the tab is not a separator, so it fails.
    EXPECT_FALSE(h.has_value());
    // Either sign is accepted and the values are returned as written, so a negative shot count
    // passes the parser.
    h = ParseLevelHeader("-3 a\nx +51\ny 0\t\n", "h");
    ASSERT_TRUE(h.has_value());
    EXPECT_EQ(h->shots, -3);
    EXPECT_EQ(h->gameType, 51);
    EXPECT_EQ(h->target, 0);
}

TEST(LevelGridTest, CellsRowsAndRowsInData) {
    ParsedGrid g = ParseLevelGrid("1   2 -  3\n\n4\n", 250, 11, "g");
    EXPECT_EQ(g.level.data(0, 0), "1");
    EXPECT_EQ(g.level.data(0, 1), "2");
    EXPECT_EQ(g.level.data(0, 2), "-");
    EXPECT_EQ(g.level.data(0, 3), "3");
    EXPECT_EQ(g.level.data(0, 4), "-");  // not reached by the line
    EXPECT_EQ(g.level.data(1, 0), "");   // a blank line's cell 0 is the empty text
    EXPECT_EQ(g.level.data(2, 0), "4");
    // The index of the last line read, not a count: three lines, the blank one included, give 2.
    EXPECT_EQ(g.rowsInData, 2);
    // Row 300 is outside the 250 rows, and reading it answers the empty mark instead of failing.
    EXPECT_EQ(g.level.data(300, 0), "-");

    EXPECT_EQ(ParseLevelGrid("1\n2\n\n", 250, 11, "g").rowsInData, 2);  // two trailing breaks: an extra row
    // 22 lines end at row index 21; the final break adds no further row.
    std::string lines22;
    for (int i = 0; i < 22; ++i) lines22 += "1 1\n";
    EXPECT_EQ(ParseLevelGrid(lines22, 250, 11, "g").rowsInData, 21);
    EXPECT_EQ(ParseLevelGrid("2\r\n3\r\n", 250, 11, "g").level.data(1, 0), "3");
}

TEST(LevelGridTest, BadCellsAreLoggedAndLeftEmptyAndEveryNumberIsKept) {
    eng::LogCapture log;
    ParsedGrid g = ParseLevelGrid(
        "1 x 105 9\n"                // a word, a mark, a number with no kind yet
        "1 2 3 4 5 6 7 8 9 0 5\n"    // odd row: column 10 is kept for the build to judge
        "1 2 3 4 5 6 7 8 1 2 3 4 5\n"
        "-1 100 200 201 0\n",
        250, 11, "bad.txt");
    // A word costs only its own cell, which becomes the empty mark; the cells after it keep their
    // columns.
    EXPECT_EQ(g.level.data(0, 1), "-");
    EXPECT_EQ(g.level.data(0, 2), "105");
    EXPECT_EQ(g.level.data(0, 3), "9");
    EXPECT_TRUE(log.Contains("bad.txt:1: cell 1 \"x\" is not a whole number"));
    EXPECT_EQ(g.level.data(1, 8), "9");
    EXPECT_EQ(g.level.data(1, 9), "0");
    EXPECT_EQ(g.level.data(1, 10), "5");
    // Column 10 holds the eleventh of the 13 numbers, which is 3; the 4 and 5 after it are dropped
    // with the warning.
    EXPECT_EQ(g.level.data(2, 10), "3");
    EXPECT_TRUE(log.Contains("bad.txt:3: 13 cells, more than the grid's 11 columns"));
    EXPECT_EQ(g.level.data(3, 0), "-1");
    EXPECT_EQ(g.level.data(3, 1), "100");
    EXPECT_EQ(g.level.data(3, 2), "200");
    EXPECT_EQ(g.level.data(3, 3), "201");
    EXPECT_EQ(g.level.data(3, 4), "0");
}

TEST(LevelGridTest, LinesPastTheGridAreSkipped) {
    eng::LogCapture log;
    std::string text;
    for (int i = 0; i < 15; ++i) text += "1 2\n";
    ParsedGrid g = ParseLevelGrid(text, 11, 11, "round.txt");
    EXPECT_EQ(g.level.rows(), 11);
    EXPECT_EQ(g.rowsInData, 10);
    EXPECT_EQ(log.Count("more lines than the grid's 11 rows"), 1);
    EXPECT_TRUE(log.Contains("round.txt:12:"));
}

// Level files on disk: the shipped set and a scratch folder.
class LevelsOnDisk : public ::testing::Test {
protected:
    void SetUp() override {
        CommonDataBubble::ResetAll();
        // The process id keeps test processes running at the same time out of each other's folder.
        dir = fs::path(testing::TempDir()) / ("bubble_levels_" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override {
        Levels::SetLevelDir("");
        CommonDataBubble::ResetAll();
        // The error_code overload reports a failed delete without throwing out of the teardown.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    void Write(const std::string& name, const std::string& text) {
        // Binary mode keeps CR, LF and byte-order marks exactly as given. The temporary stream
        // closes at the end of the statement, so the file is complete before a test loads it.
        std::ofstream(dir / name, std::ios::binary) << text;
    }
    fs::path dir;
};

TEST_F(LevelsOnDisk, ShippedLevelsLoadWithoutAWarning) {
    std::vector<int> types;
    for (int n = 1; n <= 20; ++n) {
        // A fresh capture for each level, so that a warning is blamed on the right one.
        eng::LogCapture log;
        Levels levels;
        ASSERT_TRUE(levels.LoadLevelData(n)) << n;
        // The streamed message is evaluated only when the check fails, so front() is never called
        // on an empty list.
        EXPECT_TRUE(log.Lines(eng::LogLevel::Warning).empty()) << "level " << n << ": " << log.Lines(eng::LogLevel::Warning).front();
        const LevelData* data = levels.GetLevel(0);
        ASSERT_NE(data, nullptr) << n;
        EXPECT_EQ(levels.GetLevel(1), nullptr);
        EXPECT_EQ(data->rows(), G::rows);
        EXPECT_GT(CommonDataBubble::current_bull_number, 0) << n;
        types.push_back(CommonDataBubble::current_game_type);
        // A level that adds moving boards keeps most of its bubbles on them.
        if (CommonDataBubble::current_game_addType != 0) continue;
        EXPECT_GE(G::rowsInData, 6) << n;
        // Counts cells that hold something: both "-" and the empty text of a blank line stand for
        // no bubble.
        int bubbles = 0;
        for (int r = 0; r < data->rows(); ++r)
            for (int c = 0; c < data->cols(); ++c)
                if (data->data(r, c) != "-" && !data->data(r, c).empty()) ++bubbles;
        EXPECT_GE(bubbles, 30) << n;
    }
    for (int t : {1, 2, 3, 4, 5, 6, 7, 51, 52})
        EXPECT_NE(std::find(types.begin(), types.end(), t), types.end()) << "no level of game type " << t;
}

TEST_F(LevelsOnDisk, MissingFilesKeepThePreviousHeaderAndGiveAnEmptyBoard) {
    Levels::SetLevelDir(dir.string());
    // Type 4 is chosen for its 11 rows, so the later check can tell a kept header from the 250
    // rows seen with other types.
    Write("leveldatashoot1.txt", "9 shots\ntype 4\ntarget 1\n");
    Write("leveldata1.txt", "1 1\n");
    Levels levels;
    ASSERT_TRUE(levels.LoadLevelData(1));
    ASSERT_NE(levels.GetLevel(0), nullptr);
    EXPECT_EQ(G::rows, 11);

    eng::LogCapture log;
    // Missing files are no failure: the load answers true and drops the old board, while shots and
    // row count stay as level 1 left them.
    EXPECT_TRUE(levels.LoadLevelData(2));  // neither file
    EXPECT_EQ(levels.GetLevel(0), nullptr);
    EXPECT_EQ(CommonDataBubble::current_bull_number, 9);
    EXPECT_EQ(G::rows, 11);
    EXPECT_TRUE(log.Contains("leveldatashoot2.txt"));
    EXPECT_TRUE(log.Contains("leveldata2.txt"));
}

TEST_F(LevelsOnDisk, AFolderOrAHugeFileInPlaceOfALevelIsLoggedAndSkipped) {
    Levels::SetLevelDir(dir.string());
    fs::create_directories(dir / "leveldatashoot3.txt");
    // One byte over the limit: 1 << 20 is 1,048,576.
    Write("leveldata3.txt", std::string((1 << 20) + 1, '1'));
    eng::LogCapture log;
    Levels levels;
    EXPECT_TRUE(levels.LoadLevelData(3));
    EXPECT_EQ(levels.GetLevel(0), nullptr);
    EXPECT_TRUE(log.Contains("leveldatashoot3.txt is not a file"));
    EXPECT_TRUE(log.Contains("leveldata3.txt is larger than 1 MB"));
}

TEST_F(LevelsOnDisk, RefusedHeaderLoadsNoGrid) {
    Levels::SetLevelDir(dir.string());
    Write("leveldatashoot3.txt", "\xEF\xBB\xBF" "9\ntype\n");
    Write("leveldata3.txt", "1 1\n");
    eng::LogCapture log;
    Levels levels;
    // Unlike a missing header, a refused one fails the load, and the grid file is not used even
    // though it is present.
    EXPECT_FALSE(levels.LoadLevelData(3));
    EXPECT_EQ(levels.GetLevel(0), nullptr);
    EXPECT_TRUE(log.Contains((dir / "leveldatashoot3.txt").string() + ":2:"));

    Write("leveldatashoot3.txt", "\xEF\xBB\xBF" "9\ntype 2\ngoal 3");  // a byte-order mark is not text
    EXPECT_TRUE(levels.LoadLevelData(3));
    EXPECT_EQ(CommonDataBubble::current_bull_number, 9);
    EXPECT_NE(levels.GetLevel(0), nullptr);
}

}  // namespace
}  // namespace bubble
