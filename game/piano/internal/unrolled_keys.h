// The unrolled piano's one-field-per-key families as X-macro lists, so the
// class declares each field by its own name and the .cpp walks them in key
// order through one table. Key 0's voice, note and held fields carry no
// number (Sound, Soundx, Note, playedSound); every other name carries its key.
#pragma once

// X(suffix, key) for the 52 white keys; TOP marks the keys with an upper hit area.
#define PIANO_UNROLLED_WHITE_KEYS(X) \
    X(, 0, TOP) X(1, 1, TOP) X(2, 2, TOP) X(3, 3, NOTOP) X(4, 4, TOP) X(5, 5, TOP) \
    X(6, 6, NOTOP) X(7, 7, NOTOP) X(8, 8, TOP) X(9, 9, TOP) X(10, 10, NOTOP) X(11, 11, TOP) \
    X(12, 12, TOP) X(13, 13, NOTOP) X(14, 14, NOTOP) X(15, 15, TOP) X(16, 16, TOP) X(17, 17, NOTOP) \
    X(18, 18, TOP) X(19, 19, TOP) X(20, 20, NOTOP) X(21, 21, NOTOP) X(22, 22, TOP) X(23, 23, TOP) \
    X(24, 24, NOTOP) X(25, 25, TOP) X(26, 26, TOP) X(27, 27, NOTOP) X(28, 28, NOTOP) X(29, 29, TOP) \
    X(30, 30, TOP) X(31, 31, NOTOP) X(32, 32, TOP) X(33, 33, TOP) X(34, 34, NOTOP) X(35, 35, NOTOP) \
    X(36, 36, TOP) X(37, 37, TOP) X(38, 38, NOTOP) X(39, 39, TOP) X(40, 40, TOP) X(41, 41, NOTOP) \
    X(42, 42, NOTOP) X(43, 43, TOP) X(44, 44, TOP) X(45, 45, NOTOP) X(46, 46, TOP) X(47, 47, TOP) \
    X(48, 48, NOTOP) X(49, 49, NOTOP) X(50, 50, TOP) X(51, 51, TOP)

// X(key, black index) for the 36 black keys.
#define PIANO_UNROLLED_BLACK_KEYS(X) \
    X(52, 0) X(53, 1) X(54, 2) X(55, 3) X(56, 4) X(57, 5) X(58, 6) X(59, 7) \
    X(60, 8) X(61, 9) X(62, 10) X(63, 11) X(64, 12) X(65, 13) X(66, 14) X(67, 15) \
    X(68, 16) X(69, 17) X(70, 18) X(71, 19) X(72, 20) X(73, 21) X(74, 22) X(75, 23) \
    X(76, 24) X(77, 25) X(78, 26) X(79, 27) X(80, 28) X(81, 29) X(82, 30) X(83, 31) \
    X(84, 32) X(85, 33) X(86, 34) X(87, 35)

