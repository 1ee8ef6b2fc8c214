/*
 * Moves each mole through its rise, wait and fall, and lets the manager pick moles at random to
 * rise. Generate only requests a rise through Up; the mole's own OnUpdate then carries it out
 * frame by frame. A hit cuts the cycle short from any state above ground and makes the mole ready
 * for another Up.
 */
#include "game/minigames/puzzle/whack_mole/moles.h"

#include "engine/core/game_object.h"
#include "engine/time/random.h"
#include "engine/time/time.h"
#include "game/minigames/puzzle/whack_mole/game_manager.h"

namespace WhackMole {

PG_METHODS(MoleController) {
    PG_METHOD(MoleController, Up);
}

PG_METHODS(MoleManager) {
    PG_METHOD(MoleManager, StartGenerate);
    PG_METHOD(MoleManager, StopGenerate);
    PG_METHOD(MoleManager, Generate);
}

void MoleController::SetHeight(float y) {
    glm::vec3 p = transform()->position();
    p.y = y;
    transform()->SetPosition(p);
}

void MoleController::Up() {
    if (state == State::UNDER_GROUND) state = State::UP;
}

bool MoleController::Hit() {
    if (state == State::UNDER_GROUND) return false;
    SetHeight(BOTTOM);
    state = State::UNDER_GROUND;
    return true;
}

void MoleController::OnUpdate() {
    switch (state) {
        case State::UP:
            transform()->Translate({0.0f, moveSpeed, 0.0f});
            // At the default speed a rise from BOTTOM takes 16 frames: after 15 the mole is at
            // -0.15, and the 16th overshoots to -0.05 and is set back to TOP.
            if (transform()->position().y > TOP) {
                SetHeight(TOP);
                tmpTime = 0.0f;
                state = State::ON_GROUND;
            }
            break;
        case State::ON_GROUND:
            tmpTime += eng::Time::deltaTime();
            if (tmpTime > waitTime) state = State::DOWN;
            break;
        case State::DOWN:
            transform()->Translate({0.0f, -moveSpeed, 0.0f});
            if (transform()->position().y < BOTTOM) {
                SetHeight(BOTTOM);
                state = State::UNDER_GROUND;
            }
            break;
        case State::UNDER_GROUND:
        case State::HIT:
            break;
    }
}

void MoleManager::OnStart() {
    moles.clear();
    for (eng::GameObject* go : eng::GameObject::FindGameObjectsWithTag(kMoleTag))
        if (auto* mole = go->GetComponent<MoleController>()) moles.push_back(mole);
    generate = false;
}

// The routine is started by name, so this string must follow any renaming of Generate.
void MoleManager::StartGenerate() { StartRoutine("Generate"); }

eng::Routine MoleManager::Generate() {
    generate = true;
    // The flag is checked only between waves, so after StopGenerate a wave already under way still
    // finishes.
    while (generate) {
        co_await eng::WaitForSeconds(kWaveGap);
        const int n = static_cast<int>(moles.size());
        // The curve's value is cut to a whole number: 2.9 raises two moles.
        const int m = static_cast<int>(maxMoles.Evaluate(GameManager::time));
        for (int i = 0; i < m && n > 0; ++i) {
            // The same mole can be drawn twice in a wave; if it is still up, that draw raises
            // nothing.
            if (MoleController* mole = moles[static_cast<std::size_t>(eng::Random::Range(0, n))].get()) mole->Up();
            co_await eng::WaitForSeconds(kRiseGap);
        }
    }
}

}  // namespace WhackMole
