// The running engine's microphone recordings (behind the Microphone facade).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/microphone.h"

namespace eng {

class MicrophoneRecorder {
public:
    MicrophoneRecorder();
    ~MicrophoneRecorder();
    MicrophoneRecorder(const MicrophoneRecorder&) = delete;
    MicrophoneRecorder& operator=(const MicrophoneRecorder&) = delete;

    void SetBackend(std::unique_ptr<MicrophoneBackend> backend);
    MicrophoneBackend* backend() { return backend_.get(); }

    const std::vector<std::string>& Devices();
    std::shared_ptr<AudioClip> Start(const std::string& deviceName, bool loop, int lengthSec,
                                     int frequency);
    void End(const std::string& deviceName);
    // Ends the recordings whose clip no one else holds any more (their
    // scene is gone), so their clips and streams are let go.
    void EndUnheld();
    bool IsRecording(const std::string& deviceName);
    int GetPosition(const std::string& deviceName);
    void GetDeviceCaps(const std::string& deviceName, int& minFreq, int& maxFreq);

    // Moves what each device captured during `seconds` into its clip.
    void Update(double seconds);

private:
    struct Recording;
    // The device a name stands for; empty when there is none.
    std::string Resolve(const std::string& deviceName, bool* isDefault = nullptr);
    Recording* Find(const std::string& deviceName);
    // False once a recording that does not loop has filled its clip.
    static bool Write(Recording& r, const std::vector<float>& samples);

    // Declared before the recordings so their streams close first.
    std::unique_ptr<MicrophoneBackend> backend_;
    std::vector<std::unique_ptr<Recording>> recordings_;
    std::vector<float> pulled_;
};

}  // namespace eng
