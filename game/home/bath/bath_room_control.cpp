/*
 * Runs the bathroom as a set of modes held in four flags: IsMove, IsPee, IsUseSponge and
 * IsUseShower. OnEnable may start the toilet chain, which runs MoveToToilet, ArriveAtToilet,
 * CloseDoor and then the ToiletStay routine, each step starting the next through a timer or a
 * tween's end. OnUpdate does nothing during the walk, adds clean during the stay, and otherwise
 * sends a held touch to the tool in hand or tries to pick one. Bubbles live in AddBubbleList,
 * shared by sponge, shower and pet touch. OnDisable has to undo whatever mode it interrupts.
 */
#include "game/home/bath/bath_room_control.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/physics.h"
#include "engine/render/camera.h"
#include "engine/scenes/scenes.h"
#include "engine/time/random.h"
#include "engine/time/time.h"
#include "engine/tween/tweens.h"
#include "game/core/pet/player_ani_controller.h"
#include "game/core/start/fade_in.h"
#include "game/core/state/player_state_manager.h"
#include "game/core/voice/repeat_state_machine.h"
#include "game/home/bath/aim_click.h"

// The two methods that Invoke and CancelInvoke reach by their names; a rename here must be made in
// those strings too.
PG_METHODS(BathRoomControl) {
    PG_METHOD(BathRoomControl, MoveToToilet);
    PG_METHOD(BathRoomControl, EndAction);
}

namespace {

using Repeat = RepeatStateMachine::RepeatStates;
constexpr float kRayLength = 50.0f;
constexpr float kSpongeDistance = 4.0f;

void SetShown(eng::GameObject* go, bool shown) {
    if (go && go->activeSelf() != shown) go->SetActive(shown);
}

// The first touch while it is down, and whether it is.
bool Held(glm::vec2& at) {
    if (eng::Input::touchCount() <= 0) return false;
    const eng::Touch t = eng::Input::GetTouch(0);
    // A touch in its last phase already counts as let go, so the tool is released in that same
    // frame.
    if (t.phase == eng::TouchPhase::Ended || t.phase == eng::TouchPhase::Canceled) return false;
    at = t.position;
    return true;
}

// The pet turns over `seconds` to face `point` (a full look with the world up).
eng::Tween TurnToFace(eng::Transform* pet, const glm::vec3& point, float seconds) {
    return eng::tween::LookAt(pet, point, seconds);
}

}  // namespace

// Turns a per-frame amount into one that does not depend on the real frame rate: at 60 frames a
// second the share is 0.5, at 15 it is 2, and a full second adds up to 30 either way.
float BathRoomControl::FrameShare() const { return static_cast<float>(eng::Time::deltaTime()) * kFrameRate; }

void BathRoomControl::SetVoice(int state) {
    if (PlayerAniController* pet = PlayerAnicontrol.get())
        if (pet->repeatSet) pet->repeatSet->SetCurrentState(static_cast<Repeat>(state));
}

void BathRoomControl::Play(const Clip& clip, bool loop) {
    if (!AudioSet || !clip) return;
    AudioSet->SetClip(clip);
    AudioSet->SetLoop(loop);
    AudioSet->Play();
}

void BathRoomControl::HoldPet(const PetRoomModel& pet) {
    StandPos = pet.Child("Player_Pos");
    PeePos = pet.Child("Player_Pee_Pos");
    MoveEndPos = pet.Child("PlayerEndPos");
    PlayerAni = pet.animator;
    PlayerTrans = pet.animator ? pet.animator->transform() : nullptr;
    SetController();
}

void BathRoomControl::SetController() {
    PlayerAnicontrol = PlayerTrans ? PlayerTrans->gameObject()->GetComponent<PlayerAniController>() : nullptr;
    // While the room is closed only the pointer is updated; OnEnable subscribes later.
    if (isActiveAndEnabled()) Subscribe();
}

// One subscription, on the current controller: an entry or a model swap
// moves it rather than adding another.
void BathRoomControl::Subscribe() {
    Unsubscribe();
    if (PlayerAniController* pet = PlayerAnicontrol.get()) {
        pet->TouchCall.Add(this, &BathRoomControl::TouchPlayer);
        listened_ = pet;
    }
}

