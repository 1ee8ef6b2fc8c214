/*
 * Plays the memory game in its real scene, with simulated pointer input, button handlers and ads.
 * A test usually deals a seeded deck, turns cards by tapping where the camera shows them, lets the
 * turn animations run, and then compares the controller's round with the labels, panels and saved
 * coins. Round fields are sometimes set directly to reach a late state quickly, such as the last
 * step. Coins collect in the round first and reach the saved balance only at a game over, which is
 * why many checks look at both numbers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scenes/scenes.h"
#include "engine/store/store.h"
#include "engine/ui/ui_button.h"
#include "game/core/state/player_prefs_key.h"
#include "game/minigames/puzzle/memory/card_properties.h"
#include "game/minigames/puzzle/memory/game_memeoy_controller.h"
#include "tests/support/simulated_ads_fixture.h"

namespace Memory {
namespace {

using eng::GameObject;
using eng::Ptr;

// Each load of the scene makes a new controller, so `game` is looked up again after it. Cards are
// found through the current deck, because their places depend on the shuffle.
class MemorySceneTest : public SimulatedAdsTest {
protected:
    // Loads the scene and deals a fresh deck of `pairs` pairs from a seeded shuffle.
    void Start(int pairs = 2, int level_add = 0) {
        LoadScene("GameMemory");
        game = eng::FindObjectOfType<GameMemeoyController>();
        ASSERT_NE(game, nullptr);
        // Loading the scene has already begun a deal of its own. The seeded source and the sizes
        // below must be in place before RestartGame, since that call deals the deck the test uses.
        game->randomBytes = [gen = std::mt19937(7)]() mutable { return static_cast<std::uint8_t>(gen()); };
        game->round.pairCount = pairs;
        game->round.level_add = level_add;
        game->RestartGame();
        // Taps are ignored while cards are being dealt, so the helper returns only once the deal
        // is over.
        ASSERT_TRUE(engine->RunUntil([&] { return !game->isDealing; }, 600));
    }

    static CardProperties* Props(const Ptr<GameObject>& card) { return card->GetComponent<CardProperties>(); }
    // Reads the deck as it is now. After a solved deck the same call returns cards of the next
    // one, so keep the result if the old cards are still wanted.
    std::vector<Ptr<GameObject>> OfPair(int pair) const {
        std::vector<Ptr<GameObject>> out;
        for (const auto& c : game->cards())
            if (Props(c)->Pair == pair) out.push_back(c);
        return out;
    }
    // A click on the card where the camera shows it.
    void Tap(const Ptr<GameObject>& card) {
        const glm::vec3 s = eng::Camera::main()->WorldToScreenPoint(card->transform()->position());
        // Press and release fall in separate frames, so the game gets to see both.
        eng::ScriptedInput::MouseDown({s.x, s.y});
        engine->Step();
        eng::ScriptedInput::MouseUp({s.x, s.y});
        engine->Step();
    }
    // Until every turn has ended.
    void WaitTurns() { engine->RunSeconds(1.0); }
    // The first wait lets card a finish turning before b is tapped; the second covers the judging
    // of the pair and, on a mismatch, the turn back.
    void Turn(const Ptr<GameObject>& a, const Ptr<GameObject>& b) {
        Tap(a);
        WaitTurns();
        Tap(b);
        WaitTurns();
    }
    // Judges by drawing order, not by rotation: the side with the higher sortingOrder covers the
    // other. A card in mid-turn therefore counts as face up once the orders have been swapped.
    static bool FaceUp(const Ptr<GameObject>& card) {
        return card->transform()->Find("CardFront")->gameObject()->GetComponent<eng::SpriteRenderer>()->sortingOrder >
               card->transform()->Find("CardBack")->gameObject()->GetComponent<eng::SpriteRenderer>()->sortingOrder;
    }
    // A destroyed or unset object counts as not shown.
    static bool Shown(const Ptr<GameObject>& go) { return go && go->activeSelf(); }
    static void Click(const std::string& path) {
        GameObject* go = GameObject::Find(path);
        ASSERT_NE(go, nullptr) << path;
        // Runs the button's own handler without a pointer, so it tests what the button is wired to
        // and not where it lies. ASSERT macros need a function returning void, so this helper must
        // stay one.
        eng::EventDelegate::Execute(go->GetComponent<eng::UIButton>()->onClick, go);
    }
    // Ends the round on a mismatch with `coins` earned so far.
    void LoseRound(int coins) {
        game->round.coin = coins;
        // With one step left, the next mismatch uses it up and ends the round. Cards of pair 0 and
        // pair 1 can never match, whatever the shuffle.
        game->round.step = 1;
        Turn(OfPair(0)[0], OfPair(1)[0]);
        ASSERT_TRUE(game->round.is_gameover);
    }

    GameMemeoyController* game = nullptr;
};

TEST_F(MemorySceneTest, DealLaysTheCardsOutAndTapsWaitForIt) {
    // Start is not used here because it waits until the deal is over, and this test looks at the
    // deal while it runs.
    LoadScene("GameMemory");
    game = eng::FindObjectOfType<GameMemeoyController>();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->isDealing);
    EXPECT_EQ(game->round.step, 4);
    EXPECT_EQ(game->label_step->text, "4");
    EXPECT_EQ(game->cards().size(), 4u);
    engine->RunFrames(20);  // the first card is down, the others not yet
    // Card 0 already lies on the table, so a count of 0 shows that the running deal blocks the
    // pick.
    Tap(game->cards()[0]);
    EXPECT_EQ(game->uncoveredCards, 0);
    ASSERT_TRUE(engine->RunUntil([&] { return !game->isDealing; }, 600));

    const auto destinations = GameObject::FindGameObjectsWithTag("Destination");
    ASSERT_EQ(destinations.size(), 4u);
    ASSERT_EQ(GameObject::FindGameObjectsWithTag("CardShadow").size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        const Ptr<GameObject>& card = game->cards()[i];
        EXPECT_EQ(card->tag, "Card");
        EXPECT_FALSE(FaceUp(card));
        // Relies on destinations and cards being listed in the same order: card i must end on
        // destination i.
        const glm::vec3 at = destinations[i]->transform()->position();
        EXPECT_NEAR(glm::distance(card->transform()->position(), at), 0.0f, 1e-4f);
        const glm::vec3 shadowAt = Props(card)->shadow->transform()->position();
        EXPECT_NEAR(glm::distance(shadowAt, at + glm::vec3(game->shadOffsetX, game->shadOffsetY, 0)), 0.0f, 1e-4f);
    }
    // Fitted to the table: the deck is no wider than it.
    const float table = GameObject::Find("Table")->transform()->localScale().x;
    // Slots fill column by column. With 4 cards in columns of two, cards 0 and 2 are the first of
    // each column, so their x values give the deck's spread.
    const float left = game->cards()[0]->transform()->position().x, right = game->cards()[2]->transform()->position().x;
    EXPECT_LT(right - left, table);
    EXPECT_NEAR((left + right) / 2, 0.0f, 0.1f);
}

TEST_F(MemorySceneTest, AMismatchTurnsBackAndAMatchStaysUp) {
    Start();
    const auto zero = OfPair(0), one = OfPair(1);
    ASSERT_EQ(zero.size(), 2u);
    Tap(zero[0]);
    Tap(zero[0]);  // while it turns
    EXPECT_EQ(game->uncoveredCards, 1);
    WaitTurns();
    EXPECT_TRUE(FaceUp(zero[0]));
    EXPECT_NEAR(zero[0]->transform()->eulerAngles().y, 180.0f, 0.5f);
    Tap(zero[0]);  // already up
    EXPECT_EQ(game->uncoveredCards, 1);

    Tap(one[0]);
    // Long enough for the second card to show its face, yet before the judging: the step count
    // must still be 4.
    engine->RunSeconds(0.3);  // both up, the pair not judged yet
    EXPECT_TRUE(FaceUp(one[0]));
    EXPECT_EQ(game->round.step, 4);
    WaitTurns();
    EXPECT_FALSE(FaceUp(zero[0]));
    EXPECT_FALSE(FaceUp(one[0]));
    // Selected has to be cleared on the way back, or the two cards could not be picked again
    // below.
    EXPECT_FALSE(Props(zero[0])->Selected || Props(one[0])->Selected);
    EXPECT_EQ(game->round.step, 3);
    EXPECT_EQ(game->label_step->text, "3");
    // The slider shows step / maxstep, here 3 / 4.
    EXPECT_FLOAT_EQ(game->slider_step->value(), 0.75f);

    Turn(zero[0], zero[1]);
    EXPECT_TRUE(Props(zero[0])->Solved && Props(zero[1])->Solved);
    EXPECT_TRUE(FaceUp(zero[0]) && FaceUp(zero[1]));
    // A match costs a step just as a mismatch does: 3 becomes 2.
    EXPECT_EQ(game->round.step, 2);
    Tap(zero[1]);  // solved
    EXPECT_EQ(game->uncoveredCards, 0);
}

TEST_F(MemorySceneTest, ASolvedDeckPaysIntoTheRoundAndDealsTheNext) {
    // Must be stored before Start, because the scene reads the best score when it comes up.
    eng::Prefs::SetInt("Memory_Score", 50);
    Start();
    EXPECT_EQ(game->label_bestscore->text, "50");
    // Holding these pointers does not keep the cards alive; the checks below use them to see that
    // the old cards were destroyed.
    const std::vector<Ptr<GameObject>> oldDeck = game->cards();
    Turn(OfPair(0)[0], OfPair(0)[1]);
    Turn(OfPair(1)[0], OfPair(1)[1]);
    // Two pairs in two turns score 63 and earn 2 coins. That beats the stored 50, so the new best
    // is saved at once, without waiting for the game over.
    EXPECT_EQ(game->round.score, 63);
    EXPECT_EQ(game->round.coin, 2);
    EXPECT_EQ(game->label_socre->text, "63");
    EXPECT_EQ(game->label_coin->text, "2");
    EXPECT_EQ(game->label_bestscore->text, "63");
    EXPECT_EQ(eng::Prefs::GetInt("Memory_Score"), 63);
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 200) << "deck coins wait for the game over";

    // The next deck is its own: none of the old cards, and the old ones gone.
    ASSERT_EQ(game->cards().size(), 4u);
    for (const auto& c : game->cards()) EXPECT_EQ(std::find(oldDeck.begin(), oldDeck.end(), c), oldDeck.end());
    for (const auto& c : oldDeck) EXPECT_FALSE(c);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Card").size(), 4u);
    EXPECT_EQ(game->round.step, 4);
    ASSERT_TRUE(engine->RunUntil([&] { return !game->isDealing; }, 600));
    // OfPair now finds the new cards, and a solved pair among them shows that the second deck is
    // playable.
    Turn(OfPair(0)[0], OfPair(0)[1]);
    EXPECT_TRUE(Props(OfPair(0)[0])->Solved);
}

TEST_F(MemorySceneTest, AMismatchOnTheLastStepEndsTheRoundOnceAndPaysOnce) {
    Start();
    LoseRound(5);
    // 200 is the balance before the round, and the 5 coins are added as soon as it ends, before
    // the player answers the ad offer.
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 205);
    EXPECT_TRUE(Shown(game->gameads));
    EXPECT_FALSE(Shown(game->gamemain));
    EXPECT_FALSE(Shown(game->gameover));
    engine->RunSeconds(2.0);  // the two cards turning back end their turns too
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 205);
    Tap(OfPair(0)[1]);
    EXPECT_EQ(game->uncoveredCards, 0) << "picked while over";

    // Turning the offer down leads on to the game over panel, which shows the round's own totals,
    // not the saved balance.
    Click("GameAds/ButtonClose");
    EXPECT_TRUE(Shown(game->gameover));
    EXPECT_FALSE(Shown(game->gameads));
    EXPECT_EQ(game->label_youcoin->text, "5");
    EXPECT_EQ(game->label_youscore->text, "0");
}

TEST_F(MemorySceneTest, TheContinueComesOnlyWithAFinishedAd) {
    InstallAds();
    Configure([](auto& c) { c.adSeconds = 5; });
    ReadyAds();
    struct Case {
        const char* name;
        bool video;  // the rewarded video, else the rewarded ad
        bool earned;
    };
    // Both kinds of ad are tried with both outcomes, since a reward must come from finishing the
    // ad and not from its kind.
    for (const Case c : {Case{"video skipped", true, false}, Case{"video finished", true, true},
                         Case{"ad closed early", false, false}, Case{"ad paid", false, true}}) {
        SCOPED_TRACE(c.name);
        Configure([&](auto& cfg) {
            cfg.rewardedVideoReady = c.video;
            cfg.rewardedShow = c.earned ? eng::RewardedShowOutcome::ClosedWithReward
                                        : eng::RewardedShowOutcome::ClosedWithoutReward;
        });
        Settle();
        Start();
        // The balance grows from case to case, so each one compares with the value it started
        // from.
        const int coins = PlayerPrefsKey::GetGameCoins();
        LoseRound(4);
        EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), coins + 4);
        Click("GameAds/ButtonVideo");
        if (c.earned) {
            // Matches the adSeconds set above, so the ad runs its full length; the other branch
            // closes it early.
            ads->Pump(5);
        } else {
            ads->CloseOverlay();
        }
        Settle(3);
        EXPECT_EQ(game->round.is_gameover, !c.earned);
        EXPECT_EQ(Shown(game->gameads), !c.earned);
        // No handler may stay attached after the ad closes, with or without a reward. A leftover
        // one would answer the next ad as well.
        EXPECT_EQ(MobileAdsManager::Instance->RewardAdClosed.Count(), 0);
        if (!c.earned) continue;
        EXPECT_TRUE(Shown(game->gamemain));
        EXPECT_EQ(game->round.step, game->round.maxstep);
        EXPECT_EQ(game->label_step->text, "4");
        EXPECT_EQ(game->round.coin, 4);
        game->RewardContinueGame();  // a late second reward adds no steps
        EXPECT_EQ(game->round.step, 4);

        // The same coins are not paid by the next game over.
        LoseRound(4);
        // LoseRound sets the coins to the same 4 that were already paid, so this game over adds 4
        // - 4 = 0, while the panel still shows 4.
        EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), coins + 4);
        Click("GameAds/ButtonClose");
        EXPECT_EQ(game->label_youcoin->text, "4");
    }
}

TEST_F(MemorySceneTest, WithoutAnAdsServiceTheContinueDoesNothing) {
    Start();
    LoseRound(1);
    Click("GameAds/ButtonVideo");
    WaitTurns();
    EXPECT_TRUE(game->round.is_gameover);
    // The offer stays open, so the player can still close it and go on to the result.
    EXPECT_TRUE(Shown(game->gameads));
}

TEST_F(MemorySceneTest, RestartKeepsTheDeckSizeAndStartsTheScoreAfresh) {
    for (const int dealt : {2, 3}) {
        SCOPED_TRACE(dealt);
        Start(4, dealt);  // four-pair decks: two or three dealt before this one
        // With two dealt before, this is the third four-pair deck; with three, the size is used up
        // and the deck grows to five pairs.
        EXPECT_EQ(game->round.pairCount, dealt == 2 ? 4 : 5);
        game->round.score = 90;
        LoseRound(2);
        Click("GameAds/ButtonClose");
        Click("GameOver/ButtonRestart");
        EXPECT_EQ(game->round.score, 0);
        EXPECT_EQ(game->label_socre->text, "0");
        EXPECT_FALSE(Shown(game->gameover));
        EXPECT_TRUE(Shown(game->gamemain));
        // The restart deals one more deck, which may itself be the one that grows: after the third
        // four-pair deck comes a five-pair one. Only a fall back to the small sizes would be
        // wrong.
        EXPECT_GE(game->round.pairCount, 4);
        EXPECT_EQ(game->cards().size(), static_cast<std::size_t>(2 * game->round.pairCount));
    }
}

TEST_F(MemorySceneTest, LeavingPaysNothingAndReachesGames) {
    for (bool withAds : {false, true}) {
        SCOPED_TRACE(withAds ? "through the ads service" : "without an ads service");
        // Each pass gets a fresh engine, so the 200 coins checked at the end cannot be affected by
        // the pass before.
        RestartEngine(withAds);
        Start();
        game->round.coin = 6;
        Click("GameMain/ButtonExit");
        game->BackTOSelectGameScene();  // a second press starts nothing more
        // The second press must not ask for another interstitial while the first is on its way.
        if (withAds) EXPECT_EQ(ads->Stats().interstitialShows, 1);
        EXPECT_TRUE(RunUntilScene("Games", 120));
        EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 200);
    }
}

}  // namespace
}  // namespace Memory
