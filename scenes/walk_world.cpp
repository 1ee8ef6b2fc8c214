#include "scenes/walk_world.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/constants.hpp>

#include "engine/core/game_object.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/light.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/ui/texture2d.h"
#include "game/core/start/fade_in.h"
#include "engine/rig/navigation_markers.h"
#include "game/walk/rides/ride_hooks.h"
#include "game/walk/tasks/task_volumes.h"
#include "game/walk/water/jp_water.h"
#include "engine/rig/object_pool.h"
#include "engine/scenes/scenes.h"
#include "scenes/placeholder_shapes.h"
#include "scenes/walk_pet.h"

namespace {

using eng::Color;
using eng::GameObject;
using eng::PrimitiveType;
using placeholder::Shape;

const Color kGrass{0.42f, 0.72f, 0.36f};
const Color kPath{0.72f, 0.7f, 0.66f};
const Color kSky{0.62f, 0.8f, 0.95f};
constexpr float kCrateFeet = 0.26f;  // the gap under the crate: room for the tines as the forklift pitches
constexpr float kCrateWidth = 2.0f;
constexpr float kCrateFootRadius = 0.1f;
constexpr float kCrateMass = 10.0f;

// A solid box the pet stands on or bumps into.
GameObject* Solid(eng::Transform* parent, const std::string& name, glm::vec3 pos, glm::vec3 scale, Color color) {
    GameObject* go = Shape(parent, PrimitiveType::Cube, name, pos, scale, color);
    go->AddComponent<eng::BoxCollider>();
    return go;
}

// A flat look on the ground, nothing to collide with.
GameObject* Flat(const std::string& name, glm::vec3 pos, glm::vec2 size, Color color) {
    return Shape(nullptr, PrimitiveType::Cube, name, {pos.x, 0.01f, pos.z}, {size.x, 0.02f, size.y}, color);
}

GameObject* Sign(eng::Transform* parent, const std::string& text, glm::vec3 pos, float size = 0.5f) {
    GameObject* go = GameObject::Create("Sign", parent);
    go->transform()->SetLocalPosition(pos);
    go->transform()->SetEulerAngles({0, 180, 0});
    auto* t = go->AddComponent<eng::TextMesh>();
    t->text = text;
    t->characterSize = size;  // the line's height in metres
    t->fontSize = 10;
    t->anchor = eng::TextAnchor::MiddleCenter;
    t->alignment = eng::TextAlignment::Center;
    t->color = Color(0.1f, 0.1f, 0.15f);
    return go;
}

GameObject* Place(const std::string& name, glm::vec3 pos, const std::string& label) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(pos);
    go->AddComponent<eng::NavigationTarget>()->label = label;
    return go;
}

template <class T>
T* Volume(GameObject* owner, glm::vec3 centre, glm::vec3 size) {
    auto* box = owner->AddComponent<eng::BoxCollider>();
    box->isTrigger = true;
    box->center = centre;
    box->size = size;
    return owner->AddComponent<T>();
}

// The ground is four slabs around the pool's pit, as deep as the pit.
void BuildGround() {
    constexpr float kEdge = 80.0f;
    constexpr float kThick = -kPoolFloorY + 1.0f;
    const float x0 = kPoolCentre.x - kPoolHalfSize, x1 = kPoolCentre.x + kPoolHalfSize;
    const float z0 = kPoolCentre.z - kPoolHalfSize, z1 = kPoolCentre.z + kPoolHalfSize;
    // x from, x to, z from, z to
    const float slabs[4][4] = {{-kEdge, x0, -kEdge, kEdge}, {x1, kEdge, -kEdge, kEdge},
                               {x0, x1, z1, kEdge}, {x0, x1, -kEdge, z0}};
    for (const auto& s : slabs) {
        GameObject* ground = Solid(nullptr, "Ground", {(s[0] + s[1]) / 2, -kThick / 2, (s[2] + s[3]) / 2},
                                   {s[1] - s[0], kThick, s[3] - s[2]}, kGrass);
        ground->tag = "Ground";
    }
    Flat("PathNorthSouth", {0, 0, 0}, {4, 150}, kPath);
    Flat("PathEastWest", {0, 0, 8}, {150, 4}, kPath);
    Flat("PathToCourt", {-20, 0, -24}, {40, 3}, kPath);
    Flat("PathFromStart", {10, 0, -62}, {24, 3}, kPath);
    // The edge of the world.
    for (int side = 0; side < 4; ++side) {
        const float s = side < 2 ? 1.0f : -1.0f;
        const bool alongX = side % 2 == 0;
        Solid(nullptr, "Fence", alongX ? glm::vec3(0, 1, 78 * s) : glm::vec3(78 * s, 1, 0),
              alongX ? glm::vec3(156, 2, 1) : glm::vec3(1, 2, 156), Color(0.85f, 0.75f, 0.6f));
    }
}

