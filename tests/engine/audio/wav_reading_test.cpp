// Reading sound files from bytes: samples that are not numbers become silence
// (one NaN would make every mixed block it joins NaN), and a damaged header
// is refused with the file's name.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <span>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/log/log.h"

namespace {

// A mono 32-bit float WAV of the given samples.
std::vector<std::byte> FloatWav(const std::vector<float>& samples) {
    std::vector<std::byte> out;
    auto put = [&](const void* p, size_t n) {
        auto b = static_cast<const std::byte*>(p);
        out.insert(out.end(), b, b + n);
    };
    auto u32 = [&](uint32_t v) { put(&v, 4); };
    auto u16 = [&](uint16_t v) { put(&v, 2); };
    const uint32_t data = static_cast<uint32_t>(samples.size() * 4);
    put("RIFF", 4);
    u32(36 + data);
    put("WAVEfmt ", 8);
    u32(16);
    u16(3);  // IEEE float
    u16(1);
    u32(8000);
    u32(8000 * 4);
    u16(4);
    u16(32);
    put("data", 4);
    u32(data);
    put(samples.data(), data);
    return out;
}

TEST(WavReading, SamplesThatAreNotNumbersReadAsSilence) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    eng::LogCapture log;
    auto clip = eng::DecodeAudioClip(FloatWav({0.5f, nan, -0.25f, inf, -inf}), "noisy.wav");
    ASSERT_NE(clip, nullptr);
    std::vector<float> got(5);
    ASSERT_TRUE(clip->GetData(got, 0));
    EXPECT_EQ(got, (std::vector<float>{0.5f, 0, -0.25f, 0, 0}));
    EXPECT_TRUE(log.Contains("noisy.wav"));
    EXPECT_TRUE(log.Contains("3 samples"));
}

TEST(WavReading, ADamagedHeaderIsRefusedWithTheName) {
    auto bytes = FloatWav({0.1f, 0.2f});
    for (size_t cut : {size_t{0}, size_t{7}, size_t{20}}) {
        eng::LogCapture log;
        std::span<const std::byte> head(bytes.data(), cut);
        EXPECT_EQ(eng::DecodeAudioClip(head, "cut.wav"), nullptr) << cut;
        EXPECT_TRUE(log.Contains("cut.wav")) << cut;
    }
}

}  // namespace
