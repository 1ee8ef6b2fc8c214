/*
 * Runs a tapping race in which presses on blocks drive everything. BlockBehavior::Press judges a
 * press; a correct one broadcasts MoveDown to the tower and then calls BlockManager::OnBlockBreak,
 * which scores and adds a row, while a wrong one calls OnGameOver. BlockManager also runs the
 * clock, and reports to RaceHUD by sending messages by name. The blocks must sit below the
 * manager's object, because the broadcast starts there. The flags started and isGameOver on the
 * manager decide which presses count.
 */
#include "game/minigames/action/rocket/block_race.h"

#include <cstdio>

#include "engine/audio/audio_clips.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/data/number_text.h"
#include "engine/log/log.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scenes/scenes.h"
#include "engine/time/random.h"
#include "engine/time/time.h"
#include "game/minigames/action/rocket/game_serializer.h"
#include "game/minigames/action/rocket/scene_widgets.h"

namespace Rocket {

PG_METHODS(BlockManager) {
    PG_METHOD(BlockManager, OnBlockBreak);
    PG_METHOD(BlockManager, OnGameOver);
}
PG_METHODS(BlockBehavior) {
    PG_METHOD(BlockBehavior, MoveDown);
}
PG_METHODS(ShareFacebook) {
    PG_METHOD(ShareFacebook, Share);
}
// BlockManager calls these by string, so a method renamed here must be renamed in its Message
// calls too.
PG_METHODS(RaceHUD) {
    PG_METHOD(RaceHUD, CheckShowTutorial);
    PG_METHOD(RaceHUD, CurrentPoints);
    PG_METHOD(RaceHUD, TimeLabel);
    PG_METHOD(RaceHUD, TotalScore);
    PG_METHOD(RaceHUD, ShowBestScore);
    PG_METHOD(RaceHUD, UpdateBestScore);
}

namespace {
constexpr float kAdSeconds = 600.0f;
constexpr const char* kHudName = "GUIManager";

BlockManager* Manager() {
    eng::GameObject* go = eng::GameObject::Find(BlockManager::kObjectName);
    return go ? go->GetComponent<BlockManager>() : nullptr;
}

std::string TwoDigits(int v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}
}  // namespace

// Times below zero show as "00:00", and fractions are dropped: 75.9 gives "01:15".
std::string RaceTimeText(float seconds) {
    const int whole = seconds > 0.0f ? static_cast<int>(seconds) : 0;
    return TwoDigits(whole / 60) + ":" + TwoDigits(whole % 60);
}

// --- BlockManager ----------------------------------------------------------------

void BlockManager::OnStart() {
    currentTime = kRaceSeconds;
    isGameOver = false;
    started = false;
}

void BlockManager::OnUpdate() {
    if (isGameOver) return;
    // Until the first correct press the clock stands still and the label keeps showing the full
    // time.
    if (started) currentTime -= eng::Time::deltaTime();
    if (currentTime <= 0.0f) {
        eng::Log::Info("GameOver");
        // Sets isGameOver, so the early return above keeps the race from ending again on the next
        // frame.
        OnGameOver();
    } else {
        Message("TimeLabel", RaceTimeText(currentTime));
    }
    if (eng::Camera* cam = eng::Camera::main(); cam && !colors.empty()) {
        const int i = currentColor % static_cast<int>(colors.size());
        // Moves 1% of the remaining way per frame, so a colour change fades in slowly and at a
        // pace tied to the frame rate.
        cam->backgroundColor = eng::Color::Lerp(cam->backgroundColor, colors[i], 0.01f);
    }
}

void BlockManager::OnBlockBreak() {
    // Tested before the points are added: at one point per block the colour advances at 1, 51 and
    // 101 points, that is on the 2nd, 52nd and 102nd correct press.
    if (!colors.empty() && currentPoints % 50 == 1) currentColor = (currentColor + 1) % static_cast<int>(colors.size());
    if (isGameOver) return;
    // Zero points marks the first correct press, which hides the hint and starts the clock.
    if (currentPoints == 0) {
        Message("CheckShowTutorial");
        started = true;
    }
    currentPoints += pointsPerBlock;
    Message("CurrentPoints", currentPoints);
    // The upper bound is exclusive, so r is 0, 1 or 2: the column that gets the breakable block.
    const int r = eng::Random::Range(0, 3);
    for (int i = 0; i < 3; ++i) {
        const auto& list = i == r ? rightBlocks : wrongBlocks;
        // A column whose template list is empty stays a gap in the row.
        if (list.empty()) continue;
        const std::string& path = list[eng::Random::Range(0, static_cast<int>(list.size()))];
        // The columns stand at x -2, 0 and 2. The block appears at y 16, above its row, and glides
        // down in BlockBehavior::OnUpdate; being a child of the manager lets it receive MoveDown.
        eng::GameObject* go = eng::Instantiate(path, {2.0f * i - 2.0f, 16.0f, 0.0f}, glm::quat(1, 0, 0, 0), transform());
        if (!go) continue;
        BlockBehavior* b = go->GetComponent<BlockBehavior>();
        if (!b) b = go->AddComponent<BlockBehavior>();
        b->canBeBroken = i == r;
        // A new row starts at level 5 and becomes the bottom row after five more correct presses.
        b->startY = 5;
        b->currentPos = 0;
    }
}

void BlockManager::OnGameOver() {
    isGameOver = true;
    started = false;
    Message("TotalScore", currentPoints);
    if (eng::GameObject* share = eng::GameObject::Find("TwitterShare")) {
        if (auto* s = share->GetComponent<ShareFacebook>()) s->score = static_cast<float>(currentPoints);
    }
    GameSerializer& records = GameSerializer::Instance();
    Score best{static_cast<float>(currentPoints)};
    // The higher of this race and the record is kept: 40 points against a saved 55 leaves 55. It
    // is both shown and written back, so a weaker race cannot lower the record.
    if (const auto last = records.GetElement<Score>(kLastScoreKey); last && best.amount <= last->amount) best = *last;
    const std::string& ad = eng::Random::Range(0, 10) == 1 ? adTemplateRare : adTemplate;
    if (!ad.empty()) {
        if (eng::GameObject* made = eng::Instantiate(ad, nullptr)) eng::Destroy(made, kAdSeconds);
    }
    Message("ShowBestScore");
    Message("UpdateBestScore", static_cast<int>(best.amount));
    records.SaveElement(best, kLastScoreKey);
}

void BlockManager::Message(const std::string& method) {
    // The HUD is searched for on each message; without one the message is dropped and the race
    // goes on.
    if (eng::GameObject* hud = eng::GameObject::Find(kHudName)) hud->SendMessage(method);
}
void BlockManager::Message(const std::string& method, int value) {
    if (eng::GameObject* hud = eng::GameObject::Find(kHudName)) hud->SendMessage(method, value);
}
void BlockManager::Message(const std::string& method, const std::string& text) {
    if (eng::GameObject* hud = eng::GameObject::Find(kHudName)) hud->SendMessage(method, text);
}

// --- BlockBehavior ---------------------------------------------------------------

void BlockBehavior::SetLook(const eng::Color& c) {
    eng::Transform* g = transform()->Find("Graphics/BlockBase_00");
    if (!g) return;
    if (auto* r = g->gameObject()->GetComponent<eng::Renderer>()) r->material()->color = c;
}

void BlockBehavior::UpdateCollider() {
    // Only rows at level 0 or below can be hit. The level counts here, not the drawn height, so a
    // row is pressable while still gliding into place.
    if (auto* c = GetComponent<eng::Collider2D>()) c->SetEnabled(level() <= 0);
}

void BlockBehavior::OnUpdate() {
    const glm::vec3 p = transform()->position();
    // Covers 30% of the remaining height per frame: a new block at 16 heading for 5 goes to 12.7,
    // then 10.39. x and z stay as they are.
    transform()->SetPosition(glm::mix(p, glm::vec3(p.x, static_cast<float>(level()), p.z), 0.3f));
    UpdateCollider();
}

void BlockBehavior::MoveDown() {
    // Checked before the step, so the row leaving the bottom is greyed. It stays in view at level
    // -1 for one more correct press and is destroyed on reaching -2.
    if (level() == 0) SetLook(usedMaterial);
    currentPos -= 1;
    if (level() < -1) eng::Destroy(gameObject());
}

void BlockBehavior::Press() {
    BlockManager* manager = Manager();
    if (level() < 0) return;
    // Before the race starts only blocks marked isInitial answer, and one of them has to be the
    // first correct press.
    if (manager && !manager->started && !isInitial) return;
    // The sound comes before the verdict, so wrong presses are heard as well.
    if (eng::GameObject* player = eng::GameObject::Find("AudioPlayer")) {
        if (auto* source = player->GetComponent<eng::AudioSource>(); source && !soundClip.empty())
            source->PlayOneShot(eng::AudioClips::Load(soundClip));
    }
    if (canBeBroken) {
        if (level() > 0 || !manager || manager->isGameOver) return;
        // The tower must move before the new row is made; the other way round, that row would be
        // moved too and start at level 4.
        manager->gameObject()->BroadcastMessage("MoveDown");
        manager->OnBlockBreak();
        return;
    }
    // Also reached from an initial block before the clock has started, in which case the race ends
    // with 0 points. Without a manager only the colour changes.
    SetLook(wrongMaterial);
    if (manager && !manager->isGameOver) manager->OnGameOver();
}

// --- RaceHUD ---------------------------------------------------------------------

void RaceHUD::CheckShowTutorial() {
    if (hintLabel) hintLabel->gameObject()->SetActive(false);
}
void RaceHUD::CurrentPoints(int points) {
    if (pointsLabel) pointsLabel->text = eng::IntText(points);
}
void RaceHUD::TimeLabel(std::string text) {
    if (timeLabel) timeLabel->text = std::move(text);
}
void RaceHUD::TotalScore(int points) {
    if (totalScoreLabel) totalScoreLabel->text = eng::IntText(points);
    if (floatingScoreTemplate.empty()) return;
    if (eng::GameObject* go = eng::Instantiate(floatingScoreTemplate, nullptr)) {
        if (auto* text = go->GetComponent<TextBehavior>()) {
            // The floating text gets its points here, and its EndText is called after
            // floatingScoreSeconds.
            text->points = points;
            text->Invoke("EndText", floatingScoreSeconds);
        }
    }
}
void RaceHUD::ShowBestScore() {
    if (!gameOverPanel) return;
    gameOverPanel->SetActive(true);
    gameOverPanel->BroadcastMessage("StartTransition");
}
void RaceHUD::UpdateBestScore(int best) {
    if (bestLabel) bestLabel->text = eng::IntText(best);
}

}  // namespace Rocket
