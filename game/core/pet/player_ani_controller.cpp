/*
 * Turns pointer input and button calls into animator parameters, voice clips, need gains and
 * events. Each frame OnUpdate samples the pointer and, unless the interface or another component
 * has it, feeds CheckSlipBody while the button is held and CheckTouchBody on release; taps and
 * swipes meet in ClickPartsAni. Action buttons enter at ClickAniButton, which hands over to
 * StartAction and a short timer that puts the pet back on its anchor. Triggers act only at the
 * animator's next step, so the code compares a request with the state still shown. OnCreate must
 * run before OnEnable, which already uses the tree variables and voice repeat fetched there.
 */
#include "game/core/pet/player_ani_controller.h"

#include <charconv>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics3d/physics.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/rig/eye_blink.h"
#include "engine/time/time.h"
#include "game/core/pet/cat_audio_set.h"
#include "game/core/pet/pet_eyes.h"
#include "game/core/pet/pet_links.h"
#include "game/core/pet/player_sound_control.h"
#include "game/core/state/player_prefs_key.h"
#include "game/core/state/player_state_manager.h"
#include "game/core/voice/repeat_state_machine.h"

// ClickHeadDelay and ResetPlayerAfterSleep are also started and cancelled as timers by these
// names, so a rename must reach the strings given to Invoke and CancelInvoke.
PG_METHODS(PlayerAniController) {
    PG_METHOD(PlayerAniController, ClickAniButton);
    PG_METHOD(PlayerAniController, ClickPartsAni);
    PG_METHOD(PlayerAniController, ResetPlayerIdlePos);
    PG_METHOD(PlayerAniController, ResetPlayerStartPos);
    PG_METHOD(PlayerAniController, EnterSleep);
    PG_METHOD(PlayerAniController, ExitSleep);
    PG_METHOD(PlayerAniController, EnterSceneEnd);
    PG_METHOD(PlayerAniController, EnterScreen);
    PG_METHOD(PlayerAniController, SetSpeakState);
    PG_METHOD(PlayerAniController, SetListenState);
    PG_METHOD(PlayerAniController, SetDragState);
    PG_METHOD(PlayerAniController, StopAction);
    PG_METHOD(PlayerAniController, IkCall);
    PG_METHOD(PlayerAniController, AddPlayerStateValue);
    PG_METHOD(PlayerAniController, ResetBall);
    PG_METHOD(PlayerAniController, HideBall);
    PG_METHOD(PlayerAniController, ChangePlayerState);
    PG_METHOD(PlayerAniController, ClickHeadDelay);
    PG_METHOD(PlayerAniController, ResetPlayerAfterSleep);
}

namespace {

using Voice = RepeatStateMachine::RepeatStates;

constexpr float kRayLength = 800;
constexpr float kHeadRunGap = 2;      // seconds between head taps of one run
constexpr int kHeadStarTaps = 5;      // run length (from 0) that shows the star
constexpr int kMaxEmission = 10;
constexpr int kActionCount = 5;       // the animator has action1 .. action5

// The part whose reaction the animator shows in a state, 0 for none.
int PartShown(const eng::AnimatorStateInfo& s) {
    // Parts 7 and 8 have no state here, so ClickPartsAni never finds them already shown: an
    // accepted tap on Head2 or Belly2 always restarts its clip and raises TouchCall.
    if (s.IsName("touchHead")) return 1;
    if (s.IsName("touchBelly") || s.IsName("ClickBelly")) return 2;
    if (s.IsName("touchFeet1") || s.IsName("ClickFeet1")) return 3;
    if (s.IsName("touchFeet2") || s.IsName("ClickFeet2")) return 4;
    if (s.IsName("turnLeft")) return 5;
    if (s.IsName("turnRight")) return 6;
    return 0;
}

// The action an animator state shows, 0 for none.
int ActionShown(const eng::AnimatorStateInfo& s) {
    for (int n = 1; n <= kActionCount; ++n)
        if (s.IsName("action" + std::to_string(n))) return n;
    // A state with another name can still count as action 3 through its tag.
    if (s.IsTag("action3")) return 3;
    return 0;
}

// Maps a collider's name to a TouchCall code, 0 for a collider without a reaction. Codes 5 and 6
// are missing because swipes come from pointer travel, not from a collider.
int PartOfCollider(const std::string& name) {
    if (name == "Head") return 1;
    if (name == "Belly") return 2;
    if (name == "LeftFeet") return 3;
    if (name == "RightFeet") return 4;
    if (name == "Head2") return 7;
    if (name == "Belly2") return 8;
    return 0;
}

}  // namespace

