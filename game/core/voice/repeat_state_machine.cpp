/*
 * Drives the listen-and-repeat loop: OnUpdate runs the step of the current state, and
 * SetCurrentState does the exit and enter work between states. Idle compares the loudness from
 * CalAvgVol with the moving threshold _RecCurrent to notice speech. Listen marks the phrase as two
 * positions in the capture ring, m_rec_start_pos and m_rec_end_pos, and Speak copies that range to
 * the front of a new clip and plays it. Pause and Stop leave the microphone running; StopRecord
 * ends the capture and writes the state directly.
 */
#include "game/core/voice/repeat_state_machine.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/microphone.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/services/permissions.h"
#include "engine/time/time.h"
#include "game/core/pet/player_ani_controller.h"
#include "game/core/state/player_prefs_key.h"

PG_METHODS(RepeatStateMachine) {
    PG_METHOD(RepeatStateMachine, StopReset);
    PG_METHOD(RepeatStateMachine, StopRecord);
    PG_METHOD(RepeatStateMachine, SetRecCurrent);
}

namespace {
// The default microphone.
const std::string kMic;
// Longer than the default phrase limit of 15 s, so a phrase is copied out before the looping
// capture can write over its start.
constexpr int kCaptureSeconds = 20;
// Must not exceed the size of m_dataForCalAvgVol, which CalAvgVol indexes up to this count.
constexpr int kWindow = 256;
constexpr int kMinWindow = 100;
}  // namespace

using S = RepeatStateMachine::RepeatStates;

RepeatStateMachine::RepeatStateMachine() = default;
RepeatStateMachine::~RepeatStateMachine() = default;

PlayerAniController* RepeatStateMachine::BoundController() const { return PlayerAni.get(); }

// --- changing state -------------------------------------------------------------

void RepeatStateMachine::SetCurrentState(RepeatStates value) {
    if (value == state) return;
    // Stop is left only through Restart.
    if (state == S::Stop && value != S::Restart) return;
    // The exit step comes first because Listen_ExitState fixes the phrase end that
    // Speak_EnterState then reads.
    ExitState(state);
    // Set before the enter step, since that step may move on by itself: Restart becomes Idle, and
    // Idle becomes Pause without permission. Assigning afterwards would undo this.
    state = value;
    EnterState(value);
}

void RepeatStateMachine::ExitState(RepeatStates s) {
    switch (s) {
        case S::Listen: Listen_ExitState(); break;
        case S::Speak: Speak_ExitState(); break;
        default: break;
    }
}

void RepeatStateMachine::EnterState(RepeatStates s) {
    switch (s) {
        case S::Idle: Idle_EnterState(); break;
        case S::Listen: Listen_EnterState(); break;
        // Runs as a routine because joining a wrapped phrase waits between its steps.
        case S::Speak: StartRoutine(Speak_EnterState()); break;
        case S::PlayAction: PlayAction_EnterState(); break;
        case S::Pause: Pause_EnterState(); break;
        case S::Stop: Stop_EnterState(); break;
        case S::Restart:
            // Never read back: a panel closing means "listen again".
            state = S::Idle;
            Idle_EnterState();
            break;
    }
}

// --- microphone -------------------------------------------------------------------

bool RepeatStateMachine::Permitted() const {
    return eng::Permissions::HasUserAuthorizedPermission(eng::Permissions::kMicrophone);
}
bool RepeatStateMachine::HasDevice() const { return !eng::Microphone::devices().empty(); }
bool RepeatStateMachine::Recording() const { return eng::Microphone::IsRecording(kMic); }
int RepeatStateMachine::CapturePosition() const { return eng::Microphone::GetPosition(kMic); }

std::shared_ptr<eng::AudioClip> RepeatStateMachine::CaptureClip() const {
    if (captureClip_) return captureClip_;
    return AudioSouceListen ? AudioSouceListen->clip() : nullptr;
}

int RepeatStateMachine::RecordingRate() const {
    auto clip = CaptureClip();
    return clip ? clip->Frequency() : _Mic_Rec_Freq;
}

void RepeatStateMachine::StartMicrophone(bool loop) {
    captureClip_ = eng::Microphone::Start(kMic, loop, kCaptureSeconds, _Mic_Rec_Freq);
    if (AudioSouceListen) AudioSouceListen->SetClip(captureClip_);
}

