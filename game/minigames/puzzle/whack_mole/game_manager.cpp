/*
 * Runs a round from the first press to the result panel, with RoundClock deciding when the state
 * changes and GameManager carrying out the effects. OnStart looks up the animator, mole manager
 * and time text by object name; one that is not found is skipped wherever it would be used. While
 * playing, each update publishes the played fraction in the static time, which MoleManager reads
 * to size its waves. The points and coins are static too, so the hammer adds to them without a
 * reference to this component.
 */
#include "game/minigames/puzzle/whack_mole/game_manager.h"

#include "engine/data/number_text.h"
#include "engine/input/input.h"
#include "engine/time/time.h"
#include "game/minigames/puzzle/whack_mole/moles.h"

namespace WhackMole {

int ScoreManager::score = 0;
int ScoreManager::coin = 0;
float GameManager::time = 0.0f;

PG_METHODS(GameManager) {
    PG_METHOD(GameManager, ShowResult);
    PG_METHOD(GameManager, Pause);
    PG_METHOD(GameManager, UnPause);
    PG_METHOD(GameManager, Exit);
    PG_METHOD(GameManager, Restart);
}

namespace {

bool Pressed() {
    using eng::Input;
    if (Input::GetMouseButtonDown(0)) return true;
    for (int i = 0; i < Input::touchCount(); ++i)
        if (Input::GetTouch(i).phase == eng::TouchPhase::Began) return true;
    return false;
}

void SetShown(const eng::Ptr<eng::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

void SetText(const eng::Ptr<eng::Text>& t, int v) {
    if (t) t->text = eng::IntText(v);
}

}  // namespace

void ScoreManager::OnUpdate() {
    if (text) text->text = "Score: " + eng::IntText(score);
}

void GameManager::OnStart() {
    // The scene before may have paced the window slower.
    eng::Time::SetTargetFrameRate(kFrameRate);
    clock.state = State::START;
    clock.timer = 0.0f;
    // Being static, this would otherwise keep the last round's fraction.
    time = 0.0f;
    if (eng::GameObject* canvas = eng::GameObject::Find("Canvas")) anim = canvas->GetComponent<eng::Animator>();
    if (eng::GameObject* manager = eng::GameObject::Find("GameManager"))
        moleManager = manager->GetComponent<MoleManager>();
    if (eng::GameObject* remaining = eng::GameObject::Find("RemainingTime"))
        remainingTIme = remaining->GetComponent<eng::Text>();
}

void GameManager::OnUpdate() {
    switch (clock.state) {
        case State::START:
            if (!Pressed() || !clock.Begin()) break;
            if (anim) anim->SetTrigger(kStartTrigger);
            if (moleManager) moleManager->StartGenerate();
            if (audioSet) audioSet->Play();
            break;
        case State::PLAY:
            // Advance returns true on a single frame, so the result is saved and the coins paid
            // once here.
            if (clock.Advance(eng::Time::deltaTime())) {
                if (anim) anim->SetTrigger(kGameOverTrigger);
                if (moleManager) moleManager->StopGenerate();
                if (audioSet) audioSet->SetLoop(false);
                ShowResult();
            }
            // On the last frame this can slightly exceed 1, and it then stays there, as GAMEOVER
            // no longer updates it.
            time = clock.Fraction();
            if (remainingTIme) remainingTIme->text = RemainingTimeText(clock.SecondsLeft());
            break;
        case State::GAMEOVER:
            break;
    }
}

void GameManager::ShowResult() {
    SetShown(PanelPause, false);
    SetShown(PanelResult, true);
    SetText(ScoreText, ScoreManager::score);
    SetText(CoinText, ScoreManager::coin);
    // SaveResult also pays the coins, so every call of ShowResult pays them again; call it once
    // per round.
    SetText(HighScoreText, SaveResult(ScoreManager::score, ScoreManager::coin));
}

void GameManager::Pause() {
    eng::Time::SetTimeScale(0.0f);
    SetShown(PanelPause, true);
}

void GameManager::UnPause() {
    eng::Time::SetTimeScale(1.0f);
    SetShown(PanelPause, false);
}

void GameManager::Exit() {
    // Undoes the 0 set by Pause, since OnStart does not reset the time scale.
    eng::Time::SetTimeScale(1.0f);
    exit_.Leave(kExitScene);
}

void GameManager::Restart() {
    eng::Time::SetTimeScale(1.0f);
    exit_.Reload();
}

}  // namespace WhackMole
