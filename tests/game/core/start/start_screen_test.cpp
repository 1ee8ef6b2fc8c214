/*
 * Repeats app starts against a small start scene and checks which way each one goes: the
 * microphone offer, its never-ask-again confirmation, or straight on to the next scene. The choice
 * depends on the permission state and on a counter in eng::Prefs, which lives on between the
 * starts within one test. Start loads the scene and returns its component, and SceneAfterFrames
 * runs a few frames and reports where the app went. The remaining tests cover what else a start
 * does: the banner height, the safe area, and the analytics key of the selected edition.
 */
#include "game/core/start/start_screen.h"

#include <gtest/gtest.h>

#include <cctype>

#include "engine/audio/microphone.h"
#include "engine/core/game_object.h"
#include "engine/scenes/scenes.h"
#include "engine/services/analytics.h"
#include "engine/services/permissions.h"
#include "engine/store/store.h"
#include "engine/time/time.h"
#include "game/core/state/player_prefs_key.h"
#include "scenes/desktop_permissions.h"
#include "game/build_settings.h"
#include "tests/support/engine_fixture.h"

namespace {

using eng::Permissions;
using eng::PermissionState;

constexpr const char* kStartScene = "StartTest_Start";
constexpr const char* kNextScene = "StartTest_Next";

// The start screen as the first scene builds it: both panels hidden, the
// first with its two hidden choice buttons.
void BuildStart() {
    // The panels and buttons start hidden, so whatever a test finds shown was switched on by the
    // start screen itself.
    eng::GameObject* panel = eng::GameObject::Create("PermissionPanel");
    eng::GameObject::Create("ButtonCancel", panel->transform())->SetActive(false);
    eng::GameObject::Create("ButtonDoNot", panel->transform())->SetActive(false);
    panel->SetActive(false);
    eng::GameObject* confirm = eng::GameObject::Create("PermissionPanel2");
    confirm->SetActive(false);

    auto* start = eng::GameObject::Create("StartScreen")->AddComponent<StartScreen>();
    start->FirstLevel = kNextScene;
    start->PermissionPanel = panel;
    start->PermissionPanel2 = confirm;
}
PG_SCENE(kStartScene, BuildStart);
PG_SCENE(kNextScene, [] {});

class StartScreenTest : public EngineTest {
protected:
    void TearDown() override {
        // The selected edition is global, so a test that picks another one has to put the default
        // back for the tests after it.
        BuildSettings::Select("puppy");
        EngineTest::TearDown();
    }

