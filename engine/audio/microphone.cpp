/*
 * Records microphone input into audio clips. The static Microphone calls look up the running
 * engine's MicrophoneRecorder and fall back to empty results when there is none. The recorder asks
 * its backend for a CaptureStream per recording, and each Update pulls the new samples from every
 * stream and writes them at that recording's position. Streams may refer back to the backend that
 * opened them, so recordings have to be dropped before their backend. The scripted backend at the
 * end produces samples from pushed data or a function of time.
 */
#include "engine/audio/microphone.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/internal/microphone_recorder.h"
#include "engine/log/log.h"

namespace eng {
namespace {

// Matches the longest recording the common engines accept; it also keeps a
// bad length from asking for an allocation that cannot succeed.
constexpr int kMaxRecordSeconds = 3600;

MicrophoneRecorder* Recorder() {
    AudioSystem* audio = AudioSystem::Current();
    return audio ? &audio->microphone() : nullptr;
}

// Stands in when no backend is set, so backend_ is never null and the recorder can call it without
// checking.
class NoMicrophone final : public MicrophoneBackend {
public:
    const std::vector<std::string>& Devices() override { return none_; }
    std::unique_ptr<CaptureStream> Open(const std::string&, bool, int) override { return nullptr; }

private:
    std::vector<std::string> none_;
};

class ScriptedStream final : public CaptureStream {
public:
    ScriptedStream(ScriptedMicrophone& owner, int frequency) : owner_(owner), frequency_(frequency) {}

