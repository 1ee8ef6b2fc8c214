#include "game/core/pet/player_sound_control.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "game/core/pet/cat_audio_set.h"
#include "game/core/pet/player_ani_controller.h"
#include "game/core/state/player_prefs_key.h"
#include "game/core/voice/repeat_state_machine.h"

PG_METHODS(PlayerSoundControl) {
    PG_METHOD(PlayerSoundControl, SlipSound);
    PG_METHOD(PlayerSoundControl, UnHappySound);
    PG_METHOD(PlayerSoundControl, HungrySound);
    PG_METHOD(PlayerSoundControl, SleeppySound);
    PG_METHOD(PlayerSoundControl, ClickHeadSound);
    PG_METHOD(PlayerSoundControl, HeadSound);
    PG_METHOD(PlayerSoundControl, HeadStarSound);
    PG_METHOD(PlayerSoundControl, MoveSound);
    PG_METHOD(PlayerSoundControl, MoveEndSound);
    PG_METHOD(PlayerSoundControl, BounceSound);
    PG_METHOD(PlayerSoundControl, Action2);
    PG_METHOD(PlayerSoundControl, OnStepCall);
}

void PlayerSoundControl::OnStart() {
    if (!PlayerControl) PlayerControl = GetComponent<PlayerAniController>();
}

void PlayerSoundControl::Play(const Clip& clip, bool actFirst, bool repeat, bool oneShot) {
    PlayerAniController* pet = PlayerControl.get();
    if (!pet) return;
    if (actFirst && pet->repeatSet) pet->repeatSet->SetCurrentState(RepeatStateMachine::RepeatStates::PlayAction);
    pet->PlayAudio(clip, repeat, oneShot);
}

void PlayerSoundControl::SlipSound() { Play(SlipAudio, true, false, false); }
void PlayerSoundControl::UnHappySound() { Play(UnHappyAudio, true, false, false); }
void PlayerSoundControl::HungrySound() { Play(HungryAudio, true, false, false); }
void PlayerSoundControl::SleeppySound() { Play(SleepyAudio, true, false, false); }
void PlayerSoundControl::ClickHeadSound() { Play(ClickHeadAudio, true, true, true); }
void PlayerSoundControl::HeadStarSound() { Play(HeadStarAudio, false, false, false); }
void PlayerSoundControl::MoveSound() { Play(MoveAudio, false, true, false); }
void PlayerSoundControl::MoveEndSound() { Play(MoveEndAudio, false, true, false); }
void PlayerSoundControl::BounceSound() { Play(BounceAudio, false, false, true); }
void PlayerSoundControl::Action2() { Play(Action2Audio, false, false, false); }

void PlayerSoundControl::HeadSound(int type) {
    using P = PlayerType;
    P kind = PlayerControl ? PlayerControl->CurrentPlayerType : PlayerPrefsKey::GetPlayerType();
    switch (kind) {
        case P::Cat:
            Play(PlayerPrefsKey::GetStateHappyData() >= CatAudioSet::kContent ? HeadAudio2 : HeadAudio1,
                 true, false, false);
            break;
        case P::Bird:
        case P::Parrot:
            // The touch-sound component plays the head sequence.
            TouchSoundCall.Invoke(this, 1);
            break;
        case P::PuppyAndChick:
            Play(type != 0 ? HeadAudio2 : HeadAudio1, false, false, false);
            break;
        default:
            Play(HeadAudio1, false, false, false);
            break;
    }
}

void PlayerSoundControl::OnStepCall(int tyep) {
    const Clip& clip = tyep == 1 ? WalkClip : tyep == 2 ? RunClip : SwimingClip;
    if (clip && WalkAudioSet) WalkAudioSet->PlayOneShot(clip);
}

glm::vec3 PlayerSoundControl::GetPos() const {
    return MoveTarget ? MoveTarget->position() : transform()->position();
}
