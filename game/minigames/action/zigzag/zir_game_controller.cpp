/*
 * Runs a round in which a vehicle follows an endless road of straights and turns, changing heading
 * on each tap. OnStart lays the first sections and pauses; the first Unpause starts play, and
 * OnLateUpdate then adds road as the vehicle nears its end. Score events raise the best score and,
 * at intervals, gameSpeed, which is applied as the global time scale. GameOver shows the result,
 * after which the player can leave, restart or continue through a rewarded ad. Coins are paid out
 * once, on leaving or restarting, so those gathered after a continue are included.
 */
#include "game/minigames/action/zigzag/zir_game_controller.h"

#include <cmath>

#include "engine/anim/animation.h"
#include "engine/data/number_text.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/scenes/scenes.h"
#include "engine/store/store.h"
#include "engine/time/random.h"
#include "engine/time/time.h"
#include "game/core/state/player_prefs_key.h"
#include "game/minigames/action/road/round_rules.h"

using RoadCrossing::PickRandom;
using RoadCrossing::SetShown;

PG_METHODS(ZIRGameController) {
    PG_METHOD(ZIRGameController, TurnPlayer);
    PG_METHOD(ZIRGameController, Unpause);
    PG_METHOD(ZIRGameController, ButtonIsExitGame);
    PG_METHOD(ZIRGameController, ButtonYes);
    PG_METHOD(ZIRGameController, ButtonNo);
    PG_METHOD(ZIRGameController, BackTOSelectGameScene);
    PG_METHOD(ZIRGameController, ExitLittleGame);
    PG_METHOD(ZIRGameController, GameMainRestart);
    PG_METHOD(ZIRGameController, ShowRewardedAd);
    PG_METHOD(ZIRGameController, VedioAdsClose);
    PG_METHOD(ZIRGameController, ChangeScore);
    PG_METHOD(ZIRGameController, GameOver);
    PG_METHOD(ZIRGameController, Pause);
}

namespace {

// Built from the active scene's name, so each scene keeps its own best score.
std::string HighScoreKey() { return eng::SceneManager::GetActiveScene().name + "_HighScore"; }

void SetLabel(const eng::Ptr<eng::UILabel>& label, int value) {
    if (label) label->text = eng::IntText(value);
}

}  // namespace

// Null for an index outside the list or for an object that is gone, so callers check before use.
eng::GameObject* ZIRGameController::Vehicle() const {
    if (currentPlayer < 0 || currentPlayer >= static_cast<int>(playerObjects.size())) return nullptr;
    return playerObjects[static_cast<std::size_t>(currentPlayer)].get();
}

void ZIRGameController::OnStart() {
    ChangeScore(0);
    SetShown(gameresultCanvas, false);
    highScore = eng::Prefs::GetInt(HighScoreKey(), 0);
    // Drawn again because ChangeScore filled the labels before the stored best score was read.
    ShowLabels();
    // Must be filled before createSection below, which draws an item from it for every straight
    // piece.
    itemDropList.clear();
    for (const auto& d : RoadCrossing::WeightedList(itemDrops, [](const auto& i) { return i.dropChance; }))
        itemDropList.push_back(d.droppedObject);
    SetPlayer();
    if (eng::GameObject* v = Vehicle()) playerPos = playerPrevPos = v->transform()->position();
    if (!cameraObject) cameraObject = eng::GameObject::FindWithTag("MainCamera");
    createSection(precreateRoads);
    Pause();
}

// The time scale is global, so a pause or a raised speed would otherwise carry over into the next
// scene.
void ZIRGameController::OnDestroy() { eng::Time::SetTimeScale(1.0f); }

void ZIRGameController::SetPlayer() {
    // Shows the chosen vehicle and hides the others; an index outside the list hides them all.
    for (std::size_t i = 0; i < playerObjects.size(); ++i)
        SetShown(playerObjects[i], static_cast<int>(i) == currentPlayer);
}

// --- the road -------------------------------------------------------------------------

