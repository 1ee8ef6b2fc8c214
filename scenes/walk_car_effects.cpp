// The dented car's smoke and fire, as templates the damage effect makes by path.
#include "scenes/walk_car_effects.h"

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

eng::ParticleSystem* Plume(eng::GameObject* go, eng::Color color, float rate, float speed, float size, float life) {
    auto* p = go->AddComponent<eng::ParticleSystem>();
    p->startColor = color;
    p->emissionRate = rate;
    p->startSpeed = speed;
    p->startSize = size;
    p->startLifetime = life;
    p->shapeAngle = 15.0f;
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

void AddCarDamage(eng::GameObject* body, float effectHeight, eng::MeshFilter* mesh) {
    eng::GameObject* pos = eng::GameObject::Create("EffectPos", body->transform());
    pos->transform()->SetLocalPosition({0, effectHeight, 0.25f});
    auto* effect = body->AddComponent<VehicleDamageEffect>();
    effect->fireAudio = body->AddComponent<eng::AudioSource>();
    effect->fireAudio->SetClip(eng::MissingClipTone("CarFire"));
    effect->fireAudio->SetLoop(true);
    effect->fireAudio->SetPlayOnAwake(false);
    auto* deformer = body->AddComponent<MeshDeformer>();
    deformer->overrideMeshFilter = mesh;
    deformer->SetEnabled(false);  // on while the pet drives
}

PG_TEMPLATE(VehicleDamageEffect::kSmokeTemplate, BuildSmoke);
PG_TEMPLATE(VehicleDamageEffect::kFireTemplate, BuildFire);
