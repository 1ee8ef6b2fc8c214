/*
 * Runs a brick breaker round from the first tap to the result panel. OnUpdate watches the bricks
 * and balls and moves the round on through SwitchTo, which plays the sounds, sets the text and, at
 * an end, pays the coins. Bricks report their hits through the static `instance`, and the score
 * they bring is built from a combo counter that is static as well. Opening the exit question stops
 * time, so each way out of it has to lead to a point that starts time again.
 */
#include "game/minigames/puzzle/gamebreak/game_break_manager.h"

#include <algorithm>
#include <limits>

#include "engine/audio/audio_source.h"
#include "engine/core/system.h"
#include "engine/data/number_text.h"
#include "engine/input/input.h"
#include "engine/scenes/scenes.h"
#include "engine/store/store.h"
#include "engine/time/time.h"
#include "game/core/state/player_prefs_key.h"
#include "game/core/state/saved_value.h"
#include "game/minigames/puzzle/gamebreak/ball.h"
#include "game/minigames/puzzle/gamebreak/block.h"
#include "game/minigames/puzzle/gamebreak/power_ups.h"
#include "game/services/ads/mobile_ads_manager.h"

namespace GameBreak {

eng::Ptr<GameBreakManager> GameBreakManager::instance;
bool GameBreakManager::is_touched = false;
int GameBreakManager::touch_count = 0;

namespace {
// Statics outlive a scene, so a new engine run has to clear the manager pointer and the combo
// itself.
const bool g_reset = eng::RegisterRunStaticReset([] {
    GameBreakManager::instance.reset();
    GameBreakManager::ResetCombo();
});

void Show(const eng::Ptr<eng::UILabel>& label, int v) {
    if (label) label->text = eng::IntText(v);
}
void SetActive(const eng::Ptr<eng::GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}
}  // namespace

PG_METHODS(GameBreakManager) {
    PG_METHOD(GameBreakManager, ButtonIsExitGame);
    PG_METHOD(GameBreakManager, ButtonYes);
    PG_METHOD(GameBreakManager, ButtonNo);
    PG_METHOD(GameBreakManager, BackTOSelectGameScene);
    PG_METHOD(GameBreakManager, Restart);
}

// Set at creation, so bricks and other components can reach the manager from their own callbacks.
void GameBreakManager::OnCreate() { instance = this; }

void GameBreakManager::OnStart() {
    eng::Time::SetTimeScale(1.0f);
    ChangeSpeed::IsEffectAlreadyInProgress = false;  // a slow motion of an earlier round died with it
    // The lists are a snapshot of the scene at its start; the clearing test in OnUpdate looks only
    // at these bricks.
    allBlocks.clear();
    for (Block* b : eng::FindObjectsOfType<Block>()) allBlocks.emplace_back(b);
    allBalls.clear();
    for (Ball* b : eng::FindObjectsOfType<Ball>()) allBalls.emplace_back(b);
    SwitchTo(GameState::NotStarted);
    SetActive(_objresult, false);
    SetActive(_objmain, true);
    SetActive(_objissure, false);
    coin = 0;
    score = 0;
    best_score = ReadSavedInt(kBestScoreKey, 0, 0, std::numeric_limits<int>::max());
    ShowLabels();
}

void GameBreakManager::OnUpdate() {
    if (eng::Input::GetKeyDown("escape")) ButtonIsExitGame();
    switch (currentState) {
        case GameState::NotStarted:
            // A tap on the interface or under the open exit question must not launch the balls.
            if (eng::Input::GetMouseButtonDown(0) && !IsMouseOverUI() && !IsExitDialogShowing()) {
                for (const eng::Ptr<Ball>& b : allBalls)
                    if (b) b->Launch();
                // Needed after ButtonNo, which returns to NotStarted with time still stopped: this
                // tap launches the balls again and sets time going.
                eng::Time::SetTimeScale(1.0f);
                SwitchTo(GameState::Playing);
            }
            break;
        case GameState::Playing: {
            // A brick whose object is gone counts as destroyed, like one out of sight. With no
            // bricks in the list the test is true at once, and the round completes on its first
            // playing frame.
            const bool cleared = std::all_of(allBlocks.begin(), allBlocks.end(),
                                             [](const eng::Ptr<Block>& b) { return !b || b->BlockIsDestroyed; });
            // Tested before the balls, so losing the last ball in the frame that clears the last
            // brick is still a win. The balls are looked up afresh, not taken from allBalls, so
            // ones added during play keep the round going.
            if (cleared) {
                SwitchTo(GameState::Completed);
            } else if (eng::FindObjectsOfType<Ball>().empty()) {
                SwitchTo(GameState::Failed);
            }
            break;
        }
        case GameState::Completed:
        case GameState::Failed: break;
    }
}

void GameBreakManager::OnDestroy() {
    // Whatever ends the scene, the next one starts at normal speed.
    eng::Time::SetTimeScale(1.0f);
    ChangeSpeed::IsEffectAlreadyInProgress = false;
    // Another manager may have registered itself by now, and its pointer must not be cleared.
    if (instance.get() == this) instance.reset();
}

// The one place where the state changes. Each entry has its effects here, so setting currentState
// directly would skip the sound, the text and the payment.
void GameBreakManager::SwitchTo(GameState state) {
    currentState = state;
    auto feedback = [this](const std::string& text) {
        if (FeedbackText) FeedbackText->text = text;
    };
    switch (state) {
        case GameState::Playing:
            Play(StartSound);
            feedback("");
            break;
        case GameState::Completed:
            Play(StartSound);
            feedback(GameCompletedText);
            RoundEnd();
            break;
        case GameState::Failed:
            Play(FailedSound);
            feedback(GameFailedText);
            RoundEnd();
            break;
        case GameState::NotStarted: feedback(GameNotStartedText); break;
    }
}

// Shows the round's totals on the result panel and adds the coins to the player's. The panels and
// labels are refreshed on each call; only the payment is guarded.
void GameBreakManager::RoundEnd() {
    SetActive(_objresult, true);
    SetActive(_objmain, false);
    Show(win_you_coin, coin);
    Show(win_you_score, score);
    // A round ends once; the guard keeps a second end from paying again.
    if (paid_) return;
    paid_ = true;
    PlayerPrefsKey::AddGameCoins(coin);
}

void GameBreakManager::SetScore(int num) {
    score += num;
    // A record is saved as soon as it is reached, not at the round's end, so leaving early keeps
    // it. An equal score just writes the same number.
    if (score >= best_score) {
        best_score = score;
        eng::Prefs::SetInt(kBestScoreKey, best_score);
    }
    ShowLabels();
}

// Raises only the round's count; the coins reach the player's total in RoundEnd.
void GameBreakManager::SetCoin(int num) {
    coin += num;
    Show(label_coin, coin);
}

// The first hit of a combo earns 5, and later ones 5 times the hits before them: 5, 5, 10, 15, so
// 35 after four bricks. The count is raised after scoring, which is why the second brick still
// earns 5.
void GameBreakManager::ScoreBrickHit() {
    SetScore(is_touched ? touch_count * 5 : 5);
    ++touch_count;
    is_touched = true;
}

// Both fields go together: the next brick then earns 5 and starts a new combo.
void GameBreakManager::ResetCombo() {
    touch_count = 0;
    is_touched = false;
}

bool GameBreakManager::IsMouseOverUI() const { return PlayerPrefsKey::IsMouseOverUI(); }

bool GameBreakManager::IsExitDialogShowing() const { return _objissure && _objissure->activeSelf(); }

// Shared by the button and the back key. With the result showing it leaves at once; otherwise it
// asks, and stops time while the question is open.
void GameBreakManager::ButtonIsExitGame() {
    if (_objresult && _objresult->activeSelf()) {
        LeaveGame();
        return;
    }
    if (!RoundRunning()) return;
    SetActive(_objissure, true);
    eng::Time::SetTimeScale(0.0f);
}

// Yes ends the round as completed, so the coins earned so far are paid and the result is shown.
// Leaving is a further step from there.
void GameBreakManager::ButtonYes() {
    SetActive(_objissure, false);
    // Only a running round can be ended: an ended one was paid already.
    if (RoundRunning()) SwitchTo(GameState::Completed);
}

// Play does not resume by itself: the round goes back to waiting for a tap, and time stays stopped
// until that tap.
void GameBreakManager::ButtonNo() {
    SetActive(_objissure, false);
    if (RoundRunning()) SwitchTo(GameState::NotStarted);
}

void GameBreakManager::BackTOSelectGameScene() { LeaveGame(); }

void GameBreakManager::LeaveGame() {
    // Asked once: a second back key before the menu is up would start
    // another ad or load under the running one.
    if (leaving_) return;
    leaving_ = true;
    if (MobileAdsManager* ads = MobileAdsManager::Instance.get()) {
        ads->ShowInterstitialAds(kExitScene);
    } else {
        eng::SceneManager::LoadScene(kExitScene);
    }
}

void GameBreakManager::Restart() {
    // Shares the flag with LeaveGame, so a restart and an exit cannot both load a scene.
    if (leaving_) return;
    leaving_ = true;
    eng::SceneManager::LoadScene(eng::SceneManager::GetActiveScene().name);
}

// Silent when the object has no audio source or the clip is not set.
void GameBreakManager::Play(const std::shared_ptr<eng::AudioClip>& clip) {
    auto* source = GetComponent<eng::AudioSource>();
    if (source && clip) source->PlayOneShot(clip);
}

// Writes the best score to the result panel as well, so the panel is already right when RoundEnd
// opens it.
void GameBreakManager::ShowLabels() {
    Show(label_score, score);
    Show(label_best_score, best_score);
    Show(win_best_score, best_score);
    Show(label_coin, coin);
}

}  // namespace GameBreak
