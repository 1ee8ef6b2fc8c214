/*
 * Steps a 2048 round as a state machine, one state per frame: seed the board, take a move, wait
 * for the slides, rebuild the tiles, then play on or end. The board holds the true position; the
 * tile objects are throwaway views, found by tag and by a name made from their square. A move
 * changes the board at once, while the tiles catch up by sliding and are then made afresh from the
 * grid. `movement` and `success` carry the move and its outcome from one state to the next.
 */
#include "game/minigames/puzzle/game2048/game.h"

#include <charconv>
#include <limits>

#include <glm/gtc/constants.hpp>

#include "engine/data/number_text.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/scenes/scenes.h"
#include "engine/store/store.h"
#include "engine/time/random.h"
#include "engine/time/time.h"
#include "game/core/state/player_prefs_key.h"
#include "game/core/state/saved_value.h"
#include "game/minigames/puzzle/game2048/scoring.h"
#include "game/minigames/puzzle/game2048/swipe.h"
#include "game/minigames/puzzle/game2048/tile.h"
#include "game/services/ads/mobile_ads_manager.h"

namespace Game2048 {

PG_METHODS(Game) {
    PG_METHOD(Game, RestartGame);
    PG_METHOD(Game, ExitGame);
    PG_METHOD(Game, ButtonIsExitGame);
    PG_METHOD(Game, ButtonYes);
    PG_METHOD(Game, ButtonNo);
    PG_METHOD(Game, ExitLittleGame);
}

namespace {

void setText(eng::UILabel* label, int v) {
    if (label) label->text = eng::IntText(v);
}

int randomRange(int min, int max) { return eng::Random::Range(min, max); }

// Tiles stand turned half a turn about z, as the template's art expects.
glm::quat tileRotation() { return glm::angleAxis(glm::pi<float>(), glm::vec3(0.0f, 0.0f, 1.0f)); }

}  // namespace

// Rows grow downwards, so y is subtracted. With the default layout the step is 1.3, and square (2,
// 1) lies at x = -1.9 + 2.6 = 0.7 and y = 3.0 - 1.3 = 1.7.
glm::vec3 Game::worldPosition(int x, int y, float z) const {
    const float step = tileSize + spacing;
    return {horizontalSpacing + step * static_cast<float>(x), verticalSpacing - step * static_cast<float>(y), z};
}

std::string Game::tileName(int x, int y) { return eng::IntText(x) + "_" + eng::IntText(y); }

void Game::OnStart() {
    // saveBest and ExitLittleGame compare the score with this copy, so it must be read before a
    // round can end.
    best = ReadSavedInt(kBestScoreKey, kBestScoreDefault, 0, std::numeric_limits<int>::max());
    board.score = 0;
    board.coin = 0;
    board.clear();
    for (int y = 0; y < SIZE; ++y) {
        for (int x = 0; x < SIZE; ++x) {
            eng::GameObject* square = eng::Instantiate(cell, worldPosition(x, y, kBackgroundZ));
            if (!square) continue;
            // The square's name is appended to the template's own, so carryOutMove's lookup by
            // bare tile name does not pick up a background square.
            square->name += tileName(x, y);  // never a tile's name
            // Row by row: with SIZE 4, square (2, 1) goes to index 6. `board.grid` is indexed
            // [x][y] instead.
            cells[static_cast<std::size_t>(y * SIZE + x)] = square;
        }
    }
    autoPlayer.solver = false;
    autoPlayer.sliderDepth = 1.0f;
    // The first two tiles are not made here but by the next OnUpdate, the same path RestartGame
    // uses.
    gameState = GameStates::loaded;
    ChangeLabel();
}

void Game::OnUpdate() {
    // The back key answers an open leave question with "no" (the question
    // would otherwise only show again); elsewhere it asks to leave.
    if (eng::Input::GetKeyDown("escape")) {
        if (Game_IsExit && Game_IsExit->activeSelf())
            ButtonNo();
        else
            ButtonIsExitGame();
    }

    // A state set here is acted on in the next frame, so a move takes several frames to pass
    // through. Input is read only in waitingForInput; a key released during a slide is not taken.
    switch (gameState) {
        case GameStates::loaded:
            board.clear();
            destroyTiles();
            generateRandomTile();
            generateRandomTile();
            gameState = GameStates::waitingForInput;
            break;

        case GameStates::waitingForInput:
            // While the solver is on, the player's keys and swipes are not read at all.
            if (autoPlayer.solver) {
                const Movement chosen = autoPlayer.update(eng::Time::deltaTime(), board.grid);
                if (chosen != Movement::none) movement = chosen;
            } else {
                checkInput();
            }
            // A move that shifts nothing takes the same path, but leaves `success` false, so no
            // tile is added for it.
            if (movement != Movement::none) {
                carryOutMove();
                gameState = GameStates::checkAnimation;
            }
            break;

        case GameStates::checkAnimation:
            if (allTilesFinished()) gameState = GameStates::check;
            break;

        case GameStates::check:
            // The grid is shown before the new tile is added, so the old tiles appear at full size
            // and only the newcomer grows in.
            if (success) {
                destroyTiles();
                showTheGrid();
                generateRandomTile();
                success = false;
            }
            // Without this the next waitingForInput frame would carry out the same move again.
            movement = Movement::none;
            // Tested after the new tile is in, because that tile can fill the last empty square.
            gameState = board.gameEnded() ? GameStates::over : GameStates::waitingForInput;
            break;

        // Runs every frame until a restart or exit. That is cheap, since saveBest finds nothing
        // more to save after its first pass.
        case GameStates::over:
            if (Game_Over) Game_Over->SetActive(true);
            saveBest();
            break;
    }
}

// Polls keys, then the first touch, then the mouse. Each source may overwrite `movement`, which
// keeps its value when none of them gives a direction.
void Game::checkInput() {
    using eng::Input;
    if (Input::GetKeyUp("up")) {
        movement = Movement::up;
    } else if (Input::GetKeyUp("down")) {
        movement = Movement::down;
    } else if (Input::GetKeyUp("left")) {
        movement = Movement::left;
    } else if (Input::GetKeyUp("right")) {
        movement = Movement::right;
    }

    // A swipe's direction is taken only at its end; a later source wins.
    const auto endSwipe = [this](glm::vec2 end) {
        secondPressPos = end;
        const glm::vec2 d = secondPressPos - firstPressPos;
        const float length = glm::length(d);
        // The length test avoids dividing by zero when press and release are at the same point.
        currentSwipe = length > 0.0f ? d / length : glm::vec2(0.0f);
        const Movement m = classifySwipe(d.x, d.y);
        // An unclear swipe gives none and must not wipe out a direction already set by a key in
        // this frame.
        if (m != Movement::none) movement = m;
    };
    if (Input::touchCount() > 0) {
        const eng::Touch t = Input::GetTouch(0);
        if (t.phase == eng::TouchPhase::Began) firstPressPos = t.position;
        if (t.phase == eng::TouchPhase::Ended) endSwipe(t.position);
    }
    if (Input::GetMouseButtonDown(0)) firstPressPos = glm::vec2(Input::mousePosition());
    if (Input::GetMouseButtonUp(0)) endSwipe(glm::vec2(Input::mousePosition()));
}

void Game::carryOutMove() {
    // The board already holds the final position after this call; the slides below only show how
    // it got there.
    const MoveResult result = board.move(movement);
    success = result.changed;
    if (result.score != 0) ChangeLabel();  // something merged
    for (const TileSlide& s : result.slides) {
        // Tile names still give the squares from before the move, so a slide's `from` finds its
        // tile. Names are not updated while sliding, as the changed board gets new tiles
        // afterwards.
        eng::GameObject* tile = eng::GameObject::Find(tileName(s.from.x, s.from.y));
        if (!tile || tile->tag != kTileTag) continue;  // the rebuild puts it right
        if (auto* animator = tile->GetComponent<TileAnimator>())
            animator->setPosition(worldPosition(s.from.x, s.from.y, kTileZ), worldPosition(s.to.x, s.to.y, kTileZ));
    }
    // Started only once all the targets are set. Tiles that do not move have equal old and new
    // positions, and the animator leaves them still.
    for (eng::GameObject* tile : eng::GameObject::FindGameObjectsWithTag(kTileTag))
        if (auto* animator = tile->GetComponent<TileAnimator>()) animator->animatePositionChange();
}

// True when there are no tiles; a tile without an animator counts as finished, so neither can hold
// up the round.
bool Game::allTilesFinished() const {
    for (eng::GameObject* tile : eng::GameObject::FindGameObjectsWithTag(kTileTag))
        if (auto* animator = tile->GetComponent<TileAnimator>(); animator && !animator->isFinished()) return false;
    return true;
}

void Game::destroyTiles() {
    for (eng::GameObject* tile : eng::GameObject::FindGameObjectsWithTag(kTileTag)) eng::Destroy(tile);
}

void Game::showTheGrid() {
    for (int y = 0; y < SIZE; ++y)
        for (int x = 0; x < SIZE; ++x)
            if (board.grid[x][y] != 0) makeTile(x, y, board.grid[x][y]);
}

// The board chooses square and value, drawing through randomRange; when it has no tile to give,
// nothing is made.
void Game::generateRandomTile() {
    const std::optional<NewTile> added = board.generateRandomTile(randomRange);
    if (!added) return;
    eng::GameObject* tile = makeTile(added->square.x, added->square.y, added->value);
    if (!tile) return;
    // Starts from nothing so that entryAnimation has a size to grow from.
    tile->transform()->SetLocalScale(glm::vec3(0.0f));
    if (auto* animator = tile->GetComponent<TileAnimator>()) animator->entryAnimation();
}

// Naming the tile after its square is what lets the next carryOutMove find it. Returns null when
// the template gives no object.
eng::GameObject* Game::makeTile(int x, int y, int value) {
    eng::GameObject* tile = eng::Instantiate(slider, worldPosition(x, y, kTileZ), tileRotation());
    if (!tile) return nullptr;
    tile->name = tileName(x, y);
    if (auto* t = tile->GetComponent<Tile>()) t->setValue(value);
    return tile;
}

// Writes each figure to the round's label and its game-over copy; the copy is written only if the
// round's label exists. The best comes from the store, not from `best`, so a new record shows only
// once it has been saved.
void Game::ChangeLabel() {
    if (_text_Score) {
        setText(_text_Score, board.score);
        setText(_text_over_score, board.score);
    }
    if (_text_coin) {
        setText(_text_coin, board.coin);
        setText(_text_over_coin, board.coin);
    }
    if (_text_Best) {
        const int saved = ReadSavedInt(kBestScoreKey, kBestScoreDefault, 0, std::numeric_limits<int>::max());
        setText(_text_Best, saved);
        setText(_text_over_bestscore, saved);
    }
}

// The store is written before ChangeLabel, which reads it back. Updating `best` stops repeats:
// with score 500 and best 300 the first call saves 500, and the next finds 500 > 500 false.
void Game::saveBest() {
    const std::optional<int> beaten = newBest(board.score, best);
    if (!beaten) return;
    eng::Prefs::SetInt(kBestScoreKey, *beaten);
    best = *beaten;
    ChangeLabel();  // the game-over panel shows the best it just saved
}

bool Game::gameOverShowing() const { return Game_Over && Game_Over->activeSelf(); }

void Game::RestartGame() {
    board.coin = 0;  // unpaid coins of the round are dropped
    board.score = 0;
    board.clear();
    destroyTiles();
    // The next OnUpdate deals the two opening tiles.
    gameState = GameStates::loaded;
    ChangeLabel();
    if (gameOverShowing()) Game_Over->SetActive(false);
}

void Game::ExitGame() { ExitLittleGame(); }

// Serves both the button and the back key. Once the game-over panel is up there is no round left
// to lose, so it leaves without asking.
void Game::ButtonIsExitGame() {
    if (gameOverShowing()) {
        ExitLittleGame();
        return;
    }
    if (Game_IsExit) Game_IsExit->SetActive(true);
}

// Yes ends the round rather than leaving the scene: the next OnUpdate shows the game-over panel
// and saves the best.
void Game::ButtonYes() {
    if (Game_IsExit) Game_IsExit->SetActive(false);
    gameState = GameStates::over;
}

// The state is left alone, so the round goes on from where it was.
void Game::ButtonNo() {
    if (Game_IsExit) Game_IsExit->SetActive(false);
}

void Game::ExitLittleGame() {
    // Leaving is asked once: a second exit before the menu is up would start
    // another ad or load under the running one.
    if (leaving_) return;
    leaving_ = true;
    {
        PlayerPrefsKey::SavedSet set;  // the best score and the round's coins
        // An exit can come before the over state has run, so the best is checked here as well.
        if (board.score > best) {
            eng::Prefs::SetInt(kBestScoreKey, board.score);
            best = board.score;
        }
        PlayerPrefsKey::AddGameCoins(board.coin);
        set.Commit();
    }
    // Cleared once paid, so the same coins cannot be paid again.
    board.coin = 0;
    if (MobileAdsManager* ads = MobileAdsManager::Instance.get()) {
        ads->ShowInterstitialAds(kExitScene);
    } else {
        eng::SceneManager::LoadScene(kExitScene);
    }
}

}  // namespace Game2048
