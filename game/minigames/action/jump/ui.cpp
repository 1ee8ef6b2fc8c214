/*
 * Polls the score, the coins and the game over flag each frame to drive labels and panels, and
 * moves the camera after the figure. The panel handlers set all three panels together, so at most
 * one of them is left showing. Restart and exit both pass through PayCoins first, so the counted
 * coins are banked before the scene goes.
 */
#include "game/minigames/action/jump/ui.h"

#include "engine/data/number_text.h"
#include "engine/scenes/scenes.h"
#include "engine/time/time.h"
#include "game/core/state/player_prefs_key.h"
#include "game/minigames/action/jump/pieces.h"
#include "game/minigames/action/jump/round.h"
#include "game/minigames/action/jump/services.h"

namespace GameJump {

bool UIManager::firstLoad = true;

// Delayed calls such as Invoke("ShowGameOver", ...) find their method by name, so a renamed method
// needs its entry here and the string at the call changed together.
PG_METHODS(UIManager) {
    PG_METHOD(UIManager, ShowLoading);
    PG_METHOD(UIManager, FinishLoading);
    PG_METHOD(UIManager, ShowButtons);
    PG_METHOD(UIManager, HandlePlayButton);
    PG_METHOD(UIManager, ShowGameOver);
    PG_METHOD(UIManager, GameMainClose);
    PG_METHOD(UIManager, GameMainRestart);
    PG_METHOD(UIManager, BackTOSelectGameScene);
    PG_METHOD(UIManager, ExitLittleGame);
    PG_METHOD(UIManager, ReloadScene);
}

namespace {

void Show(const eng::Ptr<eng::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

void Label(const eng::Ptr<eng::UILabel>& label, int value) {
    if (label) label->text = eng::IntText(value);
}

int Score() { return ScoreManager::Instance ? ScoreManager::Instance->Score : 0; }
int Best() { return ScoreManager::Instance ? ScoreManager::Instance->HighScore : 0; }
int Coins() { return CoinManager::Instance ? CoinManager::Instance->Coins : 0; }

}  // namespace

void UIManager::OnUpdate() {
    Label(score, Score());
    Label(bestScore, Best());
    Label(gold, Coins());
    // The flag lets the one-second delay start once; without it, each frame after the game over
    // would queue another ShowGameOver.
    if (!hasCheckedGameOver && gameManager && gameManager->gameOver) {
        hasCheckedGameOver = true;
        Invoke("ShowGameOver", 1.0f);
    }
}

void UIManager::ShowLoading() {
    Show(panelpause, false);
    Show(panelmain, false);
    Show(panelgameover, false);
}

void UIManager::FinishLoading() {
    Show(panelpause, true);
    Show(panelmain, false);
    Show(panelgameover, false);
}

void UIManager::HandlePlayButton() {
    Show(panelmain, true);
    Show(panelpause, false);
    Show(panelgameover, false);
    firstLoad = false;
}

void UIManager::ShowGameOver() {
    Show(panelgameover, true);
    Show(panelpause, false);
    Show(panelmain, false);
    Label(youscore, Score());
    Label(youcoin, Coins());
}

void UIManager::GameMainClose() {
    if (gameManager) gameManager->SetGameOver();
}

bool UIManager::PayCoins() {
    if (exit_.leaving()) return false;
    if (CoinManager* coins = CoinManager::Instance.get()) {
        PlayerPrefsKey::AddGameCoins(coins->Coins);
        // Emptying the counter keeps a repeated press from paying twice, which matters during the
        // 0.2 s before a restart reloads. With 5 coins the first press pays 5 and the next pays 0.
        coins->Reset();
    }
    return true;
}

void UIManager::GameMainRestart() {
    if (!PayCoins()) return;
    Invoke("ReloadScene", 0.2f);
}

void UIManager::ReloadScene() { exit_.Reload(); }

void UIManager::ExitLittleGame() {
    if (!PayCoins()) return;
    exit_.Leave(kExitScene);
}

// --- camera ------------------------------------------------------------------------------------

void CameraController::OnStart() {
    if (gameManager) jumpDistance = gameManager->jumpDistance;
    if (parentPlayer) originalDeltaZ = transform()->position().z - parentPlayer->transform()->position().z;
}

// Runs in the late update so that it measures the gap after the figure has moved in this frame.
void CameraController::OnLateUpdate() {
    if (!parentPlayer || (gameManager && gameManager->gameOver)) return;
    // The camera may fall one jumpDistance behind its starting gap before it follows, and it never
    // moves backward. With a starting gap of -5 and a jump of 3, t is -8: at d = -10 it closes the
    // missing 2 gradually, and from -8 upward it rests.
    const float d = transform()->position().z - parentPlayer->transform()->position().z;
    const float t = originalDeltaZ - jumpDistance;
    // Smoothed frame time: a single slow frame does not jerk the view.
    if (d < t) transform()->Translate({0, 0, (t - d) * eng::Time::smoothDeltaTime()}, true);
}

}  // namespace GameJump
