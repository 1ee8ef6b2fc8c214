// The naming panel over the home: offered once on a first run, the name
// saved as typed (capped in characters, not bytes) and shown on the level panel.
#include <gtest/gtest.h>

#include <string>

#include "engine/store/store.h"
#include "engine/ui/ui_input.h"
#include "engine/ui/ui_label.h"
#include "game/core/state/player_prefs_key.h"
#include "game/home/panels/level_panels.h"
#include "tests/game/home/hud/home_fixture.h"

namespace {

class NamingPanelTest : public HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        eng::Prefs::DeleteKey(UIPanelLoadName::kOfferedKey);  // a first run
    }
    // Types a name into the panel's field and presses OK.
    void Name(const std::string& typed) {
        ASSERT_TRUE(UIPanelLoadName::is_on);
        UIPanelLoadName::instance->input_text->SetValue(typed);
        Press("ButtonSure");
        engine->Step();
    }
};

TEST_F(NamingPanelTest, AFirstRunAsksOnceAndTheLevelPanelShowsTheName) {
    OpenHome();
    EXPECT_TRUE(Shown(UIHUD::instance->LoadName));
    Name("Rex");
    EXPECT_FALSE(Shown(UIHUD::instance->LoadName));
    EXPECT_EQ(PlayerPrefsKey::GetGamePetNameData(), "Rex");
    UIHUD::instance->ButtonLevelShow();
    EXPECT_EQ(UIPanelLevel::instance->input_text->text, "Rex");

    OpenHome();  // the next visit
    EXPECT_FALSE(UIPanelLoadName::is_on);
}

TEST_F(NamingPanelTest, NamesAreSavedAsTypedUpToTheCap) {
    const std::string sixteen = "Ölaf-Bärchen-Ü12";  // 16 characters, 19 bytes
    const struct {
        std::string typed, saved;
    } cases[] = {
        {"", ""},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ABCDEFGHIJKLMNOP"},
        {sixteen, sixteen},
        {sixteen + "é", sixteen},
        {"小狗", "小狗"},
    };
    for (const auto& c : cases) {
        eng::Prefs::DeleteKey(UIPanelLoadName::kOfferedKey);
        OpenHome();
        Name(c.typed);
        EXPECT_EQ(PlayerPrefsKey::GetGamePetNameData(), c.saved) << c.typed;
    }
}

}  // namespace
