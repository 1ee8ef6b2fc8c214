/*
 * Checks DataFolder in its two modes: files in a real folder once a path is set, and files in
 * memory while an engine runs without a data directory. The path is static state shared by all
 * callers, so the fixture clears it after each test and then removes the temporary folder.
 */
#include "engine/store/data_folder.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/app/engine.h"
#include "engine/log/log.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X characters inside this buffer, so `pattern` holds the real
        // folder name afterwards.
        std::string pattern = testing::TempDir() + "data_folder_XXXXXX";
        dir = mkdtemp(pattern.data()) ? pattern : "";
        ASSERT_FALSE(dir.empty());
    }
    void TearDown() override {
        DataFolder::SetPath("");
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    std::string dir;
};

TEST_F(DataFolderTest, OnDiskWritesReplaceWholeAndLeaveNoTempFile) {
    DataFolder::SetPath(dir);
    EXPECT_FALSE(DataFolder::Read("progress").has_value());
    EXPECT_FALSE(DataFolder::Exists("progress"));
    ASSERT_TRUE(DataFolder::Write("progress", "first text that is long"));
    // The second text is shorter on purpose: writing over the old bytes in place would read back
    // as "secondtext that is long".
    ASSERT_TRUE(DataFolder::Write("progress", "second"));
    EXPECT_EQ(DataFolder::Read("progress"), "second");
    EXPECT_TRUE(fs::is_regular_file(fs::path(dir) / "progress"));
    EXPECT_FALSE(fs::exists(fs::path(dir) / "progress.writing"));
    EXPECT_TRUE(DataFolder::Remove("progress"));
    EXPECT_FALSE(DataFolder::Exists("progress"));
}

TEST_F(DataFolderTest, NamesThatLeaveTheFolderAreRefused) {
    // The data folder sits one level down, so a "../escape" that got through would land in `dir`,
    // where the last check looks and TearDown cleans up.
    DataFolder::SetPath(dir + "/inner");
    for (const char* name : {"", ".", "..", "../escape", "a/b", "a\\b", "/etc/passwd"}) {
        SCOPED_TRACE(name);
        // A new capture for each name, so a message about an earlier name cannot satisfy the
        // check.
        LogCapture log;
        EXPECT_FALSE(DataFolder::Write(name, "x"));
        EXPECT_FALSE(DataFolder::Read(name).has_value());
        EXPECT_TRUE(log.Contains("refused file name"));
    }
    EXPECT_FALSE(fs::exists(fs::path(dir) / "escape"));
}

TEST_F(DataFolderTest, AnEngineOnAMemoryStoreKeepsFilesInMemoryForItsLife) {
    {
        Engine engine;
        EXPECT_EQ(DataFolder::Path(), "");
        ASSERT_TRUE(DataFolder::Write("notes", "kept"));
        EXPECT_EQ(DataFolder::Read("notes"), "kept");
    }
    Engine next;
    EXPECT_FALSE(DataFolder::Exists("notes"));
}

TEST_F(DataFolderTest, AnEngineWithADataDirUsesIt) {
    EngineConfig config;
    config.dataDir = dir;
    Engine engine(config);
    EXPECT_EQ(DataFolder::Path(), dir);
    ASSERT_TRUE(DataFolder::Write("notes", "on disk"));
    // Read with a plain stream, so the check does not depend on DataFolder finding its own file.
    std::ifstream in(fs::path(dir) / "notes");
    std::string text;
    std::getline(in, text);
    EXPECT_EQ(text, "on disk");
}

}  // namespace
}  // namespace eng