void BathRoomControl::Unsubscribe() {
    // The handler is taken off the controller it was added to, which after a model swap is no
    // longer the one in PlayerAnicontrol.
    if (PlayerAniController* old = listened_.get()) old->TouchCall.Remove(this, &BathRoomControl::TouchPlayer);
    listened_ = nullptr;
}

void BathRoomControl::OnStart() {
    if (!SpongeCollider && SpongeTrans) SpongeCollider = SpongeTrans->gameObject()->GetComponent<eng::Collider>();
}

void BathRoomControl::OnEnable() {
    PlayerStateManager* needs = PlayerStateManager::instance.get();
    if (needs && needs->PlayerValueClean() <= 90) {
        // Set at once and not when the walk begins, so that no tool can be picked up during the
        // two seconds of waiting.
        IsMove = true;
        Invoke("MoveToToilet", 2.0f);
    }
    if (AimSet) AimSet->SetEnabled(true);
    if (!PlayerAnicontrol && PlayerTrans) PlayerAnicontrol = PlayerTrans->gameObject()->GetComponent<PlayerAniController>();
    Subscribe();
    if (ToiletDoor) SetShown(ToiletDoor->gameObject(), true);
}

void BathRoomControl::MoveToToilet() {
    if (PlayerAniController* pet = PlayerAnicontrol.get()) pet->IsMove = true;
    // Without a walk the screen fades and the stay starts directly; CloseDoor puts the pet on its
    // place there anyway.
    if (!IsMoveToToilet || !PlayerTrans || !MoveEndPos) {
        if (FadeSet) FadeSet->StartFadeOut(1.0f);
        CloseDoor();
        return;
    }
    SetVoice(static_cast<int>(Repeat::Pause));
    if (PlayerAni) PlayerAni->SetBool("Walk", true);
    TurnToFace(PlayerTrans.get(), MoveEndPos->position(), 0.5f);
    // The tween may outlive this component, so its callback holds an eng::Ptr and tests it before
    // the call.
    eng::Ptr<BathRoomControl> self(this);
    eng::tween::Move(PlayerTrans.get(), MoveEndPos->position(), 3.0f).OnComplete([self] {
        if (self) self->ArriveAtToilet();
    });
}

void BathRoomControl::ArriveAtToilet() {
    if (PlayerAni) PlayerAni->SetBool("Walk", false);
    if (!PlayerTrans || !CameraTrans) {
        CloseDoor();
        return;
    }
    eng::Ptr<BathRoomControl> self(this);
    TurnToFace(PlayerTrans.get(), CameraTrans->position(), 0.5f).OnComplete([self] {
        if (self) self->CloseDoor();
    });
}

void BathRoomControl::CloseDoor() {
    if (ToiletDoor) ToiletDoor->SetTrigger("Close");
    // The walk ends at MoveEndPos, outside the stay's own spot; the pet is moved over as the door
    // is told to close.
    if (PlayerTrans && PeePos) PlayerTrans->SetPosition(PeePos->position());
    if (AudioSet && CloseDoorClip) AudioSet->PlayOneShot(CloseDoorClip);
    // Only one stay may run, since two would set the same flags at different times.
    StopRoutine(stay_);
    stay_ = StartRoutine(ToiletStay());
}

// Counted from the closing door: the stay proper begins at 1 s, the door opens at 7 s, the pet is
// back on its stand at 7.5 s, touches work again at 8.5 s and the voice resumes at 11.5 s. IsPee
// is thus up for about 7.5 s, which at the default 0.01 per frame of 30 gives roughly 2.25 clean.
eng::Routine BathRoomControl::ToiletStay() {
    co_await eng::WaitForSeconds(1.0f);
    Play(ToiletIdleClip, false);
    // Both flags change with no wait between them, so OnUpdate never sees a frame in which neither
    // is set and a tool could be taken.
    IsMove = false;
    IsPee = true;
    if (PlayerAni) PlayerAni->SetBool("Pee", true);
    co_await eng::WaitForSeconds(6.0f);
    if (FadeSet) FadeSet->StartFadeOut(3.0f);
    if (ToiletDoor) ToiletDoor->SetTrigger("Open");
    if (PlayerAni) PlayerAni->SetBool("Pee", false);
    co_await eng::WaitForSeconds(0.5f);
    ResetPet();
    Play(ToiletClip, false);
    co_await eng::WaitForSeconds(1.0f);
    IsPee = false;
    if (PlayerAniController* pet = PlayerAnicontrol.get()) pet->IsMove = false;
    co_await eng::WaitForSeconds(3.0f);
    // Tools can be picked up during the last three seconds; a stroke under way has paused the
    // voice and must keep it so.
    if (!IsUseSponge && !IsUseShower) SetVoice(static_cast<int>(Repeat::PlayAction));
}

