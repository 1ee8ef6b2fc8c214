/*
 * Drives the mission and level screens through a loaded scene, with the progress file kept in a
 * temporary data folder. A test usually writes a progress file, opens the scene, clicks buttons by
 * their object path, and then compares DataManager's records, the scene objects and the file read
 * back from disk. The order matters: the folder must be in use and the file written before the
 * scene loads, since loading is when progress is read and merged. The star rating and rect size
 * helpers are tested at the end without that scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/scenes/scenes.h"
#include "engine/services/data_folder.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "game/minigames/puzzle/drawline/data_manager.h"
#include "game/minigames/puzzle/drawline/levels_table.h"
#include "game/minigames/puzzle/drawline/mission.h"
#include "game/minigames/puzzle/drawline/stars_rating.h"
#include "game/minigames/puzzle/drawline/ui_extension.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/temp_data_folder.h"

namespace GameDrawLine {
namespace {

constexpr const char* kScreens = "GameDrawLineScreens";
// SceneMission and the row count checks both rely on this number, so it has to change together
// with the length of the mission files.
constexpr int kLevelsPerMission = 10;  // each shipped mission file

class DrawLineScreensTest : public EngineTest {
public:
    // The folder is switched first so that DataManager reads and saves there while the scene
    // loads. A failed assertion here ends only Open, not the calling test.
    void Open() {
        folder.Use();
        LoadScene(kScreens);
        data = DataManager::instance.get();
        ASSERT_NE(data, nullptr);
    }
    // Called before Open, so it selects the folder itself. The text comes from the same writer
    // whose output ParseMissionProgress reads back.
    void WriteProgress(const std::vector<MissionData>& missions) {
        folder.Use();
        ASSERT_TRUE(eng::WriteFileAtomic(folder.File("draw-lines.bin"), MissionProgressText(missions)));
    }
    // Reads the file rather than DataManager's memory, so a comparison with it proves that the
    // records were really saved. EXPECT is used because ASSERT cannot appear in a function that
    // returns a value.
    std::vector<MissionData> SavedProgress() const {
        std::string text;
        EXPECT_TRUE(eng::ReadFile(folder.File("draw-lines.bin"), text, 1 << 26));
        return ParseMissionProgress(text, "draw-lines.bin");
    }
    static eng::GameObject* Find(const std::string& path) { return eng::GameObject::Find(path); }
    static eng::Button* ButtonOf(const std::string& path) {
        eng::GameObject* go = Find(path);
        return go ? go->GetComponent<eng::Button>() : nullptr;
    }
    void Click(const std::string& path) {
        eng::Button* button = ButtonOf(path);
        ASSERT_NE(button, nullptr) << path;
        // Invoking the event directly does not look at interactable, so tests of locked buttons
        // check that flag separately. The step afterwards lets the engine run a frame on the
        // result.
        button->onClick.Invoke();
        engine->Step();
    }
    // Builds the record an unplayed mission should have: level 1 open, levels 2 to 10 locked, no
    // stars. The locked argument concerns the mission alone, so a locked mission still has its
    // first level open.
    static MissionData SceneMission(int id, bool locked) {
        MissionData m{id, locked, {}};
        for (int l = 1; l <= kLevelsPerMission; ++l) m.levelsData.push_back({l, l != 1, StarsNumber::ZERO});
        return m;
    }
    // The level buttons' objects under the table.
    static std::vector<eng::GameObject*> LevelButtons() {
        std::vector<eng::GameObject*> out;
        // tableLevels is static and can hold empty entries, which are skipped. The order is kept,
        // so front and back of the result are the first and last rows.
        for (const auto& level : LevelsTable::tableLevels)
            if (level) out.push_back(level->gameObject());
        return out;
    }

    TempDataFolder folder;
    DataManager* data = nullptr;
};

TEST_F(DrawLineScreensTest, AFirstVisitSavesTheSceneMissionsWithOnlyTheFirstUnlocked) {
    Open();
    // No progress file was written, so the flag is set and the scene's own records are both used
    // and saved.
    EXPECT_TRUE(data->isNullOrEmpty);
    const std::vector<MissionData> expected{SceneMission(1, false), SceneMission(2, true), SceneMission(3, true),
                                            SceneMission(4, true)};
    EXPECT_EQ(data->filterdMissionsData, expected);
    EXPECT_EQ(SavedProgress(), expected);
    EXPECT_FALSE(Find("Canvas/MissionsScreen/Mission-1/Lock"));  // hidden
    EXPECT_TRUE(Find("Canvas/MissionsScreen/Mission-2/Lock"));
    EXPECT_TRUE(ButtonOf("Canvas/MissionsScreen/Mission-1")->interactable);
    EXPECT_FALSE(ButtonOf("Canvas/MissionsScreen/Mission-2")->interactable);
}

TEST_F(DrawLineScreensTest, FileRecordsReplaceSceneRecordsWhileTheirLevelCountMatches) {
    MissionData played = SceneMission(1, false);
    played.levelsData[0].starsNumber = StarsNumber::THREE;
    played.levelsData[1] = {2, false, StarsNumber::ONE};
    MissionData opened = SceneMission(2, false);
    // One level against the scene's ten, so this record must be discarded whole, including its
    // unlocked state and its two stars.
    const MissionData shorter{3, false, {{1, false, StarsNumber::TWO}}};  // the mission file has grown since
    WriteProgress({played, opened, shorter});  // mission 4 was never saved
    Open();
    EXPECT_FALSE(data->isNullOrEmpty);
    EXPECT_TRUE(data->needsToSaveNewData);
    // Missions 1 and 2 come from the file. Mission 3 falls back to the scene because of its level
    // count, and mission 4 because the file has no record of it.
    const std::vector<MissionData> merged{played, opened, SceneMission(3, true), SceneMission(4, true)};
    EXPECT_EQ(data->filterdMissionsData, merged);
    EXPECT_EQ(SavedProgress(), merged);
    EXPECT_TRUE(ButtonOf("Canvas/MissionsScreen/Mission-2")->interactable);
    EXPECT_FALSE(ButtonOf("Canvas/MissionsScreen/Mission-3")->interactable);
}

TEST_F(DrawLineScreensTest, ADamagedProgressFileIsLoggedAndStartsAgainFromTheScene) {
    folder.Use();
    ASSERT_TRUE(eng::WriteFileAtomic(folder.File("draw-lines.bin"), "draw-lines progress 1\nmission 1 unlo"));
    // The capture has to exist before Open, because the damaged file is parsed during the scene
    // load.
    eng::LogCapture log;
    Open();
    EXPECT_TRUE(log.Contains("draw-lines.bin:2: mission needs ID locked|unlocked; the saved progress is reset"));
    EXPECT_TRUE(data->isNullOrEmpty);
    // The cut-off file has been replaced on disk by a full set of four scene records, so the next
    // load finds a readable one.
    EXPECT_EQ(SavedProgress().size(), 4u);
}

TEST_F(DrawLineScreensTest, TheLevelTableShowsLocksAndSavedStarsOnceEachTimeItOpens) {
    MissionData played = SceneMission(1, false);
    played.levelsData[0].starsNumber = StarsNumber::TWO;
    played.levelsData[1] = {2, false, StarsNumber::ZERO};
    WriteProgress({played});
    Open();
    // The second visit guards against rows piling up: a table that was filled again without being
    // cleared would hold 20 children instead of 10.
    for (int visit = 0; visit < 2; ++visit) {
        Click("Canvas/MissionsScreen/Mission-1");
        ASSERT_TRUE(Find("Canvas/LevelsScreen"));
        EXPECT_EQ(Mission::wantedMission->ID, 1);
        EXPECT_EQ(Find("Canvas/LevelsScreen/TopTitle")->GetComponent<eng::Text>()->text, "5x5");
        eng::Transform* parent = Find("Canvas/LevelsScreen/Viewport/Levels")->transform();
        ASSERT_EQ(parent->children().size(), static_cast<std::size_t>(kLevelsPerMission)) << "visit " << visit;
        LevelsTable* table = Find("Canvas/LevelsScreen")->GetComponent<LevelsTable>();
        // Tells lit stars from unlit ones by comparing each image's sprite with the table's
        // starOn, so two stars read as true, true, false.
        const auto stars = [&](const std::string& level) {
            std::vector<bool> on;
            for (const char* s : {"FirstStar", "SecondStar", "ThirdStar"})
                on.push_back(Find("Canvas/LevelsScreen/Viewport/Levels/" + level + "/Stars/" + s)
                                 ->GetComponent<eng::Image>()
                                 ->sprite == table->starOn);
            return on;
        };
        EXPECT_EQ(stars("Level-1"), (std::vector<bool>{true, true, false}));
        // Level 2 is open but has no stars yet: its star images exist and are all unlit. Level 3
        // is locked, so its Stars object is not found at all and its Lock is.
        EXPECT_EQ(stars("Level-2"), (std::vector<bool>{false, false, false}));
        EXPECT_EQ(Find("Canvas/LevelsScreen/Viewport/Levels/Level-2/LevelTitle")->GetComponent<eng::Text>()->text,
                  "2");
        EXPECT_FALSE(Find("Canvas/LevelsScreen/Viewport/Levels/Level-2/Lock"));
        EXPECT_FALSE(Find("Canvas/LevelsScreen/Viewport/Levels/Level-3/Stars"));
        EXPECT_TRUE(Find("Canvas/LevelsScreen/Viewport/Levels/Level-3/Lock"));
        EXPECT_TRUE(ButtonOf("Canvas/LevelsScreen/Viewport/Levels/Level-2")->interactable);
        EXPECT_FALSE(ButtonOf("Canvas/LevelsScreen/Viewport/Levels/Level-3")->interactable);
        Click("Canvas/LevelsScreen/ButtonMissions");
    }
}

TEST_F(DrawLineScreensTest, ScrollingSwitchesOffTheLevelButtonsOutsideTheView) {
    Open();
    Click("Canvas/MissionsScreen/Mission-1");
    engine->Step();
    LevelsTable* table = Find("Canvas/LevelsScreen")->GetComponent<LevelsTable>();
    // Called directly instead of moving the scroll view, so the visibility pass runs at the
    // starting position. The rows need 10 x 70 = 700 units against a view of 480.
    table->OnScroll();
    const std::vector<eng::GameObject*> buttons = LevelButtons();
    ASSERT_EQ(buttons.size(), static_cast<std::size_t>(kLevelsPerMission));
    // Ten rows of 70 do not fit a view 480 high: the first rows show, the last do not.
    EXPECT_TRUE(buttons.front()->GetComponent<eng::Button>()->enabled());
    EXPECT_TRUE(buttons.front()->GetComponent<eng::Image>()->enabled());
    // Only the components are switched off. The button object stays in the table, which is why it
    // can still be inspected here.
    EXPECT_FALSE(buttons.back()->GetComponent<eng::Button>()->enabled());
    EXPECT_FALSE(buttons.back()->GetComponent<eng::Image>()->enabled());
    for (eng::Text* text : buttons.back()->GetComponentsInChildren<eng::Text>(true)) EXPECT_FALSE(text->enabled());
}

TEST_F(DrawLineScreensTest, ResettingLocksAllButTheFirstMissionAndLevelAndClearsStars) {
    MissionData played = SceneMission(1, false);
    // Index 4 is level 5. Progress is placed beyond the first level and in a second mission so
    // that the reset has locks and stars to undo in both.
    played.levelsData[4] = {5, false, StarsNumber::THREE};
    MissionData second = SceneMission(2, false);
    second.levelsData[0].starsNumber = StarsNumber::ONE;
    WriteProgress({played, second});
    Open();
    eng::LogCapture log;
    data->ResetGameData();
    EXPECT_TRUE(log.Contains("Game Data has been reset successfully"));
    // Read back from the file, so the reset must save its result and not just change the records
    // in memory.
    const std::vector<MissionData> reset = SavedProgress();
    ASSERT_EQ(reset.size(), 4u);
    EXPECT_EQ(reset[0], SceneMission(1, false));
    EXPECT_EQ(reset[1], SceneMission(2, true));
}

TEST_F(DrawLineScreensTest, VolumeSlidersStartAtTheirSourcesAndSetThem) {
    Open();
    engine->Step();
    auto* music = Find("Canvas/MissionsScreen/MusicSlider")->GetComponent<eng::Slider>();
    EXPECT_FLOAT_EQ(music->value(), 0.8f);
    // Moving the music slider must reach the first source only. The second keeps its volume of 1,
    // and the label shows the value as a percentage, 0.25 as 25%.
    music->SetValue(0.25f);
    const auto sources = Find("AudioSources")->GetComponents<eng::AudioSource>();
    EXPECT_FLOAT_EQ(sources[0]->volume(), 0.25f);
    EXPECT_FLOAT_EQ(sources[1]->volume(), 1.0f);
    EXPECT_EQ(Find("Canvas/MissionsScreen/MusicLabel")->GetComponent<eng::Text>()->text, "Music 25%");
}

TEST_F(DrawLineScreensTest, LeaveAsksFirstThenYesLoadsTheMenuWhileBackLoadsItAtOnce) {
    Open();
    eng::GameObject* dialog = Find("Canvas/ExitConfirmDialog");
    ASSERT_TRUE(dialog);
    engine->Step();
    // The hidden dialog is still an active object that Find returns; it is out of sight because
    // its scale is 0.
    EXPECT_TRUE(dialog->GetComponent<eng::Animator>()->GetCurrentAnimatorStateInfo(0).IsName("Hidden"));
    EXPECT_EQ(dialog->transform()->localScale().x, 0.0f);
    Click("Canvas/MissionsScreen/ButtonLeave");
    // Gives the opening animation 30 frames to finish before its state is checked.
    for (int i = 0; i < 30; ++i) engine->Step();
    EXPECT_TRUE(dialog->GetComponent<eng::Animator>()->GetCurrentAnimatorStateInfo(0).IsName("Shown"));
    EXPECT_TRUE(Find("Canvas/BlackArea")->GetComponent<eng::Animator>()->GetBool("Running"));
    Click("Canvas/ExitConfirmDialog/ButtonNo");
    for (int i = 0; i < 30; ++i) engine->Step();
    EXPECT_TRUE(dialog->GetComponent<eng::Animator>()->GetCurrentAnimatorStateInfo(0).IsName("Hidden"));
    EXPECT_EQ(eng::SceneManager::GetActiveScene().name, kScreens);
    Click("Canvas/MissionsScreen/ButtonLeave");
    Click("Canvas/ExitConfirmDialog/ButtonYes");
    // Stops as soon as the scene changes. The limit of 120 frames turns a load that never happens
    // into a failed check instead of an endless loop. The dialog pointer belongs to the old scene
    // and is not used after this.
    for (int i = 0; i < 120 && eng::SceneManager::GetActiveScene().name == kScreens; ++i) engine->Step();
    EXPECT_EQ(eng::SceneManager::GetActiveScene().name, "Games");

    // Loads the scene afresh to try the other way out: ButtonBack leaves with no confirmation
    // click in between.
    LoadScene(kScreens);
    Click("Canvas/MissionsScreen/ButtonBack");
    for (int i = 0; i < 120 && eng::SceneManager::GetActiveScene().name == kScreens; ++i) engine->Step();
    EXPECT_EQ(eng::SceneManager::GetActiveScene().name, "Games");
}

TEST_F(DrawLineScreensTest, OneDataManagerLivesAcrossLoads) {
    Open();
    LoadScene(kScreens);
    EXPECT_EQ(eng::FindObjectsOfType<DataManager>().size(), 1u);
    // The surviving object must be the first one, not a replacement, so that pointers to it and
    // its loaded progress outlast a scene change.
    EXPECT_EQ(DataManager::instance.get(), data);
}

TEST_F(DrawLineScreensTest, TheLogoMovesOnToMainAfterItsTime) {
    LoadScene("GameDrawLineLogo");
    // The explicit step of 1/60 second makes 240 steps equal 4 seconds, when the logo must still
    // show. Another 120 steps reach 6 seconds, so the change has to fall between the two.
    for (int i = 0; i < 60 * 4; ++i) engine->Step(1.0 / 60);
    EXPECT_EQ(eng::SceneManager::GetActiveScene().name, "GameDrawLineLogo");
    for (int i = 0; i < 60 * 2; ++i) engine->Step(1.0 / 60);
    EXPECT_EQ(eng::SceneManager::GetActiveScene().name, "Main");
}

// Time and moves are added and compared with multiples of the board size, 25 for a 5 by 5 board.
// The first limit is inclusive and the second is not: a sum of 50 still earns three stars, 51 and
// 74 earn two, and 75 earns one. Both rating functions must agree, although they return different
// enum types.
TEST(DrawLineStarsRating, ThresholdsAreTwiceAndThreeTimesTheBoardSize) {
    const struct {
        int time, moves;
        StarsNumber level;
        AwesomeDialog::StarsNumber dialog;
    } cases[] = {
        {0, 0, StarsNumber::THREE, AwesomeDialog::StarsNumber::THREE},
        {20, 30, StarsNumber::THREE, AwesomeDialog::StarsNumber::THREE},  // 50 = 2 x 25
        {20, 31, StarsNumber::TWO, AwesomeDialog::StarsNumber::TWO},
        {40, 34, StarsNumber::TWO, AwesomeDialog::StarsNumber::TWO},
        {40, 35, StarsNumber::ONE, AwesomeDialog::StarsNumber::ONE},  // 75 = 3 x 25
        {200, 0, StarsNumber::ONE, AwesomeDialog::StarsNumber::ONE},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StarsRating::GetLevelStarsRating(c.time, c.moves, 25), c.level) << c.time << "+" << c.moves;
        EXPECT_EQ(StarsRating::GetAwesomeDialogStarsRating(c.time, c.moves, 25), c.dialog) << c.time << "+" << c.moves;
    }
}

TEST_F(DrawLineScreensTest, SetSizeGrowsARectAroundItsPivot) {
    eng::GameObject* go = eng::GameObject::Create("Box");
    auto* rect = eng::RectTransform::Of(go);
    rect->sizeDelta = {100, 40};
    // With the pivot on a corner, the extra 60 by 10 must all go to the sides away from it,
    // leaving anchoredPosition unchanged.
    rect->pivot = {0.0f, 1.0f};
    rect->anchoredPosition = {10, 20};
    rect->ForceUpdateRectTransforms();
    UIExtension::SetSize(*rect, {160, 50});
    // The layout is refreshed again so that rect() reflects the new size when it is read below.
    rect->ForceUpdateRectTransforms();
    EXPECT_FLOAT_EQ(rect->rect().width, 160.0f);
    EXPECT_FLOAT_EQ(rect->rect().height, 50.0f);
    EXPECT_EQ(rect->anchoredPosition, glm::vec2(10, 20));
}

}  // namespace
}  // namespace GameDrawLine