PlayerAniController::PlayerAniController() = default;
PlayerAniController::~PlayerAniController() = default;

// The index is into the mesh held by BlendShapes. For -1, EnterSleep and ExitSleep leave the mesh
// alone and only stop or restart the blinking.
int PlayerAniController::ClosedEyesShape(PlayerType kind) {
    using P = PlayerType;
    switch (kind) {
        case P::Monkey: case P::Dragon: case P::Rabbit: case P::Sheep:
        case P::Pig: case P::Pony: case P::Calf: case P::Tiger:
            return 7;
        case P::Puppy: case P::Mouse: case P::HuskyDog:
            return 18;
        case P::Basset:
            return 10;
        default:
            return -1;
    }
}

// --- lifecycle ----------------------------------------------------------------------

void PlayerAniController::OnCreate() {
    eng::Screen::sleepTimeout = -1;  // never dim while the pet is shown
    if (!playerAni) playerAni = GetComponent<eng::Animator>();
    repeatSet = GetComponent<RepeatStateMachine>();
    PlayerAgent = GetComponent<eng::NavMeshAgent>();
    RandomEyeSet = GetComponent<eng::EyeBlinkRandomizer>();
    PlayerTree = GetComponent<eng::BehaviorTree>();
    // Has to follow the lookup of repeatSet above; before it the call would do nothing.
    SetVoiceRepeat(int(Voice::PlayAction));
    if (PlayerTree) {
        // Plain pointers into the tree's variables. SetTreeBool and SetTreeFloat test the tree
        // before the pointer, and drop the value when either is missing.
        PlayerStrength = PlayerTree->GetVariable<eng::SharedFloat>("Strength");
        PlayerEnergy = PlayerTree->GetVariable<eng::SharedFloat>("Energy");
        PlayerHappy = PlayerTree->GetVariable<eng::SharedFloat>("Happy");
        PlayerMove = PlayerTree->GetVariable<eng::SharedBool>("IsCanMove");
        PlayerAction = PlayerTree->GetVariable<eng::SharedBool>("IsAction");
    }
    // The pose relative to the parent, taken once at creation; EnterScreen puts the pet back here
    // each time it runs.
    startPosition = transform()->localPosition();
    startRatate = transform()->localRotation();
}

void PlayerAniController::OnEnable() {
    // Forgets the last action, so the first button press after enabling is not taken for a repeat.
    BigActionNumber = -1;
    IsMove = false;
    // -1 copies all three needs, which catches up with changes made while the component was
    // disabled and unsubscribed.
    ChangePlayerState(-1);
    if (!subscribed_) {
        PlayerPrefsKey::PlayerStateChange.Add(this, &PlayerAniController::ChangePlayerState);
        subscribed_ = true;
    }
    if (EyeSet) EyeSet->Resume();
    HideHeadEffect();
    // A bathroom pet skips EnterScreen: no return to the start pose, no MoveComplete -1 and no
    // entering clip.
    if (CurrentScene == SceneType::BathRoom) {
        SetVoiceRepeat(int(Voice::PlayAction));
        return;
    }
    StartRoutine(EnterScreen());
}

void PlayerAniController::OnStart() {
    if (!ClickParticle)
        if (eng::GameObject* circle = eng::GameObject::Find("ClickCircle"))
            ClickParticle = circle->GetComponent<eng::ParticleSystem>();
}