void ZIRGameController::createSection(int count) {
    for (int c = 0; c < count; ++c) {
        // New pieces are placed relative to the newest one, so without a starting piece nothing
        // can be laid.
        if (!nextRoadSection) return;
        const glm::vec3 last = nextRoadSection->transform()->position();
        const float size = static_cast<float>(defaultRoadSize);
        // Turns and straight runs alternate. Direction 0 runs along z and 90 along x. From a piece
        // at (0, 0, 0) with size 4 and direction 0, the turn lands at (0, 0, 4), the direction
        // becomes 90, and the next straights follow at (4, 0, 4) and (8, 0, 4).
        if (!previousWasATurn && !roadTurn.empty()) {
            eng::GameObject* piece = nullptr;
            if (roadDirection == 90) {
                roadDirection = 0;
                piece = eng::Instantiate(roadTurn, last + glm::vec3(size, 0, 0));
                if (piece) piece->transform()->SetEulerAngles({0, 180, 0});
            } else {
                roadDirection = 90;
                piece = eng::Instantiate(roadTurn, last + glm::vec3(0, 0, size));
            }
            if (piece) nextRoadSection = piece;
            previousWasATurn = true;
        } else if (!roadStraight.empty()) {
            // Rounds the drawn length to a whole number of pieces, so 3.4 gives 3 and 3.6 gives 4.
            const int n = static_cast<int>(std::nearbyint(eng::Random::Range(roadSectionLength.x, roadSectionLength.y)));
            // Drawn once for the whole run, so all its items get the same shift from their pieces.
            const float offset = eng::Random::Range(-itemDropOffset, itemDropOffset);
            for (int i = 0; i < n; ++i) {
                const glm::vec3 from = nextRoadSection->transform()->position();
                eng::GameObject* piece = nullptr;
                if (roadDirection == 0) {
                    piece = eng::Instantiate(roadStraight, from + glm::vec3(0, 0, size));
                } else {
                    piece = eng::Instantiate(roadStraight, from + glm::vec3(size, 0, 0));
                    if (piece) piece->transform()->SetEulerAngles({0, 90, 0});
                }
                if (!piece) break;
                // Moved on for every piece, since both the next placement and the distance check
                // in OnLateUpdate measure from it.
                nextRoadSection = piece;
                eng::Transform* t = piece->transform();
                if (!itemDropList.empty())
                    if (eng::GameObject* item = eng::Instantiate(PickRandom(itemDropList), t->position()))
                        item->transform()->Translate({offset, 0, 0});
                if (!groundDetails.empty()) {
                    const float groundY = groundObject ? groundObject->transform()->position().y : 0.0f;
                    const glm::vec3 at{t->position().x, t->position().y + groundY, t->position().z};
                    if (eng::GameObject* detail = eng::Instantiate(PickRandom(groundDetails), at)) {
                        // Keeps details at least one road size from the piece's centre. With size
                        // 4 and detailsOffset 3, the shift is between 4 and 7 when the road runs
                        // along z, and between -7 and -4 when it runs along x.
                        const float side = roadDirection == 0 ? eng::Random::Range(size, size + detailsOffset)
                                                              : eng::Random::Range(-size - detailsOffset, -size);
                        detail->transform()->Translate({side, 0, 0});
                    }
                }
            }
            previousWasATurn = false;
        } else {
            return;
        }
    }
}

// --- each frame -----------------------------------------------------------------------

void ZIRGameController::OnUpdate() {
    if (eng::Input::GetKeyDown("escape")) ButtonIsExitGame();
    if (cameraObject && groundObject) {
        const glm::vec3 cam = cameraObject->transform()->position();
        eng::Transform* ground = groundObject->transform();
        // The ground follows the camera in x and z but keeps its height, so a single plane serves
        // an endless road. The camera moves in OnLateUpdate, so this uses its position from the
        // frame before.
        ground->SetPosition({cam.x, ground->position().y, cam.z});
        playerPos = cam;
        if (auto* r = groundObject->GetComponent<eng::Renderer>(); r && r->material())
            r->material()->mainTextureOffset = {-0.4f * playerPos.x, -0.4f * playerPos.z};
        playerPrevPos = playerPos;
    }
}

void ZIRGameController::OnLateUpdate() {
    eng::GameObject* v = Vehicle();
    if (!v) return;
    const glm::vec3 p = v->transform()->position();
    // Adds one section per frame while the vehicle is within 10 units of the newest piece. Late
    // update is used so that the vehicle's own update has already moved it.
    if (nextRoadSection && glm::length(p - nextRoadSection->transform()->position()) < 10.0f) createSection(1);
    if (cameraObject) {
        eng::Transform* cam = cameraObject->transform();
        cam->SetPosition({p.x, cam->position().y, p.z});
    }
    if (messageObject) messageObject->transform()->SetPosition(p);
}

