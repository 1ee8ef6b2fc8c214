/*
 * Turns a run of samples into the strength of each frequency in it. MagnitudeSpectrum weights the
 * samples with a window, transforms them in place with Fft and divides by the sum of the weights.
 * CheckSpectrumBins lets a caller test a bin count beforehand, because Fft needs a power of two
 * and MagnitudeSpectrum itself checks only that there are two samples per bin.
 */
#include "engine/audio/frequency_bins.h"

#include <cmath>
#include <complex>
#include <numbers>
#include <string>
#include <vector>

#include "engine/audio/internal/fft.h"
#include "engine/log/log.h"

namespace eng {
namespace {

double WindowAt(FFTWindow window, int i, int n) {
    const double x = 2.0 * std::numbers::pi * i / (n - 1);
    switch (window) {
        case FFTWindow::Rectangular: return 1.0;
        case FFTWindow::Triangle: return 1.0 - std::abs((i - (n - 1) / 2.0) / (n / 2.0));
        case FFTWindow::Hamming: return 0.54 - 0.46 * std::cos(x);
        case FFTWindow::Hanning: return 0.5 - 0.5 * std::cos(x);
        case FFTWindow::Blackman: return 0.42 - 0.5 * std::cos(x) + 0.08 * std::cos(2 * x);
        case FFTWindow::BlackmanHarris:
            return 0.35875 - 0.48829 * std::cos(x) + 0.14128 * std::cos(2 * x) -
                   0.01168 * std::cos(3 * x);
    }
    return 1.0;
}

}  // namespace

void Fft(std::span<std::complex<double>> a) {
    const int n = static_cast<int>(a.size());
    // Puts the input in bit-reversed order, which lets the passes below work in place. j counts up
    // with the carry running down from the top bit: for n = 8, i = 1 gives j = 4 and i = 3 gives j
    // = 6. The test i < j swaps each pair once.
    for (int i = 1, j = 0; i < n; ++i) {
        int bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (int len = 2; len <= n; len <<= 1) {
        const double angle = -2.0 * std::numbers::pi / len;
        const std::complex<double> wl(std::cos(angle), std::sin(angle));
        for (int i = 0; i < n; i += len) {
            std::complex<double> w(1.0, 0.0);
            for (int k = 0; k < len / 2; ++k) {
                std::complex<double> u = a[i + k];
                std::complex<double> v = a[i + k + len / 2] * w;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
                w *= wl;
            }
        }
    }
}

bool CheckSpectrumBins(int bins, const char* who) {
    if (bins >= kMinSpectrumBins && bins <= kMaxSpectrumBins && (bins & (bins - 1)) == 0)
        return true;
    Log::Warning(std::string(who) + ": " + std::to_string(bins) +
                 " bins asked; use a power of two from 64 to 8192");
    return false;
}

void MagnitudeSpectrum(std::span<const float> samples, FFTWindow window, std::span<float> out) {
    const int bins = static_cast<int>(out.size());
    const int n = 2 * bins;
    if (bins == 0 || static_cast<int>(samples.size()) != n) return;
    std::vector<std::complex<double>> buf(n);
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        double w = WindowAt(window, i, n);
        sum += w;
        buf[i] = samples[i] * w;
    }
    Fft(buf);
    // With one bin, the two Hanning weights are both 0; dividing by n then gives 0 instead of NaN.
    if (sum <= 0.0) sum = n;
    out[0] = static_cast<float>(std::abs(buf[0]) / sum);
    // A real signal splits a tone evenly between bin k and its mirror n - k, hence the factor 2.
    // Bin 0 has no mirror.
    for (int k = 1; k < bins; ++k) out[k] = static_cast<float>(2.0 * std::abs(buf[k]) / sum);
}

}  // namespace eng
