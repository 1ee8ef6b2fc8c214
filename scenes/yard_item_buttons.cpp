/*
 * Builds the yard's winter dressing and the row of play buttons under the pet panel, each button
 * wired to the component that runs its feature. BuildYardChristmas makes the ChristmasSet that the
 * ball button later looks for under the yard room, so it has to run before BuildYardItemButtons
 * for the fireworks to be linked. The buttons are then built in a fixed order, because the
 * hit-ball feature collects the buttons of the drag and ball features by index. Each feature
 * component sits on the common object, while dialogs and progress bars get roots of their own and
 * start hidden. Firework effects are registered as templates during static initialisation, apart
 * from both builders.
 */
#include "scenes/yard_item_buttons.h"

#include <string>
#include <tuple>

#include "engine/audio/audio_clips.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scenes/scenes.h"
#include "game/core/pet/player_ani_controller.h"
#include "game/core/pet/player_sound_control.h"
#include "game/core/props/move_item_dog.h"
#include "game/core/util/removal.h"
#include "game/home/panels/ui_out_door.h"
#include "game/home/yard/can_drag_player.h"
#include "game/home/yard/can_show_button.h"
#include "game/home/yard/can_show_reaction.h"
#include "game/home/yard/christmas_set.h"
#include "game/home/yard/click_item.h"
#include "game/home/yard/drag_player_ani.h"
#include "game/home/yard/move_ball.h"
#include "game/home/yard/particle_system_sound.h"
#include "game/home/yard/pet_kind_skills.h"
#include "game/build_settings.h"
#include "scenes/placeholder_shapes.h"
#include "scenes/placeholder_widgets.h"

