// Feeds random and mutated bytes to the level-file reader: it must never
// crash, never write outside its grid, and leave every cell either empty or
// a number with a bubble kind.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "game/bubble/board/model/bubble_type.h"
#include "game/bubble/board/model/level_files.h"

namespace bubble {
namespace {

// Returns 40 texts, header then grid for each level, as raw bytes. They serve as seeds, so that
// mutated input stays close enough to the real format to get deep into the parsers.
std::vector<std::string> ShippedTexts() {
    std::vector<std::string> out;
    const std::string dir = std::string(PETGAME_ASSET_DIR) + "/bubble/levels";
    for (int n = 1; n <= 20; ++n)
        for (const char* stem : {"leveldatashoot", "leveldata"}) {
            std::ifstream in(dir + "/" + stem + std::to_string(n) + ".txt", std::ios::binary);
            out.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    return out;
}

std::string Mutate(std::string s, std::mt19937& rng) {
    // sizeof counts the literal's own terminator, so the highest index picks that zero byte and no
    // pick goes past the array.
    static const char kAlphabet[] = " \t\r\n-0123456789+x1\xEF\xBB\xBF\0";
    std::uniform_int_distribution<int> pick(0, sizeof(kAlphabet) - 1);
    int edits = std::uniform_int_distribution<int>(1, 12)(rng);
    for (int e = 0; e < edits; ++e) {
        // The guard is needed because size() - 1 on empty text would wrap round to a huge upper
        // bound.
        size_t at = s.empty() ? 0 : std::uniform_int_distribution<size_t>(0, s.size() - 1)(rng);
        switch (rng() % 6) {
            case 0: if (!s.empty()) s[at] = kAlphabet[pick(rng)]; break;
            case 1: s.insert(at, 1, kAlphabet[pick(rng)]); break;
            case 2: if (!s.empty()) s.erase(at, std::min<size_t>(s.size() - at, rng() % 8)); break;
            // Up to 1,999 blanks, enough to go beyond the run length that normalising is known to
            // collapse.
            case 3: s.insert(at, std::string(rng() % 2000, ' ')); break;
            case 4: s.insert(at, s.substr(at, rng() % 64)); break;  // repeat a stretch
            default: if (!s.empty()) s[at] = static_cast<char>(rng()); break;
        }
        // Gives the next edit at least one character to work on.
        if (s.empty()) s = "\n";
    }
    return s;
}

// ASSERT failures only leave this function, so the caller has to look at HasFatalFailure itself.
void CheckGrid(const ParsedGrid& g, int rows, int cols) {
    ASSERT_EQ(g.level.rows(), rows);
    ASSERT_EQ(g.level.cols(), cols);
    ASSERT_LE(g.rowsInData, rows - 1);
    // The value is the index of the last row read, so -1 stands for text without a line.
    ASSERT_GE(g.rowsInData, -1);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const std::string& cell = g.level.data(r, c);
            if (cell.empty() || cell == "-") continue;
            // Every kept cell is a whole number (named kind or not).
            ASSERT_TRUE(CharToType(cell).has_value()) << cell;
        }
}

TEST(LevelReaderRandomInput, MutatedAndRandomBytesNeverBreakTheReader) {
    eng::Log::SetConsoleLevel(eng::LogLevel::Error);  // thousands of expected warnings
    const std::vector<std::string> seeds = ShippedTexts();
    // The fixed seed repeats the same inputs on every run with the same standard library, so the
    // index printed on failure identifies the input.
    std::mt19937 rng(20240611);
    for (int i = 0; i < 6000; ++i) {
        std::string text;
        // One input in five is pure noise of up to 699 bytes; the rest are mutated level texts.
        if (i % 5 == 0) {
            text.resize(rng() % 700);
            for (char& ch : text) ch = static_cast<char>(rng());
        } else {
            text = Mutate(seeds[rng() % seeds.size()], rng);
        }
        (void)ParseLevelHeader(text, "fuzz");
        // Any text goes through both board heights, since the row limit decides which lines are
        // skipped.
        for (int rows : {11, 250}) {
            ParsedGrid g = ParseLevelGrid(text, rows, 11, "fuzz");
            CheckGrid(g, rows, 11);
            if (HasFatalFailure()) {
                ADD_FAILURE() << "input " << i;
                // The console level is global, so the early exit must restore it just like the
                // normal end.
                eng::Log::SetConsoleLevel(eng::LogLevel::Info);
                return;
            }
        }
        FastStringReader reader(text);
        size_t total = 0;
        while (auto line = reader.ReadLine()) total += line->size() + 1;
        // One break is counted per line, and only the last line may lack one: "ab" gives 2 + 1 =
        // 3, the text size plus one. A larger sum would mean characters were returned twice.
        EXPECT_LE(total, text.size() + 1);
    }
    eng::Log::SetConsoleLevel(eng::LogLevel::Info);
}

}  // namespace
}  // namespace bubble
