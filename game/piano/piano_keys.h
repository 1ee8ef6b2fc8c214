// The 88-key keyboard from A to C as constant tables, indexed by key number:
// 0..51 are the white keys from low to high, 52 + j is black key j.
#pragma once

#include <array>

namespace piano {

inline constexpr int kKeyCount = 88;
inline constexpr int kWhiteKeyCount = 52;
inline constexpr int kBlackKeyCount = 36;
inline constexpr int kFirstBlackKey = kWhiteKeyCount;
// Fingers that hold keys; later touches still strike but hold nothing.
inline constexpr int kFingerCount = 10;

// values1[j]: the white key on whose right edge black key j is centred.
inline constexpr std::array<int, kBlackKeyCount> values1{
    0,  2,  3,  5,  6,  7,  9,  10, 12, 13, 14, 16, 17, 19, 20, 21, 23, 24,
    26, 27, 28, 30, 31, 33, 34, 35, 37, 38, 40, 41, 42, 44, 45, 47, 48, 49};

// values2[i]: left edge of white key i's upper hit area, in white-key widths.
// kNoUpperArea puts the area off the left of the screen: black keys cover the
// whole top of that key.
inline constexpr float kNoUpperArea = -10.0f;
inline constexpr std::array<float, kWhiteKeyCount> values2{
    0,     1.5f,  2,     -10,   4.5f,  5,     -10,   -10,   8.5f,  9,     -10,   11.5f, 12,
    -10,   -10,   15.5f, 16,    -10,   18.5f, 19,    -10,   -10,   22.5f, 23,    -10,   25.5f,
    26,    -10,   -10,   29.5f, 30,    -10,   32.5f, 33,    -10,   -10,   36.5f, 37,    -10,
    39.5f, 40,    -10,   -10,   43.5f, 44,    -10,   46.5f, 47,    -10,   -10,   50.5f, 51};

// pitches1[k]: semitones of key k above or below middle C (key 14). One entry
// past the last key is kept as the table has always had it; nothing reads it.
inline constexpr std::array<int, kKeyCount + 1> pitches1{
    // white keys 0..51
    -24, -22, -21, -19, -17, -16, -14, -12, -10, -9, -7, -5, -4, -2, 0, 2, 3, 5, 7, 8, 10, 12,
    14, 15, 17, 19, 20, 22, 24, 26, 27, 29, 31, 32, 34, 36, 38, 39, 41, 43, 44, 46, 48, 50, 51,
    53, 55, 56, 58, 60, 62, 63,
    // black keys 52..87
    -23, -20, -18, -15, -13, -11, -8, -6, -3, -1, 1, 4, 6, 9, 11, 13, 16, 18, 21, 23, 25, 28, 30,
    33, 35, 37, 40, 42, 45, 47, 49, 52, 54, 57, 59, 61,
    // unused tail
    64};

constexpr bool IsWhiteKey(int key) { return key >= 0 && key < kWhiteKeyCount; }
constexpr bool IsBlackKey(int key) { return key >= kFirstBlackKey && key < kKeyCount; }
// White keys whose top is not wholly covered by black keys.
constexpr bool HasUpperArea(int whiteKey) {
    return IsWhiteKey(whiteKey) && values2[static_cast<unsigned>(whiteKey)] != kNoUpperArea;
}

// Playback-rate factor of a note `semitones` away from the sample's pitch.
float PitchFactor(int semitones);

}  // namespace piano
