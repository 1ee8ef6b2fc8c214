/*
 * Drives the math quiz through its real scene, from the menu through a round to the result window
 * and out to the Games scene. Tests open the scene, fire the buttons' listeners by object path,
 * let engine time pass, and then read the controller's windows, labels and round state. Coins are
 * checked against a starting purse of 200, so a total of 205 means that five were paid. Scene
 * loads replace the controller, so pointers into the scene must be fetched again after each one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/scenes/scenes.h"
#include "engine/services/url_opener.h"
#include "engine/store/store.h"
#include "engine/time/random.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_button.h"
#include "game/core/state/player_prefs_key.h"
#include "game/minigames/puzzle/math/game_math_controller.h"
#include "game/minigames/puzzle/math/sound_controller.h"
#include "tests/support/simulated_ads_fixture.h"

namespace GameMath {
namespace {

class GameMathSceneTest : public SimulatedAdsTest {
protected:
    // The ASSERT macros return from the function they stand in, which is why the helpers that use
    // them return void.
    void Open() {
        LoadScene("GameMath");
        quiz = eng::FindObjectOfType<GameMathController>();
        ASSERT_NE(quiz, nullptr);
    }
    void Play() {
        Open();
        // Seeded before the press, so what the round draws from this generator is the same on each
        // run.
        eng::Random::Seed(21);
        Press("Canvas/MenuWindow/PlayButton");
        ASSERT_TRUE(quiz->isPlaying);
    }
    // A canvas button's listeners run as on a click.
    static void Press(const std::string& path) {
        // The listeners are invoked directly, with no hit test, so a button covered by a panel
        // still fires. The exit panel test relies on that.
        eng::GameObject* go = eng::GameObject::Find(path);
        ASSERT_NE(go, nullptr) << path;
        go->GetComponent<eng::Button>()->onClick.Invoke();
    }
    // For the result window's buttons, which are UIButtons outside the canvas and keep their
    // handlers as event delegates. Press would not find a Button component to invoke.
    static void Click(const std::string& path) {
        eng::GameObject* go = eng::GameObject::Find(path);
        ASSERT_NE(go, nullptr) << path;
        eng::EventDelegate::Execute(go->GetComponent<eng::UIButton>()->onClick, go);
    }
    // Answers right, a second after the last tap.
    void AnswerRight() {
        // A quarter second clears the 0.2 s in which another tap counts as wrong. Without it,
        // answers given in a row would be rejected.
        engine->RunSeconds(0.25);
        Press("Canvas/GameWindow/Answer" + std::to_string(quiz->trueID));
    }
    static bool Shown(const eng::Ptr<eng::GameObject>& go) { return go && go->activeSelf(); }

    GameMathController* quiz = nullptr;
};

TEST_F(GameMathSceneTest, TheSceneStartsOnItsMenuAndPlayStartsARound) {
    // Saved before the scene loads, so the 70 expected below can come only from the stored record.
    eng::Prefs::SetInt("bestScore", 70);
    Open();
    EXPECT_TRUE(Shown(quiz->menuWindow));
    EXPECT_FALSE(Shown(quiz->gameWindow));
    EXPECT_FALSE(Shown(quiz->failWindow));
    EXPECT_TRUE(quiz->inMenu);
    // Time spent on the menu must not start a round.
    engine->RunSeconds(1.0);
    EXPECT_FALSE(quiz->isPlaying);

    Press("Canvas/MenuWindow/PlayButton");
    EXPECT_TRUE(Shown(quiz->gameWindow));
    EXPECT_FALSE(Shown(quiz->menuWindow));
    EXPECT_EQ(quiz->round.currentLevel, 1);
    EXPECT_EQ(quiz->bestScoreValue->text, "70");
    EXPECT_EQ(quiz->ResultHigthScoreValue->text, "70");
    EXPECT_EQ(quiz->scoreValue->text, "0");
    EXPECT_FLOAT_EQ(quiz->slider->value(), 1.0f);
    EXPECT_EQ(quiz->expression->text, quiz->question.text);
    EXPECT_EQ(quiz->answers[static_cast<std::size_t>(quiz->trueID)]->text, NumberText(quiz->question.answer()));
    for (const auto& a : quiz->answers) EXPECT_EQ(a->fontSize, AnswerFontSize(a->text));
}

TEST_F(GameMathSceneTest, RightAndWrongAnswersAndTheDoubleTap) {
    Play();
    const float barBefore = quiz->round.bar;
    AnswerRight();
    EXPECT_EQ(quiz->round.score, 10);
    EXPECT_EQ(quiz->scoreValue->text, "10");
    EXPECT_EQ(quiz->coinValue->text, "1");
    EXPECT_EQ(eng::Prefs::GetInt("bestScore"), 10);
    EXPECT_GT(quiz->round.bar, barBefore - 0.03f);  // refilled after a quarter second's drain

    // A wrong button: the question, score and coins stay, the bar loses 0.075.
    const std::string question = quiz->expression->text;
    // The next button round, wrapping from the last to the first, so it is never the right one.
    const int wrong = (quiz->trueID + 1) % kAnswerCount;
    engine->RunSeconds(0.25);
    // Read after the wait, so that the drain of that quarter second stays out of the 0.075
    // measured below.
    const float bar = quiz->round.bar;
    Press("Canvas/GameWindow/Answer" + std::to_string(wrong));
    EXPECT_EQ(quiz->expression->text, question);
    EXPECT_EQ(quiz->round.score, 10);
    EXPECT_EQ(quiz->round.coin, 1);
    EXPECT_NEAR(quiz->round.bar, bar - 0.075f, 1e-5f);

    // Two taps on the right button within 0.2 s: the second is wrong on the new question.
    AnswerRight();
    // trueID already belongs to the new question, so the next press is on its right button and
    // only the timing can make it wrong.
    const int score = quiz->round.score;
    Press("Canvas/GameWindow/Answer" + std::to_string(quiz->trueID));
    EXPECT_EQ(quiz->round.score, score);
}

TEST_F(GameMathSceneTest, AnEmptyBarEndsTheRoundAndPaysItsCoins) {
    Play();
    // Five answers at 10 points make 50, the score that ends level 1, and each brings one coin.
    for (int i = 0; i < 5; ++i) AnswerRight();
    EXPECT_EQ(quiz->round.currentLevel, 2);
    ASSERT_TRUE(engine->RunUntil([&] { return !quiz->isPlaying; }, 15 * 60));
    EXPECT_TRUE(Shown(quiz->failWindow));
    EXPECT_FALSE(Shown(quiz->gameWindow));
    EXPECT_EQ(quiz->ResultScoreValue->text, "50");
    EXPECT_EQ(quiz->ResultCoinValue->text, "5");
    EXPECT_EQ(quiz->ResultHigthScoreValue->text, "50");
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 205);
    // Neither a late answer nor more running time may pay the five coins a second time.
    quiz->CheckAnswer(0);  // the round is over
    engine->RunSeconds(1.0);
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 205);

    Click("FailWindow/ButtonMenu");
    EXPECT_TRUE(Shown(quiz->menuWindow));
    EXPECT_FALSE(Shown(quiz->failWindow));
    EXPECT_TRUE(quiz->inMenu);
}

TEST_F(GameMathSceneTest, TheExitPanelHoldsTheRoundAndItsYesPaysIt) {
    Play();
    AnswerRight();
    AnswerRight();
    Press("Canvas/GameWindow/BackButton");
    EXPECT_TRUE(Shown(quiz->isexitWindow));
    EXPECT_FALSE(quiz->isPlaying);
    // The bar must be exactly equal after two seconds. At level 1 a running round would lose about
    // a fifth of it in that time.
    const float bar = quiz->round.bar;
    engine->RunSeconds(2.0);
    EXPECT_EQ(quiz->round.bar, bar);
    Press("Canvas/GameWindow/Answer" + std::to_string(quiz->trueID));  // behind the panel
    EXPECT_EQ(quiz->round.score, 20);

    Press("Canvas/IsExitWindow/NoButton");
    EXPECT_FALSE(Shown(quiz->isexitWindow));
    EXPECT_TRUE(quiz->isPlaying);
    engine->RunSeconds(0.5);
    EXPECT_LT(quiz->round.bar, bar);

    Press("Canvas/GameWindow/BackButton");
    Press("Canvas/IsExitWindow/YesButton");
    EXPECT_FALSE(Shown(quiz->isexitWindow));
    EXPECT_TRUE(Shown(quiz->failWindow));
    // Two right answers earned two coins on top of the 200.
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 202);
    quiz->ButtonYes();  // a stray second yes pays nothing
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 202);

    // Back on the result leaves.
    quiz->ButtonIsExitGame();
    // With the round over, the same call that asks for confirmation during play leaves for the
    // Games scene instead.
    ASSERT_TRUE(engine->RunUntil([] { return eng::SceneManager::GetActiveScene().name == "Games"; }, 10));
}

TEST_F(GameMathSceneTest, RestartReloadsOntoTheMenu) {
    Play();
    AnswerRight();
    Press("Canvas/GameWindow/BackButton");
    Press("Canvas/IsExitWindow/YesButton");
    // An eng::Ptr turns false once its object is destroyed, which a raw pointer could not show.
    const eng::Ptr<GameMathController> old(quiz);
    Click("FailWindow/ButtonRestart");
    // Both halves are needed: until the reload happens the old controller can still be found, so
    // finding one proves nothing by itself.
    ASSERT_TRUE(engine->RunUntil([&] { return !old && eng::FindObjectOfType<GameMathController>(); }, 10));
    quiz = eng::FindObjectOfType<GameMathController>();
    ASSERT_NE(quiz, nullptr);
    EXPECT_TRUE(Shown(quiz->menuWindow));
    // The one coin paid on Yes survives the reload, and restarting adds no other.
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 201);
}

TEST_F(GameMathSceneTest, LeavingFromTheMenuPaysNothingAndReachesGames) {
    for (bool withAds : {false, true}) {
        SCOPED_TRACE(withAds ? "through the ads service" : "without an ads service");
        // Each pass gets a fresh engine, so the second one also starts from 200 coins and no scene
        // left open.
        RestartEngine(withAds);
        Open();
        Press("Canvas/MenuWindow/BackButton");
        quiz->BackTOSelectGameScene();  // a second press starts nothing more
        // Two requests to leave, yet one interstitial: the second press must not queue another.
        if (withAds) EXPECT_EQ(ads->Stats().interstitialShows, 1);
        EXPECT_TRUE(RunUntilScene("Games", 120));
        EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 200);
    }
}

// Off mutes the quiz's own sound and shows the crossed-out note; the game's
// volume is left alone, and on brings the scene's icon back.
TEST_F(GameMathSceneTest, TheSoundSwitchMutesOnlyTheQuiz) {
    // An unusual level, so that any write to the shared volume would show in the check below.
    eng::AudioListener::SetVolume(0.8f);
    Open();
    auto* sound = SoundController::sound.get();
    ASSERT_NE(sound, nullptr);
    auto* tick = quiz->GetComponent<eng::AudioSource>();
    auto* own = sound->GetComponent<eng::AudioSource>();
    EXPECT_FALSE(tick->mute() || own->mute());
    // The icon is taken from the scene and not from a constant, because switching back on must
    // restore whatever the scene had.
    const std::string onIcon = sound->soundIcon->text;

    Press("Canvas/MenuWindow/SoundButton");
    EXPECT_EQ(eng::Prefs::GetInt("sound"), 0);
    EXPECT_TRUE(tick->mute() && own->mute());
    EXPECT_EQ(sound->soundIcon->text, kSoundOffIcon);
    EXPECT_FLOAT_EQ(eng::AudioListener::volume(), 0.8f);

    // Saved: the next visit starts muted.
    LoadScene("GameMath");
    // The reload made a new SoundController, so the shared pointer is read again; tick and own
    // belong to the scene before it.
    sound = SoundController::sound.get();
    EXPECT_TRUE(sound->GetComponent<eng::AudioSource>()->mute());
    Press("Canvas/MenuWindow/SoundButton");
    EXPECT_EQ(eng::Prefs::GetInt("sound"), 1);
    EXPECT_FALSE(sound->GetComponent<eng::AudioSource>()->mute());
    EXPECT_EQ(sound->soundIcon->text, onIcon);
}

TEST_F(GameMathSceneTest, TheMenuLinkGoesThroughTheOpenUrlService) {
    Open();
    // Counted from here, so links opened earlier don't matter.
    const std::size_t before = eng::UrlOpener::Opened().size();
    Press("Canvas/MenuWindow/MoreButton");
    ASSERT_EQ(eng::UrlOpener::Opened().size(), before + 1);
    // rfind with position 0 can match only at the very start, which makes this a prefix test.
    EXPECT_EQ(eng::UrlOpener::Opened().back().rfind("https://", 0), 0u);
}

}  // namespace
}  // namespace GameMath
