// The dress room's coat picker as a player uses it: the arrows show the
// next and previous coat at once, the wear button saves the choice, and the
// saved coat is on the pet when the room opens again.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_label.h"
#include "game/core/state/player_prefs_key.h"
#include "game/home/panels/room_panels.h"
#include "tests/game/home/hud/home_fixture.h"

namespace {

class DressRoomCoatTest : public HomeTest {
protected:
    UIHUD* OpenDressRoom(bool firstVisit = true) {
        if (firstVisit) {
            Configure(NoRoomAds);
            ReadyAds();
        }
        UIHUD* hud = OpenHome();
        if (!hud) return nullptr;
        hud->ButtonDress();
        engine->RunFrames(3);
        return hud;
    }
    // What the dress room's pet wears (the Dog edition's pet is rebuilt as
    // its breed when the home opens).
    std::string Coat(UIHUD* hud) {
        eng::Transform* anchor = hud->dress_camera->transform()->Find("PetPos");
        eng::Transform* coat = anchor && anchor->childCount() > 0 ? anchor->GetChild(0)->Find("Coat") : nullptr;
        if (!coat) return "no coat";
        const eng::MaterialPtr& m = coat->gameObject()->GetComponent<eng::Renderer>()->sharedMaterial();
        return m ? m->name : "";
    }
    std::string Label() {
        auto* label = UIDressUp::instance ? UIDressUp::instance->dress_name.get() : nullptr;
        return label ? label->text : "no label";
    }
    void PressAndSettle(const std::string& button) {
        Press(button);
        engine->RunFrames(2);
    }
};

TEST_F(DressRoomCoatTest, TheArrowsChangeTheCoatAndWearKeepsIt) {
    for (const char* edition : {"rabbit", "dog"}) {
        SCOPED_TRACE(edition);
        BuildSettings::Select(edition);
        PlayerPrefsKey::SetPlayerCurrentDress(3);
        UIHUD* hud = OpenDressRoom();
        ASSERT_NE(hud, nullptr);
        EXPECT_EQ(Coat(hud), "Gold coat");
        EXPECT_EQ(Label(), "Gold coat (worn)");

        PressAndSettle("ButtonDressRight");
        EXPECT_EQ(Coat(hud), "Purple coat");
        EXPECT_EQ(Label(), "Purple coat");
        PressAndSettle("ButtonDressRight");
        EXPECT_EQ(Coat(hud), "Red coat") << "past the last comes the first";
        PressAndSettle("ButtonDressLeft");
        PressAndSettle("ButtonDressLeft");
        EXPECT_EQ(Coat(hud), "Gold coat");
        PressAndSettle("ButtonDressLeft");
        EXPECT_EQ(PlayerPrefsKey::GetPlayerCurrentDress(), 3) << "nothing saved without wearing";
        PressAndSettle("ButtonDressSure");
        EXPECT_EQ(PlayerPrefsKey::GetPlayerCurrentDress(), 2);
        EXPECT_EQ(Label(), "Green coat (worn)");

        // A later visit shows the coat that was put on.
        hud = OpenDressRoom(false);
        ASSERT_NE(hud, nullptr);
        EXPECT_EQ(Coat(hud), "Green coat");
        TearDown();
        SetUp();
    }
}

}  // namespace
