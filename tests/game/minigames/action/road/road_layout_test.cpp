// The road game's start panel as a player sees it: the start prompt and
// the panel's buttons each stand clear of one another.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/frame_diff.h"

namespace {

using frame_diff::Box;
using frame_diff::Drawn;

class RoadLayoutTest : public EngineTest {};

TEST_F(RoadLayoutTest, TheStartPromptAndTheButtonsStandApart) {
    LoadScene("GameRoad");
    engine->RunFrames(30);
    frame_diff::Render("road_start");
    eng::GameObject* panel = eng::GameObject::Find("PauseCanvas");
    ASSERT_NE(panel, nullptr);
    std::vector<std::pair<std::string, Box>> boxes;
    for (const char* name : {"StartPrompt", "PlayButton", "ShopButton", "SoundButton", "HomeButton"}) {
        eng::Transform* t = panel->transform()->Find(name);
        ASSERT_NE(t, nullptr) << name;
        boxes.emplace_back(name, Drawn({t->gameObject()}));
        ASSERT_FALSE(boxes.back().second.empty()) << name;
    }
    // Space between neighbours, not just no touching; the prompt reads as a
    // line of its own above the Play button, not as the button's caption.
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            const int space = i == 0 ? 30 : 6;
            Box grown = boxes[i].second;
            grown.y0 -= space;
            grown.y1 += space;
            EXPECT_FALSE(grown.overlaps(boxes[j].second)) << boxes[i].first << " and " << boxes[j].first;
        }
}

}  // namespace
