// libFuzzer target for reading sound files from bytes: the header and
// chunk parsing of every format libsndfile knows, and the sample read after
// it. A clip that comes back must have a sane shape and only finite samples.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/log/log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    eng::Log::SetConsoleLevel(eng::LogLevel::Error);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto bytes = std::as_bytes(std::span(data, size));
    auto clip = eng::DecodeAudioClip(bytes, "fuzz.wav");
    if (!clip) return 0;
    if (clip->Channels() < 1 || clip->Channels() > 2 || clip->Samples() <= 0 || clip->Frequency() <= 0)
        std::abort();
    std::vector<float> samples(static_cast<size_t>(clip->Samples()) * static_cast<size_t>(clip->Channels()));
    if (!clip->GetData(samples, 0)) std::abort();
    for (float s : samples)
        if (!std::isfinite(s)) std::abort();
    return 0;
}
