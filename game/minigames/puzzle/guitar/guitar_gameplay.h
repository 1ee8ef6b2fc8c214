// The rhythm guitar's play controller of the scene "MusicGame": builds a
// note object per chart note, counts the song in, slides the notes along the
// neck toward the hit zone by the song clock, scores hits by a streak
// multiplier and held notes by the second, breaks the streak on a miss,
// earns a coin per hit from the fifth on, and at the song's end saves a new
// best ("Sound_Game") and pays the coins.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr.h"
#include "engine/render/color.h"
#include "engine/routines/routine.h"
#include "engine/ui/ui_label.h"
#include "game/minigames/puzzle/guitar/song_data.h"

namespace Guitar {

class ControlInput;
class SongPlayer;

inline constexpr const char* kBestScoreKey = "Sound_Game";

// Neck geometry, world units: the neck runs along +z away from the player.
struct NeckGeometry {
    static constexpr float kLookAheadBeats = 6.0f;
    static constexpr float kLength = 20.0f;
    static constexpr float kHitZoneNear = 0.95f;  // both ends excluded
    static constexpr float kHitZoneFar = 2.4f;
    static float LaneX(int string) { return static_cast<float>(string) - 2.0f; }
    static float NoteZ(float noteBeat, float beat) { return (noteBeat - beat - 0.5f) / kLookAheadBeats * kLength; }
    static bool InHitZone(float z) { return z > kHitZoneNear && z < kHitZoneFar; }
    static float TextureOffsetY(float beat) { return (beat - 0.5f) / -kLookAheadBeats + 1.0f; }
};

class GuitarGameplay : public eng::Component {
    PG_COMPONENT(GuitarGameplay, eng::Component)
public:
    // --- build data --------------------------------------------------------
    std::string NoteTemplate = "Guitar/Note";
    std::vector<SongData> Playlist;
    eng::Ptr<eng::UILabel> score_label, score_best_label, coin_label, coin_finished_label;
    eng::Ptr<eng::UILabel> TimeText;

    // --- play --------------------------------------------------------------
    eng::Ptr<eng::GameObject> GuitarNeckObject;
    eng::Ptr<ControlInput> Input;
    eng::Ptr<SongPlayer> Player;
    std::vector<eng::Ptr<eng::GameObject>> NoteObjects;
    std::vector<eng::Color> Colors;
    float Score = 0, Best_Score = 0, Multiplier = 1, Streak = 0, MaxStreak = 0;
    float NumNotesHit = 0, NumNotesMissed = 0;
    int coin_num = 0;
    std::array<bool, kNumStrings> HasHitNoteOnStringIndexThisFrame{};

    void StartPlaying(int playlistIndex);
    void StopPlaying();
    void OnSongFinished();

    const std::vector<SongData>& GetPlaylist() const { return Playlist; }
    float GetScore() const { return Score; }
    int GetCoin() const { return coin_num; }
    float GetMaximumStreak() const { return MaxStreak; }
    float GetNumNotesHit() const { return NumNotesHit; }
    float GetNumNotesMissed() const { return NumNotesMissed; }
    eng::Color GetColor(int index);
    void UpdateColorsArray();

    eng::Routine DisplayCountdown();
    eng::Routine DisplayText(std::string text, float beats, float fadeBeats);

    void OnStart() override;
    void OnUpdate() override;

private:
    bool paid_ = false;  // this song's end step ran
    void BuildNotes();
    void Hit(int index);
    void Miss(eng::GameObject* note);
    void ShowLabels();
    eng::Routine Hold(int index);
    eng::Routine Flame(int string);
    float BeatSeconds(float beats) const;
    eng::GameObject* StringChild(int string, const std::string& name) const;
};

}  // namespace Guitar
