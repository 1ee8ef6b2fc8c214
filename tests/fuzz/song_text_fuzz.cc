// libFuzzer target for the rhythm guitar's song text: the reader, then the
// chart edits and conversions on what it kept. A song it accepts must be
// playable: a tempo above 0, its notes in order and on the five strings.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/log/log.h"
#include "game/minigames/puzzle/guitar/song_data.h"

using namespace Guitar;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    eng::Log::SetConsoleLevel(eng::LogLevel::Error);  // bad input is logged by design
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    auto song = ReadSongText(text, "fuzz", false);
    if (!song) return 0;
    if (!(song->BeatsPerMinute > 0) || !song->Problem().empty()) std::abort();
    for (std::size_t i = 0; i < song->Notes.size(); ++i) {
        const Note& n = song->Notes[i];
        if (n.StringIndex < 0 || n.StringIndex >= kNumStrings) std::abort();
        if (i > 0 && n.Time < song->Notes[i - 1].Time) std::abort();
        if (song->GetNoteIndex(n.Time, n.StringIndex) < 0) std::abort();  // it stands there
    }
    // Without a clip the song is 0 beats long: every added note is refused.
    if (song->AddNote(1.0f, 0, 0) != -1) std::abort();
    song->RemoveNote(0);
    song->RemoveNote(-1);
    return 0;
}
