// The real front-door scenes walked end to end, as the program runs them.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/app/runner.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/scenes/scenes.h"
#include "engine/ui/widget.h"
#include "game/core/state/player_prefs_key.h"
#include "tests/game/core/start/front_door_fixture.h"
#include "tests/support/widget_press.h"

namespace {

class FrontDoorRoadTest : public FrontDoorTest {
protected:
    // Press and release on the middle of a named active object's widget.
    void Press(const std::string& name) {
        // A failed ASSERT leaves this helper but not the calling test, which goes on and fails
        // again at its next scene check.
        eng::GameObject* go = eng::GameObject::Find(name);
        ASSERT_NE(go, nullptr) << name;
        eng::Widget* w = go->GetComponent<eng::Widget>();
        ASSERT_NE(w, nullptr) << name;
        PressMiddle(*engine, *w);
    }
    // Scene loads in the order the log shows them.
    static std::vector<std::string> Loads(const eng::LogCapture& log) {
        std::vector<std::string> out;
        const std::string prefix = "Loaded scene \"";
        // Keeps lines that start with the prefix and cuts off the closing quote: for Loaded scene
        // "Main" that is 19 - 14 - 1 = 4 characters, Main.
        for (const std::string& line : log.Lines())
            if (line.rfind(prefix, 0) == 0)
                out.push_back(line.substr(prefix.size(), line.size() - prefix.size() - 1));
        return out;
    }
};

TEST_F(FrontDoorRoadTest, SixHundredFramesFromMainReachTheHomeThroughTheLoadingScreen) {
    eng::LogCapture log;
    // The hook is run before the first scene loads; it may be unset, hence the check.
    if (auto& created = eng::GetProgramHooks().onEngineCreated) created(*engine);
    ASSERT_EQ(eng::GetProgramHooks().startScene, "Main");
    eng::SceneManager::LoadScene("Main");
    for (int i = 0; i < 600; ++i) {
        // The provider delivers nothing by itself, so its clock is moved on by one frame step with
        // every engine step. Without this no ad would load or close during the walk.
        ads->Pump(engine->config().frameStep);
        engine->Step();
    }
    EXPECT_EQ(eng::SceneManager::GetActiveScene().name, "GameScene");
    EXPECT_EQ(Loads(log), (std::vector<std::string>{"Main", "Loading", "GameScene"}));
    // The ads service of the first scene lives on; the loading screen showed its one interstitial.
    ASSERT_TRUE(MobileAdsManager::Instance);
    EXPECT_EQ(ads->Stats().interstitialShows, 1);
    EXPECT_EQ(PlayerPrefsKey::changeRoomShowAdsNumber, 1);
    EXPECT_TRUE(log.Contains("Analytics session started"));
}

TEST_F(FrontDoorRoadTest, ANewPlayerWalksFromTheHomeToTheMenuAndBack) {
    if (auto& created = eng::GetProgramHooks().onEngineCreated) created(*engine);
    eng::SceneManager::LoadScene("Main");
    ASSERT_TRUE(RunUntilScene("GameScene"));
    engine->Step();
    // A new player is asked for the pet's name first.
    Press("ButtonSure");
    engine->Step();

    Press("ButtonGames");
    // The second argument bounds the wait, so a button that leads nowhere fails the test instead
    // of hanging it.
    ASSERT_TRUE(RunUntilScene("Games", 60));
    engine->Step();
    Press("ButtonExit");
    EXPECT_TRUE(RunUntilScene("GameScene", 120));
}

// Runs the built program in a process of its own, so its start-up code and command line are
// covered too. The 2>&1 joins both output streams, so the log lines are found whichever one they
// go to.
TEST(FrontDoorProgram, HeadlessRunPassesMainAndTheLoadingScreenToTheHome) {
    const std::string command =
        std::string(PETGAME_TEST_BINARY) + " --headless --frames 600 --memory-store 2>&1";
    FILE* out = popen(command.c_str(), "r");
    ASSERT_NE(out, nullptr);
    std::string text;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, out)) text += buffer;
    // The output has been read to its end by now, so the child cannot block on a full pipe. The
    // status is 0 only if the program exited normally with code 0.
    const int status = pclose(out);
    EXPECT_EQ(status, 0) << text;
    const auto main = text.find("Loaded scene \"Main\"");
    const auto loading = text.find("Loaded scene \"Loading\"");
    const auto home = text.find("Loaded scene \"GameScene\"");
    // These checks must come before the comparisons: npos is the largest position, so a missing
    // home scene would otherwise count as coming last and pass.
    ASSERT_NE(main, std::string::npos) << text;
    ASSERT_NE(loading, std::string::npos) << text;
    ASSERT_NE(home, std::string::npos) << text;
    EXPECT_LT(main, loading);
    EXPECT_LT(loading, home);
}

}  // namespace
