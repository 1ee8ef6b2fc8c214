// The home's screens as drawn: panels, hints and buttons that once lay over
// each other, under the banner or behind the room panels, each measured by
// where it shows in the rendered frame.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "game/core/pet/player_reaction.h"
#include "game/home/panels/level_panels.h"
#include "tests/game/home/hud/home_fixture.h"
#include "tests/support/frame_diff.h"

namespace {

using eng::GameObject;
using frame_diff::Footprint;
using frame_diff::FootprintOf;

// Room-change ads are configured off before ReadyAds, so that no ad stands between opening a room
// and measuring its frame. Most checks here compare footprints, either of two objects or of one
// object before and after a neighbour is hidden.
class HomeLayoutTest : public HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        Configure(NoRoomAds);
        ReadyAds();
    }
    // BannerHeight is static and is written on every call, even as 0, so a test that opens the
    // home twice doesn't carry the first height into the second. It is set before OpenHome so that
    // the home opens with it, and the five frames let the layout come to rest.
    UIHUD* Open(float bannerHeight = 0) {
        PlayerPrefsKey::BannerHeight = bannerHeight;
        UIHUD* hud = OpenHome();
        engine->RunFrames(5);
        return hud;
    }
    // One second of engine time, spent after a room or panel change and before measuring, so that
    // the frame isn't caught halfway through the change.
    void Wait() { engine->RunSeconds(1.0f); }
    // The decorate and dress top row's way out.
    void Back() {
        Press("UIFurnitureInfo/Panel/TopAnchor/ButtonBack");
        Wait();
    }
    // Looks the path up below the given root. A null root or a missing child records a failure
    // naming the path and returns null without stopping the test, since a fatal assertion can't be
    // used in a function that returns a value. Callers that dereference the result assert on it
    // first.
    static GameObject* At(const eng::Ptr<GameObject>& root, const std::string& path) {
        eng::Transform* t = root ? root->transform()->Find(path) : nullptr;
        EXPECT_NE(t, nullptr) << path;
        return t ? t->gameObject() : nullptr;
    }
    // Like At, but searches by a scene path instead of below a known root. The failure is again
    // not fatal, so null can come back.
    static GameObject* Named(const std::string& path) {
        GameObject* go = GameObject::Find(path);
        EXPECT_NE(go, nullptr) << path;
        return go;
    }
    // The banner's strip at the top of the frame, in pixels.
    static int BannerPixels(float units) { return static_cast<int>(units * eng::Screen::width() / 480.0f); }
};

TEST_F(HomeLayoutTest, TheDressHintShowsInTheDressRoomOnlyAndLeavesTheYardsTitleAlone) {
    UIHUD* hud = Open();
    hud->OpenDressScene();
    Wait();
    // The pointer is taken while the dress room is open and used again after leaving it. The
    // object lives on under the dress camera, and only its pixels must disappear.
    GameObject* hint = At(hud->dress_camera, "DressHint/TopAnchor/Hint");
    ASSERT_NE(hint, nullptr);
    EXPECT_FALSE(FootprintOf(hint).empty());

    Back();
    // Asserted before the footprints, because an empty hint means something only once the yard is
    // really the room on show. The dress room was opened from the yard, so Back leads there.
    ASSERT_EQ(RoomsOn(*hud), Only("CameraOutDoor"));
    EXPECT_TRUE(FootprintOf(hint).empty());
    EXPECT_FALSE(FootprintOf(hud->labelDeco->gameObject()).empty());
}

TEST_F(HomeLayoutTest, TheMapsTitleHangsUnderTheRoomNameBelowTheBanner) {
    constexpr float kBanner = 50;
    UIHUD* hud = Open(kBanner);
    hud->OpenSelectScene();
    Wait();
    GameObject* title = At(hud->select_panel, "TopAnchor/Title");
    ASSERT_NE(title, nullptr);
    const Footprint map = FootprintOf(title), room = FootprintOf(hud->labelDeco->gameObject());
    // Both texts must be drawn before their positions can be compared.
    ASSERT_FALSE(map.empty());
    ASSERT_FALSE(room.empty());
    EXPECT_FALSE(map.overlaps(room));
    // Rows count downwards from the top of the frame, y0 being the upper edge and y1 the lower.
    // The title therefore has to start on a later row than the one where the room name ends.
    EXPECT_GT(map.y0, room.y1);
    EXPECT_GE(room.y0, BannerPixels(kBanner));
    // No room tile over the title.
    GameObject* tiles = At(hud->select_panel, "Map");
    // A tile lying over the title would hide some of its pixels, and switching the tiles off would
    // raise the count. An equal count shows that nothing was covered.
    tiles->SetActive(false);
    EXPECT_EQ(FootprintOf(title).count, map.count);
}

