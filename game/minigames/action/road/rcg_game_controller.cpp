/*
 * Runs one session from first lane to payout. The start builds the weighted lane and drop lists,
 * lays the opening lanes and leaves the game paused until Unpause. Each frame then reads buttons
 * and swipes, adds at most one lane, and moves the camera and the death line. Other objects act on
 * it by message, changing score, lives, speed and power-ups. The endings all go through EndRun,
 * where isGameOver lets only the first one pay. MoveReceiver picks the object that gets moves and
 * that the camera follows: the player, or the respawn object while the player is inactive.
 */
#include "game/minigames/action/road/rcg_game_controller.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/data/number_text.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/scenes/scenes.h"
#include "engine/store/store.h"
#include "engine/time/random.h"
#include "engine/time/time.h"
#include "engine/ui/graphic.h"
#include "game/core/state/player_prefs_key.h"
#include "game/core/state/saved_value.h"

namespace RoadCrossing {

// Callers use these names as strings, such as "ChangeLives" in RCGPlayer::Die or the start and end
// functions of a power-up, so a rename here must be matched there and in the scene's data.
PG_METHODS(RCGGameController) {
    PG_METHOD(RCGGameController, ChangeScore);
    PG_METHOD(RCGGameController, ChangeLives);
    PG_METHOD(RCGGameController, SetScoreMultiplier);
    PG_METHOD(RCGGameController, SetGameSpeed);
    PG_METHOD(RCGGameController, SetPlayerSpeed);
    PG_METHOD(RCGGameController, ResetDeathLine);
    PG_METHOD(RCGGameController, ActivatePowerup);
    PG_METHOD(RCGGameController, GameOver);
    PG_METHOD(RCGGameController, Victory);
    PG_METHOD(RCGGameController, GameOverSet);
    PG_METHOD(RCGGameController, MovePlayer);
    PG_METHOD(RCGGameController, Pause);
    PG_METHOD(RCGGameController, Unpause);
    PG_METHOD(RCGGameController, Restart);
    PG_METHOD(RCGGameController, MainMenu);
}

namespace {

// The clamp keeps a long frame from overshooting: a step factor of 1.4 lands on b instead of
// passing it.
float Lerp01(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

// Each scene keeps its own best score; the scene "GameRoad" uses "GameRoad_HighScore".
std::string HighScoreKey() {
    return eng::SceneManager::GetActiveScene().name + RCGGameController::kHighScoreSuffix;
}

}  // namespace

// --- set-up ---------------------------------------------------------------------

void RCGGameController::OnStart() {
    // A change of zero leaves the totals alone and serves to write the starting score and lives
    // into their texts.
    ChangeScore(0);
    StartRoutine(ChangeLives(0));
    SetShown(gameOverCanvas, false);
    SetShown(victoryCanvas, false);
    highScore = eng::Prefs::GetInt(HighScoreKey(), 0);

    lanesList = WeightedList(lanes, [](const Types::Lane& l) { return l.laneChance; });
    objectDropList.clear();
    for (const auto& d : WeightedList(objectDrops, [](const Types::ObjectDrop& o) { return o.dropChance; }))
        objectDropList.push_back(d.droppedObject);

    // The shop of the zigzag runner writes the same key with its own indexes:
    // a choice that is not one of these characters keeps the scene's.
    const int saved = eng::Prefs::GetInt(kCurrentPlayerKey, currentPlayer);
    if (saved >= 0 && saved < static_cast<int>(playerObjects.size())) {
        currentPlayer = saved;
    } else {
        eng::Log::Warning("RCGGameController: saved \"CurrentPlayer\" " + eng::IntText(saved) +
                          " is no character here; character " + eng::IntText(currentPlayer) + " plays");
    }
    SetPlayer();

    if (!cameraObject) cameraObject = eng::GameObject::FindWithTag("MainCamera");
    if (!lanesList.empty())
        for (int i = 0; i < precreateLanes && VictoryAllowsLane(); ++i) CreateLane();
    // From here on durationMax holds the configured length and duration the time left, where zero
    // means not running. ActivatePowerup relies on this split.
    for (auto& p : powerups) {
        p.durationMax = p.duration;
        p.duration = 0;
        SetShown(p.icon, false);
    }
    if (swipeControls) SetShown(moveButtonsObject, false);
    if (deathLineObject) deathLineTargetPosX = deathLineObject->transform()->position().x;
    // The scene opens with the clock stopped and the pause panel showing; Unpause starts play at
    // gameSpeed.
    Pause();

    if (!victoryLane.empty() && lanesToVictory <= 0)
        eng::Log::Warning("If you want the victory lane to appear you must set the number of lanes to victory higher than 0");
    if (victoryLane.empty() && lanesToVictory > 0)
        eng::Log::Warning("You must assign a victory lane which will appear after you passed the number of lanes to victory");
    if (!victoryLane.empty() && lanesToVictory > 0 && !victoryCanvas)
        eng::Log::Warning("You must set a victory canvas from the scene that will appear when you win the game ( similar to how the game over canvas is set )");
}

void RCGGameController::OnDestroy() {
    // Whatever the run left the clock at, the next scene runs at normal speed.
    eng::Time::SetTimeScale(1.0f);
}

// Uses <= so that one call more than lanesToVictory gets through, the one that places the victory
// lane. With lanesToVictory 10, counts 0 to 9 make ordinary lanes, count 10 makes the victory
// lane, and at 11 this refuses. Without a victory lane the road has no end.
bool RCGGameController::VictoryAllowsLane() const {
    return victoryLane.empty() || (lanesToVictory >= 1 && lanesCreated <= lanesToVictory);
}

void RCGGameController::SetPlayer() {
    SetShown(respawnObject, false);
    for (std::size_t i = 0; i < playerObjects.size(); ++i)
        SetShown(playerObjects[i], static_cast<int>(i) == currentPlayer);
}

// Gives null for an index outside the list, so callers must test the result before use.
eng::GameObject* RCGGameController::CurrentPlayerObject() const {
    if (currentPlayer < 0 || currentPlayer >= static_cast<int>(playerObjects.size())) return nullptr;
    return playerObjects[static_cast<std::size_t>(currentPlayer)].get();
}

// While the respawn object is out, it takes the moves and the camera in the player's place. Null
// means neither is active: moves are then dropped and the camera stays where it is.
eng::GameObject* RCGGameController::MoveReceiver() const {
    eng::GameObject* player = CurrentPlayerObject();
    if (player && player->activeSelf()) return player;
    if (respawnObject && respawnObject->activeSelf()) return respawnObject.get();
    return nullptr;
}

void RCGGameController::CreateLane() {
    // The victory lane leaves nextLanePosition alone because nothing is laid after it; counting it
    // is what makes VictoryAllowsLane refuse the next call.
    if (!victoryLane.empty() && lanesToVictory >= 1 && lanesCreated >= lanesToVictory) {
        eng::Instantiate(victoryLane, {nextLanePosition, 0, 0});
        ++lanesCreated;
        return;
    }
    const Types::Lane& lane = PickRandom(lanesList);
    eng::GameObject* made = eng::Instantiate(lane.laneObject, {nextLanePosition, 0, 0});
    // itemChance acts as a probability, so 0.25 puts a drop on about one lane in four. The drop
    // sits on the lane's position, shifted by a whole number along z.
    if (made && !objectDropList.empty() && eng::Random::value() < lane.itemChance) {
        currentDrop = dropInSequence ? NextInSequence(currentDrop, static_cast<int>(objectDropList.size()))
                                     : eng::Random::Range(0, static_cast<int>(objectDropList.size()));
        const float k = static_cast<float>(eng::Random::Range(-objectDropOffset, objectDropOffset));
        eng::Instantiate(objectDropList[static_cast<std::size_t>(currentDrop)],
                         made->transform()->position() + glm::vec3(0, 0, k));
    }
    // Advancing by this lane's own width puts lanes of different widths edge to edge.
    nextLanePosition += lane.laneWidth;
    ++lanesCreated;
}

// --- each frame -------------------------------------------------------------------

void RCGGameController::OnUpdate() {
    if (isGameOver) {
        if (eng::Input::GetButtonDown(confirmButton)) Restart();
        else if (eng::Input::GetButtonDown(pauseButton)) Leave(mainMenuLevelName);
    } else {
        if (eng::Input::GetButtonDown(pauseButton)) {
            if (isPaused) Unpause();
            else Pause();
        }
        if (swipeControls) ReadSwipes();
    }
    // Here precreateLanes is a distance along x, while OnStart uses it as a count. With 20 and the
    // camera at x 5, a lane is added while nextLanePosition is below 25, one per frame.
    if (!lanesList.empty() && cameraObject && nextLanePosition - cameraObject->transform()->position().x < precreateLanes &&
        VictoryAllowsLane())
        CreateLane();
    FollowWithCamera();
    MoveDeathLine();
}

// A swipe counts only if the finger lifts before swipeTimeout has run out since it touched down.
// SwipeMove judges the start and the last moved position, and an empty result moves nothing.
void RCGGameController::ReadSwipes() {
    using eng::Input;
    using eng::TouchPhase;
    if (swipeTimeoutCount > 0) swipeTimeoutCount -= eng::Time::deltaTime();
    for (int i = 0; i < Input::touchCount(); ++i) {
        const eng::Touch t = Input::GetTouch(i);
        if (t.phase == TouchPhase::Began) {
            swipeStart = swipeEnd = t.position;
            swipeTimeoutCount = swipeTimeout;
        } else if (t.phase == TouchPhase::Moved) {
            swipeEnd = t.position;
        } else if (t.phase == TouchPhase::Ended && swipeTimeoutCount > 0) {
            if (auto move = SwipeMove(swipeStart, swipeEnd, swipeDistance)) MovePlayer(*move);
        }
    }
}

// Closes part of the gap each frame, so the camera trails smoothly: at 0.02 seconds per frame it
// covers 6% of what is left. The height is held at 0.
void RCGGameController::FollowWithCamera() {
    if (!cameraObject) return;
    eng::GameObject* followed = MoveReceiver();
    if (!followed) return;
    eng::Transform* cam = cameraObject->transform();
    const glm::vec3 c = cam->position(), o = followed->transform()->position();
    const float t = 3.0f * eng::Time::deltaTime();
    cam->SetPosition({Lerp01(c.x, o.x, t), 0.0f, Lerp01(c.z, o.z, t)});
}

void RCGGameController::MoveDeathLine() {
    if (!deathLineObject) return;
    // The target can only be pulled forward by the camera, so a player stepping back gains no
    // room. deathLineSpeed also pushes it on while the run lasts, which punishes standing still.
    if (cameraObject) deathLineTargetPosX = std::max(deathLineTargetPosX, cameraObject->transform()->position().x);
    if (!isGameOver) deathLineTargetPosX += deathLineSpeed * eng::Time::deltaTime();
    eng::Transform* line = deathLineObject->transform();
    glm::vec3 p = line->position();
    // The line itself eases after its target rather than jumping, so changes of target show up
    // gradually.
    p.x = Lerp01(p.x, deathLineTargetPosX, 0.5f * eng::Time::deltaTime());
    line->SetPosition(p);
}

// --- score, lives, continue ---------------------------------------------------------

void RCGGameController::ChangeScore(int change) {
    // The multiplier affects the score but not progress to the next level-up, which is given the
    // raw change. With a multiplier of 2, a change of 1 adds 2 points and passes 1 to the counter.
    score += change * scoreMultiplier;
    SetText(scoreText.get(), eng::IntText(score));
    if (CountTowardsLevelUp(increaseCount, change, levelUpEveryCoins)) {
        deathLineSpeed = LevelUpSpeed(deathLineSpeed, deathLineSpeedIncrease, deathLineSpeedMax);
        PlayOnTag(soundSourceTag, soundLevelUp);
    }
}

// No lives left ends the run after half a second. A loss that leaves lives offers the rewarded
// continue: going from 2 to 1 respawns the player if the ad is finished, and ends the run if it is
// not or if no offer was made. A gain only updates the text.
eng::Routine RCGGameController::ChangeLives(int change) {
    lives += change;
    SetText(livesText.get(), eng::IntText(lives));
    if (lives <= 0) {
        StartRoutine(GameOver(0.5f));
    } else if (CurrentPlayerObject() && change < 0) {
        const bool offered = OfferRewardedContinue(this, &RCGGameController::RewardAdCall, [this](bool finished) {
            if (finished) StartRoutine(SpawnPlayer());
            else StartRoutine(GameOver(0.5f));
        });
        if (!offered) StartRoutine(GameOver(0.5f));
    }
    // The wait makes this function a coroutine; without a co_ keyword it would have to return a
    // Routine itself.
    co_await eng::NextFrame();
}

void RCGGameController::RewardAdCall() {
    MobileAdsManager* ads = MobileAdsManager::Instance.get();
    if (!ads) return;
    // Unsubscribing before acting keeps a later ad from triggering a second respawn or game over
    // through this handler.
    ads->RewardAdClosed.Remove(this, &RCGGameController::RewardAdCall);
    if (ads->IsRewardFinished) StartRoutine(SpawnPlayer());
    else StartRoutine(GameOver(0.5f));
}

// The respawn object takes the player's place for respawnTime and can be moved meanwhile; the
// player then returns at the spot it has reached, not where the death happened.
eng::Routine RCGGameController::SpawnPlayer() {
    if (stopPowerupsOnDeath) StopPowerups();
    eng::GameObject* player = CurrentPlayerObject();
    if (respawnObject && player) {
        respawnObject->transform()->SetPosition(player->transform()->position());
        respawnObject->transform()->SetRotation(player->transform()->rotation());
        respawnObject->SetActive(true);
        respawnObject->SendMessage("Spawn");
    }
    co_await eng::WaitForSeconds(respawnTime);
    // Looked up again because the wait spans many frames, in which the object may have gone or the
    // choice changed.
    player = CurrentPlayerObject();
    // A run that ended meanwhile brings nobody back.
    if (!player || player->activeSelf() || isGameOver) co_return;
    player->SetActive(true);
    player->SendMessage("Spawn");
    if (respawnObject) {
        player->transform()->SetPosition(respawnObject->transform()->position());
        player->transform()->SetRotation(respawnObject->transform()->rotation());
        respawnObject->SetActive(false);
    }
}

// --- power-ups ------------------------------------------------------------------------

void RCGGameController::SendSelf(const std::string& function, float parameter) {
    if (!function.empty()) gameObject()->SendMessage(function, parameter);
}

// One routine runs per active power-up, and duration is its only link to the outside. Picking the
// same one again refills duration and returns, leaving the first routine to count on, so the start
// functions do not run twice. A duration of zero runs the start and end functions back to back.
eng::Routine RCGGameController::ActivatePowerup(int index) {
    if (index < 0 || index >= static_cast<int>(powerups.size())) {
        eng::Log::Warning("RCGGameController: no power-up " + eng::IntText(index));
        co_return;
    }
    const auto i = static_cast<std::size_t>(index);
    if (powerups[i].duration > 0) {
        powerups[i].duration = powerups[i].durationMax;  // picked again: its time starts over
        co_return;
    }
    SetShown(powerups[i].icon, true);
    SendSelf(powerups[i].startFunctionA, powerups[i].startParamaterA);
    SendSelf(powerups[i].startFunctionB, powerups[i].startParamaterB);
    powerups[i].duration = powerups[i].durationMax;
    while (powerups[i].duration > 0) {
        co_await eng::NextFrame();
        // The entry is fetched by index after each wait, so no reference into the vector is held
        // across a suspension.
        Types::Powerup& p = powerups[i];
        p.duration -= eng::Time::deltaTime();
        if (p.icon)
            if (eng::Transform* fill = p.icon->transform()->Find("FillAmount"))
                if (auto* image = fill->gameObject()->GetComponent<eng::Image>())
                    image->fillAmount = p.durationMax > 0 ? std::max(0.0f, p.duration) / p.durationMax : 0.0f;
    }
    Types::Powerup& p = powerups[i];
    p.duration = 0;
    SendSelf(p.endFunctionA, p.endParamaterA);
    SendSelf(p.endFunctionB, p.endParamaterB);
    SetShown(p.icon, false);
}

// Only zeroes the time left. Each running routine notices on its next frame and then calls its own
// end functions, so effects are undone there and not here.
void RCGGameController::StopPowerups() {
    for (auto& p : powerups) p.duration = 0;
}

void RCGGameController::SetScoreMultiplier(int value) { scoreMultiplier = value; }

// The value is kept so that Unpause can restore it. The pitch does not follow the value but flips
// on each call: the first takes 1 to 0.5, the next takes it back to 1.
void RCGGameController::SetGameSpeed(float value) {
    gameSpeed = value;
    eng::Time::SetTimeScale(value);
    if (auto* source = GetComponent<eng::AudioSource>()) source->SetPitch(source->pitch() == 1.0f ? 0.5f : 1.0f);
}

void RCGGameController::SetPlayerSpeed(float value) {
    if (eng::GameObject* to = MoveReceiver()) to->SendMessage("SetPlayerSpeed", value);
}

// MoveDeathLine never lowers the target, so this is the way to pull it back to the camera.
void RCGGameController::ResetDeathLine() {
    if (deathLineObject && cameraObject) deathLineTargetPosX = cameraObject->transform()->position().x;
}

void RCGGameController::MovePlayer(std::string direction) {
    if (eng::GameObject* to = MoveReceiver()) to->SendMessage("Move", direction);
}

// --- the end of the run --------------------------------------------------------------

bool RCGGameController::EndRun(const eng::Ptr<eng::GameObject>& panel, int bonusDivisor) {
    // The run ends once: a second ending (a late death, a victory after a
    // game over) pays nothing more.
    if (isGameOver) return false;
    isGameOver = true;
    if (pauseCanvas) eng::Destroy(pauseCanvas.get());
    if (gameCanvas) eng::Destroy(gameCanvas.get());
    PlayerPrefsKey::SavedSet set;  // the coins and the best score together
    // The pay is the score plus an optional bonus. With score 100 and divisor 3 the bonus is 33 by
    // integer division, so 133 is paid and the panel shows 33; with divisor 0 both are 100.
    // Without a panel the plain score is paid and the best score is left unchanged.
    int pay = score;
    if (panel) {
        panel->SetActive(true);
        SetChildText(panel.get(), "TextScore", "SCORE " + eng::IntText(score));
        if (score > highScore) {
            highScore = score;
            eng::Prefs::SetInt(HighScoreKey(), highScore);
        }
        SetChildText(panel.get(), "TextHighScore", "HIGH SCORE " + eng::IntText(highScore));
        const int bonus = bonusDivisor > 0 ? score / bonusDivisor : 0;
        pay += bonus;
        SetChildText(panel.get(), "TextCoin", "Coin " + eng::IntText(bonusDivisor > 0 ? bonus : score));
    }
    PlayerPrefsKey::AddGameCoins(pay);
    set.Commit();
    return true;
}

// isGameOver is tested here and again in EndRun, because another ending may finish during the
// delay; only the one that gets true back plays its sound.
eng::Routine RCGGameController::GameOver(float delay) {
    if (isGameOver) co_return;
    StopPowerups();
    co_await eng::WaitForSeconds(delay);
    if (EndRun(gameOverCanvas, 0)) PlayOnTag(soundSourceTag, soundGameOver);
}

// Ends the run at once, without the delay of GameOver, and pays a third of the score on top.
void RCGGameController::GameOverSet() {
    if (isGameOver) return;
    StopPowerups();
    if (EndRun(gameOverCanvas, 3)) PlayOnTag(soundSourceTag, soundGameOver);
}

eng::Routine RCGGameController::Victory(float delay) {
    if (isGameOver) co_return;
    StopPowerups();
    eng::GameObject* player = CurrentPlayerObject();
    // A win during a respawn must not wait for SpawnPlayer: the player is activated now and takes
    // over the respawn object's place. SpawnPlayer later finds the player active and stops.
    if (player) {
        player->SetActive(true);
        if (respawnObject && respawnObject->activeSelf()) {
            player->transform()->SetPosition(respawnObject->transform()->position());
            player->transform()->SetRotation(respawnObject->transform()->rotation());
            respawnObject->SetActive(false);
        }
        player->SendMessage("Victory");
    }
    co_await eng::WaitForSeconds(delay);
    if (EndRun(victoryCanvas, 0)) PlayOnTag(soundSourceTag, soundVictory);
}

// --- panels and scenes ------------------------------------------------------------------

void RCGGameController::Pause() {
    isPaused = true;
    eng::Time::SetTimeScale(0.0f);
    SetShown(pauseCanvas, true);
    SetShown(gameCanvas, false);
}

void RCGGameController::Unpause() {
    isPaused = false;
    eng::Time::SetTimeScale(gameSpeed);
    SetShown(pauseCanvas, false);
    SetShown(gameCanvas, true);
}

// The first request wins; further presses while the scene loads are ignored. The clock is set back
// to normal because a pause may have left it at zero.
void RCGGameController::Leave(const std::string& scene) {
    if (leaving_) return;
    leaving_ = true;
    eng::Time::SetTimeScale(1.0f);
    eng::SceneManager::LoadScene(scene);
}

void RCGGameController::Restart() { Leave(eng::SceneManager::GetActiveScene().name); }

void RCGGameController::MainMenu() { Leave(mainMenuLevelName); }

}  // namespace RoadCrossing