void PlayerAniController::OnDisable() {
    if (subscribed_) {
        PlayerPrefsKey::PlayerStateChange.Remove(this, &PlayerAniController::ChangePlayerState);
        subscribed_ = false;
    }
}

// --- small helpers ---------------------------------------------------------------------

bool PlayerAniController::HasTree() const { return static_cast<bool>(PlayerTree); }

void PlayerAniController::SetTreeBool(eng::SharedBool* v, bool value) {
    if (HasTree() && v) v->Value = value;
}
void PlayerAniController::SetTreeFloat(eng::SharedFloat* v, float value) {
    if (HasTree() && v) v->Value = value;
}

void PlayerAniController::SetVoiceRepeat(int s) {
    if (repeatSet) repeatSet->SetCurrentState(static_cast<Voice>(s));
}
int PlayerAniController::VoiceRepeatState() const {
    return repeatSet ? int(repeatSet->currentState()) : -1;
}

bool PlayerAniController::CurrentTagged(const char* tag) const {
    return playerAni && playerAni->GetCurrentAnimatorStateInfo(0).IsTag(tag);
}
// During a blend the current state is still the old one, so a state about to begin shows up only
// here.
bool PlayerAniController::GoingToTagged(const char* tag) const {
    return playerAni && playerAni->IsInTransition(0) && playerAni->GetNextAnimatorStateInfo(0).IsTag(tag);
}

void PlayerAniController::HideHeadEffect() {
    if (ClickHeadEffect && ClickHeadEffect->activeSelf()) ClickHeadEffect->SetActive(false);
}

// --- voice ---------------------------------------------------------------------------

void PlayerAniController::PlayAudio(const Clip& clip, bool Repeat, bool oneShot) {
    if (!clip || !AudioSet) return;
    // Clips are compared by object, not by sound. A different clip gets past this test and
    // replaces the one playing.
    if (!Repeat && AudioSet->isPlaying() && AudioSet->clip() == clip) return;
    if (oneShot) {
        AudioSet->PlayOneShot(clip);
        return;
    }
    AudioSet->SetClip(clip);
    AudioSet->Play();
}

// Without an animator CurrentTagged is false, so such a pet can never speak.
bool PlayerAniController::IsCanSpeak() const {
    if (AudioSet && AudioSet->isPlaying()) return false;
    return CurrentTagged("Idle") || CurrentTagged("Talk");
}

void PlayerAniController::SetSpeakState(bool IsTalk) {
    if (playerAni) playerAni->SetBool("Speak", IsTalk);
    ListenCall.Invoke(this, IsTalk ? 2 : 3);
}

void PlayerAniController::SetListenState(bool IsListen) {
    // The parameter is written only to an active animator, but the event below is raised in either
    // case, so listeners still learn of the change.
    if (playerAni && playerAni->isActiveAndEnabled()) playerAni->SetBool("Listen", IsListen);
    ListenCall.Invoke(this, IsListen ? 0 : 1);
}

// --- touches ---------------------------------------------------------------------------

void PlayerAniController::OnUpdate() {
    glm::vec3 mouse = eng::Input::mousePosition();
    glm::vec2 pointer(mouse.x, mouse.y);
    // Measured ahead of all the early returns, so that frames in which touches are ignored do not
    // pile up into one big jump that would look like a fast stroke.
    pointerDelta_ = pointer - lastPointer_;
    lastPointer_ = pointer;

    if (PlayerPrefsKey::IsMouseOverUGUI()) return;
    bool down = eng::Input::GetMouseButtonDown(0);
    bool up = eng::Input::GetMouseButtonUp(0);
    if ((down || up) && PlayerPrefsKey::IsMouseOverUI()) {
        // A touch that began on the interface can not become a swipe.
        isCanClick = false;
        return;
    }
    if (IsDrag || IsMove || PetLinks::IsHomePanelOpen()) return;
    // A new press is the one place that makes a swipe possible again after isCanClick was cleared.
    if (down) {
        TouchBegin = pointer;
        TouchTime = 0;
        isCanClick = true;
        BeginTime = eng::Time::time();
    }
    if (eng::Input::GetMouseButton(0) && !Is(PlayerType::Dinosaur)) CheckSlipBody();
    if (up) CheckTouchBody();
}