// --- turning and score --------------------------------------------------------------------

float ZIRGameController::NextHeading() {
    // Advances the sequence on every call but leaves turnDirection to the caller, so it should be
    // called once per actual turn. Without a list the heading flips between 90 and 0.
    if (!turnDirections.empty()) {
        turnDirectionIndex = RoadCrossing::NextInSequence(turnDirectionIndex, static_cast<int>(turnDirections.size()));
        return turnDirections[static_cast<std::size_t>(turnDirectionIndex)];
    }
    return turnDirection == 0 ? 90.0f : 0.0f;
}

void ZIRGameController::TurnPlayer() {
    eng::GameObject* v = Vehicle();
    // Checked before NextHeading, so a tap that is ignored does not use up an entry of the
    // sequence.
    if (!gameStart || isPaused || !v) return;
    turnDirection = NextHeading();
    v->SendMessage("SetTurn", turnDirection);
}

void ZIRGameController::ShowLabels() {
    SetLabel(label_score, score);
    SetLabel(label_bestscore, highScore);
    SetLabel(youbestcoin, highScore);
    SetLabel(label_coin, coin);
}

void ZIRGameController::ChangeScore(int change) {
    score += change;
    ++coin;  // every score event is a coin, whatever its size
    if (score > highScore) {
        highScore = score;
        // Saved the moment the record is beaten, so it does not depend on how the run ends.
        eng::Prefs::SetInt(HighScoreKey(), highScore);
    }
    ShowLabels();
    if (RoadCrossing::CountTowardsLevelUp(increaseCount, change, levelUpEveryScore)) SpeedUp();
}

void ZIRGameController::SpeedUp() {
    gameSpeed += levelUpSpeedIncrease;
    // gameSpeed keeps the speed reached, while the time scale only applies it. That lets Unpause
    // restore the pace after a pause has set the scale to 0.
    eng::Time::SetTimeScale(gameSpeed);
    LevelUpEffect();
}

void ZIRGameController::LevelUp() { SpeedUp(); }

void ZIRGameController::LevelUpEffect() {
    if (messageObject) {
        if (auto* clips = messageObject->GetComponent<eng::Animation>()) clips->Play();
        if (!levelUpMessages.empty())
            if (eng::Transform* label = messageObject->transform()->Find("Base/Text")) {
                RoadCrossing::SetText(label->gameObject(), PickRandom(levelUpMessages));
            }
    }
    RoadCrossing::PlayOnTag(soundSourceTag, soundLevelUp);
}

// --- pause, exit, game over --------------------------------------------------------------

void ZIRGameController::Pause() {
    isPaused = true;
    // gameSpeed is left alone here. Code that waits on scaled time stands still until Unpause or
    // an exit sets the scale again.
    eng::Time::SetTimeScale(0.0f);
    SetShown(pauseCanvas, true);
    SetShown(gameCanvas, false);
    SetShown(canvesgame, false);
    SetShown(adsCanvase, false);
}

void ZIRGameController::Unpause() {
    isPaused = false;
    eng::Time::SetTimeScale(gameSpeed);
    SetShown(pauseCanvas, false);
    SetShown(gameCanvas, true);
    SetShown(canvesgame, true);
    // The first unpause is the start of the round, and TurnPlayer ignores taps until then. Later
    // ones, including the one after a continue, skip the opening message.
    if (!gameStart) {
        gameStart = true;
        LevelUpEffect();
    }
}

void ZIRGameController::ButtonIsExitGame() {
    // On the result panel the run is already over, so this leaves at once instead of asking.
    if (gameresultCanvas && gameresultCanvas->activeSelf()) {
        ExitLittleGame();
        return;
    }
    SetShown(gameisexitCanvas, true);
    Pause();
}

void ZIRGameController::ButtonYes() {
    SetShown(gameisexitCanvas, false);
    // The game stays paused here, so the zero delay matters: it makes GameOver wait for a frame,
    // not for scaled seconds.
    StartRoutine(GameOver(0.0f));
}

