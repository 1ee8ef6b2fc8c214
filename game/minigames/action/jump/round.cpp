/*
 * Runs a round from a per-frame check plus routines: the start routine lays the first rows on both
 * sides and then announces Start, and after that each new touch of the figure adds one row and may
 * retire another. Rows go from BuildRow into the left or right list, then through RetireRow to
 * MoveBack, which pools or destroys them. The two position members act as cursors that step on
 * with each row built. A fall and SetGameOver lead to the same game over routine, and gameOver is
 * set before it starts so that neither path starts it again.
 */
#include "game/minigames/action/jump/round.h"

#include "engine/core/system.h"
#include "engine/scenes/scenes.h"
#include "engine/time/time.h"
#include "game/minigames/action/jump/pieces.h"
#include "game/minigames/action/jump/services.h"
#include "game/minigames/action/jump/ui.h"

namespace GameJump {

eng::Event<GameEvent> GameJumpManager::NewGameEvent;
std::vector<eng::Ptr<eng::GameObject>> GameJumpManager::freePlanes;
std::vector<eng::Ptr<eng::GameObject>> GameJumpManager::freeSpawners;
int GameJumpManager::maxFreeSpawners = 10;
int GameJumpManager::maxFreePlanes = 20;

namespace {

const bool g_reset = eng::RegisterRunStaticReset([] {
    GameJumpManager::NewGameEvent.Clear();
    GameJumpManager::freePlanes.clear();
    GameJumpManager::freeSpawners.clear();
    // OnStart may have set both caps to 0, so they are restored together with the pools.
    GameJumpManager::maxFreeSpawners = 10;
    GameJumpManager::maxFreePlanes = 20;
});

bool Holds(const std::vector<eng::Ptr<eng::GameObject>>& pool, const eng::GameObject* go) {
    for (const auto& p : pool)
        if (p.get() == go) return true;
    return false;
}

}  // namespace

void GameJumpManager::OnStart() {
    gameOver = false;
    if (ScoreManager::Instance) ScoreManager::Instance->Reset();
    // With caps of 0 the size tests in MoveBack and FreePlane cannot pass, so retired rows and
    // platforms are destroyed instead of pooled.
    if (!reuseObjects) maxFreeSpawners = maxFreePlanes = 0;
    // The objects an earlier scene left in the pools are gone with it.
    freePlanes.clear();
    freeSpawners.clear();
    StartRoutine(StartRoutine_());
}

eng::Routine GameJumpManager::StartRoutine_() {
    if (uiManager) uiManager->ShowLoading();
    const float y = firstPlane ? firstPlane->transform()->position().y : 0.0f;
    // The left side begins one jump ahead and the right side two, and both cursors step by two
    // jumps, so the sides interleave. With a jumpDistance of 3 and three rows each, left gets z =
    // 3, 9, 15 and right gets 6, 12, 18.
    randomLeftPosition = {leftSpawnerX, y, jumpDistance};
    for (int i = 0; i < initialRows; ++i) {
        BuildRow(true);
        co_await eng::NextFrame();
    }
    randomRightPosition = {rightSpawnerX, y, 2 * jumpDistance};
    for (int i = 0; i < initialRows; ++i) {
        BuildRow(false);
        co_await eng::NextFrame();
    }
    co_await eng::WaitForSeconds(1.0f);
    if (uiManager) uiManager->FinishLoading();
    NewGameEvent.Invoke(GameEvent::Start);
}

void GameJumpManager::BuildRow(bool left) {
    eng::GameObject* row = nullptr;
    bool reused = false;
    // A pooled pointer may have gone null since it was stored, so entries are popped until a live
    // one turns up. A new instance is made only once the pool has run empty.
    while (!freeSpawners.empty() && !row) {
        row = freeSpawners.back().get();
        freeSpawners.pop_back();
        reused = row != nullptr;
    }
    if (!row) row = eng::Instantiate(spawner);
    if (!row) return;
    auto* s = row->GetComponent<SpawnerController>();
    glm::vec3& at = left ? randomLeftPosition : randomRightPosition;
    row->transform()->SetPosition(at);
    (left ? leftSpawnerList : rightSpawnerList).emplace_back(row);
    if (s) s->planeMoveDirection = left ? glm::vec3(-1, 0, 0) : glm::vec3(1, 0, 0);
    at += glm::vec3(0, 0, 2 * jumpDistance);
    // MoveBack switched a pooled row off, so it is switched on and its spawner started by hand.
    // This comes after position and direction are set, so that the spawner starts with the new
    // values.
    if (reused) {
        row->SetActive(true);
        if (s) s->GetStarted();
    }
}

void GameJumpManager::OnUpdate() {
    if (!gameOver && playerHasFallen) {
        gameOver = true;
        StartRoutine(GameOverRoutine());
    }
    if (!playerController || gameOver) return;
    if (!playerController->isTouched) {
        check = false;
        return;
    }
    // The check flag latches while isTouched stays true, so a touch lasting many frames builds a
    // single row. It is released above once isTouched turns false.
    if (check) return;
    check = true;
    // Odd counts extend the left side and even counts the right. As count rises by one, retiring
    // starts at 3: count 3 retires left row 0, count 4 right row 0, count 5 left row 1.
    const bool left = playerController->count % 2 != 0;
    BuildRow(left);
    if (playerController->count >= 3) RetireRow(left);
}

void GameJumpManager::RetireRow(bool left) {
    auto& list = left ? leftSpawnerList : rightSpawnerList;
    // This count is also the index of the next row to retire. Retired rows stay in the list, so
    // the index keeps its meaning.
    int& retired = left ? leftCount : rightCount;
    if (retired < 0 || retired >= static_cast<int>(list.size())) return;
    eng::GameObject* row = list[static_cast<std::size_t>(retired)].get();
    if (!row) return;  // gone already: the count stays
    if (auto* s = row->GetComponent<SpawnerController>()) s->stopRandom = true;
    for (eng::Transform* child : row->transform()->children())
        if (child->gameObject()->CompareTag(PlaneController::kTag))
            if (auto* p = child->gameObject()->GetComponent<PlaneController>()) p->stopMoving = true;
    StartRoutine(MoveBack(row));
    ++retired;
}

eng::Routine GameJumpManager::MoveBack(eng::GameObject* rowObject) {
    // The routine spans many frames in which the row may be destroyed, so it is held through a Ptr
    // and tested again after each wait.
    eng::Ptr<eng::GameObject> row(rowObject);
    while (row && row->transform()->position().z > static_cast<float>(disappearZ)) {
        row->transform()->Translate({0, 0, -20.0f * eng::Time::deltaTime()}, true);
        co_await eng::NextFrame();
    }
    if (!row) co_return;
    // Platforms still attached to the row are let go first, or they would be switched off or
    // destroyed along with it.
    row->transform()->DetachChildren();
    if (!Holds(freeSpawners, row.get()) && static_cast<int>(freeSpawners.size()) < maxFreeSpawners) {
        row->SetActive(false);
        freeSpawners.emplace_back(row.get());
    } else {
        eng::Destroy(row.get());
    }
}

void GameJumpManager::FreePlane(eng::GameObject* plane) {
    if (!plane) return;
    // This has to come before the platform is switched off or destroyed, because a figure still
    // parented to it would share its fate.
    if (playerController && playerController->transform()->IsChildOf(plane->transform())) playerController->FallOff();
    if (!Holds(freePlanes, plane) && static_cast<int>(freePlanes.size()) < maxFreePlanes) {
        freePlanes.emplace_back(plane);
        plane->SetActive(false);
    } else {
        plane->SetActive(false);
        eng::Destroy(plane, 0.2f);
    }
}

void GameJumpManager::SetGameOver() {
    if (gameOver) return;
    gameOver = true;
    StartRoutine(GameOverRoutine());
}

eng::Routine GameJumpManager::GameOverRoutine() {
    if (SoundManager* sound = SoundManager::Instance.get()) sound->PlaySound(sound->gameOver);
    NewGameEvent.Invoke(GameEvent::GameOver);
    // The two-second freeze belongs to a fall. When SetGameOver ends a round without one, the
    // routine finishes right after the event.
    if (playerHasFallen) {
        freezeAllMovement = true;
        co_await eng::WaitForSeconds(2.0f);
        freezeAllMovement = false;
    }
}

}  // namespace GameJump
