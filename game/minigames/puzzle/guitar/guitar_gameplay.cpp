/*
 * Runs a song of the rhythm guitar from countdown to payout. StartPlaying loads the song, builds
 * one hidden object per note and starts the countdown, which starts the player. From then on
 * OnUpdate places the notes by the current beat and settles each as a hit or a miss. NoteObjects
 * runs parallel to the song's Notes, so an index means the same note in both. OnSongFinished saves
 * the result and opens the finish menu.
 */
#include "game/minigames/puzzle/guitar/guitar_gameplay.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtc/constants.hpp>

#include "engine/data/number_text.h"
#include "engine/log/log.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scenes/scenes.h"
#include "engine/store/store.h"
#include "engine/time/time.h"
#include "game/core/state/player_prefs_key.h"
#include "game/core/state/saved_value.h"
#include "game/minigames/puzzle/guitar/control_input.h"
#include "game/minigames/puzzle/guitar/guitar_menus.h"
#include "game/minigames/puzzle/guitar/song_player.h"

namespace Guitar {

// Registered by name; StartPlaying starts the countdown through its name.
PG_METHODS(GuitarGameplay) {
    PG_METHOD(GuitarGameplay, DisplayCountdown);
    PG_METHOD(GuitarGameplay, StopPlaying);
}

namespace {

eng::Renderer* RendererOf(eng::GameObject* go) { return go ? go->GetComponent<eng::MeshRenderer>() : nullptr; }
eng::GameObject* TrailOf(eng::GameObject* note) {
    eng::Transform* t = note ? note->transform()->Find("Trail") : nullptr;
    return t ? t->gameObject() : nullptr;
}
void SetShown(eng::GameObject* go, bool shown) {
    if (eng::Renderer* r = RendererOf(go)) r->SetEnabled(shown);
}
// A note's visibility doubles as its state: shown means it can still be hit or missed, hidden
// means it is not due yet or already settled. Hiding a note for any other reason would take it out
// of play.
bool Shown(eng::GameObject* go) {
    eng::Renderer* r = RendererOf(go);
    return r && r->enabled();
}
// Rounds down, so 129.9 shows as 129 and a label never runs ahead of the score.
std::string Whole(float v) { return eng::IntText(static_cast<long long>(std::floor(v))); }

}  // namespace

void GuitarGameplay::OnStart() {
    if (eng::GameObject* guitar = eng::GameObject::Find("Guitar")) Input = guitar->GetComponent<ControlInput>();
    if (eng::Transform* neck = transform()->Find("Guitar Neck")) GuitarNeckObject = neck->gameObject();
    Player = GetComponent<SongPlayer>();
    NoteObjects.clear();
    HasHitNoteOnStringIndexThisFrame.fill(false);
    UpdateColorsArray();
    Best_Score = ReadSavedFloat(kBestScoreKey, 0.0f, 0.0f, std::numeric_limits<float>::max());
    if (score_best_label) score_best_label->text = Whole(Best_Score);
}

eng::GameObject* GuitarGameplay::StringChild(int string, const std::string& name) const {
    // Falls back to a lookup by name when Input is not set, so colours can be applied without it.
    eng::GameObject* button = Input ? Input->GetStringButton(string) : eng::GameObject::Find(ControlInput::ButtonName(string));
    eng::Transform* t = button ? button->transform()->Find(name) : nullptr;
    return t ? t->gameObject() : nullptr;
}

void GuitarGameplay::UpdateColorsArray() {
    // Starting from fully transparent black makes the real colours count as changed on the first
    // pass. Later passes skip strings whose setting is still the same.
    if (Colors.size() != kNumStrings) Colors.assign(kNumStrings, eng::Color{0, 0, 0, 0});
    for (int i = 0; i < kNumStrings; ++i) {
        eng::GameObject* button = eng::GameObject::Find(ControlInput::ButtonName(i));
        const auto* settings = button ? button->GetComponent<StringButton>() : nullptr;
        if (!settings || settings->Color == Colors[static_cast<std::size_t>(i)]) continue;
        const eng::Color c = settings->Color;
        Colors[static_cast<std::size_t>(i)] = c;
        for (const char* part : {"Paddle", "Socket"})
            if (eng::Renderer* r = RendererOf(StringChild(i, part)); r && r->sharedMaterial()) r->sharedMaterial()->color = c;
        if (eng::GameObject* light = StringChild(i, "Light"))
            if (auto* l = light->GetComponent<eng::Light>()) l->color = c;
        if (eng::GameObject* label = StringChild(i, "KeyCode Label"))
            if (auto* r = label->GetComponent<eng::Renderer>()) r->SetEnabled(false);
    }
}

eng::Color GuitarGameplay::GetColor(int index) {
    if (Colors.size() != kNumStrings) UpdateColorsArray();
    // An index outside the strings gives white instead of reading past the array.
    if (index < 0 || index >= static_cast<int>(Colors.size())) return eng::Color::white;
    return Colors[static_cast<std::size_t>(index)];
}

void GuitarGameplay::StartPlaying(int playlistIndex) {
    if (playlistIndex < 0 || playlistIndex >= static_cast<int>(Playlist.size()) || !Player) {
        eng::Log::Warning("GuitarGameplay: no song " + std::to_string(playlistIndex) + " to play");
        return;
    }
    // A start while a song runs would lay a second set of notes over it.
    if (Player->IsPlaying() || !NoteObjects.empty()) return;
    Score = NumNotesMissed = Streak = MaxStreak = NumNotesHit = 0;
    coin_num = 0;
    Multiplier = 1;
    paid_ = false;
    // A song that cannot be set ends the start here, before any note is built, but with the
    // counters already reset.
    if (!Player->SetSong(Playlist[static_cast<std::size_t>(playlistIndex)])) return;
    BuildNotes();
    StartRoutine("DisplayCountdown");
}

void GuitarGameplay::BuildNotes() {
    NoteObjects.clear();
    const glm::quat tilt = glm::angleAxis(-glm::half_pi<float>(), glm::vec3(1, 0, 0));
    for (const Note& n : Player->Song.Notes) {
        eng::GameObject* go = eng::Instantiate(NoteTemplate, {NeckGeometry::LaneX(n.StringIndex), 0.0f, NeckGeometry::kLength});
        if (!go) {
            // An empty entry keeps the later indexes in step with the song's Notes; OnUpdate skips
            // it.
            NoteObjects.emplace_back();
            continue;
        }
        const eng::Color colour = GetColor(n.StringIndex);
        if (eng::Renderer* r = RendererOf(go)) r->material()->color = colour;
        go->transform()->SetRotation(tilt);
        if (n.Length > 0.0f) {
            eng::GameObject* trail = eng::CreatePrimitive(eng::PrimitiveType::Plane, "Trail");
            trail->transform()->SetPosition(go->transform()->position());
            // Scale and offset both grow with the note's length: a length of 2 gives a z scale of
            // 0.66 and a local y of -3.3. Hold shrinks the trail from these values.
            trail->transform()->SetLocalScale({0.03f, 1.0f, 0.33f * n.Length});
            trail->transform()->SetParent(go->transform(), true);
            trail->transform()->SetLocalPosition({0.0f, -1.65f * n.Length, 0.01f});
            eng::Renderer* r = RendererOf(trail);
            r->material()->color = colour * 0.2f;
            r->material()->shader = "Unlit/Color";
            // Under its note: the renderer paints by order first.
            if (eng::Renderer* noteRenderer = RendererOf(go)) r->sortingOrder = noteRenderer->sortingOrder - 1;
            r->SetEnabled(false);
        }
        // Notes wait hidden and inactive at the far end of the neck until OnUpdate brings them
        // within the look-ahead distance.
        SetShown(go, false);
        go->SetActive(false);
        NoteObjects.emplace_back(go);
    }
}

void GuitarGameplay::StopPlaying() {
    for (const auto& note : NoteObjects)
        if (note) eng::Destroy(note.get());
    NoteObjects.clear();
    // Also ends a countdown under way, so it cannot start the player after the notes are gone, and
    // any held note that is still scoring.
    StopAllRoutines();
}

float GuitarGameplay::BeatSeconds(float beats) const {
    return Player ? MyMath::BeatsToSeconds(beats, Player->Song.BeatsPerMinute) : 0.0f;
}

eng::Routine GuitarGameplay::DisplayCountdown() {
    // The countdown lasts half a beat plus four whole beats, so its pace follows the song: at 120
    // beats per minute that is 2.25 seconds.
    co_await eng::WaitForSeconds(BeatSeconds(0.5f));
    for (const char* digit : {"4", "3", "2", "1"}) {
        // Runs as its own routine, so showing a digit does not add to the beat waited below.
        StartRoutine(DisplayText(digit, 1.0f, 0.0f));
        co_await eng::WaitForSeconds(BeatSeconds(1.0f));
    }
    // "Go" stays solid for half a beat and fades over one more while the song is already starting.
    StartRoutine(DisplayText("Go", 1.5f, 1.0f));
    if (Player) Player->Play();
}

eng::Routine GuitarGameplay::DisplayText(std::string text, float beats, float fadeBeats) {
    if (!TimeText) co_return;
    TimeText->text = text;
    TimeText->color.a = 1.0f;
    co_await eng::WaitForSeconds(BeatSeconds(beats - fadeBeats));
    const float fade = BeatSeconds(fadeBeats);
    float left = fade;
    // Stops as soon as another text has taken the label, so an old routine neither fades nor
    // clears a newer one. With no fade time the loop is skipped and the division by fade is not
    // reached.
    while (left > 0.0f && TimeText && TimeText->text == text) {
        TimeText->color.a = left / fade;
        co_await eng::NextFrame();
        left -= eng::Time::deltaTime();
    }
    if (TimeText && TimeText->text == text) TimeText->text = "";
}

void GuitarGameplay::OnUpdate() {
    if (!Player || !Player->IsPlaying()) return;
    HasHitNoteOnStringIndexThisFrame.fill(false);
    const float beat = Player->GetCurrentBeat();
    if (eng::Renderer* neck = RendererOf(GuitarNeckObject.get()))
        neck->material()->mainTextureOffset.y = NeckGeometry::TextureOffsetY(beat);

    const std::vector<Note>& notes = Player->Song.Notes;
    // Guards against the two lists differing in length, as they do once StopPlaying has emptied
    // NoteObjects.
    const std::size_t count = std::min(notes.size(), NoteObjects.size());
    for (std::size_t i = 0; i < count; ++i) {
        eng::GameObject* go = NoteObjects[i].get();
        if (!go) continue;
        const Note& n = notes[i];
        // Stays true once a note has passed, so settled notes keep sliding and carry their trails
        // along.
        if (n.Time < beat + NeckGeometry::kLookAheadBeats) {
            if (!go->activeSelf()) {
                go->SetActive(true);
                SetShown(go, true);
                if (n.Length > 0.0f) SetShown(TrailOf(go), true);
            }
            glm::vec3 p = go->transform()->position();
            // Computed afresh from the beat rather than moved by a step, so notes cannot drift
            // away from the music.
            p.z = NeckGeometry::NoteZ(n.Time, beat);
            go->transform()->SetPosition(p);
        }
        const float z = go->transform()->position().z;
        const auto s = static_cast<std::size_t>(n.StringIndex);
        // One press settles at most one note per string and frame. If two notes of a string lie in
        // the hit zone, the one earlier in the list takes it.
        if (Input && Input->WasButtonJustPressed(n.StringIndex) && !HasHitNoteOnStringIndexThisFrame[s] && Shown(go) &&
            NeckGeometry::InHitZone(z)) {
            HasHitNoteOnStringIndexThisFrame[s] = true;
            Hit(static_cast<int>(i));
        }
        // A note hit just above is already hidden, so it cannot also count as missed in this
        // frame.
        if (z <= 0.0f && Shown(go)) Miss(go);
    }
    ShowLabels();
    // Worked out after the loop, so hits in this frame still score with the previous multiplier.
    // Streaks of 0 to 10 give 1, 11 gives 2, and anything above 90 gives 10.
    Multiplier = std::clamp(std::ceil(Streak / 10.0f), 1.0f, 10.0f);
}

void GuitarGameplay::Hit(int index) {
    eng::GameObject* go = NoteObjects[static_cast<std::size_t>(index)].get();
    const Note& n = Player->Song.Notes[static_cast<std::size_t>(index)];
    // Hiding the note settles it; its trail has its own renderer and stays visible for Hold.
    SetShown(go, false);
    Streak += 1;
    NumNotesHit += 1;
    Score += Multiplier * 10.0f;
    // Coins begin with the fifth hit and each hit from there adds one: 12 hits earn 8. Misses take
    // none away.
    if (NumNotesHit >= 5) ++coin_num;
    MaxStreak = std::max(MaxStreak, Streak);
    if (n.Length > 0.0f) StartRoutine(Hold(index));
    else StartRoutine(Flame(n.StringIndex));
}

void GuitarGameplay::Miss(eng::GameObject* note) {
    SetShown(note, false);  // a held note's trail slides on
    // Reset at once, so a note hit later in the same frame no longer scores with the old
    // multiplier.
    Multiplier = 1;
    Streak = 0;
    NumNotesMissed += 1;
}

eng::Routine GuitarGameplay::Flame(int string) {
    if (eng::GameObject* flame = StringChild(string, "Flame"))
        if (auto* ps = flame->GetComponent<eng::ParticleSystem>()) ps->Play();
    co_await eng::NextFrame();
}

eng::Routine GuitarGameplay::Hold(int index) {
    // Copied because the routine spans many frames, and a reference into the song's list would
    // dangle if the list were replaced.
    const Note n = Player->Song.Notes[static_cast<std::size_t>(index)];
    eng::Ptr<eng::GameObject> trail = TrailOf(NoteObjects[static_cast<std::size_t>(index)].get());
    eng::Ptr<eng::GameObject> sparks = StringChild(n.StringIndex, "Sparks");
    if (!trail) co_return;
    if (eng::Renderer* r = RendererOf(trail.get())) r->material()->color = GetColor(n.StringIndex);
    if (sparks)
        if (auto* ps = sparks->GetComponent<eng::ParticleSystem>()) ps->Play();
    const glm::vec3 S = trail->transform()->localScale();
    const glm::vec3 P = trail->transform()->localPosition();
    // Lasts until the string is released or the note's length is used up. Letting go early only
    // stops the extra points; it is not counted as a miss and leaves the streak alone.
    while (trail && Player && Input && Input->IsButtonPressed(n.StringIndex) &&
           Player->GetCurrentBeat() + 1.0f <= n.Time + n.Length) {
        // p is the share already played, taken one beat ahead of the current beat. For a note at
        // beat 8 with length 4 it is 0 up to beat 7, 0.5 at beat 9 and 1 at beat 11, where the
        // hold ends.
        const float p = std::clamp((Player->GetCurrentBeat() + 1.0f - n.Time) / n.Length, 0.0f, 1.0f);
        trail->transform()->SetLocalScale({S.x, S.y, (1.0f - p) * S.z});
        // The offset grows to twice P.y while the length falls to 0, so the trail is used up from
        // the note's side.
        trail->transform()->SetLocalPosition({P.x, P.y + p * P.y, P.z});
        // Scaled by the frame time: holding earns 10 points a second times the current multiplier,
        // whatever the frame rate.
        if (p > 0.0f) Score += Multiplier * 10.0f * eng::Time::deltaTime();
        co_await eng::NextFrame();
    }
    if (trail) SetShown(trail.get(), false);
    if (sparks)
        if (auto* ps = sparks->GetComponent<eng::ParticleSystem>()) ps->Stop();
}

void GuitarGameplay::ShowLabels() {
    if (score_label) score_label->text = Whole(Score);
    // Past the saved best, the best label follows the running score.
    if (score_best_label && Score > Best_Score) score_best_label->text = Whole(Score);
    if (coin_label) coin_label->text = eng::IntText(coin_num);
    if (coin_finished_label) coin_finished_label->text = eng::IntText(coin_num);
}

void GuitarGameplay::OnSongFinished() {
    // Once per song: a replayed clip that ends again pays nothing more.
    if (paid_) return;
    // Set before anything is saved, so a further call during the payout returns at the check
    // above. StartPlaying clears it for the next song.
    paid_ = true;
    {
        PlayerPrefsKey::SavedSet set;  // the best score and the song's coins
        if (Score > Best_Score) eng::Prefs::SetFloat(kBestScoreKey, Score);
        PlayerPrefsKey::AddGameCoins(coin_num);
        // Both values are set before this one commit. The block ends the set's lifetime before the
        // menu opens.
        set.Commit();
    }
    if (auto* menu = GetComponent<MainMenu>()) menu->ShowFinishMenu();
}

}  // namespace Guitar