namespace {

using eng::Color;
using eng::EventDelegate;
using eng::GameObject;
using eng::PrimitiveType;
using placeholder::Label;
using placeholder::RetainedButton;
using placeholder::Shape;
using placeholder::Sprite;

constexpr Color kItem{0.30f, 0.60f, 0.55f, 1.0f};
// Marks what costs the player a video or an ad: the badges on the buttons and the "Double" choice
// of the reward dialog.
constexpr Color kVideo{0.85f, 0.20f, 0.20f, 1.0f};
constexpr Color kGlow{1.0f, 0.90f, 0.30f, 0.8f};
constexpr Color kDim{0.0f, 0.0f, 0.0f, 0.6f};
constexpr Color kDialog{0.12f, 0.14f, 0.20f, 1.0f};
constexpr Color kYes{0.30f, 0.65f, 0.35f, 1.0f};
constexpr Color kNo{0.55f, 0.30f, 0.30f, 1.0f};

// Gives null both for a null object and for one without a mesh renderer, so callers can pass on a
// lookup unchecked.
eng::Renderer* RendererOf(GameObject* go) { return go ? go->GetComponent<eng::MeshRenderer>() : nullptr; }

// --- the Christmas dressing -------------------------------------------------------

// One firework: a burst of coloured sparks high over the yard, gone after its lifetime.
GameObject* FireworkEffect(int n) {
    static const Color kColors[] = {Color(1, 0.3f, 0.3f), Color(0.3f, 1, 0.4f), Color(0.4f, 0.6f, 1),
                                    Color(1, 0.9f, 0.3f), Color(1, 0.4f, 1)};
    GameObject* root = GameObject::Create("Effect_" + std::to_string(n));
    GameObject* burst = GameObject::Create("Burst", root->transform());
    // Spreads the bursts by number without random values: x runs from -5 to 5 and y from 0 to 3.
    // Number 3 gives 21 % 11 = 10, so x is 5 and y is 3. As 7 and 11 share no factor, eleven
    // numbers in a row get eleven different x places.
    burst->transform()->SetLocalPosition({static_cast<float>((n * 7) % 11) - 5.0f, static_cast<float>(n % 4), 0});
    burst->transform()->SetLocalEulerAngles({-90, 0, 0});
    auto* ps = burst->AddComponent<eng::ParticleSystem>();
    ps->startColor = kColors[n % 5];
    ps->startSize = 0.35f;
    ps->startSpeed = 6;
    ps->startLifetime = 1.6f;
    ps->duration = 0.25f;
    ps->loop = false;
    // With a duration of 0.25 s this makes about 60 sparks. The last ones die near 1.85 s, well
    // before the root is removed at 3 s, which leaves time for the sounds to finish.
    ps->emissionRate = 240;
    ps->shapeAngle = 180;
    ps->gravityModifier = 0.3f;
    auto* voice = burst->AddComponent<eng::AudioSource>();
    // Silent on creation: the voice is handed to ParticleSystemSound, which holds the bang and
    // crackle clips for it. The shoot sound has its own source on the root.
    voice->SetPlayOnAwake(false);
    auto* sound = burst->AddComponent<ParticleSystemSound>();
    sound->AudioSet = voice;
    sound->_explosionSound = {eng::AudioClips::Load("yard/firework_bang")};
    sound->_crackleSound = {eng::AudioClips::Load("yard/firework_crackle")};
    // One shoot for the burst, not one per spark.
    root->AddComponent<eng::AudioSource>()->SetClip(eng::AudioClips::Load("yard/firework_shoot"));
    root->AddComponent<removal::destroyByTime>()->DeatroyTime = 3.0f;
    return root;
}

// The bool exists so that the registration runs during static initialisation. The effects' names
// count from 1, and each builder copies its n because it is called later, when the loop variable
// is gone.
const bool kFireworks = [] {
    for (int n = 1; n <= ChristmasSet::kEffects; ++n)
        eng::Templates::Register(ChristmasSet::kEffectPath + std::to_string(n), [n] { return FireworkEffect(n); });
    return true;
}();

GameObject* Decoration(eng::Transform* parent, const char* name, PrimitiveType type, glm::vec3 pos, glm::vec3 size,
                       Color color) {
    // The root carries the position and the visible shape hangs half of size.y above it, so moving
    // the decoration means moving its foot, whatever its height.
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(pos);
    Shape(go->transform(), type, std::string(name) + "Look", {0, size.y * 0.5f, 0}, size, color);
    return go;
}

// A dialog above the panel that takes every touch, hidden.
GameObject* Dialog(const std::string& name, const std::string& text) {
    // Root order 30 puts dialogs over the bars at 20 and the praise text at 25. Inside, the
    // blocker is lowest, the box is at 1, and the text is at 2, the depth callers also give their
    // buttons.
    GameObject* root = placeholder::RetainedRoot(name, 30);
    Sprite(root, "Blocker", {480, 1000}, {0, 0}, kDim)->raycastTarget = true;
    Sprite(root, "Box", {400, 260}, {0, 20}, kDialog, 1);
    Label(root, "Text", text, {360, 90}, {0, 80}, 24, 2);
    root->SetActive(false);
    return root;
}

GameObject* Badge(GameObject* button, const char* text, Color color) {
    // Depths 4 and 5 keep the badge over its button at 2 and over the fireworks mask at 3.
    GameObject* badge = Sprite(button, "ButtonPoint", {44, 22}, {32, 26}, color, 4)->gameObject();
    Label(badge, "Text", text, {44, 20}, {0, 0}, 13, 5);
    badge->SetActive(false);
    return badge;
}

GameObject* Glow(GameObject* button) {
    // Lies at depth 1, behind the button at 2, and shows because it is larger: against a button of
    // 90 by 56 it leaves a rim of 7 on each side.
    GameObject* glow = Sprite(button, "UpgradeLight", {104, 70}, {0, 0}, kGlow, 1)->gameObject();
    glow->SetActive(false);
    return glow;
}

// A bar: its back and a filled sprite over it.
eng::UISprite* Bar(GameObject* parent, const char* name, glm::vec2 size, glm::vec2 pos, Color fill) {
    // Returns the fill, not the back, as the fill is what changes. Callers that show or hide the
    // whole bar take the fill's parent. Taking 4 off the size leaves a border of 2 all round, so
    // 300 by 18 holds a fill of 296 by 14.
    GameObject* back = Sprite(parent, name, size, pos, Color(0.15f, 0.15f, 0.2f, 0.85f), 6)->gameObject();
    eng::UISprite* f = Sprite(back, "Fill", size - glm::vec2(4), {0, 0}, fill, 7);
    f->type = eng::UISprite::Type::Filled;
    return f;
}

// The drag button, its guide and unlock panel, and the action row's bar.
CanDragPlayer* DragButton(GameObject* common, UIOutDoor* panel, GameObject* yardRoom) {
    // Never returns null, as the caller dereferences the result. The action buttons must already
    // be on the common object: one that isn't found is left out of the list, and those after it
    // move down an index.
    auto* drag = common->AddComponent<CanDragPlayer>();
    for (int n = 1; n <= 5; ++n)
        if (eng::Transform* b = common->transform()->Find("ButtonAction" + std::to_string(n)))
            drag->ActionButtons.emplace_back(b->gameObject());
    drag->AdsIcon = panel->AdsIcon;
    GameObject* button =
        RetainedButton(common, "ButtonDrag", "Drag\n(hold Space)", {96, 56}, {-190, 190}, kItem, EventDelegate(drag, "ClickButton"), 2)
            ->gameObject();
    drag->Button = button;
    drag->ButtonPoint = Badge(button, "video", kVideo);
    drag->UpgradeLight = Glow(button);
    GameObject* guide = Sprite(common, "TouchGuide", {40, 40}, {-190, 250}, Color(1, 0.85f, 0.6f), 8)->gameObject();
    Label(guide, "Text", "touch", {60, 20}, {0, -28}, 14, 9);
    guide->SetActive(false);
    drag->TouchGuide = guide;
    eng::UISprite* fill = Bar(common, "ItemTime", {300, 18}, {0, 300}, Color(0.95f, 0.8f, 0.2f));
    // The fill's parent is the bar's back, so switching Progress hides both sprites.
    drag->Progress = fill->transform()->parent()->gameObject();
    drag->ProgressFill = fill;
    drag->Progress->SetActive(false);
    GameObject* unlock = Dialog("DragUnlockPanel", "Watch a video to drag\nyour pet over the lawn?");
    // The handler is given by name as a string, so it has to match the method of the component;
    // renaming one means changing the other.
    RetainedButton(unlock, "ButtonWatch", "Watch", {140, 56}, {-85, -40}, kYes, EventDelegate(drag, "WatchVideoAds"), 2);
    RetainedButton(unlock, "ButtonClose", "Close", {140, 56}, {85, -40}, kNo, EventDelegate(drag, "Cancel"), 2);
    drag->UnLockPanel = unlock;

    // The pet follows the finger inside the lawn in front of its kennel: the
    // part of it the camera sees between the two button columns (world +x is
    // the screen's left), never nearer than the room bar at the bottom.
    PlayerAniController* pet = panel->playerSet.get();
    // Without a pet the button and its dialog still exist, but DragPlayerSet and Pet stay unset
    // and the ball gets no MoveBall.
    if (!pet) return drag;
    auto* follower = pet->gameObject()->AddComponent<DragPlayerAni>();
    follower->Player = pet->transform();
    follower->PlayerAni = pet->playerAni;
    follower->PlayerControl = pet;
    // The limits are taken once from where the pet stands now, so it must be at its home spot when
    // this runs. A pet at x 0 and z 0 may be dragged from -0.5 to 1.6 in x and from -8 to 1 in z.
    const glm::vec3 at = pet->transform()->position();
    follower->MinX = at.x - 0.5f, follower->MaxX = at.x + 1.6f;
    follower->MinZ = at.z - 8, follower->MaxZ = at.z + 1;
    // A child of the pet, so the ring follows the drag without code of its own.
    GameObject* ring = Shape(pet->transform(), PrimitiveType::Cylinder, "SelectParticle", {0, 0.03f, 0},
                             {1.4f, 0.01f, 1.4f}, Color(1.0f, 0.9f, 0.3f));
    ring->SetActive(false);
    follower->SelectParticle = ring;
    drag->DragPlayerSet = follower;
    drag->Pet = pet;
    // The pet's ball can be lifted and carried over the lawn.
    if (GameObject* ball = pet->Ball.get()) {
        auto* toy = ball->AddComponent<MoveBall>();
        toy->BallRigid = ball->GetComponent<eng::Rigidbody>();
        toy->playerAni = pet;
        toy->SoundControl = pet->GetComponent<PlayerSoundControl>();
        // The resting height is read from the ball as it lies now, and the carrying height is 1.2
        // above it: a ball at 0.25 is lifted to 1.45. Building this while the ball is in the air
        // would shift both.
        toy->DefaultHigh = ball->transform()->position().y;
        toy->TargetHigh = toy->DefaultHigh + 1.2f;
        // The shadow is the ball's sibling, not its child; as a child it would rise and roll with
        // the ball.
        GameObject* shadow = Shape(ball->transform()->parent(), PrimitiveType::Cylinder, "BallShadow",
                                   {0, 0.02f, 0}, {0.5f, 0.01f, 0.5f}, Color(0.1f, 0.1f, 0.1f, 0.6f));
        shadow->SetActive(false);
        toy->Shadow = shadow->transform();
    }
    (void)yardRoom;
    return drag;
}

CanShowButton* BallButtons(GameObject* common, GameObject* yardRoom) {
    // One component serves two buttons in the same place: the ball button and the fireworks
    // button, which starts hidden. They overlap fully, so one has to be hidden when the other is
    // shown.
    auto* ball = common->AddComponent<CanShowButton>();
    GameObject* button = RetainedButton(common, "ButtonBall", "Ball", {90, 56}, {-85, 190}, kItem,
                                        EventDelegate(ball, "ClickButton"), 2)
                             ->gameObject();
    ball->Button = button;
    ball->ButtonPoint = Badge(button, "ad", kVideo);
    ball->UpgradeLight = Glow(button);
    ball->ButtonFire = RetainedButton(common, "ButtonFire", "Fire-\nworks", {90, 56}, {-85, 190},
                                      Color(0.55f, 0.25f, 0.7f), EventDelegate(ball, "ClickFireButton"), 2)
                           ->gameObject();
    ball->ButtonFire->SetActive(false);
    GameObject* unlock = Dialog("BallUnlockPanel", "Watch an ad to unlock\nthe ball for good?");
    RetainedButton(unlock, "ButtonWatch", "Watch", {140, 56}, {-85, -40}, kYes, EventDelegate(ball, "WatchVideoAds"), 2);
    RetainedButton(unlock, "ButtonClose", "Close", {140, 56}, {85, -40}, kNo, EventDelegate(ball, "Cancel"), 2);
    ball->UnLockPanel = unlock;
    // The search includes inactive objects. With no room or no ChristmasSet in it, the fireworks
    // button is still made but has no mask and no link to the set.
    if (yardRoom)
        if (auto* set = yardRoom->GetComponentInChildren<ChristmasSet>(true)) {
            // The link goes both ways: the button component reaches the set, and the set reaches
            // the buttons and the mask.
            ball->ChrisSet = set;
            set->ButtonSet = ball;
            GameObject* mask = Sprite(ball->ButtonFire.get(), "ButtonMask", {90, 56}, {0, 0}, Color(0, 0, 0, 0.45f), 3)
                                   ->gameObject();
            auto* m = mask->GetComponent<eng::UISprite>();
            m->type = eng::UISprite::Type::Filled;
            // A filled sprite at 0 covers nothing, so the button looks ready until the fill is
            // raised.
            m->fillAmount = 0;
            set->ButtonMask = m;
        }
    return ball;
}

CanShowReaction* HitBallButtons(GameObject* common, const CanDragPlayer& drag, const CanShowButton& ball) {
    // Takes the finished drag and ball components, because it copies their button handles; both
    // must have their buttons set by now.
    auto* hit = common->AddComponent<CanShowReaction>();
    GameObject* button = RetainedButton(common, "ButtonHitBall", "Hit\nball", {90, 56}, {20, 190}, kItem,
                                        EventDelegate(hit, "ClickButton"), 2)
                             ->gameObject();
    hit->Button = button;
    hit->ButtonPoint = Badge(button, "ad", kVideo);
    hit->UpgradeLight = Glow(button);
    // 0..4 the tricks, 5 drag, 6 ball, 7 hit ball, 8 fireworks.
    hit->Buttons = drag.ActionButtons;
    // The order of these pushes fixes the indices, so a new button belongs at the end. Drag lands
    // on 5 only if all five action buttons were found before it.
    hit->Buttons.push_back(drag.Button);
    hit->Buttons.push_back(ball.Button);
    hit->Buttons.emplace_back(button);
    hit->Buttons.push_back(ball.ButtonFire);

    GameObject* bars = placeholder::RetainedRoot("HitBallBars", 20);
    Label(bars, "TimeText", "Time", {80, 20}, {-190, 330}, 16, 8);
    hit->ProgressTex = Bar(bars, "TimeBar", {300, 18}, {0, 330}, Color(0.95f, 0.8f, 0.2f));
    // As with the drag bar, the back is what gets switched and the fill is what gets resized.
    hit->Progress = hit->ProgressTex->transform()->parent()->gameObject();
    Label(bars, "HitText", "Hits", {80, 20}, {-190, 300}, 16, 8);
    hit->RewardProgress = Bar(bars, "HitBar", {300, 18}, {0, 300}, Color(0.3f, 0.85f, 0.4f));
    // The two reward marks along the hit bar, grey until reached.
    for (auto [name, x, text] : {std::tuple{"SmallGray", -30.0f, "+10"}, std::tuple{"BigGray", 120.0f, "+20"}}) {
        // The bar runs from -150 to 150, so the mark at -30 stands at 40 percent of it (120 of
        // 300) and the one at 120 at 90 percent (270 of 300).
        GameObject* mark = Sprite(bars, std::string(name) + "Icon", {40, 24}, {x, 272}, Color(1, 0.8f, 0.2f), 8)
                               ->gameObject();
        Label(mark, "Text", text, {40, 20}, {0, 0}, 14, 10);
        // Lies at depth 9, over the coloured mark at 8 and under its text at 10. Hiding the grey
        // sprite therefore reveals the colour while the number stays readable throughout.
        GameObject* grey = Sprite(mark, name, {40, 24}, {0, 0}, Color(0.4f, 0.4f, 0.4f, 0.85f), 9)->gameObject();
        (std::string(name) == "SmallGray" ? hit->SmallGray : hit->BigGray) = grey;
    }
    bars->SetActive(false);
    hit->PanelProgress = bars;

    GameObject* effect = placeholder::RetainedRoot("HitBallEffect", 25);
    Label(effect, "Text", "Great hitting!", {400, 60}, {0, 150}, 36, 2);
    effect->SetActive(false);
    hit->PanelEffect = effect;
    GameObject* reward = Dialog("HitBallReward", "Your reward:");
    hit->CoinNumber = Label(reward, "Coins", "+ 20", {200, 50}, {0, 30}, 34, 3);
    // Collect calls Cancel, the same method name the close buttons of the unlock dialogs use; the
    // doubling goes through its own method.
    RetainedButton(reward, "ButtonCollect", "Collect", {140, 56}, {-85, -60}, kYes, EventDelegate(hit, "Cancel"), 2);
    RetainedButton(reward, "ButtonDouble", "Double\n(video)", {140, 56}, {85, -60}, kVideo,
                   EventDelegate(hit, "WatchTvForReward"), 2);
    hit->PanelReward = reward;
    hit->RewardAudio = eng::AudioClips::Load("yard/hit_ball_reward");
    return hit;
}

// The dragon's tornado or the parrot's cracked ground, on a button of their own.
void SkillButton(GameObject* common, UIOutDoor* panel, GameObject* yardRoom) {
    const PlayerType kind = BuildSettings::Current().BuildPetKind;
    PlayerAniController* pet = panel->playerSet.get();
    // Other pets get no skill button at all. Past this check the kind is Dragon or Parrot, so one
    // of the two branches sets skill and the shared wiring below can use it without a test.
    if ((kind != PlayerType::Dragon && kind != PlayerType::Parrot) || !pet || !yardRoom) return;
    YardSkill* skill = nullptr;
    // The pet's place in the room's own coordinates, since the cracked ground is made a child of
    // the room. A world position would be off as soon as the room is moved, turned or scaled.
    const glm::vec3 at = yardRoom->transform()->InverseTransformPoint(pet->transform()->position());
    if (kind == PlayerType::Dragon) {
        auto* tornado = common->AddComponent<DragonTornado>();
        GameObject* wind = GameObject::Create("Tornado", yardRoom->transform());
        wind->transform()->SetLocalEulerAngles({-90, 0, 0});
        auto* ps = wind->AddComponent<eng::ParticleSystem>();
        ps->startColor = Color(0.8f, 0.8f, 0.85f, 0.8f);
        ps->startSize = 0.4f;
        ps->startSpeed = 3;
        ps->startLifetime = 2;
        // Emits for 8 s at 60 a second, 480 particles in all. Each lives 2 s, so about 120 are in
        // the air at once and the last is gone about 10 s after the start.
        ps->duration = 8;
        ps->loop = false;
        // The object stays active, so this is what keeps the wind still until the skill plays it.
        ps->playOnAwake = false;
        ps->emissionRate = 60;
        ps->shapeAngle = 20;
        tornado->TornadoTra = wind->transform();
        tornado->TornadoPar = ps;
        skill = tornado;
    } else {
        auto* cracked = common->AddComponent<ParrotEffect>();
        GameObject* ground = Shape(yardRoom->transform(), PrimitiveType::Cylinder, "CrackedGround",
                                   at + glm::vec3(0, 0.02f, 0), {3, 0.01f, 3}, Color(0.35f, 0.25f, 0.15f));
        Shape(ground->transform(), PrimitiveType::Cube, "Crack", {0, 1, 0}, {0.9f, 1, 0.05f}, Color(0.1f, 0.05f, 0));
        ground->SetActive(false);
        // This field holds the cracked ground's object, while the field of the same name in
        // DragonTornado holds a transform.
        cracked->TornadoTra = ground;
        cracked->HitAudio = eng::AudioClips::Load("yard/ground_hit");
        cracked->ExplosionAudio = eng::AudioClips::Load("yard/ground_explosion");
        cracked->GasAudio = eng::AudioClips::Load("yard/ground_gas");
        skill = cracked;
    }
    skill->playerControl = pet;
    // Fourth in the row: the centres are at -190, -85, 20 and 125, 105 apart, which leaves 15
    // between buttons 90 wide and 12 beside the wider drag button.
    GameObject* button = RetainedButton(common, "ButtonSkill", kind == PlayerType::Dragon ? "Tornado" : "Crack\nground",
                                        {90, 56}, {125, 190}, Color(0.75f, 0.45f, 0.2f), EventDelegate(skill, "ClickButton"), 2)
                             ->gameObject();
    skill->Button = button;
    skill->ButtonPoint = Badge(button, "ad", kVideo);
    skill->UpgradeLight = Glow(button);
    GameObject* unlock = Dialog("SkillUnlockPanel", "Watch an ad to unlock\nyour pet's skill for good?");
    RetainedButton(unlock, "ButtonWatch", "Watch", {140, 56}, {-85, -40}, kYes, EventDelegate(skill, "WatchVideoAds"), 2);
    RetainedButton(unlock, "ButtonClose", "Close", {140, 56}, {85, -40}, kNo, EventDelegate(skill, "Cancel"), 2);
    skill->UnLockPanel = unlock;
}

}  // namespace