void PlayerAniController::CheckSlipBody() {
    float now = eng::Time::time();
    glm::vec2 moved = pointerDelta_;
    // BeginTime holds the press time at first and then the time of the last held frame, so the
    // difference taken below is one frame's length, not the length of the touch.
    float previous = BeginTime;
    BeginTime = now;
    TouchTime += eng::Time::deltaTime();
    // A press held for up to MaxTouchTime (0.5 s) starts no stroke and is left for CheckTouchBody
    // to read as a tap or swipe.
    if (!(TouchTime > MaxTouchTime)) return;

    glm::vec3 mouse = eng::Input::mousePosition();
    glm::vec2 pointer(mouse.x, mouse.y);
    bool onBody = false;
    if (eng::Camera* cam = eng::Camera::main()) {
        eng::RaycastHit hit;
        onBody = eng::Physics::Raycast(cam->ScreenPointToRay(pointer), hit, kRayLength,
                                       eng::Layers::GetMask({"PlayerAni", "Puppet"}));
    }
    if (!onBody) {
        // Off the body the emission fades by one per frame instead of stopping at once. The effect
        // object stays active, so coming back resumes the same stroke and the release can still
        // end it.
        if (SlipBodyEffect && SlipBodyEffect->activeSelf()) SetParticleEmission(0);
        return;
    }
    if (!SlipBodyEffect) return;
    float width = static_cast<float>(eng::Screen::width());
    // The stroke begins once the pointer is more than 1/160 of the screen width from where it went
    // down: 12 pixels on a 1920 pixel wide screen.
    if (glm::length(pointer - TouchBegin) > width * 0.00625f && !SlipBodyEffect->activeSelf()) {
        SlipBodyEffect->SetActive(true);
        if (playerAni) playerAni->SetBool("Slip", true);
        SetVoiceRepeat(int(Voice::Pause));
        EmiCount = 3;
        if (SlipBodyPar) SlipBodyPar->emissionRate = static_cast<float>(EmiCount);
    }
    float elapsed = now - previous;
    // A frame that took no game time (time scale 0) has no speed.
    float speed = elapsed > 0 ? (std::fabs(moved.x) + std::fabs(moved.y)) / elapsed : 0;
    // Runs in the stroke's first frame too, so the starting rate of 3 becomes 4 or 2 at once.
    SetParticleEmission(speed);
}

// Speed is in pixels per second. On a 1920 pixel wide screen a frame above 80 raises the rate by
// one, up to 10, and a frame above 240 also earns 0.1 of care; a slower frame lowers the rate by
// one, down to 0.
void PlayerAniController::SetParticleEmission(float speed) {
    float width = static_cast<float>(eng::Screen::width());
    if (speed > width / 24) {
        EmiCount = std::min(EmiCount + 1, kMaxEmission);
        if (speed > width / 8) AddPlayerStateValue(0.1f);
    } else {
        EmiCount = std::max(EmiCount - 1, 0);
    }
    if (SlipBodyPar) SlipBodyPar->emissionRate = static_cast<float>(EmiCount);
}