TEST_F(HomeLayoutTest, TheDecorateAndDressTopRowsLieBelowTheBanner) {
    constexpr float kBanner = 50;
    UIHUD* hud = Open(kBanner);
    for (const char* mode : {"decorate", "dress"}) {
        SCOPED_TRACE(mode);
        // The comparison goes through std::string because == on two const char pointers compares
        // addresses, not text.
        if (std::string(mode) == "decorate") hud->ButtonDecoration();
        else hud->OpenDressScene();
        Wait();
        for (const char* part : {"UIFurnitureInfo/Panel/TopAnchor/ButtonBack", "UIFurnitureInfo/Panel/TopAnchor/Title"}) {
            GameObject* go = Named(part);
            ASSERT_NE(go, nullptr);
            const Footprint f = FootprintOf(go);
            ASSERT_FALSE(f.empty()) << part;
            EXPECT_GE(f.y0, BannerPixels(kBanner)) << part;
        }
        // Leaves the mode again, so the dress pass starts from the yard as the decorate pass did.
        Back();
    }
}

TEST_F(HomeLayoutTest, TheRewardPopupFromTheLevelPanelHidesThePanelBehindIt) {
    // The name is stored before the home opens, so that the label has text to draw. The footprint
    // check below proves it shows, without which its later disappearance would prove nothing.
    PlayerPrefsKey::SetGamePetNameData("Rex");
    UIHUD* hud = Open();
    hud->ButtonLevelShow();
    engine->RunFrames(3);
    GameObject* name = At(hud->panellevel, "PanelTop/LabelName");
    ASSERT_NE(name, nullptr);
    ASSERT_FALSE(FootprintOf(name).empty());

    // Every level, whatever number of reward rows (and so of background) it has.
    for (int level = 2; level <= 26; ++level) {
        SCOPED_TRACE(level);
        UIUpgrade::Show(false, level);
        engine->RunFrames(3);
        // The level panel stays open behind the popup throughout the loop, so an empty footprint
        // means the popup covers the label completely at this level. The title check that follows
        // rules out a popup that failed to appear.
        EXPECT_TRUE(FootprintOf(name).empty());
        EXPECT_FALSE(FootprintOf(At(hud->UpGrade, "Title")).empty());
        UIUpgrade::Hide();
    }
}

TEST_F(HomeLayoutTest, TheBedSignAndTheZzzShowWhole) {
    UIHUD* hud = Open();
    hud->OpenBedRoomScene();
    Wait();
    // The bedroom has two cameras, and the flag tells which of them is in use, so it is read only
    // after the room has opened. Both branches are lvalues of one type, so the reference binds to
    // the HUD's own pointer without a copy.
    const eng::Ptr<GameObject>& room = hud->UseSecondBedroomCamera ? hud->bedroom_camera2 : hud->bedroom_camera1;
    GameObject* sign = At(room, "BedSign");
    GameObject* bed = At(room, "Bed/BedLook");
    ASSERT_TRUE(sign && bed);
    // The sign is counted with the bed in place and again with the bed hidden. Any pixel the bed
    // had covered would make the second count larger.
    const int shown = FootprintOf(sign).count;
    EXPECT_GT(shown, 0);
    bed->SetActive(false);
    EXPECT_EQ(FootprintOf(sign).count, shown) << "the bed stands in front of its sign";
    bed->SetActive(true);

    // The reaction sits on the parent Bed, while BedLook below it was the part switched off. Half
    // a second of engine time follows so that the Zzz can appear before it is asserted and
    // measured.
    At(room, "Bed")->GetComponent<PLayerReactionCollection>()->React();
    engine->RunSeconds(0.5f);
    GameObject* zzz = At(room, "Zzz");
    ASSERT_TRUE(zzz && zzz->activeSelf());
    const int asleep = FootprintOf(zzz).count;
    EXPECT_GT(asleep, 0);
    // The same comparison with the whole HUD switched off: a widget over the Zzz would make this
    // count higher than the one taken with the HUD on.
    hud->_game_obj->SetActive(false);
    EXPECT_EQ(FootprintOf(zzz).count, asleep) << "a HUD widget lies over the Zzz";
    hud->_game_obj->SetActive(true);
}