void BuildYardChristmas(eng::Transform* yard) {
    if (!yard) return;
    GameObject* host = GameObject::Create("ChristmasSet", yard);
    auto* set = host->AddComponent<ChristmasSet>();
    // The search covers inactive children too, but the pet must already be under the yard;
    // otherwise the field is null.
    set->PlayerControl = yard->gameObject()->GetComponentInChildren<PlayerAniController>(true);
    // Trees and clouds of the yard get their snowy look by index.
    for (float x : {-6.0f, 6.0f}) {
        GameObject* crown = Shape(yard, PrimitiveType::Sphere, "YardTree", {x, 2.4f, 8}, glm::vec3(2.0f),
                                  Color(0.25f, 0.6f, 0.25f));
        // The three tree lists run in parallel: the renderer, its normal material and its snowy
        // one share an index, so they must grow together. The cloud lists below follow the same
        // rule.
        set->TreeRender.emplace_back(RendererOf(crown));
        set->TreeMaterial.push_back(eng::Material::Create(Color(0.25f, 0.6f, 0.25f)));
        set->ChrisTreeMaterial.push_back(eng::Material::Create(Color(0.85f, 0.95f, 0.95f), "SnowyTree"));
    }
    for (float x : {-4.0f, 3.0f}) {
        GameObject* cloud = Shape(yard, PrimitiveType::Sphere, "Cloud", {x, 7.5f, 14}, {3.5f, 1.2f, 1.2f},
                                  Color(1, 1, 1));
        set->CloudRender.emplace_back(RendererOf(cloud));
        set->CloudMaterial.push_back(eng::Material::Create(Color(1, 1, 1), "Cloud"));
        set->ChrisCloudMaterial.push_back(eng::Material::Create(Color(0.6f, 0.65f, 0.75f), "SnowCloud"));
    }
    // A yard without a child called Ground leaves the renderer list empty. The two grass materials
    // are single ones, not lists, so they are set either way.
    if (eng::Transform* ground = yard->Find("Ground"))
        set->GrassRender.emplace_back(RendererOf(ground->gameObject()));
    set->GrassMaterial = eng::Material::Create(Color(0.4f, 0.7f, 0.3f), "Grass");
    set->GrassChrisMaterial = eng::Material::Create(Color(0.93f, 0.95f, 1.0f), "Snow");

    GameObject* road = Shape(yard, PrimitiveType::Cube, "Road", {-3.5f, 0.02f, 2}, {1.6f, 0.04f, 10},
                             Color(0.55f, 0.5f, 0.45f));
    set->Road = road;
    // One parent for the frames and decorations, so the whole dressing is switched with a single
    // object.
    GameObject* items = GameObject::Create("ChrisItems", yard);
    // The decorations' places are in the home's original yard units, where
    // the view looks down -z: two frames turn them half round and scale them
    // into this yard, the tree, snowman and lantern behind the pet and the
    // snow box farther back, seen over the pet's head between the side
    // buttons. The looks are sized up by the frame's scale so they keep their
    // size in the yard.
    constexpr float kScale = 0.4f;
    // A half turn about y flips the signs of x and z, then the scale and the offset apply. Under
    // ItemsFrame a local (-3.5, 0, 5) becomes (1.4, 0, -2) and lands at (1.4, 0, -32) in the
    // items' space.
    auto frame = [&](const char* name, glm::vec3 at) {
        eng::Transform* f = GameObject::Create(name, items->transform())->transform();
        f->SetLocalPosition(at);
        f->SetLocalEulerAngles({0, 180, 0});
        f->SetLocalScale(glm::vec3(kScale));
        return f;
    };
    eng::Transform* back = frame("ItemsFrame", {0, 0, -30});
    eng::Transform* side = frame("SnowBoxFrame", {6.38f, 0, 12.42f});
    // Dividing by the scale cancels the frame's: a height of 2.2 becomes 5.5 inside the frame and
    // 2.2 again in the yard.
    set->ChristmasTree = Decoration(back, "ChristmasTree", PrimitiveType::Capsule, {-3.5f, 0, 5},
                                    glm::vec3(1.0f, 2.2f, 1.0f) / kScale, Color(0.1f, 0.5f, 0.2f))->transform();
    set->SnowMan = Decoration(back, "SnowMan", PrimitiveType::Sphere, {3.5f, 0, 4}, glm::vec3(0.8f, 1.3f, 0.8f) / kScale,
                              Color(0.97f, 0.97f, 1))->transform();
    set->Lantern = Decoration(back, "Lantern", PrimitiveType::Cylinder, {-2, 0, 6}, glm::vec3(0.25f, 1.5f, 0.25f) / kScale,
                              Color(1.0f, 0.8f, 0.3f))->transform();
    set->SnowBox = Decoration(side, "SnowBox", PrimitiveType::Cube, {2, 0, 6}, glm::vec3(0.8f) / kScale,
                              Color(0.9f, 0.2f, 0.25f))->transform();
    // The scene's binding of the placement: each edition's own layout.
    set->SetItemsPos();
    items->SetActive(false);
    set->ChrisItems = items;
    // A flower bed that puffs petals with a chime when tapped.
    GameObject* bed = Shape(yard, PrimitiveType::Sphere, "FlowerBed", {-1.5f, 0.35f, 9}, {1.4f, 0.7f, 1.0f},
                            Color(0.95f, 0.45f, 0.6f));
    bed->AddComponent<eng::BoxCollider>()->size = glm::vec3(1.0f);
    auto* tap = bed->AddComponent<ClickItem>();
    GameObject* petals = GameObject::Create("Petals", bed->transform());
    petals->transform()->SetLocalEulerAngles({-90, 0, 0});
    auto* puff = petals->AddComponent<eng::ParticleSystem>();
    puff->startColor = Color(1, 0.7f, 0.85f);
    puff->startSize = 0.15f;
    puff->startSpeed = 2;
    puff->startLifetime = 1;
    puff->emissionRate = 40;
    puff->shapeAngle = 60;
    // Switched off while the bed is built, so no petals fly before a tap; ClickItem receives the
    // object as ItemPar.
    petals->SetActive(false);
    tap->ItemPar = petals;
    auto* chime = bed->AddComponent<eng::AudioSource>();
    chime->SetPlayOnAwake(false);
    chime->SetClip(eng::AudioClips::Load("yard/flower_chime"));
    tap->AudioSet = chime;

    // The origin for the fireworks. A burst adds up to 5 sideways and up to 3 upwards, so one
    // placed here goes off between heights 7 and 10.
    GameObject* sky = GameObject::Create("FirePos", yard);
    sky->transform()->SetLocalPosition({0, 7, 12});
    set->FirePos = sky->transform();
}


// The panel and the common object are required; the yard room may be null, which drops the links
// to the play items and the ChristmasSet and the skill button.
void BuildYardItemButtons(UIOutDoor* panel, GameObject* common, GameObject* yardRoom) {
    if (!panel || !common) return;
    CanDragPlayer* drag = DragButton(common, panel, yardRoom);
    // The play items hide and show this row (it is not on yet when they look for one).
    if (yardRoom)
        if (auto* items = yardRoom->GetComponentInChildren<MoveItemDog>(true)) items->DragSet = drag;
    // Drag and ball come before hit ball, which reads the buttons of both. Their builders return a
    // component on each path, so the dereferences below need no test.
    CanShowButton* ball = BallButtons(common, yardRoom);
    HitBallButtons(common, *drag, *ball);
    SkillButton(common, panel, yardRoom);
}