void RepeatStateMachine::StopPlayback() {
    if (AudioSoucePlay && AudioSoucePlay->isPlaying()) AudioSoucePlay->Stop();
}

// A capture already running is kept, so positions in the ring stay valid; a new looping one starts
// only with permission, a device and no recording.
void RepeatStateMachine::StopReset() {
    _AvgVol = 0;
    if (AudioSoucePlay) {
        AudioSoucePlay->Stop();
        AudioSoucePlay->SetClip(nullptr);
    }
    if (AudioSouceListen) AudioSouceListen->Stop();
    if (Permitted() && HasDevice() && !Recording()) {
        eng::Log::Info("Start Record");
        StartMicrophone(true);
    }
}

void RepeatStateMachine::StopRecord() {
    // Written directly because entering Pause through SetCurrentState would call StopReset and
    // could start the microphone again. This also leaves Stop, and no exit step runs, so the pet's
    // listen and speak flags stay as they are until Idle or PlayAction is entered.
    state = S::Pause;
    // Ends a Speak_EnterState that is still waiting, which would otherwise call Play later.
    StopAllRoutines();
    for (auto* source : {AudioSouceListen.get(), AudioSoucePlay.get()}) {
        if (!source) continue;
        source->Stop();
        source->SetClip(nullptr);
    }
    if (HasDevice() && Recording()) {
        eng::Log::Info("End Record");
        eng::Microphone::End(kMic);
    }
    captureClip_ = nullptr;
}

// --- loudness ---------------------------------------------------------------------

float RepeatStateMachine::CalAvgVol(bool setCurrent) {
    // Skips the first half second of Idle; StopReset has just zeroed _AvgVol, so nothing can
    // trigger Listen in that time.
    if (setCurrent && eng::Time::time() - IdleStartTime < 0.5f) return 0;
    int p = CapturePosition();
    int offset = p - kWindow;
    int count = kWindow;
    // Just after a wrap only p samples are new: at position 1000 the window is 744 to 999, at
    // position 180 it is 0 to 179.
    if (p < kWindow) {
        offset = 0;
        count = p;
    }
    if (HasDevice()) {
        auto clip = CaptureClip();
        if (clip && clip->Samples() * clip->Channels() >= kWindow) clip->GetData(m_dataForCalAvgVol, offset);
    }
    // Right after the position wraps the window is too short to judge.
    if (count <= kMinWindow) return 0;
    float peak = 0;
    for (int i = 0; i < count; ++i) peak = std::max(peak, std::fabs(m_dataForCalAvgVol[size_t(i)]));
    _AvgVol = peak;
    // Every half second the highest peak goes into the next of the five slots, so the array covers
    // about 2.5 s. Each stored peak is at least _RecLowLimit, because MaxAvgVol restarts from
    // there.
    if (ArrayTime >= 0.5f) {
        ArrayIndex = (ArrayIndex + 1) % static_cast<int>(_RecArray.size());
        _RecArray[size_t(ArrayIndex)] = MaxAvgVol;
        ArrayTime = 0;
        MaxAvgVol = _RecLowLimit;
        // Only Idle moves the threshold; during Listen the peaks are still stored, but the
        // player's own voice does not raise the bar for the current phrase.
        if (setCurrent) SetRecCurrent();
    } else {
        ArrayTime += eng::Time::deltaTime();
        if (_AvgVol >= _RecLowLimit && _AvgVol > MaxAvgVol) MaxAvgVol = _AvgVol;
    }
    return _AvgVol;
}

// With peaks 0.1, 0.1, 0.1, 0.1 and 0.6 the threshold becomes 0.2, so steady noise has to be
// exceeded before Listen starts.
void RepeatStateMachine::SetRecCurrent() {
    float sum = 0;
    for (float v : _RecArray) sum += v;
    _RecCurrent = sum / static_cast<float>(_RecArray.size());
}

// --- states -------------------------------------------------------------------------

void RepeatStateMachine::Idle_EnterState() {
    if (PlayerAni) {
        PlayerAni->SetListenState(false);
        PlayerAni->SetSpeakState(false);
    }
    if (!Permitted()) {
        SetCurrentState(S::Pause);
        return;
    }
    StopReset();
    IdleStartTime = eng::Time::time();
}

void RepeatStateMachine::Idle_StateUpdate() {
    if (!Permitted() || !Recording()) return;
    CalAvgVol(true);
    m_rec_start_pos = CapturePosition();
    if (_AvgVol > _RecCurrent) SetCurrentState(S::Listen);
}