void BathRoomControl::ResetPet() {
    if (!PlayerTrans) return;
    // A walk or turn still running would pull the pet off the stand again after it was placed.
    eng::tween::Kill(PlayerTrans.get());
    if (StandPos) {
        PlayerTrans->SetPosition(StandPos->position());
        PlayerTrans->SetRotation(StandPos->rotation());
    }
}

void BathRoomControl::OnUpdate() {
    if (IsMove) return;
    PlayerStateManager* needs = PlayerStateManager::instance.get();
    if (IsPee) {
        const float gain = AddCleanValue * FrameShare();
        AddValue += gain;
        // AddValue keeps counting over all visits, and the step that would pass the cap is dropped
        // whole: at 59.9 a gain of 0.2 gives nothing.
        if (AddValue <= kToiletCap && needs) needs->ChangeValueClean(gain, true);
        return;
    }
    glm::vec2 at;
    if (Held(at)) {
        if (IsUseSponge) SpongeOnPet(at);
        else if (IsUseShower) ShowerOver(at);
        else PickTool(at);
    } else if (IsUseSponge || IsUseShower) {
        ReleaseTool();
    }
}

// Runs on every frame of a touch while no tool is in hand, so a finger that slides onto the sponge
// or the shower takes it as well as one that lands there.
void BathRoomControl::PickTool(glm::vec2 screen) {
    eng::Camera* cam = eng::Camera::main();
    if (!cam) return;
    eng::RaycastHit hit;
    if (!eng::Physics::Raycast(cam->ScreenPointToRay(screen), hit, kRayLength, eng::Layers::GetMask({"Wash"}))) return;
    if (hit.name == "Sponge") {
        IsUseSponge = true;
        SetShown(BubbleEffect.get(), true);
        // The sponge follows the finger and would catch the ray meant for the pet, as both are
        // looked for on the Wash layer.
        if (SpongeCollider) SpongeCollider->SetEnabled(false);
        Play(BubbleClip, true);
    } else if (hit.name == "Shower") {
        IsUseShower = true;
        SetShown(WaterEffect.get(), true);
        Play(WaterClip, true);
    } else {
        return;
    }
    // This is the controller's own flag, not the room's IsMove; it stays up until EndAction clears
    // it.
    if (PlayerAniController* pet = PlayerAnicontrol.get()) pet->IsMove = true;
    SetVoice(static_cast<int>(Repeat::Pause));
}

void BathRoomControl::SpongeOnPet(glm::vec2 screen) {
    if (eng::Camera* cam = eng::Camera::main()) {
        eng::RaycastHit hit;
        if (eng::Physics::Raycast(cam->ScreenPointToRay(screen), hit, kRayLength, eng::Layers::GetMask({"Wash"})) &&
            hit.tag == "Player") {
            // One bubble per frame of 30 a second, up to the cap.
            bubbleClock_ += FrameShare();
            if (bubbleClock_ >= 1.0f) {
                // What is left over carries to the next frame but is capped at one, so a long
                // frame leaves no burst behind: a clock of 3.5 makes one bubble and keeps 1.0, not
                // 2.5.
                bubbleClock_ = std::min(bubbleClock_ - 1.0f, 1.0f);
                MakeBubble(hit.transform ? hit.transform->parent() : nullptr, hit.point);
            }
            // The first rub on the pet brings out the shower, which drops 1.5 units and bounces
            // into place. Later rubs find it active and leave it alone; OnDisable hides it, so the
            // next visit repeats this.
            if (ShowerTrans && !ShowerTrans->gameObject()->activeSelf()) {
                ShowerTrans->gameObject()->SetActive(true);
                if (ShowerPunchTrans) {
                    ShowerPunchTrans->SetLocalPosition({0, 1.5f, 0});
                    eng::tween::LocalMoveY(ShowerPunchTrans.get(), 0.0f, 2.0f).SetEase(eng::Ease::OutBounce);
                }
            }
            PlayerStateManager* needs = PlayerStateManager::instance.get();
            // Rubbing gives about 30 clean a second, the same at any frame rate, and stops once
            // clean has reached 100.
            if (needs && needs->PlayerValueClean() < 100) needs->ChangeValueClean(FrameShare(), true);
        }
    }
    // The sponge follows the finger off the pet too. It is placed by BathCamera where there is
    // one, while the ray above goes through the main camera.
    eng::Camera* bath = BathCamera ? BathCamera.get() : eng::Camera::main();
    if (bath && SpongeTrans) {
        SetVec = bath->ScreenPointToRay(screen).GetPoint(kSpongeDistance);
        SpongeTrans->SetPosition(SetVec);
    }
}

