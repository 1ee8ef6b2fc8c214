// The bubble shooter scene on small hand-made levels in a folder of their
// own, with the helpers a player's hand gives: shots, the start panel and
// the tutorial passed.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scenes/scenes.h"
#include "game/bubble/board/controller/bubble_manager.h"
#include "game/bubble/board/model/game_state.h"
#include "game/bubble/board/model/level_files.h"
#include "game/bubble/board/pieces/main_layer_manager.h"
#include "game/bubble/displays/level_panels.h"
#include "game/bubble/displays/panel_guide.h"
#include "tests/support/simulated_ads_fixture.h"

namespace bubble {

// Small hand-made levels in a folder of their own.
class BubbleSceneTest : public SimulatedAdsTest {
protected:
    void SetUp() override {
        SimulatedAdsTest::SetUp();
        dir = std::filesystem::temp_directory_path() /
              ("bubble_scene_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
        Levels::SetLevelDir(dir.string());
    }
    void TearDown() override {
        SimulatedAdsTest::TearDown();
        Levels::SetLevelDir("");
        std::filesystem::remove_all(dir);
    }
    void WriteLevel(int n, const std::string& header, const std::string& grid) {
        std::ofstream(dir / ("leveldatashoot" + std::to_string(n) + ".txt")) << header;
        std::ofstream(dir / ("leveldata" + std::to_string(n) + ".txt")) << grid;
    }
    // Loads the scene and runs until the board has settled and a shot waits.
    void Start() {
        LoadScene("BubbleShooter");
        board = eng::FindObjectOfType<BubbleManager>();
        ASSERT_NE(board, nullptr);
        menu = eng::FindObjectOfType<MainLayerManager>();
        ASSERT_TRUE(RunUntil([&] { return board->ball_is_move && board->_shooter; }, 600));
        PassPanels();
    }
    // Closes the start panel and confirms the tutorial as a player would;
    // the first level's finger is lowered as by a touch on its zone.
    void PassPanels() {
        if (auto* start = eng::FindObjectOfType<playStarEffect>()) start->buttonplayclose();
        if (auto* guide = eng::FindObjectOfType<PanelGuide>())
            for (int i = 0; i < 4 && board->isGuide; ++i) guide->Test();
        board->isCanTouch = true;
    }
    bool RunUntil(const std::function<bool()>& done, int frames) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            engine->Step();
        }
        return done();
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) engine->Step();
    }
    glm::vec2 Screen(glm::vec3 world) { return glm::vec2(eng::Camera::main()->WorldToScreenPoint(world)); }
    // Aims at a world point and lets go.
    void ShootAt(glm::vec3 world) {
        const glm::vec2 at = Screen(world);
        eng::ScriptedInput::TouchDown(0, at);
        engine->Step();
        eng::ScriptedInput::TouchMove(0, at);
        engine->Step();
        eng::ScriptedInput::TouchUp(0);
        engine->Step();
    }
    // Until the shot has docked or gone and the next one waits at rest.
    bool SettleShot() {
        return RunUntil([&] { return !board->_fired && board->ball_is_move && !board->_firedJudge; }, 600);
    }

    std::filesystem::path dir;
    BubbleManager* board = nullptr;
    MainLayerManager* menu = nullptr;
};


}  // namespace bubble
