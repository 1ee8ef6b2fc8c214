/*
 * Exercises the guitar chart data bottom up: tempo conversion, edits to a song's note list,
 * reading songs from text, and last a song loaded as an asset. The first tests build their
 * SongData in memory or from a string, and only the asset test runs on the engine fixture. Tests
 * of rejected input hold a log capture open while the text is read, because the message is checked
 * as well as the result. A bad note row costs just that row, while a bad tempo, a missing clip or
 * notes out of order refuse the whole song.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/log/log.h"
#include "game/minigames/puzzle/guitar/song_data.h"
#include "tests/support/engine_fixture.h"

namespace Guitar {
namespace {

TEST(GuitarSongData, BeatsAndSecondsConvertByTheTempo) {
    struct Case {
        float seconds, bpm, beats;
    };
    // Each row is checked in both directions: 30 s at 90 bpm is 30 * 90 / 60 = 45 beats, and back.
    // Negative times must convert too, since a lead-in puts the clock below zero.
    for (const Case c : {Case{1.0f, 120.0f, 2.0f}, Case{-1.0f, 120.0f, -2.0f}, Case{30.0f, 90.0f, 45.0f},
                         Case{0.0f, 60.0f, 0.0f}}) {
        EXPECT_FLOAT_EQ(MyMath::SecondsToBeats(c.seconds, c.bpm), c.beats);
        EXPECT_FLOAT_EQ(MyMath::BeatsToSeconds(c.beats, c.bpm), c.seconds);
    }
}

TEST(GuitarSongData, ChartEditsKeepTheOrder) {
    SongData song;
    song.BeatsPerMinute = 120;
    song.BackgroundTrack = eng::AudioClip::Create("ten", 10 * 1000, 1, 1000);  // 10 s, 20 beats
    EXPECT_FLOAT_EQ(song.GetLengthInBeats(), 20.0f);
    // AddNote returns the index where the note landed, or -1 if refused. The times grow as [4],
    // [2, 4], [2, 4, 4], [2, 3, 4, 4].
    EXPECT_EQ(song.AddNote(4, 0, 0), 0);
    EXPECT_EQ(song.AddNote(2, 1, 0), 0);
    EXPECT_EQ(song.AddNote(4, 0, 1), 2);  // after the note at the same time
    EXPECT_EQ(song.AddNote(3, 2, 0), 1);
    EXPECT_EQ(song.AddNote(21, 0, 0), -1);  // past the song
    ASSERT_EQ(song.Notes.size(), 4u);
    EXPECT_EQ(song.GetNoteIndex(4, 0), 2);  // the first of the two
    EXPECT_EQ(song.Notes[3].Length, 1.0f);
    EXPECT_EQ(song.GetNoteIndex(3.5f, 0), -1);
    EXPECT_EQ(song.GetNoteIndex(4, 4), -1);
    // Indexes outside the list and a time without a note must leave the chart untouched.
    song.RemoveNote(7);
    song.RemoveNote(-1);
    song.RemoveNote(9.0f, 0);
    EXPECT_EQ(song.Notes.size(), 4u);
    song.RemoveNote(4.0f, 0);
    ASSERT_EQ(song.Notes.size(), 3u);
    // The first of the two equal notes went, so the one of length 1 moved down from index 3.
    EXPECT_EQ(song.Notes[2].Length, 1.0f);
    EXPECT_EQ(SongData{}.GetLengthInSeconds(), 0.0f);
}

constexpr const char* kHeader =
    "# a test song\n"
    "Name Test Song\n"
    "Band The Band\n"
    "BeatsPerMinute 120\n"
    "AudioStartBeatOffset 2\n"
    "BackgroundTrack guitar/song\n"
    "Notes\n";

TEST(GuitarSongData, SongTextIsReadAndBadLinesAreNamed) {
    eng::LogCapture log;
    const auto song = ReadSongText(std::string(kHeader) + "1 0 0\n2 4 1.5\nbanana\n3 5 0\n3 1 -1\n\r\n4 2 0\r\n",
                                   "test.txt", false);
    ASSERT_TRUE(song);
    EXPECT_EQ(song->Name, "Test Song");
    EXPECT_EQ(song->Band, "The Band");
    EXPECT_FLOAT_EQ(song->BeatsPerMinute, 120.0f);
    EXPECT_FLOAT_EQ(song->AudioStartBeatOffset, 2.0f);
    ASSERT_EQ(song->Notes.size(), 3u);
    EXPECT_EQ(song->Notes[1].StringIndex, 4);
    EXPECT_FLOAT_EQ(song->Notes[1].Length, 1.5f);
    // Both rows at time 3 were dropped, while the blank line and the CRLF ending did no harm.
    EXPECT_FLOAT_EQ(song->Notes[2].Time, 4.0f);
    EXPECT_TRUE(log.Contains("test.txt:10:"));  // "banana"
    EXPECT_TRUE(log.Contains("test.txt:11:"));  // string 5
    EXPECT_TRUE(log.Contains("test.txt:12:"));  // negative length
}

TEST(GuitarSongData, UnplayableSongsAreRefusedWithALogLine) {
    struct Case {
        const char* what;
        std::string text;
        const char* logged;
    };
    const Case cases[] = {
        {"tempo 0", "BeatsPerMinute 0\nBackgroundTrack x\nNotes\n1 0 0\n", "a tempo of 0 or less"},
        {"negative tempo", "BeatsPerMinute -5\nBackgroundTrack x\n", "a tempo of 0 or less"},
        {"no tempo", "BackgroundTrack x\nNotes\n", "no BeatsPerMinute"},
        {"bad tempo", "BeatsPerMinute fast\nBackgroundTrack x\n", "s.txt:1: bad value for BeatsPerMinute"},
        {"out of order", "BeatsPerMinute 100\nBackgroundTrack x\nNotes\n2 0 0\n1 0 0\n", "out of order"},
        {"no clip", "BeatsPerMinute 100\nNotes\n", "no BackgroundTrack"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new capture for each case, so a message from an earlier one can't satisfy this check.
        eng::LogCapture log;
        EXPECT_FALSE(ReadSongText(c.text, "s.txt", false));
        EXPECT_TRUE(log.Contains(c.logged));
    }
}

class GuitarSongAsset : public EngineTest {};

// The shipped song: in order, on the five strings, its last note inside the clip.
TEST_F(GuitarSongAsset, ShippedSongLoadsAndFitsItsClip) {
    eng::LogCapture log;
    const auto song = LoadSong("guitar/song");
    ASSERT_TRUE(song);
    EXPECT_TRUE(log.Lines(eng::LogLevel::Warning).empty());
    ASSERT_TRUE(song->BackgroundTrack);
    EXPECT_GT(song->BackgroundTrack->Length(), 20.0);
    ASSERT_GE(song->Notes.size(), 40u);
    EXPECT_EQ(song->Problem(), "");
    const Note& last = song->Notes.back();
    // Beat 0 lies the offset's beats into the clip: with an offset of 2, a 20-beat clip ends at
    // beat 18.
    EXPECT_LT(last.Time + last.Length, song->GetLengthInBeats() - song->AudioStartBeatOffset);
}

}  // namespace
}  // namespace Guitar