void BuildHouse(glm::vec3 at, glm::vec3 size, Color wall, const std::string& label) {
    GameObject* house = Solid(nullptr, "Building", {at.x, size.y / 2, at.z}, size, wall);
    Shape(nullptr, PrimitiveType::Cube, "Roof", {at.x, size.y + 0.4f, at.z}, {size.x + 1, 0.8f, size.z + 1},
          Color(0.6f, 0.25f, 0.2f));
    Sign(nullptr, label, {at.x, size.y * 0.6f, at.z - size.z / 2 - 0.1f}, 0.6f);
    (void)house;
}

// A generated tone for a clip that has no file.
std::shared_ptr<eng::AudioClip> Tone(const std::string& name) { return eng::MissingClipTone(name); }

// A marker over a place, shown until the pet first gets there.
GameObject* Marker(eng::Transform* parent, glm::vec3 pos) {
    GameObject* m = Shape(parent, PrimitiveType::Cube, "Marker", pos, glm::vec3(0.6f), Color(1.0f, 0.9f, 0.1f));
    m->transform()->SetLocalEulerAngles({45, 0, 45});
    return m;
}

GameObject* Point(eng::Transform* parent, const std::string& name, glm::vec3 pos) {
    GameObject* p = GameObject::Create(name, parent);
    p->transform()->SetLocalPosition(pos);
    return p;
}

// A flat panel of `size` (local x by local z) facing its local +y, made of
// small tiles so that fog and the sun's pattern, which go by vertex, show
// across it. Only under water: on the water's layer, which the surface's
// reflection leaves out.
void TiledPanel(eng::Transform* parent, const std::string& name, glm::vec3 pos, glm::vec3 euler, glm::vec2 size,
                Color color) {
    // A plane of 10 cells: at most 1.8 apart. Finer costs more in triangles
    // than it shows (the pit is drawn under the opaque surface too).
    constexpr float kTile = 18.0f;
    GameObject* panel = GameObject::Create(name, parent);
    panel->transform()->SetLocalPosition(pos);
    panel->transform()->SetLocalEulerAngles(euler);
    const int nx = static_cast<int>(std::ceil(size.x / kTile)), nz = static_cast<int>(std::ceil(size.y / kTile));
    const float w = size.x / nx, l = size.y / nz;
    for (int ix = 0; ix < nx; ++ix)
        for (int iz = 0; iz < nz; ++iz)
            Shape(panel->transform(), PrimitiveType::Plane, name + "Tile",
                  {-size.x / 2 + w * (ix + 0.5f), 0, -size.y / 2 + l * (iz + 0.5f)}, {w / 10, 1, l / 10}, color)
                ->SetLayer(kWaterLayer);
}

// Frames of the light the waves throw on the pool's floor: a web of bright
// lines that drifts from frame to frame. Each repeats seamlessly.
std::vector<eng::TexturePtr> CausticFrames() {
    constexpr int kFrames = 8, kSide = 32;
    constexpr float kTau = 6.2831853f;
    std::vector<eng::TexturePtr> frames;
    for (int f = 0; f < kFrames; ++f) {
        auto tex = std::make_shared<eng::Texture2D>(kSide, kSide);
        tex->name = "Caustic" + std::to_string(f);
        const float t = static_cast<float>(f) / kFrames;
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                const float u = static_cast<float>(x) / kSide, v = static_cast<float>(y) / kSide;
                const float a = std::sin(kTau * (u + 0.25f * std::sin(kTau * (2 * v + t))));
                const float b = std::sin(kTau * (v + 0.25f * std::sin(kTau * (2 * u - t))));
                const float web = 1.0f - std::sqrt(std::abs(a * b));
                const auto level = static_cast<std::uint8_t>(std::lround(255.0f * (0.35f + 0.65f * web * web)));
                tex->SetPixel(x, y, {level, level, level, 255});
            }
        tex->Apply();
        frames.push_back(std::move(tex));
    }
    return frames;
}