void ZIRGameController::ButtonNo() {
    // Also starts the round if the question was opened before play began, as Unpause sets
    // gameStart.
    Unpause();
    SetShown(gameisexitCanvas, false);
}

void ZIRGameController::BackTOSelectGameScene() { ExitLittleGame(); }

void ZIRGameController::EarnCoin() {
    // Paid once: the exit and the restart both end this run.
    if (paid_) return;
    paid_ = true;
    PlayerPrefsKey::AddGameCoins(coin);
}

void ZIRGameController::ExitLittleGame() {
    // A second press while the scene is already changing does nothing.
    if (exit_.leaving()) return;
    EarnCoin();
    // Set back to normal before leaving, because this can be called while paused with the scale at
    // 0.
    eng::Time::SetTimeScale(1.0f);
    exit_.Leave(kExitScene);
}

void ZIRGameController::Restart() {
    eng::Time::SetTimeScale(1.0f);
    exit_.Reload();
}

void ZIRGameController::GameMainRestart() {
    if (exit_.leaving()) return;
    Restart();
    EarnCoin();
}

void ZIRGameController::MainMenu() {
    eng::Time::SetTimeScale(1.0f);
    eng::SceneManager::LoadScene(mainMenuLevelName);
}

eng::Routine ZIRGameController::GameOver(float delay) {
    if (isGameOver) co_return;  // a second crash or a "yes" on the result panel ends nothing more
    if (MobileAdsManager* ads = MobileAdsManager::Instance.get(); ads && ads->IsVideoReady()) ads->ShowVideoAd();
    // "Yes" on the exit question ends at once, though the game stands paused then.
    if (delay > 0) co_await eng::WaitForSeconds(delay);
    else co_await eng::NextFrame();
    // Checked again because several calls can pass the first test while they wait. If two crashes
    // come half a second apart with a delay of 1, the first to wake sets the flag and the second
    // stops here.
    if (isGameOver) co_return;
    isGameOver = true;
    SetShown(canvesgame, false);
    if (gameresultCanvas) {
        gameresultCanvas->SetActive(true);
        // Hidden only when a result panel exists to take its place.
        SetShown(gameCanvas, false);
        SetLabel(youscore, score);
        SetLabel(youcoin, coin);
    }
    RoadCrossing::PlayOnTag(soundSourceTag, soundGameOver);
}

// --- the continue ----------------------------------------------------------------------------

void ZIRGameController::ShowRewardedAd() {
    // A continue makes sense only for a finished run, and RewardResumeGame checks this again when
    // the ad reports back.
    if (!isGameOver) return;
    RoadCrossing::OfferRewardedContinue(this, &ZIRGameController::RewardAdCall, [this](bool finished) {
        if (finished) RewardResumeGame();
    });
}

void ZIRGameController::RewardAdCall() {
    MobileAdsManager* ads = MobileAdsManager::Instance.get();
    if (!ads) return;
    // Unsubscribes first, so a later ad closing cannot call this again for the same offer.
    ads->RewardAdClosed.Remove(this, &ZIRGameController::RewardAdCall);
    if (ads->IsRewardFinished) RewardResumeGame();
}

void ZIRGameController::RewardResumeGame() {
    // One reward, one continue; the resumed run can end again.
    if (!isGameOver || exit_.leaving()) return;
    // Cleared before anything else, so a second report of the same reward stops at the test above.
    // Score, coins and gameSpeed are not reset, so the run picks up where it ended.
    isGameOver = false;
    SetShown(gameresultCanvas, false);
    // Takes the next heading as a tap would, so the vehicle restarts in a new direction and the
    // following tap continues the sequence from there.
    turnDirection = NextHeading();
    if (eng::GameObject* v = Vehicle()) {
        v->SetActive(true);
        v->SendMessage("SetRestartposition", turnDirection);
    }
    if (eng::GameObject* crash = eng::GameObject::FindWithTag(kCrashTag)) eng::Destroy(crash);
    // Leaves the player on the pause screen, and the run moves again only after Unpause.
    Pause();
}

void ZIRGameController::VedioAdsClose() {
    // Goes back to the result panel without resuming, so isGameOver stays set and the continue can
    // still be asked for.
    SetShown(adsCanvase, false);
    SetShown(gameresultCanvas, true);
}
