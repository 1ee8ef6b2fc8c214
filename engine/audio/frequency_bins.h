// Magnitude spectra of sampled sound, for the listener's mix and for single
// sources.
#pragma once

#include <span>

namespace eng {

// Window applied to the samples before the transform.
enum class FFTWindow { Rectangular, Triangle, Hamming, Hanning, Blackman, BlackmanHarris };

// Smallest and largest bin counts a spectrum may ask for (powers of two).
inline constexpr int kMinSpectrumBins = 64;
inline constexpr int kMaxSpectrumBins = 8192;

// True for a power of two from kMinSpectrumBins to kMaxSpectrumBins; logs a
// warning naming `who` otherwise.
bool CheckSpectrumBins(int bins, const char* who);

// Magnitude spectrum of `samples` (2 * out.size() of them, oldest first) into
// `out`. Scaled by the window's sum, so a sine of amplitude a centred on a bin
// reads a whatever the window.
void MagnitudeSpectrum(std::span<const float> samples, FFTWindow window, std::span<float> out);

}  // namespace eng
