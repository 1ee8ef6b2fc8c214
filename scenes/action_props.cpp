// The yard's action props, per pet kind. The pet stands at the room's
// origin facing the camera (which looks from -z); items stand around it in
// the room's space, each with a short label, and stay hidden until the
// pet's action shows them.
#include "scenes/action_props.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/audio_clips.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/text_mesh.h"
#include "engine/scenes/scenes.h"
#include "game/core/pet/player_ani_controller.h"
#include "game/core/pet/player_express_cat.h"
#include "game/core/props/mirror.h"
#include "game/core/props/parrot_flights.h"
#include "game/core/props/path_props.h"
#include "game/core/props/show_item_props.h"
#include "scenes/placeholder_shapes.h"

namespace {

using eng::Color;
using eng::GameObject;
using eng::PrimitiveType;
using eng::Transform;
using placeholder::Shape;
using Points = std::vector<glm::vec3>;

// Circle measures its angles in radians, with 0 towards +x and kPi / 2 towards +z, while the Euler
// angles in these functions are degrees.
constexpr float kPi = 3.14159265f;

// --- shapes ------------------------------------------------------------------------------

void Label(Transform* parent, const std::string& text, glm::vec3 pos) {
    // Parented to the item, so the text is hidden and shown together with it; `pos` is relative to
    // that parent.
    GameObject* go = GameObject::Create("Label", parent);
    go->transform()->SetLocalPosition(pos);
    go->transform()->SetLocalEulerAngles({0, 180, 0});  // readable from the camera's side
    auto* mesh = go->AddComponent<eng::TextMesh>();
    mesh->text = text;
    mesh->characterSize = 0.03f;
    mesh->fontSize = 40;
    mesh->anchor = eng::TextAnchor::MiddleCenter;
    mesh->color = Color(0.15f, 0.15f, 0.2f);
}

// A hidden item at `pos` in the room, labelled above its shapes.
GameObject* Item(Transform* parent, const std::string& name, const std::string& label, glm::vec3 pos,
                 float labelHeight = 0.6f) {
    // The caller adds its shapes to the returned object afterwards, as children, so they stay
    // hidden with it. `pos` is relative to `parent`: items made under a prop and items made
    // directly under the props root still share one coordinate frame, because the prop objects are
    // created without an offset of their own.
    GameObject* item = GameObject::Create(name, parent);
    item->transform()->SetLocalPosition(pos);
    Label(item->transform(), label, {0, labelHeight, 0});
    item->SetActive(false);
    return item;
}

// Adds a looping emitter to `go` itself, so the particles share the active state of whatever item
// carries it. With a lifetime of 1 s, `rate` is also roughly the number of particles alive at
// once: 40 for the rain, 60 for the strike.
eng::ParticleSystem* Sparks(GameObject* go, const Color& color, float rate, float gravity, float speed) {
    auto* ps = go->AddComponent<eng::ParticleSystem>();
    ps->startColor = color;
    ps->startSize = 0.07f;
    ps->startSpeed = speed;
    ps->startLifetime = 1.0f;
    ps->duration = 1.0f;
    ps->loop = true;
    ps->emissionRate = rate;
    ps->shapeAngle = 80;
    ps->gravityModifier = gravity;
    // Particles already emitted keep their place in the world when the emitter moves. The wing
    // trails depend on this: in the pet's own space they would travel along with it instead of
    // staying behind.
    ps->simulationSpace = eng::ParticleSystemSimulationSpace::World;
    return ps;
}

// Creates an object under `parent` with a P on it and sets the animation code the prop belongs to.
// The pets' actions use 1 to 5 in this code, the entrances -1. The object itself stays active;
// only the item a prop refers to is hidden, so the prop's component can still run. P must have a
// CurrentAniType member.
template <class P>
P* Prop(Transform* parent, const char* name, int code) {
    auto* p = GameObject::Create(name, parent)->AddComponent<P>();
    p->CurrentAniType = code;
    return p;
}

// --- paths -------------------------------------------------------------------------------

PathPoints* MakePath(Transform* parent, const std::string& name, Points points) {
    // The path gets an object of its own, so the prop that follows it only needs a reference.
    // `points` is taken by value and moved in, since the callers pass temporaries.
    auto* path = GameObject::Create(name, parent)->AddComponent<PathPoints>();
    path->points = std::move(points);
    return path;
}

// n points on a horizontal circle, from `start` radians, rising by `rise` in all.
Points Circle(glm::vec3 centre, float radius, int n, float start = 0, float rise = 0, float turns = 1) {
    Points out;
    for (int i = 0; i < n; ++i) {
        // Dividing by n - 1 puts the last point exactly at t = 1; a single point would divide by
        // zero, so it takes t = 0, the start of the circle.
        const float t = n > 1 ? float(i) / float(n - 1) : 0.0f;
        const float a = start + turns * 2 * kPi * t;
        out.push_back(centre + glm::vec3(radius * std::cos(a), rise * t, radius * std::sin(a)));
    }
    return out;
}

// n points from a to b, the last being b.
Points Line(glm::vec3 a, glm::vec3 b, int n) {
    Points out;
    for (int i = 1; i <= n; ++i) out.push_back(a + (b - a) * (float(i) / float(n)));
    return out;
}

// Appends the parts in order and keeps every point, including one shared by two neighbours: in
// ParrotPath3 the first Line ends at {1.1, 0.3, 1.2}, where the Circle also begins. Such a point
// counts twice in any index into the path.
Points Join(std::initializer_list<Points> parts) {
    Points out;
    for (const Points& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// --- the kinds' props ---------------------------------------------------------------------

void MonkeyProps(Transform* props) {
    auto* banana = Prop<MoveBanana>(props, "MoveBanana", 1);
    banana->MoveTime = 8;
    // Negative z is the camera's side, so the banana lies in front of the pet and to one side.
    banana->ChildItem = Item(banana->transform(), "Banana", "Banana", {0.9f, 0.35f, -0.7f});
    GameObject* fruit = Shape(banana->ChildItem->transform(), PrimitiveType::Capsule, "BananaLook", glm::vec3(0),
                              {0.14f, 0.3f, 0.14f}, Color(1.0f, 0.88f, 0.2f));
    fruit->transform()->SetLocalEulerAngles({0, 0, 60});

    auto* apple = Prop<MoveApple>(props, "MoveApple", 4);
    apple->ChildItem = Item(apple->transform(), "Apple", "Apple", {-0.9f, 0.3f, -0.7f});
    Shape(apple->ChildItem->transform(), PrimitiveType::Sphere, "AppleLook", glm::vec3(0), glm::vec3(0.32f),
          Color(0.85f, 0.12f, 0.1f));
    Shape(apple->ChildItem->transform(), PrimitiveType::Cylinder, "Stalk", {0, 0.2f, 0}, {0.03f, 0.06f, 0.03f},
          Color(0.3f, 0.55f, 0.2f));
}

void MouseProps(Transform* props) {
    auto* cheese = Prop<MoveCheese>(props, "MoveCheese", 4);
    cheese->ChildItem = Item(cheese->transform(), "Cheese", "Cheese", {1.5f, 0.2f, -0.3f});
    GameObject* wedge = Shape(cheese->ChildItem->transform(), PrimitiveType::Cube, "CheeseLook", glm::vec3(0),
                              {0.5f, 0.35f, 0.4f}, Color(1.0f, 0.82f, 0.25f));
    wedge->transform()->SetLocalEulerAngles({0, 25, 0});
    // An empty marker that carries only a position and a heading. It hangs under the props root
    // and not under the cheese, so hiding the cheese leaves it alone. It stands 0.7 short of the
    // cheese along x, at the same z.
    GameObject* spot = GameObject::Create("CheeseSpot", props);
    spot->transform()->SetLocalPosition({0.8f, 0, -0.3f});
    spot->transform()->SetLocalEulerAngles({0, 120, 0});  // half turned to the cheese
    cheese->ResetPos = spot->transform();

    // These two need no item, only their codes and, for the second, a duration.
    Prop<MovePos>(props, "MovePos", 3);
    Prop<MovePlayer>(props, "MovePlayer", 2)->MoveTime = 6;
}

void ChickProps(Transform* props) {
    auto* mirror = Prop<MoveMirror>(props, "MoveMirror", 4);
    // Must be the same string the mirror is registered under with PG_TEMPLATE below.
    mirror->MirrorTemplate = "Props/Mirror";
    // Beside the pet, turned to show it to the camera.
    GameObject* stand = GameObject::Create("MirrorStand", mirror->transform());
    stand->transform()->SetLocalPosition({1.1f, 0, 1.0f});
    stand->transform()->SetLocalEulerAngles({0, 33, 0});
    stand->SetActive(false);
    mirror->ChildItem = stand;
}

void DragonProps(Transform* props) {
    auto* rain = Prop<MoveRain>(props, "MoveRain", 2);
    rain->DelayTime = 1;
    rain->MoveTime = 6;
    // Straight above the pet's place at the origin, so the drops come down on it.
    rain->ChildItem = Item(rain->transform(), "Rain", "Rain", {0, 2.75f, 0}, 0.5f);
    Transform* cloud = rain->ChildItem->transform();
    for (float x : {-0.5f, 0.0f, 0.5f})
        Shape(cloud, PrimitiveType::Sphere, "Cloud", {x, x == 0 ? 0.1f : 0.0f, 0}, {0.7f, 0.45f, 0.5f},
              Color(0.55f, 0.58f, 0.65f));
    // The emitter is a child of the cloud's item, so the rain starts and stops being visible with
    // the cloud.
    Sparks(GameObject::Create("Drops", cloud), Color(0.35f, 0.55f, 1.0f), 40, 1.0f, 0.4f);
}

void RabbitProps(Transform* props) {
    auto* carrots = Prop<MoveItems>(props, "MoveItems", 3);
    carrots->MoveTime = 8;
    carrots->ChildItem = Item(carrots->transform(), "Carrots", "Carrots", {-0.75f, 0.15f, -0.8f});
    for (int i = 0; i < 3; ++i) {
        GameObject* c = Shape(carrots->ChildItem->transform(), PrimitiveType::Cylinder, "Carrot",
                              {0.22f * float(i - 1), 0, 0}, {0.08f, 0.18f, 0.08f}, Color(1.0f, 0.5f, 0.1f));
        c->transform()->SetLocalEulerAngles({0, 0, 80});
    }
    // Sound only: this prop has a clip and a duration but no item to show.
    auto* crunch = Prop<MoveItemAudio>(props, "MoveItemAudio", 2);
    crunch->MoveTime = 1;
    crunch->Clip = eng::AudioClips::Load("props/rabbit_crunch");
}

void PigProps(Transform* props) {
    auto* balls = Prop<MoveSmallBalls>(props, "MoveSmallBalls", 3);
    balls->MoveTime = 8;
    balls->ChildItem = Item(balls->transform(), "SmallBalls", "Balls", {0, 0.12f, -0.9f}, 0.45f);
    const Color colours[] = {Color(0.9f, 0.2f, 0.2f), Color(0.2f, 0.5f, 0.95f), Color(0.95f, 0.85f, 0.2f),
                             Color(0.3f, 0.8f, 0.35f), Color(0.8f, 0.35f, 0.85f)};
    // i - 2 centres the row, x running from -0.6 to 0.6, and i % 2 sets every second ball 0.1
    // back. The count has to stay within the five entries of `colours`.
    for (int i = 0; i < 5; ++i)
        Shape(balls->ChildItem->transform(), PrimitiveType::Sphere, "Ball", {0.3f * float(i - 2), 0, 0.1f * float(i % 2)},
              glm::vec3(0.22f), colours[i]);
}

void BirdProps(Transform* props) {
    auto* loop = Prop<MoveBird>(props, "MoveBird", 2);
    loop->MoveTime = 8;
    // The circle starts at {1.3, 1.8, 1.2} and, risen by 0.4, ends at {1.3, 2.2, 1.2}, which is
    // why the last Line starts from there. Changing the centre, radius or rise means changing that
    // Line too. Like the other complete routes here, it ends at the origin, where the pet stands.
    loop->Path = MakePath(props, "BirdPath",
                          Join({Line({0, 0, 0}, {1.2f, 1.6f, 0.5f}, 2), Circle({0, 1.8f, 1.2f}, 1.3f, 12, 0, 0.4f),
                                Line({1.3f, 2.2f, 1.2f}, {0, 0, 0}, 3)}));
    auto* entrance = Prop<MoveBirdPrologue>(props, "MoveBirdPrologue", -1);
    entrance->MoveTime = 3;
    entrance->Path = MakePath(props, "BirdEntrance", {{-2.6f, 2.6f, 1.5f}, {-1.2f, 1.6f, 0.4f}, {0, 0, 0}});
}

void CatProps(Transform* props) {
    auto* chase = Prop<MoveCatThree>(props, "MoveCatThree", 2);
    chase->MoveTime = 6;
    // Starting at -kPi / 2 puts the first point at {0, 0, -0.8}, on the camera's side of the pet;
    // the loop then runs round behind it, and the added origin brings the cat home.
    chase->Path = MakePath(props, "CatPath", Join({Circle({0, 0, 0.6f}, 1.4f, 14, -kPi / 2), {{0, 0, 0}}}));
    auto* entrance = Prop<MoveCatPrologue>(props, "MoveCatPrologue", -1);
    entrance->MoveTime = 3;
    entrance->Path = MakePath(props, "CatEntrance", {{2.4f, 0, 1.8f}, {1.2f, 0, 0.5f}, {0, 0, 0}});
}

void UnicornProps(Transform* props) {
    auto* entrance = Prop<MoveUnicornPrologue>(props, "MoveUnicornPrologue", -1);
    entrance->MoveTime = 3.5f;
    // The first waypoint lies on the way in from the start pose that LinkActionPropsToPet places
    // at {-3.2, 0, 2.0}, so the two should be moved together.
    entrance->Path = MakePath(props, "UnicornEntrance", {{-2.0f, 0, 1.2f}, {-0.9f, 0, 0.4f}, {0, 0, 0}});
}

// --- the parrot ---------------------------------------------------------------------------

using Clip = ParrotFlightProp::Clip;
// Adds the shared folder and prefix: "run" loads "props/parrot_run".
Clip ParrotClip(const std::string& name) { return eng::AudioClips::Load("props/parrot_" + name); }

void ParrotProps(Transform* props) {
    // 1: runs three steps, waits for the lightning, then runs and flies a loop.
    auto* one = Prop<MoveParrotOne>(props, "MoveParrotOne", 1);
    one->MoveSpeed = 0.45f;  // six times that after the third step
    // The first Line's count gives the three steps before the lightning, and its end {-0.9, 0,
    // 0.4} is where the bolt and the strike are placed below. Moving that point or changing the
    // count of 3 affects all of them.
    one->Path = MakePath(props, "ParrotPath1",
                         Join({Line({0, 0, 0}, {-0.9f, 0, 0.4f}, 3), Line({-0.9f, 0, 0.4f}, {1.4f, 0, 0.8f}, 14),
                               Circle({0, 1.6f, 1.0f}, 1.4f, 11, 0, 0.5f), Line({1.4f, 2.1f, 1.0f}, {0, 0, 0}, 2)}));
    one->Effect = Item(props, "Lightning", "Lightning", {-0.9f, 1.5f, 0.4f}, 1.7f);
    // The item's centre is at height 1.5 and the bolt is 3 tall, so it reaches from the floor to
    // 3.0, just under the label at 3.2.
    Shape(one->Effect->transform(), PrimitiveType::Cube, "Bolt", glm::vec3(0), {0.12f, 3.0f, 0.12f},
          Color(1.0f, 0.95f, 0.3f));
    one->EffectCollision = Item(props, "Strike", "Zap!", {-0.9f, 0.15f, 0.4f}, 0.5f);
    Sparks(one->EffectCollision.get(), Color(1.0f, 0.85f, 0.2f), 60, 0.3f, 1.5f);
    // Each entry pairs the address of a clip field with a name, so the assignment through the
    // pointer fills the prop itself. The first entry spells out std::pair to fix the list's
    // element type; the others convert to it.
    for (auto [clip, name] : {std::pair{&one->MoveAudio1, "run"}, {&one->MoveAudio2, "flap"},
                              {&one->MoveAudio3, "dash"}, {&one->LightningLoop, "lightning"},
                              {&one->LightningImpact, "impact"}})
        *clip = ParrotClip(name);

    // 2: climbs and draws two circles in the air.
    auto* two = Prop<MoveParrotTwo>(props, "MoveParrotTwo", 2);
    two->MoveSpeed = 0.6f;
    // Both circles start at angle kPi, on the -x side: the climb ends at {-1.0, 1.8, 0.8}, where
    // the first begins, and the last Line leaves from {-1.4, 2.2, 0.8}, where the second closes.
    two->Path = MakePath(props, "ParrotPath2",
                         Join({Line({0, 0, 0}, {-1.0f, 1.8f, 0.8f}, 4), Circle({0, 1.8f, 0.8f}, 1.0f, 10, kPi),
                               Circle({0, 2.2f, 0.8f}, 1.4f, 14, kPi), Line({-1.4f, 2.2f, 0.8f}, {0, 0, 0}, 2)}));
    two->CircleOne = Item(props, "CircleOne", "Circle", {0, 1.8f, 0.8f}, 0.3f);
    // The rings mark the flown circles: width 2.0 for radius 1.0 here and 2.8 for radius 1.4
    // below, each at its circle's centre. They need to change together with the path.
    Shape(two->CircleOne->transform(), PrimitiveType::Cylinder, "Ring", glm::vec3(0), {2.0f, 0.01f, 2.0f},
          Color(0.6f, 0.85f, 1.0f));
    two->CircleTwo = Item(props, "CircleTwo", "Circle", {0, 2.2f, 0.8f}, 0.3f);
    Shape(two->CircleTwo->transform(), PrimitiveType::Cylinder, "Ring", glm::vec3(0), {2.8f, 0.01f, 2.8f},
          Color(1.0f, 0.75f, 0.9f));
    two->MoveAudio = ParrotClip("whoosh");
    two->MoveAudio2 = ParrotClip("whoosh2");

    // 3: a tornado the parrot spirals up around, with trails from its wings.
    auto* three = Prop<MoveParrotThree>(props, "MoveParrotThree", 3);
    three->MoveSpeed = 0.7f;
    // Three turns of radius 1.1 climb from 0.3 to 2.7 around the funnel, whose own radius of 0.35
    // leaves the parrot well clear of it.
    three->Path = MakePath(props, "ParrotPath3",
                           Join({Line({0, 0, 0}, {1.1f, 0.3f, 1.2f}, 12), Circle({0, 0.3f, 1.2f}, 1.1f, 33, 0, 2.4f, 3),
                                 Line({1.1f, 2.7f, 1.2f}, {0, 0, 0}, 4)}));
    three->Tornado = Item(props, "Tornado", "Tornado", {0, 1.4f, 1.2f}, 1.6f);
    Shape(three->Tornado->transform(), PrimitiveType::Cylinder, "Funnel", glm::vec3(0), {0.7f, 1.4f, 0.7f},
          Color(0.7f, 0.72f, 0.78f));
    three->MoveAudio = ParrotClip("wind");

    // 4: flies out, lands, stands 2 s and walks back.
    auto* four = Prop<MoveParrotFour>(props, "MoveParrotFour", 4);
    four->MoveSpeed = 0.6f;
    // The single-point Line is the landing: the parrot drops from the circle's end to {1.6, 0,
    // 0.2} in one leg. That is the 19th of 31 points (2 + 16 + 1), and the last 12 are the walk
    // back. Changing an earlier count shifts the landing's index.
    four->Path = MakePath(props, "ParrotPath4",
                          Join({Line({0, 0, 0}, {0.8f, 1.6f, 0.6f}, 2), Circle({0, 1.8f, 1.0f}, 1.5f, 16, 0, 0.3f),
                                Line({1.5f, 2.1f, 1.0f}, {1.6f, 0, 0.2f}, 1), Line({1.6f, 0, 0.2f}, {0, 0, 0}, 12)}));
    four->MoveAudio1 = ParrotClip("wings");
    four->MoveAudio2 = ParrotClip("land");
    four->MoveAudio3 = ParrotClip("steps");

    // 5: four legs: a flight, a dive to the pond, a run, a walk home.
    auto* five = Prop<MoveParrotFive>(props, "MoveParrotFive", 5);
    // Each leg begins with a new point rather than repeating the end of the one before, so the
    // four run on as one route. The speed is not set here and keeps the component's default.
    five->Path = MakePath(props, "ParrotPath5", {{0.6f, 1.2f, 0.4f}, {1.6f, 2.2f, 1.2f}, {0.4f, 2.4f, 1.8f}});
    five->Path1 = MakePath(props, "ParrotPath5Dive", {{-0.8f, 1.0f, 1.6f}, {-1.5f, 0, 1.2f}});
    five->Path2 = MakePath(props, "ParrotPath5Run", {{-0.5f, 0, 0.4f}, {0.8f, 0, 0.2f}, {1.6f, 0, -0.4f}});
    five->Path3 = MakePath(props, "ParrotPath5Walk", {{0.8f, 0, -0.3f}, {0, 0, 0}});
    // Placed 0.1 above the dive's last point, as the dust below is above the run's last point;
    // each effect has to follow its leg if that is moved.
    five->CollisionPar1 = Item(props, "Splash", "Splash", {-1.5f, 0.1f, 1.2f}, 0.5f);
    Sparks(five->CollisionPar1.get(), Color(0.4f, 0.7f, 1.0f), 50, 0.6f, 1.2f);
    five->CollisionPar2 = Item(props, "Dust", "Dust", {1.6f, 0.1f, -0.4f}, 0.5f);
    Sparks(five->CollisionPar2.get(), Color(0.75f, 0.65f, 0.5f), 40, 0.2f, 0.6f);
    for (auto [clip, name] : {std::pair{&five->MoveAudio1, "dive"}, {&five->MoveAudio2, "skid"},
                              {&five->MoveAudio3, "run"}, {&five->MoveAudio4, "steps"}})
        *clip = ParrotClip(name);
}

// --- the mirror ---------------------------------------------------------------------------

// A standing mirror: the surface (on layer 4, which reflections leave out)
// in a wooden frame, and the reflection camera in the surface's plane
// looking out of it.
GameObject* BuildMirror() {
    GameObject* root = GameObject::Create("Mirror");
    auto* settings = root->AddComponent<MirrorScript>();
    settings->TextureSize = 256;  // the software renderer draws it every frame
    settings->FarClipPlane = 60;
    const glm::vec2 size{1.3f, 1.9f};
    // The frame's four bars stay clear of the surface, which draws as a picture.
    const Color wood(0.55f, 0.35f, 0.2f);
    // cx is the height of the surface's centre. The surface and the reflection camera below repeat
    // it as 1.05, and all three have to agree, or the picture no longer sits in the frame.
    const float cx = 1.05f, bar = 0.08f;
    for (float side : {-1.0f, 1.0f}) {
        // The side bars' centres are at x = ±0.69, so their inner edges at ±0.65 just meet the 1.3
        // wide surface. They are 2.06 tall to cover the corners, and the top and bottom bars fit
        // between them.
        Shape(root->transform(), PrimitiveType::Cube, "FrameSide", {side * (size.x + bar) / 2, cx, 0},
              {bar, size.y + 2 * bar, 0.06f}, wood);
        Shape(root->transform(), PrimitiveType::Cube, "FrameBar", {0, cx + side * (size.y + bar) / 2, 0},
              {size.x, bar, 0.06f}, wood);
    }
    Shape(root->transform(), PrimitiveType::Cube, "Foot", {0, 0.05f, 0.1f}, {0.8f, 0.1f, 0.4f},
          Color(0.5f, 0.32f, 0.18f));
    GameObject* surface = eng::CreatePrimitive(PrimitiveType::Quad, "Surface");
    surface->transform()->SetParent(root->transform(), false);
    surface->transform()->SetLocalPosition({0, 1.05f, 0});
    surface->transform()->SetLocalScale({size.x, size.y, 1});
    surface->SetLayer(4);
    auto* look = surface->GetComponent<eng::MeshRenderer>();
    // Each mirror gets a material of its own, so what is set on this one does not show on other
    // objects. It must be assigned before the shader is set through sharedMaterial() on the next
    // line.
    look->SetSharedMaterial(eng::Material::Create(Color::white, "MirrorSurface"));
    // Unlit, because the reflected picture already contains the scene's lighting and would
    // otherwise be shaded a second time.
    look->sharedMaterial()->shader = "Unlit/Texture";
    surface->AddComponent<MirrorReflectionScript>();

    GameObject* camObject = GameObject::Create("MirrorCamera", root->transform());
    camObject->transform()->SetLocalPosition({0, 1.05f, 0});
    camObject->transform()->SetLocalEulerAngles({0, 180, 0});  // forward: the surface's visible side
    // Drawn only when the surface asks, never as a camera of the frame.
    camObject->AddComponent<eng::Camera>()->SetEnabled(false);
    camObject->AddComponent<MirrorCameraScript>()->MirrorObject = surface;
    Label(root->transform(), "Mirror", {0, 2.2f, -0.05f});
    return root;
}

}  // namespace

// Registers the builder by name; ChickProps refers to the mirror only through this string.
PG_TEMPLATE("Props/Mirror", BuildMirror);

// Makes a new empty root on each call, at the room's origin, so positions under it are room
// positions.
Transform* ActionPropsRoot(Transform* room) { return GameObject::Create("ActionProps", room)->transform(); }

// Adds the kind's props under `props` without removing earlier ones, so a second call on the same
// root doubles them. Kinds not listed get none. Call it before LinkActionPropsToPet, which
// searches for what is built here.
void BuildActionProps(Transform* props, PlayerType kind) {
    switch (kind) {
        case PlayerType::Monkey: MonkeyProps(props); break;
        case PlayerType::Mouse: MouseProps(props); break;
        case PlayerType::Chick: ChickProps(props); break;
        case PlayerType::Dragon: DragonProps(props); break;
        case PlayerType::Rabbit: RabbitProps(props); break;
        case PlayerType::Pig: PigProps(props); break;
        case PlayerType::Bird: BirdProps(props); break;
        case PlayerType::Cat: CatProps(props); break;
        case PlayerType::Unicorn: UnicornProps(props); break;
        case PlayerType::Parrot: ParrotProps(props); break;
        default: break;
    }
}

// Fills the references that need the living pet. Kinds without these props simply give empty
// loops, and without a pet or its controller nothing is linked. The searches pass true to include
// inactive objects. Each call creates new start and trail objects, so it is meant to run once per
// pet.
void LinkActionPropsToPet(Transform* props, GameObject* petRoot) {
    PlayerAniController* pet = petRoot ? petRoot->GetComponentInChildren<PlayerAniController>(true) : nullptr;
    if (!pet) return;
    GameObject* holder = props->gameObject();
    for (MoveCatPrologue* cat : holder->GetComponentsInChildren<MoveCatPrologue>(true)) {
        cat->playerControl = pet;
        cat->CatExpressSet = pet->GetComponent<PlayerExpressCat>();
    }
    for (MoveUnicornPrologue* unicorn : holder->GetComponentsInChildren<MoveUnicornPrologue>(true)) {
        unicorn->playerControl = pet;
        // The start pose is local to the pet's parent, so a pet without one gets no StartPos,
        // though it is still linked as playerControl.
        if (!pet->transform()->parent()) continue;
        // The pet takes this local pose before it gallops in.
        GameObject* start = GameObject::Create("UnicornStartPos", pet->transform()->parent());
        start->transform()->SetLocalPosition({-3.2f, 0, 2.0f});
        // A yaw of 120 degrees faces about {0.87, 0, -0.5}, nearly along the way to the entrance's
        // first waypoint at {-2.0, 0, 1.2}.
        start->transform()->SetLocalEulerAngles({0, 120, 0});
        unicorn->StartPos = start->transform();
    }
    // The tornado flight's wing trails ride on the pet.
    for (MoveParrotThree* three : holder->GetComponentsInChildren<MoveParrotThree>(true)) {
        // side gives both the field and the offset: -1 fills LeftTrail at x = -0.5, 1 fills
        // RightTrail at x = 0.5. `trail` points to the field, so the assignment at the end of the
        // loop reaches the prop.
        for (auto [trail, side] : {std::pair{&three->LeftTrail, -1.0f}, {&three->RightTrail, 1.0f}}) {
            GameObject* t = GameObject::Create(side < 0 ? "LeftTrail" : "RightTrail", pet->transform());
            t->transform()->SetLocalPosition({side * 0.5f, 0.6f, 0.2f});
            // No gravity and a speed of 0.1 for 1 s: a spark drifts only about 0.1 from where the
            // wing left it, which draws the line of flight.
            Sparks(t, Color(1, 1, 1), 30, 0, 0.1f);
            t->SetActive(false);
            *trail = t;
        }
    }
}

// Sets up the flights on the model itself instead of among the action props, with the paths under
// `petRoot`. `model` is used unchecked and must exist.
void BuildParrotIdleFlights(GameObject* model, Transform* petRoot, PlayerAniController* pet) {
    auto* idle = model->AddComponent<ParrotIdleMoveCall>();
    idle->playerControl = pet;
    idle->MoveSpeed = 4;
    // The circle opens at {0, 1.4, -0.2}, above and slightly in front of the pet, and ends 0.3
    // higher before the origin closes the path.
    idle->Path = MakePath(petRoot, "ParrotIdlePath", Join({Circle({0, 1.4f, 0.8f}, 1.0f, 10, -kPi / 2, 0.3f), {{0, 0, 0}}}));
    // Here the rise is negative: the circle begins at {-1.2, 2.0, 1.0}, where the climb ends, and
    // sinks by 0.8 to {-1.2, 1.2, 1.0}, where the last Line takes over.
    idle->Path2 = MakePath(petRoot, "ParrotIdlePath2",
                           Join({Line({0, 0, 0}, {-1.2f, 2.0f, 1.0f}, 3), Circle({0, 2.0f, 1.0f}, 1.2f, 9, kPi, -0.8f),
                                 Line({-1.2f, 1.2f, 1.0f}, {0, 0, 0}, 3)}));
}