void PlayerAniController::CheckTouchBody() {
    // For these kinds a release that ends a stroke does nothing else: it is not read as a tap or a
    // swipe as well.
    if ((Is(PlayerType::Cat) || Is(PlayerType::Dog) || Is(PlayerType::Unicorn)) && SlipBodyEffect &&
        SlipBodyEffect->activeSelf()) {
        SlipBodyEffect->SetActive(false);
        if (playerAni) playerAni->SetBool("Slip", false);
        // Lifts the Pause set when the stroke began, but leaves a voice repeat that was put to
        // Stop in the meantime as it is.
        if (VoiceRepeatState() != int(Voice::Stop)) SetVoiceRepeat(int(Voice::Idle));
        return;
    }
    glm::vec3 mouse = eng::Input::mousePosition();
    glm::vec2 pointer(mouse.x, mouse.y);
    float width = static_cast<float>(eng::Screen::width());
    if (eng::Camera* cam = eng::Camera::main()) {
        eng::Ray ray = cam->ScreenPointToRay(pointer);
        eng::RaycastHit hit;
        // The body is tried alone first, so it wins over ground or puppets along the same ray,
        // even nearer ones.
        if (eng::Physics::Raycast(ray, hit, kRayLength, eng::Layers::GetMask({"PlayerAni"}))) {
            if (int part = PartOfCollider(hit.name)) {
                ClickPartsAni(part);
                // Care counts even when the pet refuses to react.
                AddPlayerStateValue(5);
            }
            // A hit on the body uses up the release even when the collider has no part, so a swipe
            // has to end off the pet.
            isCanClick = false;
        } else if (eng::Physics::Raycast(ray, hit, kRayLength, eng::Layers::GetMask({"Puppet", "MoveLand"}))) {
            // A walk needs the yard, a hit on the ground itself rather than on a puppet, and a
            // pointer that has hardly moved. If one of these fails, isCanClick is kept and the
            // release may still be a swipe.
            if (CurrentScene == SceneType::OutDoor && hit.layer == eng::Layers::NameToLayer("MoveLand") &&
                glm::length(pointer - TouchBegin) <= width * 0.00625f) {
                SetTreeBool(PlayerMove, true);
                // Set before the events below, so that their listeners can already read the new
                // target.
                ClickPoint = hit.point;
                if (ClickParticle) {
                    ClickParticle->transform()->SetPosition(hit.point + glm::vec3(0, 0.1f, 0));
                    ClickParticle->Play();
                }
                MoveComplete.Invoke(this, -2);
                MoveCall.Invoke(this, 0);
                HideHeadEffect();
                isCanClick = false;
            }
        }
    }
    if (!isCanClick) return;
    float dx = pointer.x - TouchBegin.x;
    // A sixth of the screen width, and only sideways travel counts. At 1920 pixels the limit is
    // 320: a dx of -400 gives part 5, 400 gives part 6, and 200 gives nothing.
    float limit = width * 80.0f / 480.0f;
    int part = dx < -limit ? 5 : dx > limit ? 6 : 0;
    if (part == 0) return;
    ClickPartsAni(part);
    AddPlayerStateValue(5);
}

// --- part reactions --------------------------------------------------------------------

PlayerAniController::Clip PlayerAniController::TouchClip(int part) const {
    // Cats take their clips from the shared CatAudioSet: parts 1 to 4 use entries 0 to 3, both
    // swipes share entry 4, and the second zones have none.
    if (Is(PlayerType::Cat)) {
        CatAudioSet* cat = CatAudioSet::Instance.get();
        if (!cat) return nullptr;
        if (part >= 1 && part <= 4) return cat->GetClip(part - 1);
        if (part == 5 || part == 6) return cat->GetClip(4);
        return nullptr;
    }
    // Entry 6 is the entering clip; the second zones come after it.
    int index = part >= 1 && part <= 6 ? part - 1 : part == 7 || part == 8 ? part : -1;
    // Part 6 reads entry 5 and part 7 reads entry 7. A list too short for the part yields null,
    // which PlayAudio ignores, so the pet still reacts, silently.
    if (index < 0 || index >= static_cast<int>(TouchActions.size())) return nullptr;
    return TouchActions[size_t(index)];
}

