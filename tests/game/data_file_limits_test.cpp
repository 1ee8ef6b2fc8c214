// Each game reader of a data file refuses one above its limit, naming the
// file in the log, and carries on as with a missing file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "game/core/util/x_localization.h"
#include "game/minigames/puzzle/drawline/data_manager.h"
#include "game/minigames/puzzle/drawline/mission.h"
#include "game/minigames/puzzle/guitar/song_data.h"
#include "game/services/promo/more_apps_handler.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/temp_data_folder.h"

namespace {

// Each reader gets a file just too big for it and must return its empty result and log a warning
// that names the path.
class DataFileLimitsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Some readers take no path and look in the data folder themselves, so the temporary
        // folder must be in use before any of them runs.
        folder.Use();
    }
    // A sparse file one byte over `limit`.
    std::string Oversized(const std::string& name, std::size_t limit) {
        const std::string path = folder.File(name);
        // Names such as "Localization/Huge" lie in a subfolder, which has to exist before the file
        // can be opened.
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        // The unnamed stream closes at the end of this statement, so the byte is written before
        // the file is resized.
        std::ofstream(path, std::ios::binary).put('{');
        // One byte above the limit is the smallest size that must be refused, so a limit checked
        // with the wrong comparison shows up.
        std::filesystem::resize_file(path, limit + 1);
        return path;
    }
    // Path and reason must stand in the same warning; two separate lines do not count.
    static bool Refused(const eng::LogCapture& log, const std::string& path) {
        for (const std::string& line : log.Lines(eng::LogLevel::Warning))
            if (line.find(path) != std::string::npos && line.find("over the limit") != std::string::npos) return true;
        return false;
    }
    TempDataFolder folder;
};

TEST_F(DataFileLimitsTest, EachReaderRefusesAFileAboveItsLimit) {
    {
        // Each block captures its own log, so a warning from one reader cannot pass for another's.
        eng::LogCapture log;
        const std::string path = Oversized("mission.txt", GameDrawLine::LevelsManager::kMaxLevelsFileBytes);
        auto* levels = eng::GameObject::Create("Levels")->AddComponent<GameDrawLine::LevelsManager>();
        levels->levelsFile = path;
        EXPECT_EQ(levels->LevelCount(), 0);
        EXPECT_TRUE(Refused(log, path));
    }
    {
        eng::LogCapture log;
        const std::string path = Oversized("draw-lines.bin", GameDrawLine::DataManager::kMaxProgressFileBytes);
        auto* data = eng::GameObject::Create("Data")->AddComponent<GameDrawLine::DataManager>();
        EXPECT_TRUE(data->LoadMissionsData().empty());
        EXPECT_TRUE(Refused(log, path));
    }
    {
        eng::LogCapture log;
        const std::string path = Oversized("song.txt", Guitar::kMaxSongFileBytes);
        EXPECT_FALSE(Guitar::LoadSong(path).has_value());
        EXPECT_TRUE(Refused(log, path));
    }
    {
        eng::LogCapture log;
        const std::string path = Oversized("Localization/Huge", XLocalization::kMaxFileBytes);
        // Both values are static and outlive this block, so they are kept and put back. The checks
        // in between are EXPECTs, which do not leave the test early, so the restoring lines are
        // reached.
        const std::string kept = XLocalization::filePath, language = XLocalization::currentLanguage;
        XLocalization::filePath = folder.File("Localization/");
        // Assigned directly, and the load is then called by hand; path and language together give
        // the oversized file.
        XLocalization::currentLanguage = "Huge";
        XLocalization::LoadLocalization();
        EXPECT_FALSE(XLocalization::loaded());
        XLocalization::filePath = kept;
        XLocalization::currentLanguage = language;
        EXPECT_TRUE(Refused(log, path));
    }
    {
        eng::LogCapture log;
        const std::string path = Oversized("adsMore.json", PromoCache::kMaxDescriptorBytes);
        EXPECT_FALSE(MoreAppsHandler::Cache().ReadConfig().has_value());
        EXPECT_TRUE(Refused(log, path));
    }
    {
        eng::LogCapture log;
        const std::string path = Oversized("adsMoreIcons/farm.png", PromoCache::kMaxPictureBytes);
        // The name "farm" leads to adsMoreIcons/farm.png, the file made above.
        EXPECT_EQ(MoreAppsHandler::Cache().LoadPNG("farm"), nullptr);
        EXPECT_TRUE(Refused(log, path));
    }
}

}  // namespace