void RepeatStateMachine::Listen_EnterState() {
    if (PlayerAni) PlayerAni->SetListenState(true);
    _Had_Rec_Secs = 0;
    _AvgVol = 0;
    _AvgVol_Duration = _AvgVol_DurationStart;
    StopPlayback();
    if (Recording()) {
        m_rec_end_pos = m_rec_start_pos;
        // The phrase starts half a second before it was noticed.
        m_rec_start_pos = CapturePosition() - RecordingRate() / 2;
        // Counts the half second taken from before the trigger, so the length matches the range in
        // the ring.
        _Had_Rec_Secs = 0.5f;
        // A negative start lies before the wrap: at 10000 samples per second and position 2000 it
        // is -3000, which in a ring of 200000 becomes 197000.
        if (m_rec_start_pos < 0) {
            auto clip = CaptureClip();
            m_rec_start_pos += clip ? clip->Samples() : 0;
        }
    } else {
        StartMicrophone(false);
        m_rec_start_pos = 0;
        m_rec_end_pos = 0;
    }
}

void RepeatStateMachine::Listen_StateUpdate() {
    if (PlayerAni && PlayerAni->AudioSet && PlayerAni->AudioSet->isPlaying()) {
        // The pet's own voice would be recorded: drop the phrase.
        SetCurrentState(S::PlayAction);
        return;
    }
    CalAvgVol(false);
    float dt = eng::Time::deltaTime();
    _Had_Rec_Secs += dt;
    // Any loud frame restarts the silence countdown, so short gaps between words do not end the
    // phrase.
    if (_AvgVol >= _RecCurrent) _AvgVol_Duration = _AvgVol_DurationStart;
    else _AvgVol_Duration -= dt;
    // With the default limit of 15 s the phrase ends once its counted length reaches 14.4 s, even
    // if the player is still speaking.
    if (_AvgVol_Duration <= 0 || _Had_Rec_Secs + 0.6f >= static_cast<float>(_Mic_Max_Rec_Sec))
        SetCurrentState(S::Speak);
}

void RepeatStateMachine::Listen_ExitState() {
    m_rec_end_pos = CapturePosition();
    if (PlayerAni) PlayerAni->SetListenState(false);
}

eng::Routine RepeatStateMachine::Speak_EnterState() {
    if (PlayerAni) PlayerAni->SetSpeakState(true);
    _Had_Ply_Secs = 0;
    _AvgVol = 0;
    if (AudioSouceListen) {
        AudioSouceListen->Stop();
        AudioSouceListen->SetLoop(false);
        AudioSouceListen->SetMute(false);
    }
    if (AudioSoucePlay) AudioSoucePlay->SetClip(nullptr);
    auto capture = CaptureClip();
    if (!Recording() || !capture) {
        if (AudioSoucePlay) AudioSoucePlay->Play();
        co_return;
    }
    // The copy plays at the rate the phrase was recorded at.
    const int samples = capture->Samples();
    const int channels = capture->Channels();
    // Works on a copy because the microphone goes on writing into the capture clip during the
    // waits and the playback.
    auto copy = eng::AudioClip::Create("audio", samples, channels, capture->Frequency());
    if (!copy) co_return;
    {
        std::vector<float> all(size_t(samples) * size_t(channels));
        capture->GetData(all, 0);
        copy->SetData(all, 0);
    }
    if (AudioSoucePlay) AudioSoucePlay->SetClip(copy);
    const int start = std::clamp(m_rec_start_pos, 0, samples - 1);
    const int end = std::clamp(m_rec_end_pos, 0, samples);
    const int n = end - start;
    if (n >= 0) {
        if (n > 0) {
            std::vector<float> phrase(size_t(n) * size_t(channels));
            // Moves the phrase to the front so playback can start at 0. Older sound remains behind
            // it in the copy, and Speak_StateUpdate stops the source before reaching it.
            copy->GetData(phrase, start);
            copy->SetData(phrase, 0);
        }
        if (AudioSoucePlay) AudioSoucePlay->Play();
        co_return;
    }
    // The phrase wraps around the end of the capture ring: tail, then head.
    std::vector<float> tail(size_t(samples - start) * size_t(channels));
    copy->GetData(tail, start);
    co_await eng::WaitForSeconds(0.1f);
    // Both parts are read before either is written, since the tail lands at 0, where the head
    // still lies. With 200000 samples, start 195000 and end 30000, the tail of 5000 goes to 0 and
    // the head of 30000 to 5000.
    std::vector<float> head(size_t(end) * size_t(channels));
    if (!head.empty()) copy->GetData(head, 0);
    co_await eng::WaitForSeconds(0.1f);
    copy->SetData(tail, 0);
    if (!head.empty()) copy->SetData(head, samples - start);
    co_await eng::WaitForSeconds(0.1f);
    tail = {};
    head = {};
    if (AudioSoucePlay) AudioSoucePlay->Play();
}

