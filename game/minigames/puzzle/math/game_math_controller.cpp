#include "game/minigames/puzzle/math/game_math_controller.h"

#include <algorithm>
#include <utility>

#include "engine/audio/audio_source.h"
#include "engine/data/number_text.h"
#include "engine/services/url_opener.h"
#include "engine/store/store.h"
#include "engine/time/random.h"
#include "engine/time/time.h"
#include "game/core/state/player_prefs_key.h"
#include "game/minigames/puzzle/math/sound_controller.h"

namespace GameMath {

PG_METHODS(GameMathController) {
    PG_METHOD(GameMathController, StartPlay);
    PG_METHOD(GameMathController, CheckAnswer);
    PG_METHOD(GameMathController, ButtonIsExitGame);
    PG_METHOD(GameMathController, ButtonYes);
    PG_METHOD(GameMathController, ButtonNo);
    PG_METHOD(GameMathController, Restart);
    PG_METHOD(GameMathController, gotoMenu);
    PG_METHOD(GameMathController, BackTOSelectGameScene);
    PG_METHOD(GameMathController, goToUrl);
}

namespace {

void SetShown(const eng::Ptr<eng::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

template <class T>
void SetNumber(const eng::Ptr<T>& t, int v) {
    if (t) t->text = eng::IntText(v);
}

SoundController* Sounds() { return SoundController::sound.get(); }

}  // namespace

void GameMathController::OnStart() {
    SetShown(gameWindow, false);
    SetShown(failWindow, false);
    SetShown(isexitWindow, false);
    SetShown(menuWindow, true);
    inMenu = true;
    isPlaying = false;
}

void GameMathController::StartPlay() {
    SetShown(gameWindow, true);
    SetShown(failWindow, false);
    SetShown(menuWindow, false);
    isPlaying = true;
    inMenu = false;
    roundOpen_ = true;
    round.Begin(eng::Prefs::GetInt(kBestScoreKey, 0));
    ShowBar();
    ShowNumbers();
    ShowBest();
    Generate();
}

void GameMathController::Generate() {
    eng::RandomSource& random = eng::Random::Source();
    question = GameMath::Generate(round.currentLevel, random);
    if (expression) expression->text = question.text;
    const Placement placed = Place(question, random);
    trueID = placed.trueID;
    for (int i = 0; i < kAnswerCount; ++i) {
        const eng::Ptr<eng::Text>& answer = answers[static_cast<std::size_t>(i)];
        if (!answer) continue;
        answer->text = NumberText(placed.values[static_cast<std::size_t>(i)]);
        answer->fontSize = AnswerFontSize(answer->text);
    }
    // Colours by a random order of the answers: the button holding the i-th gets colour i.
    std::vector<eng::Ptr<eng::Text>> order(answers.begin(), answers.end());
    for (std::size_t i = order.size(); i > 1; --i)
        std::swap(order[i - 1], order[static_cast<std::size_t>(random.Range(0, static_cast<int>(i)))]);
    for (std::size_t i = 0; i < order.size() && i < randomColors.size(); ++i) {
        if (!order[i]) continue;
        eng::Transform* holder = order[i]->transform()->parent();
        if (auto* graphic = holder ? holder->gameObject()->GetComponent<eng::Graphic>() : nullptr)
            graphic->color = randomColors[i];
    }
}

void GameMathController::CheckAnswer(int answer) {
    // Behind the exit panel, on the result or in the menu nothing is answered.
    if (!isPlaying) return;
    if (round.Judge(answer == trueID, eng::Time::time())) {
        gotRight();
    } else {
        gotWrong();
    }
}

void GameMathController::gotRight() {
    const QuizRound::Right r = round.GotRight();
    ShowBar();
    ShowNumbers();
    if (r.newBest) {
        eng::Prefs::SetInt(kBestScoreKey, round.bestScore);
        if (SoundController* s = Sounds()) s->playbestScore();
    }
    ShowBest();
    if (r.levelUp)
        if (SoundController* s = Sounds()) s->playlevelUp();
    Generate();
}

void GameMathController::gotWrong() {
    round.GotWrong();
    ShowBar();
    if (SoundController* s = Sounds()) s->playWrong();
}

void GameMathController::OnUpdate() {
    if (!isPlaying) return;
    const float dt = eng::Time::deltaTime();
    const bool empty = round.Drain(dt);
    ShowBar();
    if (empty) {
        GameOver();
        return;
    }
    timer += dt;
    if (timer > round.bar + kTickMargin) {
        if (auto* source = GetComponent<eng::AudioSource>(); source && source->clip()) source->Play();
        timer = 0.0f;
    }
}

void GameMathController::GameOver() {
    isPlaying = false;
    // A round is paid once, however it ends.
    if (!roundOpen_) return;
    roundOpen_ = false;
    SetShown(gameWindow, false);
    SetShown(failWindow, true);
    SetNumber(ResultScoreValue, round.score);
    SetNumber(ResultCoinValue, round.coin);
    ShowBest();
    PlayerPrefsKey::AddGameCoins(round.coin);
    if (SoundController* s = Sounds()) s->playGameOver();
}

bool GameMathController::FailShowing() const { return failWindow && failWindow->activeSelf(); }

void GameMathController::ButtonIsExitGame() {
    if (inMenu || FailShowing()) {
        BackTOSelectGameScene();
        return;
    }
    isPlaying = false;
    SetShown(isexitWindow, true);
}

void GameMathController::ButtonYes() {
    SetShown(isexitWindow, false);
    GameOver();
}

void GameMathController::ButtonNo() {
    SetShown(isexitWindow, false);
    if (roundOpen_) isPlaying = true;
}

void GameMathController::Restart() { exit_.Reload(); }

void GameMathController::gotoMenu() {
    isPlaying = false;
    inMenu = true;
    SetShown(gameWindow, false);
    SetShown(failWindow, false);
    SetShown(menuWindow, true);
}

void GameMathController::BackTOSelectGameScene() { exit_.Leave(kExitScene); }

void GameMathController::goToUrl(std::string url) { eng::UrlOpener::OpenURL(url); }

void GameMathController::ShowNumbers() {
    SetNumber(scoreValue, round.score);
    SetNumber(coinValue, round.coin);
}

void GameMathController::ShowBest() {
    SetNumber(bestScoreValue, round.bestScore);
    SetNumber(ResultHigthScoreValue, round.bestScore);
}

void GameMathController::ShowBar() {
    if (slider) slider->SetValue(round.bar);
}

}  // namespace GameMath