void PlayerAniController::ClickPartsAni(int type) {
    // The blend into a big action is tested as well, since a touch in that moment would break into
    // an action that has just been started.
    if (CurrentTagged("BigAction") || CurrentTagged("EnterGame") || GoingToTagged("BigAction")) return;
    SetTreeBool(PlayerAction, true);
    // Written before the trigger, so that both are in place when the animator next steps.
    if (playerAni) playerAni->SetInteger("TouchType", type);
    SetVoiceRepeat(int(Voice::PlayAction));
    ResetPlayerIdlePos();
    // The state read here is the one from before this touch: the trigger acts
    // at the animator's next step.
    int shown = playerAni ? PartShown(playerAni->GetCurrentAnimatorStateInfo(0)) : 0;
    // The husky's running reaction is not restarted by the same touch; the other kinds start
    // theirs afresh.
    if (playerAni && !(Is(PlayerType::HuskyDog) && shown == type)) playerAni->SetTrigger("EnterTouch");
    // Repeating the reaction on show neither restarts its clip nor raises TouchCall. A second
    // belly tap during touchBelly, for example, can only retrigger the animation.
    if (shown != type) {
        PlayAudio(TouchClip(type), true, false);
        TouchCall.Invoke(this, type);
    }
    if (Is(PlayerType::PuppyAndChick) || Is(PlayerType::HuskyDog)) return;
    if (type != 1) {
        // A touch elsewhere calls off the pending star, but the count and time of the last head
        // tap are kept.
        CancelInvoke("ClickHeadDelay");
        return;
    }
    float now = eng::Time::time();
    // A BeforeTime of 0 means no head tap yet. The first tap counts as 0, so the star takes six
    // taps with at most two seconds between neighbours.
    if (BeforeTime == 0) ClickHeadNumber = 0;
    else if (now - BeforeTime <= kHeadRunGap) ++ClickHeadNumber;
    else ClickHeadNumber = 0;
    // Restarting the timer makes the star wait until one second has passed since the latest head
    // tap.
    CancelInvoke("ClickHeadDelay");
    Invoke("ClickHeadDelay", 1.0f);
    BeforeTime = now;
}

void PlayerAniController::ClickHeadDelay() {
    if (ClickHeadNumber < kHeadStarTaps || !ClickHeadEffect) return;
    glm::vec3 at = (HeadPos ? HeadPos->position() : transform()->position()) + EffectOffset;
    // Placed while still hidden, so the star does not show at its previous spot first.
    ClickHeadEffect->transform()->SetPosition(at);
    ClickHeadEffect->SetActive(true);
    if (playerAni) playerAni->SetTrigger("Head");
    SetVoiceRepeat(int(Voice::PlayAction));
    if (auto* sound = GetComponent<PlayerSoundControl>()) sound->HeadStarSound();
}

// --- actions ---------------------------------------------------------------------------

void PlayerAniController::ClickAniButton(std::string name) {
    int n = 0;
    auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), n);
    // The whole text must be a number in range: "3" passes, while "", "3a", "+3" and "6" are
    // logged and change nothing.
    if (ec != std::errc() || end != name.data() + name.size() || n < 1 || n > kActionCount) {
        eng::Log::Warning("PlayerAniController: no action \"" + name + "\"");
        return;
    }
    if (CurrentTagged("EnterGame")) return;  // still entering
    HideHeadEffect();
    if (HasTree() && PlayerMove && PlayerMove->Value) PlayerMove->Value = false;  // an action cancels a walk
    SetTreeBool(PlayerAction, true);
    MoveCall.Invoke(this, -1);
    SetVoiceRepeat(int(Voice::PlayAction));

    if (Is(PlayerType::Dog) || Is(PlayerType::Unicorn)) {
        // Props and play items listening for n play these kinds' actions.
        if (n != 5) AddPlayerStateValue(5);
        MoveComplete.Invoke(this, n);
        return;
    }
    // An enabled agent would go on steering the pet during the action and against the later return
    // to the anchor. Neither its speed nor its enabled state is put back in this class.
    if (PlayerAgent) {
        PlayerAgent->angularSpeed = 0;
        PlayerAgent->SetEnabled(false);
    }
    bool big = CurrentTagged("BigAction") || GoingToTagged("BigAction");
    bool anyway = Is(PlayerType::Monkey) || Is(PlayerType::Cat) || Is(PlayerType::Bird) || Is(PlayerType::Parrot);
    // Outside these four kinds, a big action that is running or about to run is not triggered
    // again.
    if (playerAni && (!big || anyway)) playerAni->SetTrigger("EnterAction");

    if (Is(PlayerType::Cat) || Is(PlayerType::Bird) || Is(PlayerType::Parrot)) {
        // These kinds know a repeat by the last number, and the tag lets the same button work
        // again once the action is over. The trigger above has been set by then; a repeat skips
        // the number, voice, care and event of StartAction.
        if (BigActionNumber == n && CurrentTagged("BigAction")) {
            ExitSleep();
            return;
        }
        BigActionNumber = n;
    } else {
        int shown = playerAni ? ActionShown(playerAni->GetCurrentAnimatorStateInfo(0)) : 0;
        if (shown == n) {
            ExitSleep();
            return;
        }
    }
    // Has to come before the Invoke below: StartAction cancels a pending ResetPlayerAfterSleep,
    // and in the other order it would cancel the timer just set.
    StartAction(n);
    Invoke("ResetPlayerAfterSleep", 0.15f);
    ExitSleep();
}

