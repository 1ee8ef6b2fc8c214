// The dented car's smoke and fire, as templates the damage effect makes by path.
#include "scenes/walk_car_effects.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/render/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scenes/scenes.h"
#include "game/walk/damage/mesh_deformer.h"
#include "game/walk/damage/vehicle_damage_effect.h"
#include "scenes/placeholder_shapes.h"

namespace {

// Adds a particle system to go and also turns go itself, which is why callers pass a child object
// and keep their root unrotated. About rate times life particles are alive at once: 12 * 2.5 = 30
// for the smoke, 30 * 0.8 = 24 for the fire.
eng::ParticleSystem* Plume(eng::GameObject* go, eng::Color color, float rate, float speed, float size, float life) {
    auto* p = go->AddComponent<eng::ParticleSystem>();
    p->startColor = color;
    p->emissionRate = rate;
    p->startSpeed = speed;
    p->startSize = size;
    p->startLifetime = life;
    p->shapeAngle = 15.0f;
    // In world space, particles already emitted stay where they are and trail behind a moving car
    // instead of riding along with it.
    p->simulationSpace = eng::ParticleSystemSimulationSpace::World;
    // Upwards, whatever way the car faces.
    go->transform()->SetLocalEulerAngles({-90, 0, 0});
    return p;
}

eng::GameObject* BuildSmoke() {
    eng::GameObject* go = eng::GameObject::Create("VehicleSmoke");
    eng::GameObject* plume = eng::GameObject::Create("SmokePlume", go->transform());
    Plume(plume, eng::Color(0.35f, 0.35f, 0.38f, 0.8f), 12, 1.5f, 0.7f, 2.5f);
    return go;
}

eng::GameObject* BuildFire() {
    eng::GameObject* go = eng::GameObject::Create("VehicleFire");
    eng::GameObject* flames = eng::GameObject::Create("Flames", go->transform());
    Plume(flames, eng::Color(1.0f, 0.45f, 0.05f, 0.9f), 30, 2.5f, 0.6f, 0.8f);
    // A steady glow, so a still frame shows the car burning too.
    placeholder::Shape(go->transform(), eng::PrimitiveType::Sphere, "FireGlow", {0, 0.3f, 0}, {1.4f, 0.9f, 1.8f},
                       eng::Color(1.0f, 0.5f, 0.08f));
    return go;
}

}  // namespace

// The effect position is a child of the body, so it moves and turns with the car.
void AddCarDamage(eng::GameObject* body, float effectHeight, eng::MeshFilter* mesh) {
    eng::GameObject* pos = eng::GameObject::Create("EffectPos", body->transform());
    pos->transform()->SetLocalPosition({0, effectHeight, 0.25f});
    auto* effect = body->AddComponent<VehicleDamageEffect>();
    effect->fireAudio = body->AddComponent<eng::AudioSource>();
    effect->fireAudio->SetClip(eng::MissingClipTone("CarFire"));
    effect->fireAudio->SetLoop(true);
    // The loop must stay silent on an undamaged car, so it waits for an explicit start.
    effect->fireAudio->SetPlayOnAwake(false);
    auto* deformer = body->AddComponent<MeshDeformer>();
    deformer->overrideMeshFilter = mesh;
    deformer->SetEnabled(false);  // on while the pet drives
}

// Builds the six faces separately, each with its own vertices and one flat normal, so box edges
// stay sharp. With size {2, 1, 4} and cell 0.5, an x face gets 2 by 8 cells: 27 vertices and 32
// triangles. The cell width is a divisor and must be above zero.
eng::MeshPtr DentableHull(glm::vec3 size, float cell) {
    std::vector<glm::vec3> v;
    std::vector<glm::vec3> normals;
    std::vector<int> t;
    const glm::vec3 half = size * 0.5f;
    for (int ax = 0; ax < 3; ++ax)
        for (float sgn : {1.0f, -1.0f}) {
            glm::vec3 n(0.0f);
            n[ax] = sgn;
            const int ua = (ax + 1) % 3, wa = (ax + 2) % 3;
            // Rounding up keeps cells no wider than asked: 1.8 / 0.5 gives 4 cells of 0.45. The
            // minimum of 1 keeps the divisions below valid for a side of zero length. Faces that
            // share an edge get the same count along it, so their vertices line up there.
            const int nu = std::max(1, int(std::ceil(size[ua] / cell)));
            const int nw = std::max(1, int(std::ceil(size[wa] / cell)));
            const int first = int(v.size());
            for (int i = 0; i <= nu; ++i)
                for (int k = 0; k <= nw; ++k) {
                    glm::vec3 p(0.0f);
                    p[ax] = sgn * half[ax];
                    p[ua] = -half[ua] + size[ua] * float(i) / float(nu);
                    p[wa] = -half[wa] + size[wa] * float(k) / float(nw);
                    v.push_back(p);
                    normals.push_back(n);
                }
            // Vertices were pushed with k running fastest, so a row holds nw + 1 of them; first
            // skips the faces already built.
            auto at = [first, nw](int i, int k) { return first + i * (nw + 1) + k; };
            for (int i = 0; i < nu; ++i)
                for (int k = 0; k < nw; ++k) {
                    // The axes ax, ua, wa follow in cyclic order, so this corner order already
                    // faces outward for sgn 1 and needs the swap for sgn -1.
                    int a = at(i, k), b = at(i + 1, k), c = at(i + 1, k + 1), d = at(i, k + 1);
                    // Wound so each face's front looks outward.
                    if (glm::dot(glm::cross(v[b] - v[a], v[c] - v[a]), n) < 0) std::swap(b, d);
                    t.insert(t.end(), {a, b, c, a, c, d});
                }
        }
    auto mesh = std::make_shared<eng::Mesh>();
    mesh->name = "Hull";
    mesh->SetVertices(std::move(v));
    mesh->SetTriangles(std::move(t));
    mesh->SetNormals(std::move(normals));
    // The vertex list was moved into the mesh above, so the count has to come from the mesh.
    mesh->SetUVs(std::vector<glm::vec2>(mesh->vertices().size(), glm::vec2(0.0f)));
    return mesh;
}

// The keys are the constants of VehicleDamageEffect itself, so the registered names and the ones
// it declares cannot drift apart.
PG_TEMPLATE(VehicleDamageEffect::kSmokeTemplate, BuildSmoke);
PG_TEMPLATE(VehicleDamageEffect::kFireTemplate, BuildFire);