TEST_F(HomeLayoutTest, ThePhotoPreviewsButtonsLieBelowThePicture) {
    Open();
    Press("ButtonCamera");
    engine->RunFrames(5);
    GameObject* picture = Named("ScreenShotCanvas/ScreenShotPanel/TextureBox/TextureShot");
    ASSERT_NE(picture, nullptr);
    ASSERT_TRUE(picture->activeInHierarchy());
    const Footprint shot = FootprintOf(picture);
    ASSERT_FALSE(shot.empty());
    for (const char* b : {"Save", "Share", "Close"}) {
        GameObject* button = Named(std::string("ScreenShotCanvas/ScreenShotPanel/TextureBox/Buttons/") + b);
        ASSERT_NE(button, nullptr);
        const Footprint f = FootprintOf(button);
        ASSERT_FALSE(f.empty()) << b;
        EXPECT_FALSE(f.overlaps(shot)) << b;
        // Stricter than the overlap check, which a button beside or above the picture would also
        // pass. The button must start on a row after the picture's last.
        EXPECT_GT(f.y0, shot.y1) << b;
    }
}

TEST_F(HomeLayoutTest, TheShopPopUpLiesOverTheYardsButtons) {
    UIHUD* hud = Open();
    hud->ButtonShop();
    engine->RunFrames(3);
    GameObject* yard = Named("UIOutDoor");
    ASSERT_NE(yard, nullptr);
    for (const char* b : {"ButtonFood", "ButtonDecoration", "ButtonDress"}) {
        GameObject* button = At(hud->_panelshop, b);
        ASSERT_NE(button, nullptr);
        const int shown = FootprintOf(button).count;
        // Here the possible cover is the yard's own button group. It is switched on again at the
        // end of each pass, otherwise the next button would be counted with nothing that could
        // cover it.
        yard->SetActive(false);
        EXPECT_EQ(FootprintOf(button).count, shown) << b << " lies under a yard button";
        yard->SetActive(true);
    }
}

}  // namespace

namespace {

// The dress room's controls, with and without a banner, and with a category's
// goods open: the coat row, the hint, the top bar, the category row and the
// small app card each show apart from the others.
TEST_F(HomeLayoutTest, TheDressRoomsRowsShowApart) {
    // Both passes run in one test, and each opens the home anew with its own banner height.
    for (float banner : {0.0f, 50.0f}) {
        SCOPED_TRACE(banner);
        UIHUD* hud = Open(banner);
        hud->OpenDressScene();
        Wait();
        const char* parts[] = {"ButtonDressLeft", "DressName", "ButtonDressRight", "ButtonDressSure",
                               "UIFurnitureInfo/Panel/TopAnchor/ButtonBack", "UIFurnitureInfo/Panel/TopAnchor/Title",
                               "FunitureButton(Hat)", "FunitureButton(Eye)", "MoreGames/Card"};
        // Each footprint is kept with its name, so that a failed pair can be reported by both
        // names.
        std::vector<std::pair<std::string, Footprint>> shown;
        for (const char* part : parts) {
            GameObject* go = Named(part);
            ASSERT_NE(go, nullptr);
            shown.emplace_back(part, FootprintOf(go));
            EXPECT_FALSE(shown.back().second.empty()) << part;
        }
        // Measured before a category is opened, like the parts above. Only the goods panel is
        // measured after the press on Hat, so the earlier footprints stand for where the rows lay
        // without it.
        GameObject* hint = At(hud->dress_camera, "DressHint/TopAnchor/Hint");
        ASSERT_NE(hint, nullptr);
        shown.emplace_back("the hint", FootprintOf(hint));
        Press("FunitureButton(Hat)");
        Wait();
        GameObject* goods = Named("PanelFurniture");
        ASSERT_NE(goods, nullptr);
        shown.emplace_back("PanelFurniture", FootprintOf(goods));
        EXPECT_FALSE(shown.back().second.empty());
        // Starting j at i + 1 compares each pair once and nothing with itself. The nine parts, the
        // hint and the goods panel make 11 entries and so 55 pairs.
        for (std::size_t i = 0; i < shown.size(); ++i)
            for (std::size_t j = i + 1; j < shown.size(); ++j)
                EXPECT_FALSE(shown[i].second.overlaps(shown[j].second)) << shown[i].first << " and " << shown[j].first;
        Back();
    }
}

}  // namespace