// Relies on ClickAniButton having checked that n is 1 to 5. Action 3 plays BigActions[2]; with
// fewer than n entries the action runs without a voice.
void PlayerAniController::StartAction(int n) {
    if (playerAni) playerAni->SetInteger("ActionType", n);
    if (n - 1 < static_cast<int>(BigActions.size())) PlayAudio(BigActions[size_t(n - 1)], true, false);
    AddPlayerStateValue(5);
    MoveComplete.Invoke(this, n);
    CancelInvoke("ResetPlayerAfterSleep");
}

void PlayerAniController::ResetPlayerAfterSleep() {
    // The mouse stays where its action took it.
    if (!Is(PlayerType::Mouse)) ResetPlayerIdlePos();
}

void PlayerAniController::ResetPlayerIdlePos() {
    // Raised even when there is no anchor and the pet stays where it is.
    MoveCall.Invoke(this, 1);
    if (!PlayerPos) return;
    transform()->SetPosition(PlayerPos->position());
    // The position is copied in world space but the rotation in local space, so the pet faces as
    // the anchor does only if their parents are turned alike.
    transform()->SetLocalRotation(PlayerPos->localRotation());
}

void PlayerAniController::ResetPlayerStartPos() {
    transform()->SetLocalPosition(startPosition);
    transform()->SetLocalRotation(startRatate);
}

void PlayerAniController::StopAction() {
    // Listeners are told first, so whatever they start on AudioSet in answer is cut off by the
    // Stop below.
    MoveComplete.Invoke(this, -3);
    ExitSleep();
    if (AudioSet) AudioSet->Stop();
    if (playerAni) playerAni->SetTrigger("EnterIdle");
}

void PlayerAniController::IkCall() {
    ExitSleep();
    if (AudioSet) AudioSet->Stop();
    // Unlike StopAction, this tells listeners last, with the voice already silent, and leaves the
    // animator in its state.
    MoveComplete.Invoke(this, -2);
}

void PlayerAniController::SetDragState(bool state) {
    IsDrag = state;
    // IsDrag is set by now, so listeners see the pet as taken. The end of a drag raises no event.
    if (state) DragEvent.Invoke(this, 1);
}

// --- care ------------------------------------------------------------------------------

void PlayerAniController::AddPlayerStateValue(float _state_value) {
    PlayerStateManager* needs = PlayerStateManager::instance.get();
    if (!needs) return;
    // The needs model's current room decides, not CurrentScene. Care given outside these two rooms
    // has no effect.
    switch (needs->GetCurrentRoom()) {
        case PlayerStateManager::Room::OutDoor: needs->ChangeValueHappy(_state_value, true); break;
        case PlayerStateManager::Room::LivingRoom: needs->ChangeValueIntelligence(_state_value, true); break;
        default: break;
    }
}