void BathRoomControl::MakeBubble(eng::Transform* on, const glm::vec3& at) {
    // Bubbles destroyed elsewhere leave empty entries, which would otherwise count towards
    // MaxBubbles.
    std::erase_if(AddBubbleList, [](const eng::Ptr<eng::GameObject>& b) { return !b; });
    if (Bubbles.empty() || static_cast<int>(AddBubbleList.size()) >= MaxBubbles) return;
    const std::string& pick = Bubbles[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(Bubbles.size())))];
    eng::GameObject* bubble = eng::Instantiate(pick, on);
    if (!bubble) return;
    bubble->SetActive(true);
    bubble->transform()->SetPosition(at);
    bubble->transform()->SetLocalScale(glm::vec3(0));
    eng::tween::Scale(bubble->transform(), BubbleScale, 0.5f);
    AddBubbleList.push_back(bubble);
}

void BathRoomControl::ShowerOver(glm::vec2 screen) {
    eng::Camera* bath = BathCamera ? BathCamera.get() : eng::Camera::main();
    if (!bath || !ShowerTrans) return;
    glm::vec3 p = bath->ScreenPointToRay(screen).GetPoint(ShowerDistance);
    p.y = std::clamp(p.y, ShowerYRange.x, ShowerYRange.y);
    p.z = std::clamp(p.z, ShowerZRange.x, ShowerZRange.y);
    SetVec = p;
    ShowerTrans->SetPosition(p);
    for (const auto& b : AddBubbleList) {
        eng::GameObject* bubble = b.get();
        if (!bubble || bubble->transform()->localScale().x <= 0.0f) continue;
        // Only z is compared, so a bubble at any height under the shower head is washed: with the
        // head at z 233 those from 232.85 to 233.15 are taken.
        if (std::abs(bubble->transform()->position().z - p.z) > 0.15f) continue;
        // Once under the water a bubble keeps shrinking; a new shrink each
        // frame would never let it reach nothing.
        if (std::find(washing_.begin(), washing_.end(), b) != washing_.end()) continue;
        washing_.push_back(b);
        // A bubble may still be growing from the sponge, and two tweens would then fight over its
        // scale.
        eng::tween::Kill(bubble->transform());
        eng::tween::Scale(bubble->transform(), 0.0f, 0.7f);
    }
}

void BathRoomControl::ReleaseTool() {
    if (IsUseSponge) {
        IsUseSponge = false;
        if (SpongeTrans && SpongeDefaultTrans) SpongeTrans->SetPosition(SpongeDefaultTrans->position());
        SetShown(BubbleEffect.get(), false);
        if (SpongeCollider) SpongeCollider->SetEnabled(true);
    } else if (IsUseShower) {
        IsUseShower = false;
        if (ShowerTrans && ShowerDefaultTrans)
            eng::tween::Move(ShowerTrans.get(), ShowerDefaultTrans->position(), 1.0f).SetEase(eng::Ease::OutElastic);
        SetShown(WaterEffect.get(), false);
        // Bubbles go only now and only if they have shrunk to nothing. One let go halfway keeps
        // shrinking and stays listed until a later release finds it at zero.
        RemoveWashedBubbles();
    }
    if (AudioSet) AudioSet->Stop();
    // Two releases within half a second end in one EndAction, timed from the last.
    CancelInvoke("EndAction");
    Invoke("EndAction", 0.5f);
}

