// A rhythm guitar song: its audio clip and its chart of timed notes on five
// strings, the conversions between beats and seconds, and the song text
// format under assets/ (header lines of a key and a value, then "Notes" and
// one "beat string length" line per note, in ascending beat order).
#pragma once

#include <memory>
#include <optional>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace Guitar {

inline constexpr int kNumStrings = 5;

struct Note {
    float Time = 0.0f;   // beat at which it is due, from the chart's beat 0
    int StringIndex = 0;  // 0 to 4
    float Length = 0.0f;  // hold length in beats; 0 is a tap note
};

struct MyMath {
    static float SecondsToBeats(float seconds, float bpm) { return seconds * bpm / 60.0f; }
    static float BeatsToSeconds(float beats, float bpm) { return beats * 60.0f / bpm; }
};

struct SongData {
    std::string Name;
    std::string Band;
    float BeatsPerMinute = 120.0f;
    float AudioStartBeatOffset = 0.0f;
    std::shared_ptr<eng::AudioClip> BackgroundTrack;
    std::vector<Note> Notes;

    float GetLengthInSeconds() const;
    float GetLengthInBeats() const;
    // Inserts after every note at an equal or earlier time; -1 (and nothing
    // changes) past the song's length. The index where it now stands.
    int AddNote(float time, int stringIndex, float length);
    // The first note at exactly `time` on the string; -1 when none.
    int GetNoteIndex(float time, int stringIndex) const;
    void RemoveNote(int index);
    void RemoveNote(float time, int stringIndex);

    // Why the song cannot be played ("" when it can): a tempo of 0 or less,
    // a chart out of order or a string outside 0..4.
    std::string Problem() const;
};

// Reads a song text. `source` names it in the log. A malformed note line is
// logged with its line and skipped; a bad header or a song that Problem()
// refuses is logged and gives nothing. The clip is loaded by its asset path
// unless `loadClip` is false.
std::optional<SongData> ReadSongText(const std::string& text, const std::string& source, bool loadClip = true);
// A song text of some thousand notes takes tens of kilobytes; a larger one is refused.
inline constexpr std::size_t kMaxSongFileBytes = 4 * 1024 * 1024;
// The song asset at `path` ("guitar/song"), or nothing (logged).
std::optional<SongData> LoadSong(const std::string& path);

}  // namespace Guitar