// The muffled sound heard under water: low rumbling noise over a slow hum,
// faded at both ends so that replaying it does not click.
std::shared_ptr<eng::AudioClip> UnderwaterSound() {
    constexpr int kRate = 22050;
    constexpr float kSeconds = 2.0f;
    constexpr int n = static_cast<int>(kSeconds * kRate);
    auto clip = eng::AudioClip::Create("Underwater", n, 1, kRate);
    std::vector<float> data(static_cast<std::size_t>(n));
    std::uint32_t seed = 0x2545F491u;
    float low = 0.0f, lower = 0.0f;
    for (int k = 0; k < n; ++k) {
        seed = seed * 1664525u + 1013904223u;
        const float noise = static_cast<float>(seed >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
        // Two one-pole low passes leave the rumble below a few hundred hertz.
        low += 0.06f * (noise - low);
        lower += 0.06f * (low - lower);
        const float t = static_cast<float>(k) / kRate;
        const float hum = 0.25f * std::sin(6.2831853f * 70.0f * t) * (0.7f + 0.3f * std::sin(6.2831853f * 1.5f * t));
        const float fade = std::min({1.0f, t / 0.15f, (kSeconds - t) / 0.15f});
        data[static_cast<std::size_t>(k)] = fade * (2.2f * lower + hum) * 0.6f;
    }
    clip->SetData(data, 0);
    return clip;
}

// The pool's pit, with its origin on the water's surface: a tiled floor and
// walls, and a ramp from the north rim down to the floor. It stands apart
// from the water object, so moving the water leaves the pit in place.
void BuildPoolPit(glm::vec3 origin) {
    constexpr float kSize = 2 * kPoolHalfSize;
    GameObject* pit = GameObject::Create("PoolPit");
    pit->transform()->SetPosition(origin);
    const Color tiles(0.55f, 0.8f, 0.85f), wall(0.62f, 0.84f, 0.9f);
    // Heights from the surface.
    const float floorY = kPoolFloorY - kPoolSurfaceY, rimY = -kPoolSurfaceY;
    const float wallHeight = rimY - floorY, wallY = (rimY + floorY) / 2;
    TiledPanel(pit->transform(), "PoolFloor", {0, floorY + 0.01f, 0}, {0, 0, 0}, {kSize, kSize}, tiles);
    GameObject* bottom = GameObject::Create("PoolBottom", pit->transform());
    bottom->transform()->SetLocalPosition({0, floorY - 0.5f, 0});
    bottom->AddComponent<eng::BoxCollider>()->size = {kSize, 1, kSize};
    TiledPanel(pit->transform(), "PoolWall", {-kPoolHalfSize + 0.01f, wallY, 0}, {0, 0, -90}, {wallHeight, kSize},
               wall);
    TiledPanel(pit->transform(), "PoolWall", {kPoolHalfSize - 0.01f, wallY, 0}, {0, 0, 90}, {wallHeight, kSize}, wall);
    TiledPanel(pit->transform(), "PoolWall", {0, wallY, kPoolHalfSize - 0.01f}, {-90, 0, 0}, {kSize, wallHeight},
               wall);
    TiledPanel(pit->transform(), "PoolWall", {0, wallY, -kPoolHalfSize + 0.01f}, {90, 0, 0}, {kSize, wallHeight},
               wall);
    constexpr float kRun = 12.0f, kRampWidth = 4.0f, kRampThick = 0.4f;
    const float slope = std::atan2(wallHeight, kRun);
    const float length = std::hypot(kRun, wallHeight) + 0.6f;
    GameObject* ramp = GameObject::Create("PoolRamp", pit->transform());
    // Its top face runs from the north rim down to the floor.
    ramp->transform()->SetLocalPosition({-kPoolHalfSize + kRampWidth / 2, wallY - kRampThick / 2 * std::cos(slope),
                                         kPoolHalfSize - kRun / 2 + kRampThick / 2 * std::sin(slope)});
    ramp->transform()->SetLocalEulerAngles({-glm::degrees(slope), 0, 0});
    auto* rampBody = ramp->AddComponent<eng::BoxCollider>();
    rampBody->size = {kRampWidth, kRampThick, length};
    TiledPanel(ramp->transform(), "PoolRampTop", {0, kRampThick / 2 + 0.01f, 0}, {0, 0, 0}, {kRampWidth, length},
               Color(0.85f, 0.82f, 0.7f));
    Sign(pit->transform(), "Ramp into the pool", {-kPoolHalfSize - 1.5f, 2.3f, kPoolHalfSize - 1.0f}, 0.4f);
}

// A plane's 10 by 10 units in cells of about a third of a unit (0.6 m on
// the pool), fine enough for the waves and the fading shore to show.
void FineGrid(eng::Mesh& mesh) {
    constexpr int kCells = 30;
    constexpr float kStep = 10.0f / kCells;
    std::vector<glm::vec3> v;
    std::vector<glm::vec3> n;
    std::vector<glm::vec2> uv;
    std::vector<int> tris;
    for (int z = 0; z <= kCells; ++z)
        for (int x = 0; x <= kCells; ++x) {
            v.emplace_back(5.0f - x * kStep, 0.0f, 5.0f - z * kStep);
            n.emplace_back(0.0f, 1.0f, 0.0f);
            uv.emplace_back(1.0f - float(x) / kCells, 1.0f - float(z) / kCells);
        }
    for (int z = 0; z < kCells; ++z)
        for (int x = 0; x < kCells; ++x) {
            const int a = z * (kCells + 1) + x, c = a + kCells + 1;
            tris.insert(tris.end(), {a, a + 1, c + 1, a, c + 1, c});
        }
    mesh.Clear();
    mesh.SetVertices(std::move(v));
    mesh.SetNormals(std::move(n));
    mesh.SetUVs(std::move(uv));
    mesh.SetTriangles(std::move(tris));
}

// The pool, sunk into the ground: a ramp along its west side leads the pet
// down into the water, where it floats at the surface and swims (slowed),
// and back up out of it.
JPWater* BuildLake(eng::Light* sun) {
    constexpr float kDepth = kPoolSurfaceY - kPoolFloorY;
    constexpr float kSize = 2 * kPoolHalfSize;
    GameObject* lake = Place("Lake", {kPoolCentre.x, kPoolSurfaceY, kPoolCentre.z}, "Lake");
    lake->SetLayer(kWaterLayer);
    auto* box = lake->AddComponent<eng::BoxCollider>();
    box->isTrigger = true;
    box->center = {0, -kDepth / 2, 0};
    box->size = {kSize, kDepth, kSize};

    BuildPoolPit(lake->transform()->position());

    // The surface: an opaque grid showing the mirrored world in the water's tint.
    GameObject* surface = Shape(lake->transform(), PrimitiveType::Plane, "WaterSurface", {0, 0.01f, 0},
                                {kSize / 10, 1, kSize / 10}, Color(0.55f, 0.75f, 1.0f));
    surface->SetLayer(kWaterLayer);
    FineGrid(*surface->GetComponent<eng::MeshFilter>()->mesh());
    auto* pool = lake->AddComponent<JPWater>();
    pool->WaterMaterial = surface->GetComponent<eng::MeshRenderer>()->sharedMaterial();
    // The colour of the water seen from inside it: fog, background and band.
    pool->WaterMaterial->SetColor("_BaseColor", Color(0.12f, 0.42f, 0.55f));
    pool->UnderwaterDensity = 0.12f;
    pool->DirectionalLight = sun;
    pool->LightCookie = CausticFrames();
    pool->Underwater = UnderwaterSound();
    pool->splash = "Walk/Splash";
    pool->ripples = "Walk/Ripple";
    pool->Largesplash = Tone("Splash");
    pool->EffectClip = Tone("LakeFound");
    // Over the top of the ramp.
    pool->Effect = Marker(lake->transform(), {-kPoolHalfSize + 2.0f, 2.6f, kPoolHalfSize - 1.0f});
    GameObject::Create("EffectPool")->AddComponent<eng::ObjectPool>();
    Sign(lake->transform(), "Pool: swim", {0, 1.8f, -kPoolHalfSize - 0.1f});
    return pool;
}

// A ring of drops lying on the surface (the pool turns it flat).
GameObject* WaterFx(const std::string& name, Color color, float rate, float speed) {
    GameObject* go = GameObject::Create(name);
    auto* p = go->AddComponent<eng::ParticleSystem>();
    p->loop = false;
    p->duration = 0.3f;
    p->emissionRate = rate;
    p->startSpeed = speed;
    p->startSize = 0.2f;
    p->startLifetime = 0.8f;
    p->startColor = color;
    p->gravityModifier = 1.0f;
    p->shapeAngle = 50.0f;
    return go;
}

BallControl* Ball(const std::string& name, glm::vec3 at, Color color, float mass, BallControl::BallType type,
                  bool marker) {
    GameObject* ball = Shape(nullptr, PrimitiveType::Sphere, name, at, glm::vec3(0.6f), color);
    auto* body = ball->AddComponent<eng::Rigidbody>();
    body->mass = mass;
    body->collisionDetectionMode = eng::CollisionDetectionMode::Continuous;
    auto* col = ball->AddComponent<eng::SphereCollider>();
    col->bounciness = 0.6f;
    auto* control = Volume<BallControl>(ball, {0, 0, 0}, glm::vec3(4.0f));
    control->CurrentBallType = type;
    control->Rigid = body;
    control->Col = col;
    // The basketball's pick-up volume is off while held and in flight, so it
    // never reaches the hoop ahead of the ball.
    if (type == BallControl::BallType::Basket) control->BoxCol = ball->GetComponent<eng::BoxCollider>();
    control->ThrowClip = Tone("BallThrow");
    control->EffectClip = Tone("BallFound");
    if (marker) control->Effect = Marker(nullptr, at + glm::vec3(0, 1.4f, 0));
    return control;
}

// A band of solid pieces round the hoop's open middle, each piece named
// `name` (the ball's impact sounds go by it); `piece` is its height and
// thickness.
void HoopBand(eng::Transform* parent, const std::string& name, glm::vec3 centre, float radius, glm::vec2 piece,
              Color color, float bounciness) {
    constexpr int kPieces = 12;
    const float length = 2.0f * glm::pi<float>() * radius / kPieces * 1.05f;
    for (int k = 0; k < kPieces; ++k) {
        const float a = 2.0f * glm::pi<float>() * k / kPieces;
        GameObject* go = Solid(parent, name, centre + glm::vec3(std::sin(a), 0, std::cos(a)) * radius,
                               {length, piece.x, piece.y}, color);
        go->transform()->SetLocalEulerAngles({0, glm::degrees(a), 0});
        go->GetComponent<eng::BoxCollider>()->bounciness = bounciness;
    }
}

void BuildCourt() {
    GameObject* court = Place("BasketballCourt", {-34, 0, -24}, "Basketball");
    GameObject* floor = Solid(court->transform(), "Floor", {0, 0.02f, 0}, {14, 0.04f, 10}, Color(0.85f, 0.5f, 0.25f));
    (void)floor;
    Solid(court->transform(), "pole", {0, 2, 4.5f}, {0.3f, 4, 0.3f}, Color(0.3f, 0.3f, 0.35f));
    Solid(court->transform(), "backboard", {0, 4.2f, 4.2f}, {2.2f, 1.4f, 0.1f}, Color::white);
    HoopBand(court->transform(), "ring", {0, 3.6f, 3.5f}, 0.5f, {0.05f, 0.05f}, Color(0.9f, 0.3f, 0.1f), 0.8f);
    HoopBand(court->transform(), "net", {0, 3.35f, 3.5f}, 0.45f, {0.3f, 0.03f}, Color(0.95f, 0.95f, 0.95f, 0.6f), 0.0f);
    // The hoop's volume: under the ring, where a ball drops through.
    GameObject* hoop = Point(court->transform(), "Hoop", {0, 3.3f, 3.5f});
    auto* enter = Volume<BallEnterEffect>(hoop, {0, 0, 0}, {0.7f, 0.3f, 0.7f});
    enter->EnterClip = Tone("HoopCheer");
    GameObject* cheer = Point(hoop->transform(), "Cheer", {0, 0.4f, 0});
    auto* par = cheer->AddComponent<eng::ParticleSystem>();
    par->playOnAwake = par->loop = false;
    par->duration = 0.6f;
    par->emissionRate = 60;
    par->startColor = Color(1.0f, 0.85f, 0.1f);
    par->startSize = 0.25f;
    par->startSpeed = 4;
    par->startLifetime = 1.2f;
    par->gravityModifier = 0.5f;
    par->shapeAngle = 40;
    cheer->transform()->SetLocalEulerAngles({-90, 0, 0});
    enter->Par = par;
    Sign(court->transform(), "Basketball", {0, 5.5f, 4.0f});

    BallControl* ball = Ball("BasketBall", {-34, 0.35f, -27}, Color(0.95f, 0.45f, 0.1f), 0.6f,
                             BallControl::BallType::Basket, true);
    // A throw from about nine metres in front of the hoop drops through the ring.
    ball->FowardSpeed = 196.0f;
    ball->UpSpeed = 225.0f;
    ball->ImpactRingClip = Tone("ImpactRing");
    ball->ImpactFloorClip = Tone("ImpactFloor");
    ball->ImpactSheetClip = Tone("ImpactBoard");
    ball->ImpactPoleClip = Tone("ImpactPole");
    ball->ImpactNetClip = Tone("ImpactNet");
}

constexpr glm::vec3 kPitchCentre{0.0f, 0.0f, -48.0f};

void BuildPitch() {
    GameObject* pitch = Place("SoccerPitch", kPitchCentre, "Soccer");
    Shape(pitch->transform(), PrimitiveType::Cube, "PitchGrass", {0, 0.02f, 0}, {30, 0.02f, 18},
          Color(0.3f, 0.62f, 0.3f));
    Shape(pitch->transform(), PrimitiveType::Cube, "MidLine", {0, 0.04f, 0}, {0.2f, 0.02f, 18}, Color::white);
    for (float side : {-1.0f, 1.0f}) {
        Solid(pitch->transform(), "GoalBar", {14.5f * side, 1.2f, 0}, {0.2f, 0.2f, 5}, Color::white);
        Solid(pitch->transform(), "GoalPost", {14.5f * side, 0.6f, 2.5f}, {0.2f, 1.2f, 0.2f}, Color::white);
        Solid(pitch->transform(), "GoalPost", {14.5f * side, 0.6f, -2.5f}, {0.2f, 1.2f, 0.2f}, Color::white);
    }
    Sign(pitch->transform(), "Soccer", {0, 3, -9.5f});

    BallControl* ball = Ball("SoccerBall", kPitchCentre + glm::vec3(0, 0.35f, 4), Color(0.97f, 0.97f, 0.97f), 0.5f,
                             BallControl::BallType::Soccer, false);
    ball->FowardSpeed = 150.0f;

    // The pitch's volume: the whole pitch; stepping on starts the game.
    auto* soccer = Volume<SoccerControl>(pitch, {0, 1, 0}, {30, 2, 18});
    GameObject* gate = Point(pitch->transform(), "PitchGate", {0, 0, 9.5f});
    Sign(gate->transform(), "Walk on to play soccer", {0, 3.2f, 0.5f}, 0.4f);
    soccer->PlayerPos = Point(pitch->transform(), "PlayerStart", {0, 0.05f, 6})->transform();
    soccer->PlayerPos->SetEulerAngles({0, 180, 0});
    soccer->PlayerExitPos = Point(pitch->transform(), "PlayerExit", {0, 0.05f, 11.5f})->transform();
    soccer->Effect1 = Marker(gate->transform(), {-2, 1.5f, 0});
    soccer->Effect2 = Marker(gate->transform(), {2, 1.5f, 0});
    soccer->EffectClip = Tone("PitchFound");
    GameObject* sparkle = Point(pitch->transform(), "EnterSparkle", {0, 0, 0});
    auto* parti = sparkle->AddComponent<eng::ParticleSystem>();
    parti->playOnAwake = parti->loop = false;
    parti->duration = 0.5f;
    parti->emissionRate = 50;
    parti->startColor = Color(0.7f, 0.9f, 1.0f);
    parti->startSize = 0.3f;
    parti->startSpeed = 3;
    parti->startLifetime = 1.0f;
    sparkle->transform()->SetLocalEulerAngles({-90, 0, 0});
    soccer->Parti = parti;

    const glm::vec3 homes[] = {{-7, 0, 0}, {7, 0, -3}};
    const Color shirts[] = {Color(0.2f, 0.35f, 0.9f), Color(0.9f, 0.2f, 0.25f)};
    for (int i = 0; i < 2; ++i) {
        GameObject* player = Shape(nullptr, PrimitiveType::Capsule, "SoccerPlayer", pitch->transform()->position() +
                                   homes[i] + glm::vec3(0, 0.8f, 0), {0.7f, 0.8f, 0.7f}, shirts[i]);
        auto* agent = player->AddComponent<eng::NavMeshAgent>();
        agent->speed = 3.0f;
        agent->isStopped = true;
        auto* ani = player->AddComponent<eng::Animator>();
        ani->SetController("anim/soccer_player.json");
        ani->SetEnabled(false);
        auto* ai = player->AddComponent<SoccerAI>();
        ai->IdlePos = Point(pitch->transform(), "SoccerHome", homes[i])->transform();
        ai->TargetPos = ball->transform();
        ai->BallSet = ball;
        ai->Agent = agent;
        ai->Ani = ani;
        ai->KickBallDis = 0.9f;  // the ball's centre from the player's, as they touch
        ai->SetEnabled(false);
        soccer->AIPlayers.emplace_back(ai);
        soccer->PlayerAnis.emplace_back(ani);
    }
    GameObject* veil = GameObject::Create("SoccerFade");
    auto* fade = veil->AddComponent<FadeIn>();
    fade->AutoDestroy = false;
    fade->Done = true;
}

void BuildFerrisWheel() {
    GameObject* ride = Place("FerrisWheel", {34, 0, 26}, "Ferris wheel");
    for (float side : {-1.0f, 1.0f})
        Solid(ride->transform(), "WheelLeg", {3.0f * side, 5, 0}, {0.5f, 10, 0.5f}, Color(0.5f, 0.5f, 0.55f));
    GameObject* hub = Point(ride->transform(), "WheelHub", {0, 10, 0.6f});
    hub->AddComponent<eng::Animator>()->SetController("anim/ferris_wheel.json");
    GameObject* wheel = Shape(hub->transform(), PrimitiveType::Cylinder, "Wheel", {0, 0, 0}, {16, 0.15f, 16},
                              Color(0.95f, 0.8f, 0.3f));
    wheel->transform()->SetLocalEulerAngles({90, 0, 0});
    for (int i = 0; i < 8; ++i) {
        const float a = glm::radians(45.0f * float(i));
        Shape(hub->transform(), PrimitiveType::Cube, "WheelCabin", {7.5f * std::cos(a), 7.5f * std::sin(a), -0.4f},
              {1.4f, 1.2f, 1.2f}, i % 2 ? Color(0.3f, 0.6f, 0.9f) : Color(0.9f, 0.35f, 0.4f));
    }
    Solid(ride->transform(), "Gondola", {0, 0.8f, -1.5f}, {2, 1.6f, 2}, Color(0.3f, 0.6f, 0.9f));
    Sign(ride->transform(), "Ferris wheel", {0, 3.5f, -3});
    auto* theme = Volume<ThemeEnterControl>(ride, {0, 1, -1}, {12, 2, 10});
    // One turn of the ride, then it ends by itself.
    auto* ani = ride->AddComponent<eng::Animation>();
    ani->AddClip({"Ride", 20.0f, false, {}});
    ani->clip = "Ride";
    ani->playAutomatically = false;
    theme->AniSet = ani;
    theme->IsAutoExit = true;
    // The view from the top of the wheel, over the park.
    GameObject* cam = Point(ride->transform(), "RideCamera", {0, 18.5f, -2});
    cam->transform()->SetEulerAngles({28, 200, 0});
    auto* camera = cam->AddComponent<eng::Camera>();
    camera->clearFlags = eng::CameraClearFlags::SolidColor;
    camera->backgroundColor = Color(0.62f, 0.8f, 0.95f);
    camera->farClipPlane = 400.0f;
    cam->SetActive(false);
    theme->PlayCamera = cam;
    GameObject* sounds = Point(ride->transform(), "RideSounds", {0, 2, 0});
    auto* music = sounds->AddComponent<eng::AudioSource>();
    music->SetClip(Tone("RideMusic"));
    music->SetLoop(true);
    sounds->SetActive(false);
    theme->Sounds = sounds;
    theme->Effect = Marker(ride->transform(), {0, 3, -5});
    theme->EffectClip = Tone("RideFound");
    theme->ClickClip = Tone("RideLeave");
}

void BuildParking() {
    Sign(nullptr, "Parking", {14, 3, -2.5f}, 0.6f);
    Place("Parking", {28, 0, -6}, "Machines");
    // The places where the burnt car, the fire truck and the helicopter stand.
    Flat("BurntCarParking", {28, 0, 2}, {5, 7}, Color(0.55f, 0.55f, 0.6f));
    Flat("FireTruckParking", {36, 0, 2}, {5, 7}, Color(0.55f, 0.55f, 0.6f));
    Flat("HelicopterPad", {46, 0, 2}, {8, 8}, Color(0.4f, 0.4f, 0.45f));
    Sign(nullptr, "H", {46, 0.6f, -2.1f}, 0.8f);
}

void BuildFireSpots() {
    const glm::vec3 centre = kFireSpots[0];
    GameObject* spots = Place("FireSpots", centre, "Fires");
    for (const glm::vec3& p : kFireSpots)
        Shape(spots->transform(), PrimitiveType::Cube, "FireSpot", p - centre + glm::vec3(0, 0.03f, 0), {3, 0.04f, 3},
              Color(0.35f, 0.2f, 0.15f));
    Sign(spots->transform(), "Fires", {0, 3, -3});
}

void BuildDumpster() {
    GameObject* dump = Place("Dumpster", {-14, 0, 22}, "Dumpster");
    Shape(dump->transform(), PrimitiveType::Cube, "DumpsterFloor", {0, 0.02f, 0}, {6, 0.04f, 6},
          Color(0.2f, 0.45f, 0.3f));
    Sign(dump->transform(), "Dumpster: push 10 rocks in", {0, 2.5f, 3.2f}, 0.4f);
    // Low enough that the rocks on a dump truck's bed pass over it uncounted.
    Volume<DumpsterControl>(dump, {0, 0.75f, 0}, {6, 1.5f, 6});
    for (int i = 0; i < 12; ++i) {
        const float x = -20.0f + float(i % 4) * 3.5f, z = 12.0f + float(i / 4) * 2.5f;
        GameObject* rock = Shape(nullptr, PrimitiveType::Sphere, "Rock " + std::to_string(i + 1), {x, 0.4f, z},
                                 glm::vec3(0.8f), Color(0.5f, 0.5f, 0.5f));
        auto* body = rock->AddComponent<eng::Rigidbody>();
        body->mass = 0.3f;
        body->angularDrag = 8.0f;  // rough stones: they slide more than they roll, so a bucket gets under them
        rock->AddComponent<eng::SphereCollider>();
    }
}

void BuildTargetPlace() {
    GameObject* place = Place("Place", {-14, 0, 36}, "Crate target");
    Shape(place->transform(), PrimitiveType::Cube, "PlaceMark", {0, 0.02f, 0}, {4, 0.04f, 4},
          Color(0.95f, 0.85f, 0.2f));
    Sign(place->transform(), "Bring the crate here", {0, 2.2f, 2.2f}, 0.4f);
    Volume<PlaceControl>(place, {0, 1, 0}, {4, 2, 4});
    // The crate stands on round corner feet with room between them for the
    // forklift's tines from every side, even driven in a little off the
    // middle or askew; a tine that meets a foot glances off it. It is one
    // body, so it rises whole. Heavy and rough enough that a touch or a
    // braking fork does not shove it off, light enough for the pet to push.
    GameObject* crate = GameObject::Create("Crate");
    crate->tag = "GameTag1";
    crate->transform()->SetPosition({-8, 0, 36});
    crate->AddComponent<eng::Rigidbody>()->mass = kCrateMass;
    auto* box = crate->AddComponent<eng::BoxCollider>();
    box->center = {0, kCrateFeet + 0.45f, 0};
    box->size = {kCrateWidth, 0.9f, kCrateWidth};
    box->friction = 2.0f;  // the body's surface: its feet on the ground, its floor on the tines
    const Color wood(0.7f, 0.5f, 0.3f), dark(0.5f, 0.35f, 0.2f);
    Shape(crate->transform(), PrimitiveType::Cube, "CrateBox", box->center, box->size, wood);
    const float corner = kCrateWidth / 2 - kCrateFootRadius;
    for (float x : {-corner, corner})
        for (float z : {-corner, corner}) {
            GameObject* foot = Shape(crate->transform(), PrimitiveType::Cylinder, "CrateFoot", {x, kCrateFeet / 2, z},
                                     {2 * kCrateFootRadius, kCrateFeet / 2, 2 * kCrateFootRadius}, dark);
            auto* round = foot->AddComponent<eng::CapsuleCollider>();
            round->radius = 0.5f;  // in the foot's scale: its full width
            round->height = 2.0f;  // its full height
        }
    OnMachineLayer(crate);  // carried on the forklift's tines, under the camera's eye
}

}  // namespace

