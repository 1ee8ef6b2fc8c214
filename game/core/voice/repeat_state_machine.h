// The pet's voice repeat: listens to the default microphone, notices when
// the player starts to speak, records until the player falls silent and
// plays the phrase back as the pet's voice while the pet shows its listening
// and speaking animations.
//
// Other components only write currentState:
// - pet actions and sounds write PlayAction (the machine goes back to Idle by
//   itself once the pet may speak);
// - short interruptions write Pause and later Idle;
// - panels that cover the home write Stop when shown and Restart when hidden.
// Writing the current value does nothing; while Stop holds every value but
// Restart is ignored; Restart is never read back (it becomes Idle).
#pragma once

#include <array>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/ptr.h"

namespace eng {
class AudioClip;
class AudioSource;
}  // namespace eng

class PlayerAniController;

class RepeatStateMachine : public eng::Component {
    PG_COMPONENT(RepeatStateMachine, eng::Component)

public:
    enum class RepeatStates : int { Idle = 0, Listen = 1, Speak = 2, PlayAction = 3, Pause = 4, Stop = 5, Restart = 6 };

    RepeatStateMachine();
    ~RepeatStateMachine() override;

    // --- settings (build data) ---------------------------------------------------
    int _Mic_Rec_Freq = 10000;            // capture rate, samples per second
    int _Mic_Max_Rec_Sec = 15;            // a phrase ends 0.6 s before this
    float _AvgVol_Duration = 1.0f;        // silence countdown of the current phrase
    float _AvgVol_DurationStart = 0.8f;   // silence that ends a phrase
    eng::Ptr<eng::AudioSource> AudioSouceListen;  // holds the capture clip, never played
    eng::Ptr<eng::AudioSource> AudioSoucePlay;    // plays the phrase back

    RepeatStates currentState() const { return state; }
    void SetCurrentState(RepeatStates value);

    // Stops playback, drops its clip and makes sure the microphone records.
    void StopReset();
    // Stops everything and releases the microphone (state Pause, written directly).
    void StopRecord();
    // Loudness of the last 256 captured samples; keeps the half-second peaks.
    float CalAvgVol(bool setCurrent);
    void SetRecCurrent();

    // Read-outs for the scene and tests.
    float RecCurrent() const { return _RecCurrent; }
    float AvgVol() const { return _AvgVol; }
    float HadRecSecs() const { return _Had_Rec_Secs; }
    PlayerAniController* BoundController() const;

    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

private:
    void EnterState(RepeatStates s);
    void ExitState(RepeatStates s);
    void Idle_EnterState();
    void Idle_StateUpdate();
    void Listen_EnterState();
    void Listen_StateUpdate();
    void Listen_ExitState();
    eng::Routine Speak_EnterState();
    void Speak_StateUpdate();
    void Speak_ExitState();
    void PlayAction_EnterState();
    void PlayAction_StateUpdate();
    void Pause_EnterState();
    void Stop_EnterState();
    void StopPlayback();
    bool Permitted() const;
    bool HasDevice() const;
    bool Recording() const;
    int CapturePosition() const;
    // The clip the microphone records into, and the rate it actually records at.
    std::shared_ptr<eng::AudioClip> CaptureClip() const;
    int RecordingRate() const;
    void StartMicrophone(bool loop);

    float _RecLowLimit = 0.1f;
    float _RecCurrent = 0.1f;
    int ArrayIndex = 0;
    float ArrayTime = 0;
    float MaxAvgVol = 0.1f;
    std::array<float, 5> _RecArray{0.1f, 0.1f, 0.1f, 0.1f, 0.1f};
    float _Had_Rec_Secs = 0;
    float _Had_Ply_Secs = 0;
    float _AvgVol = 0;
    eng::Ptr<PlayerAniController> PlayerAni;
    RepeatStates state = RepeatStates::Pause;
    std::array<float, 256> m_dataForCalAvgVol{};
    float IdleStartTime = 0;
    int m_rec_start_pos = 0;
    int m_rec_end_pos = 0;
    std::array<float, 64> spectrum{};
    bool IsPaused = false;
    bool IsActive = false;
    std::shared_ptr<eng::AudioClip> captureClip_;  // also held by AudioSouceListen
};
