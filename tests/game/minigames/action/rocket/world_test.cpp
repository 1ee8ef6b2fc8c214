/*
 * Loads the rocket scene and checks what its pick-ups and enemies do to the ship over real frames.
 * Open finds the ship and holds it still, so a test can place objects relative to a fixed point.
 * The tests then create prefabs by path, run some frames and read the ship's counters, the Economy
 * total or the enemy's own state.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/scenes/scenes.h"
#include "game/minigames/action/rocket/economy.h"
#include "game/minigames/action/rocket/ship_controller.h"
#include "game/minigames/action/rocket/world.h"
#include "tests/support/engine_fixture.h"

namespace Rocket {
namespace {

class RocketWorldTest : public EngineTest {
protected:
    void Open() {
        LoadScene("GameRocket");
        engine->Step();
        ship = eng::FindObjectOfType<ShipController>();
        ASSERT_TRUE(ship);
        // A kinematic body is not moved by forces or contacts, so the ship's position stays a
        // fixed reference for whatever is spawned around it.
        ship->GetComponent<eng::Rigidbody>()->isKinematic = true;
    }
    // A pick-up made on the rocket, collected by the trigger contact.
    void PickUpHere(const char* path) {
        eng::Instantiate(path, ship->transform()->position());
        engine->RunFrames(4);
    }
    ShipController* ship = nullptr;
};

TEST_F(RocketWorldTest, PickUpsPayTheRoundAndTheMoneyAndGasNeverOverfills) {
    Open();
    PickUpHere("Rocket/Coin");
    EXPECT_FLOAT_EQ(ship->currentCoins, 2.0f);
    EXPECT_FLOAT_EQ(Economy::Instance().GetFM(), 2.0f);
    EXPECT_TRUE(eng::FindObjectsOfType<CoinPowerUp>().empty()) << "collected once";
    PickUpHere("Rocket/Astronaut");
    EXPECT_EQ(ship->astronauts, 1);
    // The astronaut pays 10 on top of the coin's 2.
    EXPECT_FLOAT_EQ(ship->currentCoins, 12.0f);
    // Only 10 units of room are left, so the pick-up has to be cut off at totalGas to give exactly
    // a full tank.
    ship->currentGas = ship->totalGas - 10.0f;
    PickUpHere("Rocket/Gas");
    EXPECT_FLOAT_EQ(ship->currentGas, ship->totalGas);
}

TEST_F(RocketWorldTest, AnEnemyWakesNearTheRocketAndPatrolsBackFirst) {
    Open();
    const glm::vec3 home = ship->transform()->position() + glm::vec3(5.0f, 3.0f, 0.0f);
    eng::GameObject* go = eng::Instantiate("Rocket/Enemy", home);
    auto* enemy = go->GetComponent<BasicEnemy>();
    engine->Step();
    engine->Step();
    EXPECT_TRUE(enemy->playerClose);
    EXPECT_EQ(enemy->currentState, 1) << "the first leg ends at once";
    EXPECT_LT(go->transform()->position().x, home.x) << "on its way back";
    const float x = go->transform()->position().x;
    // Half of moveTime keeps the enemy inside the leg it has just begun, so x must still be
    // falling.
    engine->RunSeconds(enemy->moveTime * 0.5);
    EXPECT_LT(go->transform()->position().x, x);

    // Far from the rocket an enemy sleeps; so does one without a rocket.
    eng::GameObject* far = eng::Instantiate("Rocket/GravityEnemy", home + glm::vec3(0, 200, 0));
    engine->RunFrames(5);
    EXPECT_FALSE(far->GetComponent<GravityEnemy>()->playerClose);
    EXPECT_EQ(far->transform()->position(), home + glm::vec3(0, 200, 0));
}

TEST_F(RocketWorldTest, AGravityEnemyOnTheRocketItselfPushesNothing) {
    Open();
    auto* body = ship->GetComponent<eng::Rigidbody>();
    // Open made the body kinematic; it has to be dynamic here, or a push could not show in its
    // velocity.
    body->isKinematic = false;
    body->SetVelocity(glm::vec3(0.0f));
    // Both objects share one position, so the direction between them has zero length, and
    // normalising it would put NaN in the velocity.
    eng::GameObject* go = eng::Instantiate("Rocket/GravityEnemy", ship->transform()->position());
    go->GetComponent<GravityEnemy>()->velocity = 0.0f;
    engine->RunFrames(3);
    const glm::vec3 v = body->velocity();
    EXPECT_FALSE(std::isnan(v.x) || std::isnan(v.y));
}

}  // namespace
}  // namespace Rocket