void RepeatStateMachine::Speak_StateUpdate() {
    // The last third of the closing silence is not played.
    float stopPoint = _Had_Rec_Secs - _AvgVol_DurationStart / 3;
    // A counted length of 3 s with 0.8 s of closing silence stops at about 2.73 s. Until then the
    // source's own clock is followed, so the waits before Play do not count.
    if (_Had_Ply_Secs < stopPoint) {
        _Had_Ply_Secs = AudioSoucePlay ? AudioSoucePlay->time() : 0;
        return;
    }
    StopPlayback();
    _Had_Ply_Secs += eng::Time::deltaTime();
    // Past the stop point frame time is added instead, giving about a second of quiet before the
    // loudness check.
    if (_Had_Ply_Secs - 1 < stopPoint) return;
    eng::AudioListener::GetSpectrumData(spectrum, 0, eng::FFTWindow::Rectangular);
    float outer = 0;
    for (int i : {0, 1, 2, 3, 60, 61, 62, 63}) outer += spectrum[size_t(i)];
    // While the game is loud the pet would hear itself: wait.
    if (outer < 0.01f) SetCurrentState(S::Idle);
}

void RepeatStateMachine::Speak_ExitState() {
    if (PlayerAni) PlayerAni->SetSpeakState(false);
    _AvgVol = 0;
}

void RepeatStateMachine::PlayAction_EnterState() {
    if (PlayerAni) {
        PlayerAni->SetSpeakState(false);
        PlayerAni->SetListenState(false);
    }
    StopPlayback();
}

void RepeatStateMachine::PlayAction_StateUpdate() {
    // Without a bound controller this state is not left from here; that includes the time between
    // OnEnable and OnStart.
    if (PlayerAni && PlayerAni->IsCanSpeak() && !PlayerPrefsKey::IsPlayFire()) SetCurrentState(S::Idle);
}

// Neither this state nor Stop has a step in OnUpdate, so sound is still captured but not judged.
void RepeatStateMachine::Pause_EnterState() { StopReset(); }
void RepeatStateMachine::Stop_EnterState() { StopReset(); }

// --- lifecycle ----------------------------------------------------------------------

void RepeatStateMachine::OnEnable() {
    IsActive = true;
    // StopRecord left the state at Pause on disabling, so this is a real change and the enter step
    // runs.
    SetCurrentState(S::PlayAction);
}

void RepeatStateMachine::OnStart() {
    // The controller of this pet model: on the same object, else above it,
    // else the active one of the scene.
    PlayerAniController* c = GetComponent<PlayerAniController>();
    if (!c) c = gameObject()->GetComponentInParent<PlayerAniController>();
    if (!c) c = eng::FindObjectOfType<PlayerAniController>();
    PlayerAni = c;
}

void RepeatStateMachine::OnUpdate() {
    switch (state) {
        case S::Idle: Idle_StateUpdate(); break;
        case S::Listen: Listen_StateUpdate(); break;
        case S::Speak: Speak_StateUpdate(); break;
        case S::PlayAction: PlayAction_StateUpdate(); break;
        default: break;
    }
}

void RepeatStateMachine::OnDisable() {
    eng::Log::Debug("RepeatStateMachine disabled on " + gameObject()->name);
    IsActive = false;
    StopRecord();
}

void RepeatStateMachine::OnApplicationPause(bool paused) {
    // A disabled component has already released the microphone and must not start it again on
    // resume.
    if (!IsActive) return;
    if (paused) {
        IsPaused = true;
        eng::Log::Info(" ======= Enter Pause");
        StopRecord();
    } else if (IsPaused) {
        eng::Log::Info(" ======= Exit Pause");
        IsPaused = false;
        SetCurrentState(S::Idle);
    }
}
