/*
 * Turns a semitone distance into an equal-tempered playback rate: 12 gives 2.0, -12 gives 0.5.
 */
#include "game/piano/piano_keys.h"

#include <cmath>

namespace piano {

float PitchFactor(int semitones) {
    return static_cast<float>(std::pow(2.0, static_cast<double>(semitones) / 12.0));
}

}  // namespace piano
