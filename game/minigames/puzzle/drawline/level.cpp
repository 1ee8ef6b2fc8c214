/*
 * Turns the text of a mission into its board size, colour and levels. ParseMissionLevels feeds the
 * lines one by one to a Reader, which collects what it accepts in result. A faulty statement is
 * logged with its source and line number and dropped, and reading goes on, so the caller gets
 * whatever was accepted. The size has to come before the first level, because the dots are checked
 * against it.
 */
#include "game/minigames/puzzle/drawline/level.h"

#include <charconv>
#include <set>
#include <sstream>

#include "engine/log/log.h"
#include "game/minigames/puzzle/drawline/text_words.h"

namespace GameDrawLine {
namespace {

// The whole word has to be a number: "0.5x" parses up to the x, so p stops short of end and the
// word is refused.
bool ParseFloat(const std::string& word, float& out) {
    const char* end = word.data() + word.size();
    auto [p, ec] = std::from_chars(word.data(), end, out);
    return ec == std::errc() && p == end;
}

class Reader {
public:
    explicit Reader(std::string source) : source_(std::move(source)) {}

    void Line(const std::string& raw, int number) {
        number_ = number;
        std::string line = raw.substr(0, raw.find('#'));
        std::vector<std::string> words = Words(line);
        if (words.empty()) return;
        const std::string& what = words[0];
        if (what == "size") return Size(words);
        if (what == "color") return Colour(words);
        if (what == "level") return AddLevel(words);
        Fault("unknown statement \"" + what + "\"");
    }

    MissionLevels result;

private:
    void Fault(const std::string& why) const {
        eng::Log::Warning(source_ + ":" + std::to_string(number_) + ": " + why);
    }

    void Size(const std::vector<std::string>& w) {
        int rows = 0, cols = 0;
        if (w.size() != 3 || !ParseInt(w[1], rows) || !ParseInt(w[2], cols)) return Fault("size needs ROWS COLS");
        if (!result.levels.empty() || sized_) return Fault("size given twice or after a level");
        if (rows < 1 || rows > kRowsLimit || cols < 1 || cols > kColsLimit)
            return Fault("board " + w[1] + "x" + w[2] + " is outside 1..12");
        result.rows = rows;
        result.cols = cols;
        sized_ = true;
    }

    void Colour(const std::vector<std::string>& w) {
        float c[3] = {0, 0, 0};
        if (w.size() != 4) return Fault("color needs R G B");
        // The range test is written as a negation so that NaN, which from_chars accepts, is
        // refused too. result.color changes only after all three values pass.
        for (int i = 0; i < 3; ++i)
            if (!ParseFloat(w[static_cast<std::size_t>(i) + 1], c[i]) || !(c[i] >= 0.0f && c[i] <= 1.0f))
                return Fault("color values are 0..1");
        result.color = eng::Color(c[0], c[1], c[2], 1.0f);
    }

    void AddLevel(const std::vector<std::string>& w) {
        const int levelNumber = static_cast<int>(result.levels.size()) + 1;
        // A refused level is dropped whole, so the levels after it move up by one number.
        const auto refuse = [&](const std::string& why) {
            Fault("level refused (would have been level " + std::to_string(levelNumber) + "): " + why);
        };
        if (!sized_) return refuse("no size before it");
        if (w.size() < 2) return refuse("no pairs");
        const int cells = result.rows * result.cols;
        Level level;
        std::set<int> used;
        for (std::size_t i = 1; i < w.size(); ++i) {
            // Searching from position 1 keeps a leading minus from being taken for the separator.
            // On a 5x5 board "0-24" joins the first and the last cell, while a dot 25 would be
            // refused.
            const std::size_t dash = w[i].find('-', 1);
            int a = -1, b = -1;
            if (dash == std::string::npos || !ParseInt(w[i].substr(0, dash), a) ||
                !ParseInt(w[i].substr(dash + 1), b))
                return refuse("pair \"" + w[i] + "\" is not A-B");
            for (int dot : {a, b}) {
                if (dot < 0 || dot >= cells)
                    return refuse("dot " + std::to_string(dot) + " is outside the " + std::to_string(result.rows) +
                                  "x" + std::to_string(result.cols) + " board");
                // One set serves all pairs of the level, so a cell holds at most one dot.
                if (!used.insert(dot).second) return refuse("two dots on cell " + std::to_string(dot));
            }
            Level::DotsPair pair;
            pair.firstDot.index = a;
            pair.secondDot.index = b;
            level.dotsPairs.push_back(pair);
        }
        result.levels.push_back(std::move(level));
    }

    std::string source_;
    int number_ = 0;
    bool sized_ = false;
};

}  // namespace

MissionLevels ParseMissionLevels(const std::string& text, const std::string& sourceName) {
    Reader reader(sourceName);
    std::istringstream in(text);
    int number = 0;
    // Blank lines are counted as well, so the number in a warning matches the line in the text.
    for (std::string line; std::getline(in, line);) reader.Line(line, ++number);
    return std::move(reader.result);
}

}  // namespace GameDrawLine
