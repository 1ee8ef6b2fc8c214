#include "game/minigames/puzzle/guitar/song_data.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include "engine/audio/audio_clips.h"
#include "engine/log/log.h"
#include "engine/res/resources.h"

namespace Guitar {

float SongData::GetLengthInSeconds() const {
    return BackgroundTrack ? static_cast<float>(BackgroundTrack->Length()) : 0.0f;
}

float SongData::GetLengthInBeats() const { return GetLengthInSeconds() * BeatsPerMinute / 60.0f; }

int SongData::AddNote(float time, int stringIndex, float length) {
    if (time > GetLengthInBeats()) return -1;
    const Note note{time, stringIndex, length};
    for (std::size_t i = 0; i < Notes.size(); ++i) {
        if (Notes[i].Time > time) {
            Notes.insert(Notes.begin() + static_cast<std::ptrdiff_t>(i), note);
            return static_cast<int>(i);
        }
    }
    Notes.push_back(note);
    return static_cast<int>(Notes.size()) - 1;
}

int SongData::GetNoteIndex(float time, int stringIndex) const {
    for (std::size_t i = 0; i < Notes.size(); ++i) {
        if (Notes[i].Time == time && Notes[i].StringIndex == stringIndex) return static_cast<int>(i);
        if (Notes[i].Time > time) return -1;
    }
    return -1;
}

void SongData::RemoveNote(int index) {
    if (index >= 0 && index < static_cast<int>(Notes.size())) Notes.erase(Notes.begin() + index);
}

void SongData::RemoveNote(float time, int stringIndex) { RemoveNote(GetNoteIndex(time, stringIndex)); }

std::string SongData::Problem() const {
    if (!(BeatsPerMinute > 0.0f) || !std::isfinite(BeatsPerMinute)) return "a tempo of 0 or less";
    if (!std::isfinite(AudioStartBeatOffset)) return "an audio start offset that is not a number";
    for (std::size_t i = 0; i < Notes.size(); ++i) {
        const Note& n = Notes[i];
        if (n.StringIndex < 0 || n.StringIndex >= kNumStrings) return "note " + std::to_string(i) + " on no string";
        if (!std::isfinite(n.Time) || !std::isfinite(n.Length) || n.Length < 0.0f)
            return "note " + std::to_string(i) + " with a time or length that is not a beat count";
        if (i > 0 && n.Time < Notes[i - 1].Time) return "a chart out of order at note " + std::to_string(i);
    }
    return "";
}

namespace {

bool ParseFloat(std::string_view s, float& out) {
    const char* end = s.data() + s.size();
    auto r = std::from_chars(s.data(), end, out);
    return r.ec == std::errc{} && r.ptr == end && std::isfinite(out);
}

bool ParseInt(std::string_view s, int& out) {
    const char* end = s.data() + s.size();
    auto r = std::from_chars(s.data(), end, out);
    return r.ec == std::errc{} && r.ptr == end;
}

std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

}  // namespace

std::optional<SongData> ReadSongText(const std::string& text, const std::string& source, bool loadClip) {
    SongData song;
    std::string clipPath;
    bool inNotes = false;
    bool tempoSeen = false;
    std::istringstream lines(text);
    std::string raw;
    int lineNo = 0;
    auto where = [&] { return source + ":" + std::to_string(lineNo) + ": "; };
    while (std::getline(lines, raw)) {
        ++lineNo;
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        const std::vector<std::string_view> w = Words(raw);
        if (w.empty() || w[0].front() == '#') continue;
        if (inNotes) {
            Note n;
            if (w.size() != 3 || !ParseFloat(w[0], n.Time) || !ParseInt(w[1], n.StringIndex) ||
                !ParseFloat(w[2], n.Length) || n.StringIndex < 0 || n.StringIndex >= kNumStrings || n.Length < 0) {
                eng::Log::Warning(where() + "a note is \"beat string(0-4) length\"; line skipped");
                continue;
            }
            song.Notes.push_back(n);
            continue;
        }
        const std::string_view key = w[0];
        // The value is the rest of the line after the key.
        const std::size_t at = raw.find(key) + key.size();
        const std::size_t from = raw.find_first_not_of(" \t", at);
        const std::string value = from == std::string::npos ? "" : raw.substr(from);
        bool ok = true;
        if (key == "Notes") {
            inNotes = true;
        } else if (key == "Name") {
            song.Name = value;
        } else if (key == "Band") {
            song.Band = value;
        } else if (key == "BeatsPerMinute") {
            ok = w.size() == 2 && ParseFloat(w[1], song.BeatsPerMinute);
            tempoSeen = ok;
        } else if (key == "AudioStartBeatOffset") {
            ok = w.size() == 2 && ParseFloat(w[1], song.AudioStartBeatOffset);
        } else if (key == "BackgroundTrack") {
            ok = w.size() == 2;
            clipPath = value;
        } else {
            eng::Log::Warning(where() + "unknown key \"" + std::string(key) + "\"; line skipped");
            continue;
        }
        if (!ok) {
            eng::Log::Error(where() + "bad value for " + std::string(key) + "; song refused");
            return std::nullopt;
        }
    }
    if (!tempoSeen) {
        eng::Log::Error(source + ": no BeatsPerMinute; song refused");
        return std::nullopt;
    }
    if (const std::string problem = song.Problem(); !problem.empty()) {
        eng::Log::Error(source + ": " + problem + "; song refused");
        return std::nullopt;
    }
    if (clipPath.empty()) {
        eng::Log::Error(source + ": no BackgroundTrack; song refused");
        return std::nullopt;
    }
    if (loadClip) song.BackgroundTrack = eng::AudioClips::Load(clipPath);
    return song;
}

std::optional<SongData> LoadSong(const std::string& path) {
    const std::optional<std::string> text = eng::Resources::LoadText(path, kMaxSongFileBytes);
    if (!text) {
        eng::Log::Error("song " + path + " not found");
        return std::nullopt;
    }
    return ReadSongText(*text, path);
}

}  // namespace Guitar