void BathRoomControl::RemoveWashedBubbles() {
    std::erase_if(washing_, [](const eng::Ptr<eng::GameObject>& b) { return !b || b->transform()->localScale().x <= 0.0f; });
    // Going backwards keeps the indices still to be visited valid after an erase.
    for (size_t i = AddBubbleList.size(); i-- > 0;) {
        eng::GameObject* bubble = AddBubbleList[i].get();
        if (!bubble) {
            AddBubbleList.erase(AddBubbleList.begin() + static_cast<std::ptrdiff_t>(i));
        } else if (bubble->transform()->localScale().x <= 0.0f) {
            AddBubbleList.erase(AddBubbleList.begin() + static_cast<std::ptrdiff_t>(i));
            eng::Destroy(bubble);
        }
    }
}

void BathRoomControl::EndAction() {
    if (PlayerAniController* pet = PlayerAnicontrol.get()) pet->IsMove = false;
    SetVoice(static_cast<int>(Repeat::Idle));
}

void BathRoomControl::TouchPlayer(eng::Object*, int) {
    for (const auto& b : AddBubbleList) {
        eng::GameObject* bubble = b.get();
        // Bubbles still growing, shrinking under the water or already popping are below full size
        // and are skipped; the small margin allows for rounding at the end of the growth.
        if (!bubble || bubble->transform()->localScale().x < BubbleScale - 1e-4f) continue;
        eng::tween::Kill(bubble->transform());
        eng::Ptr<BathRoomControl> self(this);
        eng::Ptr<eng::GameObject> held(bubble);
        // The list is being walked here, so the entry is removed in the callback. By then the
        // bubble may have been destroyed by another path, which is why the callback tests it
        // first.
        eng::tween::Scale(bubble->transform(), BubbleScale / 10.0f, 0.3f).OnComplete([self, held] {
            if (!held) return;
            if (self) std::erase_if(self->AddBubbleList, [&](const eng::Ptr<eng::GameObject>& x) { return x == held; });
            eng::Destroy(held.get());
        });
    }
}

void BathRoomControl::ClearBubbles() {
    for (const auto& b : AddBubbleList)
        if (b) eng::Destroy(b.get());
    AddBubbleList.clear();
    washing_.clear();
}

void BathRoomControl::OnDisable() {
    // Routines and timers stop first, so none of them can set a flag or move the pet after the
    // resets below.
    StopAllRoutines();
    CancelInvoke();
    ClearBubbles();
    if (ShowerTrans) {
        eng::tween::Kill(ShowerTrans.get());
        if (ShowerDefaultTrans) ShowerTrans->SetPosition(ShowerDefaultTrans->position());
    }
    ResetPet();
    if (ShowerTrans && ShowerTrans->gameObject()->activeSelf()) {
        ShowerTrans->gameObject()->SetActive(false);
        if (ShowerPunchTrans) {
            eng::tween::Kill(ShowerPunchTrans.get());
            // Put back to the height the next drop starts from.
            ShowerPunchTrans->SetLocalPosition({0, 1.5f, 0});
        }
        SetShown(WaterEffect.get(), false);
    }
    if (ToiletDoor) SetShown(ToiletDoor->gameObject(), false);
    if (AudioSet) AudioSet->Stop();
    Unsubscribe();
    if (AimSet) AimSet->SetEnabled(false);
    // A walk, a stay or a stroke cut short: nothing of it is left behind.
    if (SpongeTrans && SpongeDefaultTrans) SpongeTrans->SetPosition(SpongeDefaultTrans->position());
    SetShown(BubbleEffect.get(), false);
    if (SpongeCollider) SpongeCollider->SetEnabled(true);
    if (PlayerAni) {
        PlayerAni->SetBool("Walk", false);
        PlayerAni->SetBool("Pee", false);
    }
    // Read before the flags are cleared on the next line, because it decides whether the pet must
    // be handed back.
    const bool heldPet = IsMove || IsPee || IsUseSponge || IsUseShower;
    IsMove = IsPee = IsUseSponge = IsUseShower = false;
    if (heldPet) EndAction();
}
