// Data files are read with a size limit: a larger file is refused before it
// costs memory, with a log line that names it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/ai/behavior_tree.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/data/file_read.h"
#include "engine/log/log.h"
#include "engine/res/resources.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/temp_data_folder.h"

namespace eng {
namespace {

// A sparse file of `bytes` zero bytes: cheap even when large.
std::string FileOf(const TempDataFolder& dir, const std::string& name, std::uintmax_t bytes) {
    const std::string path = dir.File(name);
    // The stream is a temporary, closed at the end of this statement, so the resize works on a
    // finished file. The first byte is '{' and the rest are zeros; a size of 0 cuts that byte off
    // too.
    std::ofstream(path, std::ios::binary).put('{');
    std::filesystem::resize_file(path, bytes);
    return path;
}

// The path and the reason must stand in the same warning line; two separate lines would not count.
bool RefusedByName(const LogCapture& log, const std::string& path) {
    for (const std::string& line : log.Lines(LogLevel::Warning))
        if (line.find(path) != std::string::npos && line.find("over the limit") != std::string::npos) return true;
    return false;
}

TEST(FileReadTest, AFileAboveItsLimitIsRefusedAndNamedAndOneAtItIsRead) {
    TempDataFolder dir;
    // Filled beforehand to show that a refused read leaves the caller's string as it was.
    std::string out = "kept";
    {
        LogCapture log;
        const std::string big = FileOf(dir, "big.txt", 101);
        EXPECT_EQ(ReadFileAtMost(big, 100, out), FileRead::TooLarge);
        EXPECT_EQ(out, "kept");
        EXPECT_TRUE(RefusedByName(log, big));
    }
    // The limit is inclusive: 100 bytes pass where 101 were refused.
    EXPECT_EQ(ReadFileAtMost(FileOf(dir, "fits.txt", 100), 100, out), FileRead::Read);
    EXPECT_EQ(out.size(), 100u);
    // An empty file is a successful read, and it replaces the 100 bytes left by the read before.
    EXPECT_EQ(ReadFileAtMost(FileOf(dir, "empty.txt", 0), 100, out), FileRead::Read);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(ReadFileAtMost(dir.File("none.txt"), 100, out), FileRead::Missing);
    EXPECT_EQ(ReadFileAtMost(dir.path(), 100, out), FileRead::Missing) << "a folder is no file";
}

class EngineFileLimitsTest : public EngineTest {};

TEST_F(EngineFileLimitsTest, EachEngineReaderRefusesAFileAboveItsLimit) {
    TempDataFolder dir;
    {
        LogCapture log;
        // One byte over, computed from the reader's own constant, so the test follows a changed
        // limit.
        const std::string path = FileOf(dir, "graph.json", Animator::kMaxGraphFileBytes + 1);
        auto* animator = GameObject::Create("Pet")->AddComponent<Animator>();
        animator->SetController(path);
        engine->Step();
        EXPECT_TRUE(RefusedByName(log, path));
        // After the refusal the animator still gets through the step, with a machine that has no
        // states.
        EXPECT_TRUE(log.Contains("empty machine"));
    }
    {
        LogCapture log;
        const std::string path = FileOf(dir, "tree.json", BehaviorTree::kMaxTreeFileBytes + 1);
        auto* tree = GameObject::Create("Pet")->AddComponent<BehaviorTree>();
        EXPECT_FALSE(tree->LoadTree(path));
        EXPECT_TRUE(RefusedByName(log, path));
    }
    {
        LogCapture log;
        const std::string path = FileOf(dir, "text.txt", 11);
        EXPECT_FALSE(Resources::LoadText(path, 10).has_value());
        EXPECT_TRUE(RefusedByName(log, path));
        // The same file under a limit one higher: the earlier refusal must not stick to the path.
        EXPECT_TRUE(Resources::LoadText(path, 11).has_value());
    }
}

}  // namespace
}  // namespace eng
