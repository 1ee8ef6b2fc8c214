// Wind zones push the particles of systems that feel wind: directional wind
// along the zone's forward axis, spherical wind out from its centre, fading
// to nothing at its radius.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/render/particle_system.h"
#include "engine/render/wind_zone.h"
#include "tests/support/engine_fixture.h"

using namespace eng;

namespace {

class WindZoneTest : public EngineTest {
protected:
    WindZone* Zone(WindZoneMode mode, glm::vec3 at) {
        GameObject* g = GameObject::Create("Wind");
        g->transform()->SetPosition(at);
        auto* z = g->AddComponent<WindZone>();
        z->mode = mode;
        z->windMain = 4.0f;
        z->radius = 10.0f;
        return z;
    }
    // A still particle at `at`, simulated for `seconds`.
    ParticleSystem* Mote(glm::vec3 at, float influence) {
        GameObject* g = GameObject::Create("Mote");
        g->transform()->SetPosition(at);
        auto* p = g->AddComponent<ParticleSystem>();
        p->simulationSpace = ParticleSystemSimulationSpace::World;
        p->startSpeed = 0.0f;
        p->startLifetime = 10.0f;
        p->emissionEnabled = false;
        p->windInfluence = influence;
        p->Emit(1);
        return p;
    }
};

TEST_F(WindZoneTest, SphericalWindBlowsOutwardFadingToNothingAtItsRadius) {
    WindZone* zone = Zone(WindZoneMode::Spherical, {0, 0, 0});
    struct Case {
        glm::vec3 at, expected;
    } cases[] = {
        {{5, 0, 0}, {2, 0, 0}},    // half-way out: half strength
        {{0, 0, -2.5f}, {0, 0, -3}},
        {{10, 0, 0}, {0, 0, 0}},  // at the radius and beyond: still air
        {{0, 20, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        const glm::vec3 a = zone->AccelerationAt(c.at);
        EXPECT_NEAR(glm::length(a - c.expected), 0.0f, 1e-5f) << c.at.x << "," << c.at.y << "," << c.at.z;
        EXPECT_EQ(WindZone::Total(c.at), a);
    }
    zone->radius = 0.0f;
    EXPECT_EQ(zone->AccelerationAt({1, 0, 0}), glm::vec3(0.0f)) << "no radius, no wind";
}

TEST_F(WindZoneTest, ParticlesThatFeelWindDriftWithItOthersAndDisabledZonesLeaveThemAlone) {
    WindZone* zone = Zone(WindZoneMode::Directional, {0, 0, 0});
    zone->transform()->SetEulerAngles({0, 90, 0});  // blowing along +x
    ParticleSystem* feels = Mote({0, 0, 0}, 1.0f);
    ParticleSystem* deaf = Mote({0, 5, 0}, 0.0f);
    feels->Advance(0.5f, 0.5f);
    deaf->Advance(0.5f, 0.5f);
    EXPECT_NEAR(feels->particles()[0].velocity.x, 2.0f, 1e-4f);
    EXPECT_NEAR(feels->particles()[0].velocity.z, 0.0f, 1e-4f);
    EXPECT_EQ(deaf->particles()[0].velocity, glm::vec3(0.0f));

    zone->SetEnabled(false);
    EXPECT_FALSE(WindZone::Any());
    const glm::vec3 before = feels->particles()[0].velocity;
    feels->Advance(0.5f, 0.5f);
    EXPECT_EQ(feels->particles()[0].velocity, before);
}

}  // namespace