    void Pull(double seconds, std::vector<float>& out) override {
        // Written as a negated comparison so that NaN is turned away too.
        if (!(seconds > 0.0) || !std::isfinite(seconds)) return;
        // Carries the fraction of a sample over to the next pull. At 11025 Hz a step of 1/60 s is
        // worth 183.75 samples, so four pulls give 183, 184, 184 and 184, together 735.
        carry_ += seconds * frequency_;
        // The epsilon keeps sixty 1/60 s steps at exactly one second of samples.
        double whole = std::floor(carry_ + 1e-6);
        carry_ -= whole;
        const long long n = static_cast<long long>(whole);
        // Time comes from the count of samples produced, not from adding up `seconds`, so it is
        // evenly spaced however uneven the frames are. The first sample is at t = 0.
        for (long long i = 0; i < n; ++i)
            out.push_back(owner_.NextSample(static_cast<double>(produced_++) / frequency_));
    }

private:
    ScriptedMicrophone& owner_;
    int frequency_;
    double carry_ = 0.0;
    long long produced_ = 0;
};

}  // namespace

// --- recorder ------------------------------------------------------------------

struct MicrophoneRecorder::Recording {
    // The resolved device name; Start returns before making a Recording when that is empty.
    std::string device;
    // Shared with whoever called Start. EndUnheld reads the reference count, so storing another
    // copy in the recorder would keep abandoned recordings alive.
    std::shared_ptr<AudioClip> clip;
    std::unique_ptr<CaptureStream> stream;
    bool loop = false;
    bool isDefault = false;  // started under the empty name
    // Next sample index to write. It stays below the clip length while the recording is listed: a
    // loop wraps it, and a full clip ends the recording.
    int position = 0;
};

MicrophoneRecorder::MicrophoneRecorder() : backend_(std::make_unique<NoMicrophone>()) {}
MicrophoneRecorder::~MicrophoneRecorder() { recordings_.clear(); }

void MicrophoneRecorder::SetBackend(std::unique_ptr<MicrophoneBackend> backend) {
    // Must come before the assignment below: a stream such as ScriptedStream keeps a reference to
    // its backend, which the assignment destroys.
    recordings_.clear();
    backend_ = backend ? std::move(backend) : std::make_unique<NoMicrophone>();
}

const std::vector<std::string>& MicrophoneRecorder::Devices() { return backend_->Devices(); }

// Returns an empty string both for an unknown name and for an empty device list. isDefault tells
// only whether the caller passed the empty name, even if nothing was found.
std::string MicrophoneRecorder::Resolve(const std::string& deviceName, bool* isDefault) {
    const auto& devices = Devices();
    if (isDefault) *isDefault = deviceName.empty();
    if (deviceName.empty()) return devices.empty() ? std::string() : devices.front();
    return std::find(devices.begin(), devices.end(), deviceName) != devices.end() ? deviceName
                                                                                  : std::string();
}

MicrophoneRecorder::Recording* MicrophoneRecorder::Find(const std::string& deviceName) {
    // A recording stays reachable by the name it was started under even if
    // the device list changed meanwhile.
    const std::string name = deviceName.empty() ? Resolve(deviceName) : deviceName;
    for (auto& r : recordings_)
        if (r->device == name) return r.get();
    // The default may have changed since Start. If a recording began on A under the empty name and
    // the list now begins with B, the lookup of B fails and this finds the one on A.
    if (deviceName.empty())
        for (auto& r : recordings_)
            if (r->isDefault) return r.get();
    return nullptr;
}

std::shared_ptr<AudioClip> MicrophoneRecorder::Start(const std::string& deviceName, bool loop,
                                                     int lengthSec, int frequency) {
    bool isDefault = false;
    std::string device = Resolve(deviceName, &isDefault);
    if (device.empty()) {
        Log::Warning(deviceName.empty() ? std::string("Microphone.Start: no microphone device")
                                        : "Microphone.Start: no device '" + deviceName + "'");
        return nullptr;
    }
    if (lengthSec <= 0 || lengthSec > kMaxRecordSeconds || frequency <= 0) {
        Log::Error("Microphone.Start on '" + device + "': length " + std::to_string(lengthSec) +
                   " s at " + std::to_string(frequency) + " Hz cannot be recorded");
        return nullptr;
    }
    // Runs after the checks above, so a refused request leaves the current recording going. From
    // here on the old one is over, even if the clip or the stream cannot be made. It also keeps
    // the list to one recording per device.
    End(device);
    auto clip = AudioClip::Create("Microphone", lengthSec * frequency, 1, frequency);
    if (!clip) return nullptr;
    auto stream = backend_->Open(device, isDefault, frequency);
    if (!stream) return nullptr;
    auto r = std::make_unique<Recording>();
    r->device = device;
    r->clip = clip;
    r->stream = std::move(stream);
    r->loop = loop;
    r->isDefault = isDefault;
    recordings_.push_back(std::move(r));
    return clip;
}

// Dropping the Recording closes its stream. The clip lives on with what was captured, as long as
// someone else holds it.
void MicrophoneRecorder::End(const std::string& deviceName) {
    Recording* r = Find(deviceName);
    if (!r) return;
    std::erase_if(recordings_, [r](const auto& p) { return p.get() == r; });
}

void MicrophoneRecorder::EndUnheld() {
    // A count of 1 is the recorder's own reference.
    std::erase_if(recordings_, [](const auto& r) { return r->clip.use_count() == 1; });
}

bool MicrophoneRecorder::IsRecording(const std::string& deviceName) {
    return Find(deviceName) != nullptr;
}

int MicrophoneRecorder::GetPosition(const std::string& deviceName) {
    Recording* r = Find(deviceName);
    return r ? r->position : 0;
}

void MicrophoneRecorder::GetDeviceCaps(const std::string& deviceName, int& minFreq,
                                       int& maxFreq) {
    minFreq = maxFreq = 0;
    std::string device = Resolve(deviceName);
    if (!device.empty()) backend_->GetCaps(device, minFreq, maxFreq);
}

bool MicrophoneRecorder::Write(Recording& r, const std::vector<float>& samples) {
    const std::size_t len = static_cast<std::size_t>(r.clip->Samples());
    const std::size_t n = samples.size();
    if (n == 0) return true;
    if (r.loop) {
        // After a long stall only the newest ring's worth can survive anyway.
        const std::size_t count = std::min(n, len);
        const std::size_t skipped = n - count;
        // Example with a clip of 10, position 7 and 25 new samples: 15 are skipped, the newest 10
        // go in from index (7 + 5) % 10 = 2, and the position also ends at 2, just as if all 25
        // had been written. The wrap at the clip's end is left to SetData.
        const int start = static_cast<int>((r.position + skipped % len) % len);
        r.clip->SetData(std::span<const float>(samples.data() + skipped, count), start);
        r.position = static_cast<int>((r.position + n % len) % len);
        return true;
    }
    // Samples beyond the end are dropped. With a clip of 10, position 8 and 5 new samples, 2 are
    // written, the position becomes 10 and the result is false, which makes Update remove the
    // recording.
    const std::size_t count = std::min(n, len - static_cast<std::size_t>(r.position));
    r.clip->SetData(std::span<const float>(samples.data(), count), r.position);
    r.position += static_cast<int>(count);
    return static_cast<std::size_t>(r.position) < len;
}

void MicrophoneRecorder::Update(double seconds) {
    for (std::size_t i = 0; i < recordings_.size();) {
        Recording& r = *recordings_[i];
        // The buffer is shared by all recordings and Pull appends, so without this one device's
        // samples would end up in the next one's clip.
        pulled_.clear();
        r.stream->Pull(seconds, pulled_);
        if (Write(r, pulled_)) {
            ++i;
        } else {
            // i stays as it is, because the next recording slides into this place.
            recordings_.erase(recordings_.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

// --- facade --------------------------------------------------------------------

const std::vector<std::string>& Microphone::devices() {
    // Static because the function returns a reference, which has to outlive the call.
    static const std::vector<std::string> none;
    MicrophoneRecorder* rec = Recorder();
    return rec ? rec->Devices() : none;
}

std::shared_ptr<AudioClip> Microphone::Start(const std::string& deviceName, bool loop,
                                             int lengthSec, int frequency) {
    MicrophoneRecorder* rec = Recorder();
    return rec ? rec->Start(deviceName, loop, lengthSec, frequency) : nullptr;
}

void Microphone::End(const std::string& deviceName) {
    if (MicrophoneRecorder* rec = Recorder()) rec->End(deviceName);
}

bool Microphone::IsRecording(const std::string& deviceName) {
    MicrophoneRecorder* rec = Recorder();
    return rec && rec->IsRecording(deviceName);
}

int Microphone::GetPosition(const std::string& deviceName) {
    MicrophoneRecorder* rec = Recorder();
    return rec ? rec->GetPosition(deviceName) : 0;
}

void Microphone::GetDeviceCaps(const std::string& deviceName, int& minFreq, int& maxFreq) {
    // Set here as well, so the outputs are defined when no engine runs.
    minFreq = maxFreq = 0;
    if (MicrophoneRecorder* rec = Recorder()) rec->GetDeviceCaps(deviceName, minFreq, maxFreq);
}

void Microphone::SetBackend(std::unique_ptr<MicrophoneBackend> backend) {
    if (MicrophoneRecorder* rec = Recorder()) rec->SetBackend(std::move(backend));
}

// --- scripted ------------------------------------------------------------------

ScriptedMicrophone& ScriptedMicrophone::Install(std::vector<std::string> devices) {
    MicrophoneRecorder* rec = Recorder();
    if (!rec) {
        Log::Error("ScriptedMicrophone::Install: no engine is running; the microphone is not used");
        // One object serves every such call, so a signal or pushed samples set on it are still
        // there the next time; only the devices are replaced.
        static ScriptedMicrophone orphan;
        orphan.SetDevices(std::move(devices));
        return orphan;
    }
    auto mic = std::make_unique<ScriptedMicrophone>(std::move(devices));
    // Taken before the move. The recorder then owns the object, and the reference holds until the
    // backend is replaced or the engine ends.
    ScriptedMicrophone& ref = *mic;
    rec->SetBackend(std::move(mic));
    return ref;
}

ScriptedMicrophone::ScriptedMicrophone(std::vector<std::string> devices)
    : devices_(std::move(devices)) {}

void ScriptedMicrophone::SetCaps(int minFreq, int maxFreq) {
    minFreq_ = minFreq;
    maxFreq_ = maxFreq;
}

void ScriptedMicrophone::Push(std::span<const float> samples) {
    pushed_.insert(pushed_.end(), samples.begin(), samples.end());
}

void ScriptedMicrophone::GetCaps(const std::string&, int& minFreq, int& maxFreq) {
    minFreq = minFreq_;
    maxFreq = maxFreq_;
}

// The device name is ignored: every device of this backend yields the same signal, at the rate
// asked for.
std::unique_ptr<CaptureStream> ScriptedMicrophone::Open(const std::string&, bool, int frequency) {
    return std::make_unique<ScriptedStream>(*this, frequency);
}

float ScriptedMicrophone::NextSample(double t) {
    // The queue belongs to the backend, so with two recordings running each pushed sample reaches
    // only one of them. Time runs on meanwhile: after 100 pushed samples at 1000 Hz, a single
    // recording first calls the signal at t = 0.1.
    if (!pushed_.empty()) {
        float s = pushed_.front();
        pushed_.pop_front();
        return s;
    }
    return signal_ ? signal_(t) : 0.0f;
}

}  // namespace eng
