// The transform behind every spectrum: the mixer's and the sources'.
#pragma once

#include <complex>
#include <span>

namespace eng {

// In-place iterative radix-2 transform; the size is a power of two.
void Fft(std::span<std::complex<double>> a);

}  // namespace eng