    // One app start: the start scene loads and runs its first frame.
    StartScreen* Start() {
        LoadScene(kStartScene);
        return eng::FindObjectOfType<StartScreen>();
    }
    // An empty pointer counts as hidden.
    static bool Shown(const eng::Ptr<eng::GameObject>& go) { return go && go->activeSelf(); }
    static bool ChildShown(StartScreen* s, const char* name) {
        // Looks at the button's own switch, so the answer does not depend on whether the panel
        // around it is shown.
        eng::Transform* t = s->PermissionPanel->transform()->Find(name);
        return t && t->gameObject()->activeSelf();
    }
    // The default of -1 tells a counter that was never written from one that holds 0.
    static int Count() { return eng::Prefs::GetInt(StartScreen::kPermissionNumberKey, -1); }
    // The scene active after the frames that follow.
    std::string SceneAfterFrames(int frames = 2) {
        engine->RunFrames(frames);
        return eng::SceneManager::GetActiveScene().name;
    }
};

TEST_F(StartScreenTest, OffersCountUpToTwoThenOfferNeverAskAgainAtEveryStart) {
    struct Offer {
        bool cancel, doNot;
        int count;
    };
    // Starts 1 to 4 without a granted permission.
    for (const Offer expected : {Offer{true, false, 1}, Offer{true, false, 2},
                                 Offer{false, true, 2}, Offer{false, true, 2}}) {
        // Each round is another app start with the counter left by the one before. It stops at 2,
        // where the cancel button gives way to the other one.
        StartScreen* s = Start();
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(Shown(s->PermissionPanel));
        EXPECT_FALSE(Shown(s->PermissionPanel2));
        EXPECT_EQ(ChildShown(s, "ButtonCancel"), expected.cancel);
        EXPECT_EQ(ChildShown(s, "ButtonDoNot"), expected.doNot);
        EXPECT_EQ(Count(), expected.count);
        // The scene waits for the panel's buttons.
        EXPECT_EQ(SceneAfterFrames(), kStartScene);
    }

    // Never ask again, then back: the first panel again, the count unchanged.
    StartScreen* s = eng::FindObjectOfType<StartScreen>();
    s->DoNotShow();
    EXPECT_FALSE(Shown(s->PermissionPanel));
    EXPECT_TRUE(Shown(s->PermissionPanel2));
    s->BackToPermission();
    EXPECT_TRUE(Shown(s->PermissionPanel));
    EXPECT_FALSE(Shown(s->PermissionPanel2));
    EXPECT_EQ(Count(), 2);

    // Never ask again, confirmed: 3 for good, and the next scene loads.
    s->DoNotShow();
    // The confirmation is what stores 3; DoNotShow only swaps the panels, so going back costs
    // nothing.
    s->CancleAgain();
    EXPECT_FALSE(Shown(s->PermissionPanel2));
    EXPECT_EQ(Count(), 3);
    EXPECT_EQ(SceneAfterFrames(1), kNextScene);

    // Every later start goes straight on.
    s = Start();
    EXPECT_FALSE(Shown(s->PermissionPanel));
    EXPECT_EQ(Count(), 3);
    EXPECT_EQ(SceneAfterFrames(1), kNextScene);
}

TEST_F(StartScreenTest, GrantedPermissionSkipsTheOfferWhateverTheCount) {
    Permissions::Set(Permissions::kMicrophone, PermissionState::Granted);
    // 3 is left out because that count skips the offer even without the permission.
    for (int n : {0, 1, 2}) {
        eng::Prefs::SetInt(StartScreen::kPermissionNumberKey, n);
        StartScreen* s = Start();
        EXPECT_FALSE(Shown(s->PermissionPanel)) << n;
        EXPECT_EQ(eng::Time::targetFrameRate(), 30) << "the window paces the game at 30";
        // A start with the permission granted must not count as an offer.
        EXPECT_EQ(Count(), n);
        EXPECT_EQ(SceneAfterFrames(1), kNextScene) << n;
    }
}

TEST_F(StartScreenTest, EitherAnswerLoadsTheNextSceneAtOnceAndOnlyYesAsks) {
    Permissions::SetPolicy(&desktop::AnswerPermission);
    // The order matters: the yes round comes last, so the state checked after the loop is the
    // answer to its request and not the NotAsked set at the top of a round.
    for (bool yes : {false, true}) {
        Permissions::Set(Permissions::kMicrophone, PermissionState::NotAsked);
        // The request count keeps growing over the rounds, so each round compares with its own
        // starting value.
        const int asked = Permissions::RequestCount(Permissions::kMicrophone);
        Start()->SetPermission(yes);
        EXPECT_EQ(Permissions::RequestCount(Permissions::kMicrophone), asked + (yes ? 1 : 0));
        // The next scene does not wait for the answer, which comes a frame later.
        EXPECT_EQ(SceneAfterFrames(1), kNextScene);
    }
    // No capture device on this machine: the desktop denies.
    EXPECT_EQ(Permissions::State(Permissions::kMicrophone), PermissionState::Denied);
}

TEST_F(StartScreenTest, DesktopGrantsTheMicrophoneWhenACaptureDeviceExists) {
    // Asked before the scripted device is installed, so the refusal and the grant differ in
    // nothing but the device.
    EXPECT_FALSE(desktop::AnswerPermission(Permissions::kMicrophone));
    eng::ScriptedMicrophone::Install();
    EXPECT_TRUE(desktop::AnswerPermission(Permissions::kMicrophone));
    // A capture device earns the microphone permission and no other.
    EXPECT_FALSE(desktop::AnswerPermission("android.permission.CAMERA"));

    // At start-up a desktop with a device has the microphone already: no offer.
    desktop::SetUpPermissions(*engine);
    EXPECT_TRUE(Permissions::HasUserAuthorizedPermission(Permissions::kMicrophone));
    EXPECT_FALSE(Shown(Start()->PermissionPanel));
    // The counter was not even written, as no offer was made.
    EXPECT_EQ(Count(), -1);
}

TEST_F(StartScreenTest, BannerHeightInTheReferenceLayout) {
    struct Case {
        int width, height;
        float dpi, banner;
    };
    // Density is dpi / 160, or 1 if no dpi is reported, and the screen height in units is height /
    // density. That height picks 30, 50 or 90 units, which are turned into pixels and scaled to a
    // layout 480 wide. For 1080x1920 at 480 dpi: density 3, 640 units high, so 50 * 3 * 480 / 1080
    // = 66.67. The pairs 720 and 721, and 400 and 401, sit on either side of the limits.
    for (const Case c : {
             Case{1080, 1920, 480, 3 * 50 * 480 / 1080.0f},  // density 3, 640 units high: 50
             Case{540, 960, 0, 90 * 480 / 540.0f},           // no density reported: 160 dpi
             Case{540, 960, -5, 90 * 480 / 540.0f}, Case{480, 721, 160, 90},  // above 720 units: 90
             Case{480, 720, 160, 50}, Case{300, 401, 160, 50 * 480 / 300.0f},
             Case{300, 400, 160, 30 * 480 / 300.0f},  // 400 or less: 30
         }) {
        EXPECT_NEAR(StartScreen::BannerHeightFor(c.width, c.height, c.dpi), c.banner, 1e-3)
            << c.width << "x" << c.height << " at " << c.dpi;
    }
}

TEST_F(StartScreenTest, AnalyticsStartsWithTheEditionsKeyOrTheComponentsOwn) {
    // com.b appears twice to show that the search stops at its first match.
    const std::vector<AnalyticsKeyRow> table{
        {"com.a", "KEYA"}, {"com.b", "KEYB1"}, {"com.b", "KEYB2"}};
    EXPECT_EQ(StartScreen::AnalyticsKeyFor(table, "com.b", "OWN"), "KEYB1");  // the first equal row
    EXPECT_EQ(StartScreen::AnalyticsKeyFor(table, "com.c", "OWN"), "OWN");
    EXPECT_EQ(StartScreen::AnalyticsKeyFor(table, "com.", "OWN"), "OWN");  // equal, not a prefix

    // The edition is selected before Start because the key is looked up while the start scene
    // runs.
    ASSERT_TRUE(BuildSettings::Select("bird"));
    Start();
    EXPECT_TRUE(eng::Analytics::SessionStarted());
    EXPECT_EQ(eng::Analytics::LogLevel(), eng::AnalyticsLogLevel::Verbose);
    EXPECT_EQ(eng::Analytics::SessionKey(), "PLACEHOLDERKEY000016");

    // An edition with no row keeps the component's key (none here).
    ASSERT_TRUE(BuildSettings::Select("unicorn"));
    Start();
    EXPECT_EQ(eng::Analytics::SessionKey(), "");
}

TEST_F(StartScreenTest, EveryKeyRowBelongsToAnEditionAndHoldsAWellFormedKey) {
    const auto& rows = BuildSettings::AnalyticsKeys();
    EXPECT_EQ(rows.size(), 20u);
    for (const AnalyticsKeyRow& row : rows) {
        SCOPED_TRACE(row.AppIdentifier);
        ASSERT_EQ(row.Key.size(), 20u);
        // The loop variable is unsigned because isupper and isdigit are undefined for negative
        // char values.
        for (unsigned char ch : row.Key)
            EXPECT_TRUE(std::isupper(ch) || std::isdigit(ch)) << row.Key;
        const std::string prefix = "com.petgame.";
        // rfind with position 0 tests for a prefix. What follows it must be a name that Select
        // accepts, and selecting it must lead back to the same identifier.
        ASSERT_EQ(row.AppIdentifier.rfind(prefix, 0), 0u);
        ASSERT_TRUE(BuildSettings::Select(row.AppIdentifier.substr(prefix.size())));
        EXPECT_EQ(BuildSettings::Current().AppIdentifier, row.AppIdentifier);
    }
}

class StartScreenPhoneTest : public StartScreenTest {
protected:
    // 480 dpi gives a density of 3, the same screen as the first case of the banner table.
    eng::EngineConfig Config() override {
        eng::EngineConfig c;
        c.width = 1080;
        c.height = 1920;
        c.dpi = 480;
        return c;
    }
};

TEST_F(StartScreenPhoneTest, RecordsSafeAreaAndBannerHeightForLaterScenes) {
    // Set before Start, because the values are recorded while the start scene runs.
    eng::Screen::SetSafeArea({0, 60, 1080, 1800});
    Start();
    // 50 units * 3 * 480 / 1080 = 66.667.
    EXPECT_NEAR(PlayerPrefsKey::BannerHeight, 66.667f, 1e-3);
    EXPECT_EQ(PlayerPrefsKey::SafeArea.y, 60);
    EXPECT_EQ(PlayerPrefsKey::SafeArea.height, 1800);
}

}  // namespace