void PlayerAniController::ChangePlayerState(int State) {
    switch (State) {
        case 0: SetTreeFloat(PlayerHappy, PlayerPrefsKey::GetStateHappyData()); break;
        // OnCreate binds no tree variable for this need, so there is nothing to update.
        case 1: break;
        case 2: SetTreeFloat(PlayerStrength, PlayerPrefsKey::GetStateHungerData()); break;
        case 3: SetTreeFloat(PlayerEnergy, PlayerPrefsKey::GetStateSleepData()); break;
        default:
            SetTreeFloat(PlayerHappy, PlayerPrefsKey::GetStateHappyData());
            SetTreeFloat(PlayerStrength, PlayerPrefsKey::GetStateHungerData());
            SetTreeFloat(PlayerEnergy, PlayerPrefsKey::GetStateSleepData());
            break;
    }
}

// --- ball ------------------------------------------------------------------------------

void PlayerAniController::ResetBall() {
    if (!Ball) return;
    if (!Ball->activeSelf()) Ball->SetActive(true);
    // Without this the ball would keep its old motion after being moved.
    if (auto* body = Ball->GetComponent<eng::Rigidbody>()) body->SetVelocity(glm::vec3(0));
    Ball->transform()->SetLocalPosition(glm::vec3(1.8f, 1.5f, -6.0f));
    PlayerPrefsKey::HaveMoveBall = true;
}

void PlayerAniController::HideBall() {
    if (!Ball) return;
    if (Ball->activeSelf()) Ball->SetActive(false);
    PlayerPrefsKey::HaveMoveBall = true;
}

// --- sleep eyes ------------------------------------------------------------------------

void PlayerAniController::EnterSleep() {
    // Blinking stops before the lids are closed; otherwise a blink could open them again during
    // sleep.
    if (EyeSet) EyeSet->Pause();
    if (RandomEyeSet) RandomEyeSet->SetBlinkEnabled(false);
    int shape = ClosedEyesShape(CurrentPlayerType);
    if (shape >= 0 && BlendShapes && BlendShapes->GetBlendShapeWeight(shape) != 100.0f)
        BlendShapes->SetBlendShapeWeight(shape, 100.0f);
}

void PlayerAniController::ExitSleep() {
    // The reverse of EnterSleep: the lids open first, then blinking resumes. Actions call this
    // without knowing whether the pet slept, so it must also do no harm to a pet that is awake.
    int shape = ClosedEyesShape(CurrentPlayerType);
    if (shape >= 0 && BlendShapes && BlendShapes->GetBlendShapeWeight(shape) != 0.0f)
        BlendShapes->SetBlendShapeWeight(shape, 0.0f);
    if (EyeSet) EyeSet->Resume();
    if (RandomEyeSet) RandomEyeSet->SetBlinkEnabled(true);
}

// --- entering --------------------------------------------------------------------------

void PlayerAniController::EnterSceneEnd() {
    // Also ends a pause made through PausePetTree, whichever component asked for it.
    if (PlayerTree) PlayerTree->SetEnabled(true);
}

eng::Routine PlayerAniController::EnterScreen() {
    bool nobodyListens = !MoveComplete;
    MoveComplete.Invoke(this, -1);
    // The cat's prologue prop may not have subscribed yet.
    if (nobodyListens && Is(PlayerType::Cat)) PetLinks::HandToCatPrologue(this, -1);
    ExitSleep();
    ResetPlayerStartPos();
    // The trigger below needs a ready animator. An initialized one gets a single frame, and
    // otherwise 0.2 seconds are allowed for it to start up.
    if (playerAni && playerAni->isInitialized()) co_await eng::NextFrame();
    else co_await eng::WaitForSeconds(0.2f);
    if (playerAni) playerAni->SetTrigger("EnterGame");
    // Entry 6 exists only in lists of at least seven clips; the kitchen pet enters without a
    // voice.
    if (CurrentScene != SceneType::KitchenRoom && TouchActions.size() > 6) PlayAudio(TouchActions[6], true, false);
    SetVoiceRepeat(int(Voice::PlayAction));
}