JPWater* BuildWalkWorld() {
    GameObject* sun = GameObject::Create("Directional Light");
    auto* light = sun->AddComponent<eng::Light>();
    light->intensity = 1.0f;
    light->cookieSize = 6.0f;
    sun->transform()->SetEulerAngles({50, -30, 0});
    // Fog in the sky's colour, clear above water (and drawn at no cost);
    // the pool thickens it while the camera is under the surface.
    eng::RenderSettings::fog = true;
    eng::RenderSettings::fogColor = kSky;
    eng::RenderSettings::fogDensity = 0.0f;

    BuildGround();
    BuildHouse({-22, 0, -4}, {10, 7, 8}, Color(0.9f, 0.85f, 0.7f), "Shop");
    BuildHouse({-24, 0, 52}, {12, 9, 10}, Color(0.8f, 0.85f, 0.95f), "School");
    BuildHouse({22, 0, 50}, {9, 12, 9}, Color(0.95f, 0.8f, 0.8f), "Tower");
    JPWater* pool = BuildLake(light);
    BuildCourt();
    BuildPitch();
    BuildFerrisWheel();
    BuildParking();
    BuildFireSpots();
    BuildDumpster();
    BuildTargetPlace();
    return pool;
}

PG_TEMPLATE("Walk/Splash", [] { return WaterFx("Splash", Color(0.85f, 0.93f, 1.0f), 120, 4.0f); });
PG_TEMPLATE("Walk/Ripple", [] { return WaterFx("Ripple", Color(0.7f, 0.85f, 1.0f), 30, 1.0f); });
