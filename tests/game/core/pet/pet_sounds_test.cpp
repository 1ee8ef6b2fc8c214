// The pet's named sounds, the touch sequences and the cat's mood clips.
#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "game/core/pet/cat_audio_set.h"
#include "game/core/pet/player_sound_control.h"
#include "game/core/pet/touch_sound_control.h"
#include "tests/game/core/pet/pet_yard_fixture.h"

namespace {

using Clip = std::shared_ptr<eng::AudioClip>;

// Each call makes a new clip, so two tones stay distinct for Entry, which compares pointers. With
// 4410 samples at 44100 per second a tone lasts a tenth of a second.
Clip Tone(const std::string& name) { return eng::AudioClip::Create(name, 4410, 1, 44100); }

// Names run from prefix0 to prefix(n-1), and the position in the vector is the entry number the
// tests expect to hear. An n of 0 gives an empty sequence.
std::vector<Clip> Tones(const std::string& prefix, int n) {
    std::vector<Clip> out;
    for (int i = 0; i < n; ++i) out.push_back(Tone(prefix + std::to_string(i)));
    return out;
}

class PetSounds : public PetYardTest {
protected:
    // Looked up on each call instead of being kept, so it follows the pet when a test tears the
    // yard down and builds another. Build must have run first, because pet is dereferenced here.
    PlayerSoundControl* Sound() const { return pet->GetComponent<PlayerSoundControl>(); }
    TouchSoundControl* TouchSounds() const { return pet->GetComponent<TouchSoundControl>(); }
    // A touch through the controller once the pet is idle again.
    void Touch(int part) {
        // A touch made while another reaction is on show can be refused or stay silent, which
        // would put the sequence counts out of step with the number of calls.
        WaitIdle();
        pet->ClickPartsAni(part);
    }
    // Which entry of `seq` the voice holds, -1 for none.
    int Entry(const std::vector<Clip>& seq) const {
        // Matches by identity, not by name. Right after a touch the result therefore says which
        // step of the sequence was chosen.
        for (size_t i = 0; i < seq.size(); ++i)
            if (Voice()->clip() == seq[i]) return static_cast<int>(i);
        return -1;
    }
};

TEST_F(PetSounds, TouchesOfOnePartStepThroughItsSequence) {
    Build(PlayerType::Parrot);
    TouchSoundControl* seq = TouchSounds();
    ASSERT_NE(seq, nullptr);
    seq->BellySound = Tones("belly", 3);
    seq->LeftFeetSound = Tones("foot", 3);
    std::vector<int> heard;
    for (int i = 0; i < 5; ++i) {
        Touch(2);
        heard.push_back(Entry(seq->BellySound));
    }
    // A sequence of three plays through, repeats its last entry once, and starts over: 0, 1, 2, 2,
    // then 0 on the fifth touch.
    EXPECT_EQ(heard, (std::vector<int>{0, 1, 2, 2, 0}));
    // Another part in between starts the belly over.
    Touch(2);
    // The belly touch just before this one played entry 1, so without the foot in between the next
    // belly touch would play entry 2. Hearing 0 below shows that the change of part reset the
    // count.
    Touch(3);
    EXPECT_EQ(Entry(seq->LeftFeetSound), 0);
    Touch(2);
    EXPECT_EQ(Entry(seq->BellySound), 0);
}

TEST_F(PetSounds, ABirdsHeadSoundStepsThroughTheHeadSequence) {
    Build(PlayerType::Parrot);
    TouchSoundControl* seq = TouchSounds();
    seq->HeadSound = Tones("head", 3);
    std::vector<PetEvent> raised;
    Sound()->TouchSoundCall.Add([&](eng::Object* sender, int code) {
        EXPECT_EQ(sender, Sound());
        raised.push_back({"TouchSoundCall", code});
    });
    std::vector<int> heard;
    for (int i = 0; i < 6; ++i) {
        Sound()->HeadSound(0);
        heard.push_back(Entry(seq->HeadSound));
    }
    // This path begins at entry 1, not 0, and repeats in threes: 1, 2, 2. Entry 0 is not heard in
    // any of the six calls.
    EXPECT_EQ(heard, (std::vector<int>{1, 2, 2, 1, 2, 2}));
    // One event per call, also when the same entry is played twice running. The first code raised
    // is 1, the same number as the first entry heard.
    EXPECT_EQ(raised.size(), 6u);
    EXPECT_EQ(raised.front().code, 1);
}

TEST_F(PetSounds, HeadSoundByKind) {
    struct Case {
        PlayerType kind;
        int type;
        float happy;
        int expected;  // 1 HeadAudio1, 2 HeadAudio2
    };
    // The rows show what decides for each kind: the type argument for the puppy with the chick,
    // happiness for the cat. The cat's limit is 30 and belongs to the upper side, so 30 gives
    // HeadAudio2 and 29.9 gives HeadAudio1.
    const Case cases[] = {
        {PlayerType::Puppy, 1, 65, 1},         {PlayerType::PuppyAndChick, 0, 65, 1},
        {PlayerType::PuppyAndChick, 1, 65, 2}, {PlayerType::Cat, 0, 30, 2},
        {PlayerType::Cat, 0, 29.9f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        // The yard is rebuilt for every row, because one test body covers several kinds. The
        // framework's own TearDown then closes the last yard.
        TearDown();
        SetUp();
        Build(c.kind);
        // Set after Build and before the sound is asked for, so the row's value is the one in
        // force when HeadSound chooses.
        PlayerPrefsKey::SetStateHappyData(c.happy);
        Voice()->Stop();
        Sound()->HeadSound(c.type);
        EXPECT_EQ(Voice()->clip(), c.expected == 1 ? Sound()->HeadAudio1 : Sound()->HeadAudio2);
    }
}

TEST_F(PetSounds, LayeredAndNotRestartedSounds) {
    Build(PlayerType::Puppy);
    Voice()->Stop();
    Sound()->SlipSound();
    // Moves the clip on to about 0.1 s, far enough from the start that a restart would show as a
    // smaller time.
    engine->RunSeconds(0.1);
    float into = Voice()->time();
    ASSERT_GT(into, 0.05f);
    // The stroke sound is not restarted while it plays ...
    Sound()->SlipSound();
    EXPECT_GE(Voice()->time(), into);
    // ... and the head click is layered over it, the clip playing on.
    Sound()->ClickHeadAudio = Sound()->SlipAudio;
    Sound()->ClickHeadSound();
    EXPECT_EQ(Voice()->clip(), Sound()->SlipAudio);
    EXPECT_GE(Voice()->time(), into);
    // A sound that repeats restarts.
    Sound()->MoveAudio = Sound()->SlipAudio;
    Sound()->MoveSound();
    EXPECT_LT(Voice()->time(), into);
}

TEST_F(PetSounds, StepSoundsByType) {
    Build(PlayerType::Puppy);
    PlayerSoundControl* s = Sound();
    eng::AudioSource* steps = s->WalkAudioSet.get();
    ASSERT_NE(steps, nullptr);
    // Only the swimming step has a clip: any type but 1 and 2 swims.
    s->WalkClip = nullptr;
    s->RunClip = nullptr;
    for (auto [type, plays] : {std::pair{1, false}, std::pair{2, false}, std::pair{3, true}, std::pair{0, true}}) {
        SCOPED_TRACE(type);
        // Without this stop, the step played for type 3 could still be sounding and make the row
        // for type 0 pass by itself.
        steps->Stop();
        s->OnStepCall(type);
        EXPECT_EQ(steps->isPlaying(), plays);
    }
}

TEST_F(PetSounds, TheCatsClipFollowsItsMood) {
    Build(PlayerType::Cat);
    CatAudioSet* cat = CatAudioSet::Instance.get();
    ASSERT_NE(cat, nullptr);
    struct Case {
        float happy, hunger;
        int index;
        int entry;  // -1: no clip
    };
    // In each pair the need that should not matter is set to mislead. At happiness 29.9 and hunger
    // 100 the head must give entry 0, though hunger would choose entry 1. Indexes 5 and -1 lie
    // just outside the five sets.
    const Case cases[] = {
        {30, 0, 0, 1}, {29.9f, 100, 0, 0},  // the head follows happiness
        {0, 30, 1, 1}, {100, 29.9f, 1, 0},  // the belly (and the rest) hunger
        {100, 29.9f, 4, 0}, {0, 50, 3, 1},
        {50, 50, 5, -1}, {50, 50, -1, -1},
    };
    // Ordered by GetClip's index, from 0 to 4. The table is read just for rows that expect a clip,
    // so -1 and 5 are not used as subscripts.
    const std::vector<Clip>* sets[] = {&cat->CatSounds1, &cat->CatSounds2, &cat->CatSounds3, &cat->CatSounds4,
                                       &cat->CatSounds5};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        PlayerPrefsKey::SetStateHappyData(c.happy);
        PlayerPrefsKey::SetStateHungerData(c.hunger);
        Clip got = cat->GetClip(c.index);
        if (c.entry < 0) {
            EXPECT_EQ(got, nullptr);
        } else {
            EXPECT_EQ(got, (*sets[c.index])[size_t(c.entry)]);
        }
    }
    // A set without both clips gives none instead of reading past its end.
    cat->CatSounds2.resize(1);
    EXPECT_EQ(cat->GetClip(1), nullptr);
}

TEST_F(PetSounds, ACatsTouchPlaysItsMoodClip) {
    Build(PlayerType::Cat);
    CatAudioSet* cat = CatAudioSet::Instance.get();
    PlayerPrefsKey::SetStateHappyData(30);
    PlayerPrefsKey::SetStateHungerData(10);
    // Part numbers are one above the set's index: part 1 reads CatSounds1, where happiness 30
    // gives entry 1. Parts 2 and 5 go by hunger, and 10 gives entry 0.
    Touch(1);
    EXPECT_EQ(Voice()->clip(), cat->CatSounds1[1]);
    Touch(2);
    EXPECT_EQ(Voice()->clip(), cat->CatSounds2[0]);
    Touch(5);
    EXPECT_EQ(Voice()->clip(), cat->CatSounds5[0]);
}

}  // namespace
