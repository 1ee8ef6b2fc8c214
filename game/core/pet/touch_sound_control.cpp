/*
 * Turns touch events from the pet controller and the sound component into the next clip of a list,
 * played through the controller. The body parts share one counter, which restarts when another
 * part is touched, while the head keeps its own. Subscriptions last from start to destroy.
 */
#include "game/core/pet/touch_sound_control.h"

#include "game/core/pet/player_ani_controller.h"
#include "game/core/pet/player_sound_control.h"

void TouchSoundControl::OnStart() {
    // Kept for good: enabling or disabling the model does not reset the counters.
    if (playerControl) {
        playerControl->TouchCall.Add(this, &TouchSoundControl::HandleMoveComplete);
        // Remembered apart from the public field, which may be reassigned: the handler has to be
        // removed from the controller it was added to.
        subscribedControl_ = playerControl;
    }
    if (playerSound) {
        playerSound->TouchSoundCall.Add(this, &TouchSoundControl::TouchHead);
        subscribedSound_ = playerSound;
    }
}

void TouchSoundControl::OnDestroy() {
    if (subscribedControl_) subscribedControl_->TouchCall.Remove(this, &TouchSoundControl::HandleMoveComplete);
    if (subscribedSound_) subscribedSound_->TouchSoundCall.Remove(this, &TouchSoundControl::TouchHead);
}

// Null means the part has no list here; callers must test for it. Head clips don't pass through
// this lookup.
const std::vector<TouchSoundControl::Clip>* TouchSoundControl::SequenceOf(int part) const {
    switch (part) {
        case 2: return &BellySound;
        case 3: return &LeftFeetSound;
        case 4: return &RightFeetSound;
        default: return nullptr;
    }
}

void TouchSoundControl::Play(const Clip& clip) {
    if (playerControl) playerControl->PlayAudio(clip, true, false);
}

void TouchSoundControl::HandleMoveComplete(eng::Object*, int e) {
    // Any other part, head and swipes included, starts the sequence over.
    if (e == CurrentType) {
        ++TouchNumber;
    } else {
        CurrentType = e;
        TouchNumber = 0;
    }
    const std::vector<Clip>* seq = SequenceOf(e);
    if (!seq || seq->empty()) return;
    // With three clips, touches of one part play entries 0, 1, 2, then 2 once more as the counter
    // reaches 3, then 0 again.
    if (TouchNumber >= 0 && TouchNumber < static_cast<int>(seq->size())) {
        Play((*seq)[size_t(TouchNumber)]);
    } else {
        Play(seq->back());
        TouchNumber = -1;  // the next touch of this part starts again at entry 0
    }
}

void TouchSoundControl::TouchHead(eng::Object*, int) {
    if (HeadSound.empty()) return;
    ++HeadNumber;
    if (HeadNumber < static_cast<int>(HeadSound.size())) {
        Play(HeadSound[size_t(HeadNumber)]);
    } else {
        Play(HeadSound.back());
        HeadNumber = 0;
    }
}

// Leaves the counters alone, so a clip asked for directly doesn't shift the touch sequence. An
// unknown part or an index outside the list plays nothing.
void TouchSoundControl::PlaySoundClip(int id, int number) {
    const std::vector<Clip>* seq = SequenceOf(id);
    if (!seq || number < 0 || number >= static_cast<int>(seq->size())) return;
    Play((*seq)[size_t(number)]);
}
