// Scene start, the level build, the bubble factory, the colour chooser and
// the frame update.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/rig/object_pool.h"
#include "engine/scenes/scenes.h"
#include "engine/time/time.h"
#include "engine/tween/tweens.h"
#include "game/bubble/board/controller/bubble_manager.h"
#include "game/bubble/board/model/audio_bubble.h"
#include "game/bubble/board/model/game_state.h"
#include "game/bubble/board/model/level_files.h"
#include "game/bubble/board/pieces/obstacle_components.h"
#include "game/bubble/board/pieces/rounded_level.h"
#include "game/bubble/board/pieces/sprite_animation.h"
#include "game/bubble/displays/bullpath.h"
#include "game/bubble/moving/levels_move.h"

namespace bubble {

// The methods that can be called by name, as RemoveHitEffect does with Invoke("setDeSpawn", 0.5f).
// The text used there has to match the method's name exactly.
PG_METHODS(BubbleManager) {
    PG_METHOD(BubbleManager, showNext0);
    PG_METHOD(BubbleManager, showNext1);
    PG_METHOD(BubbleManager, showNext2);
    PG_METHOD(BubbleManager, showNext3);
    PG_METHOD(BubbleManager, randomPlayFireWord);
    PG_METHOD(BubbleManager, LoadShooterBubble);
    PG_METHOD(BubbleManager, ExchangeBull);
    PG_METHOD(BubbleManager, loseCallback);
    PG_METHOD(BubbleManager, setDeSpawn);
}

namespace {
constexpr float kR = G::radius;
}

void BubbleManager::Play(const Clip& clip) const {
    if (!clip) return;
    if (AudioBubble* audio = Singleton<AudioBubble>::Instance()) audio->PlaySound(clip);
}

void BubbleManager::ShowLabel(const eng::Ptr<eng::UILabel>& label, const std::string& text) const {
    if (label) label->text = text;
}

void BubbleManager::ShowBalls() const { ShowLabel(ShootBallNumber, std::to_string(CommonDataBubble::current_bull_number)); }

// Takes the pointer by reference and always leaves it empty, so callers such as LoseShot can load
// the next ball straight after. A ball with the pool's tag has its tweens stopped and goes through
// RemoveForDespawn, because its object may be handed out again; any other ball is destroyed.
void BubbleManager::RemoveBall(eng::Ptr<Bubble>& ball) {
    if (Bubble* b = ball.get()) {
        if (b->gameObject()->CompareTag(Bubble::kPoolName)) {
            eng::tween::Kill(b->transform());
            b->RemoveForDespawn(false);
        } else {
            eng::Destroy(b->gameObject());
        }
    }
    ball.reset();
}

glm::vec3 BubbleManager::GetShooterPosition() const {
    return shoot_point ? shoot_point->transform()->position() : glm::vec3(0.0f, -330.0f, -1.0f);
}

glm::vec3 BubbleManager::GetNextPosition() const {
    return bullbegin ? bullbegin->transform()->position() : glm::vec3(-90.0f, -360.0f, -1.0f);
}

void BubbleManager::OnStart() {
    CommonDataBubble::level_number = 1;
    _grid = GetComponent<BubbleGrid>();
    // LoadNextLevel uses _grid without a null check, so the grid has to exist before that call.
    if (!_grid) _grid = gameObject()->AddComponent<BubbleGrid>();
    if (AudioBubble* audio = Singleton<AudioBubble>::Instance()) audio->PlayMusic(gamebgclip1, 1.0f);
    BuildLine();
    LoadNextLevel();
}

void BubbleManager::OnDestroy() {
    if (AudioBubble* audio = Singleton<AudioBubble>::Instance(); audio && !AudioBubble::IsQuitting())
        audio->stopMusic();
}

void BubbleManager::CancelLevelCalls() {
    // A retry or a next level must not inherit the last level's win steps,
    // fireworks, first-shot call or settle routines.
    CancelInvoke();
    StopAllRoutines();
    if (sprite_animation) sprite_animation->CancelInvoke();
    DropAdsRewardGift();
    ++_buildSerial;
}

// Puts the shared counters and the per-level flags back to their start values. It has to run
// before the board is built, because the build only adds to some of them.
void BubbleManager::initData() {
    CommonDataBubble::game_is_pause = false;
    CommonDataBubble::current_bull_number = 0;
    CommonDataBubble::current_Fraction = 0.0f;
    CommonDataBubble::max_Fraction = 0.0f;
    CommonDataBubble::current_level_add_coin = 0;
    CommonDataBubble::Combo_number = 0;
    CommonDataBubble::Combo_RewardBull = 0;
    CommonDataBubble::current_game_time = 0;
    CommonDataBubble::current_game_star = 0;
    CommonDataBubble::time_model_show = true;
    CommonDataBubble::game_is_end = false;
    CommonDataBubble::current_game_addType = 0;
    CommonDataBubble::moveModeAlive = false;
    CommonDataBubble::UI_win_isvisble = false;
    Target_current_number = 0;
    rules.Reset();
    gamecanstar = iswinorlose = ball_is_fire = _fired = _firedJudge = costCoin = false;
    // GetOneBubbleAtPosition can only raise these three flags. Without this reset a level with no
    // reflectors would keep the shot rules of the level before.
    haveBounce = haveEnergy = haveScheme = false;
    _shooterEnergy = HitCreateBomb = false;
    HitIndex = Index(0, 0);
    ball_98_list.clear();
    reward_is_special_ball = false;
    pressTimeSet = pressTime = pressAudio = 0.0f;
    ShowLabel(levelScore, "0");
    ShowLabel(ShootBallNumber, "0");
    if (monster_54) monster_54->SetActive(false);
    displays->ResetStars();
    displays->RewardSetValue(0);
    initTopNum();
    // These monsters stand in the list and in no grid cell, so resetting the grid would not reach
    // them.
    for (auto& m : ball_monster_list)
        if (m) eng::Destroy(m->gameObject());
    ball_monster_list.clear();
}

// Builds the level that level_number names, for the first level, a retry or the next one. Old
// calls, balls and panels go first, then the files are checked, the board rectangle is laid out,
// and the balls are created and hung on their parent. The moving boards start last. On a refusal
// it has already called LeaveForMenu and returns false, so the caller must not go on with the
// level.
bool BubbleManager::LoadNextLevel() {
    CancelLevelCalls();
    initData();
    ClearLingArrayPoint();
    ReturnTrail();
    setDeSpawn();
    RemoveBall(_next);
    RemoveBall(_shooter);
    for (auto* p : {&planwin, &planlose, &planbuybubble, &planbuytime, &planbg})
        if (*p) (*p)->SetActive(false);

    const int level = CommonDataBubble::level_number;
    Levels* levels = Singleton<Levels>::Instance();
    const bool headerThere = Levels::ReadLevelFile(Levels::HeaderPath(level)).has_value();
    const bool gridThere = Levels::ReadLevelFile(Levels::GridPath(level)).has_value();
    // The order matters: the level is loaded only when both files can be read, and GetLevel is
    // asked only after a successful load. The reference taken below relies on that.
    if (!levels || !headerThere || !gridThere || !levels->LoadLevelData(level) || !levels->GetLevel(0)) {
        eng::Log::Error("Bubble level " + std::to_string(level) + " cannot be built (missing or malformed files " +
                        Levels::HeaderPath(level) + ", " + Levels::GridPath(level) + "); back to the menu");
        LeaveForMenu();
        return false;
    }
    if (!IsKnownGameType(CommonDataBubble::current_game_type)) {
        eng::Log::Error(Levels::HeaderPath(level) + ": game type " + std::to_string(CommonDataBubble::current_game_type) +
                        " is unknown; level refused, back to the menu");
        LeaveForMenu();
        return false;
    }
    const LevelData& data = *levels->GetLevel(0);
    const int type = CommonDataBubble::current_game_type;
    const bool round = BubbleGameType::IsRoundBoard(type);

    const float w = 2 * kR * G::cols;
    // Rows lie sqrt(3) * kR apart because the balls nest in the gaps of the row before, and one
    // full diameter is added for the outer halves. Three rows would give 2 + 2 * 1.732, about 5.46
    // radii. A round board's rectangle is shifted by four radii in y.
    const float h = 2 * kR + Misc::kSqrt3 * kR * static_cast<float>(G::rows - 1);
    _boundRect = round ? LBRect(-w / 2, 4 * kR - h / 2, w, h) : LBRect(-w / 2, -h / 2, w, h);
    _search.Resize(G::rows, G::cols);
    Target_quantity = CommonDataBubble::current_target_quliity;
    _grid->Reset();
    PrepareMovingBoards();
    if (ball_parent) {
        eng::tween::Kill(ball_parent->transform());
        glm::vec3 p = ball_parent->transform()->position();
        // The parent has to stand at the rectangle's top before balls are hung on it with their
        // world positions kept. The move after the build then shifts the balls and the rectangle
        // by the same amount.
        ball_parent->transform()->SetPosition({p.x, _boundRect.top(), p.z});
    }
    if (_Meshes) {
        // The turning board stands at the centre cell, unturned.
        ResetSquare();
        _meshesOrigin = Misc::IndexToPosition(_boundRect, Index(4, 5), -1.0f);
        _Meshes->transform()->SetPosition(_meshesOrigin);
        // Last level's energy field and physics go; a type-7 build adds them again.
        if (energyField) energyField->SetActive(false);
        if (auto* body = _Meshes->GetComponent<eng::Rigidbody2D>()) eng::Destroy(body);
        if (auto* c = _Meshes->GetComponent<eng::CircleCollider2D>()) c->SetEnabled(false);
        if (round && eng::Templates::Has(kSquareTemplate)) {
            // A square under every cell, in row order; odd rows have no eleventh.
            for (int row = 0; row < G::rows; ++row)
                for (int col = 0; col < G::cols; ++col) {
                    if ((row & 1) && col == G::cols - 1) continue;
                    const glm::vec3 at = Misc::IndexToPosition(_boundRect, Index(row, col), -1.0f);
                    eng::GameObject* sq = eng::Instantiate(kSquareTemplate, at);
                    if (!sq) continue;
                    // ResetSquare finds the squares by this tag and not through the list, so a
                    // square without it would outlive the level.
                    sq->tag = kSquareTag;
                    sq->name += std::to_string(squares.size());
                    // Only the disc of the board is drawn; the corner squares mark their cells unseen.
                    if (glm::distance(glm::vec2(at), glm::vec2(_meshesOrigin)) > kRoundBoardRadius)
                        if (auto* r = sq->GetComponent<eng::SpriteRenderer>()) r->SetEnabled(false);
                    sq->transform()->SetParent(_Meshes->transform(), true);
                    // GetSquare computes a position in this list from row and column, so the order
                    // of the two loops must not change.
                    squares.emplace_back(sq);
                }
        }
    }

    int count = 0;
    // Rows of the file beyond G::rows are ignored. Empty text and "-" both mean an empty cell, and
    // text that CharToType cannot read is skipped without a message.
    for (int row = 0; row < data.rows() && row < G::rows; ++row)
        for (int col = 0; col < G::cols; ++col) {
            const std::string& text = data.data(row, col);
            if (text.empty() || text == "-") continue;
            if ((row & 1) && col == G::cols - 1) {
                eng::Log::Warning(Levels::GridPath(level) + ":" + std::to_string(row + 1) + ": cell \"" + text +
                                  "\" in column 10 of an odd row is off the board; not built");
                continue;
            }
            std::optional<BubbleType> kind = CharToType(text);
            if (!kind) continue;
            // In a level with an add type, kind 80 only marks where a moving board is anchored: no
            // ball is made and nothing is counted. In other levels it is built like any other
            // kind.
            if (ToInt(*kind) == 80 && CommonDataBubble::current_game_addType != BubbleAddType::None) {
                AnchorMovingBoard(Index(row, col));
                continue;
            }
            Bubble* b = GetOneBubbleAtPosition(CellPosition(Index(row, col)), *kind);
            if (!b) continue;
            b->row = row;
            b->col = col;
            // The range is tested on the number written in the cell, not on the ball's type. Text
            // that is no decimal number counts as 0 and gets no collider. The radius is the one
            // ParkBubble gives a docked shot in these game types.
            const int raw = ParseDecimal(text).value_or(0);
            if (BubbleGameType::IsMonsterDrop(type) && raw >= 101 && raw <= 200) {
                b->gameObject()->AddComponent<eng::CircleCollider2D>()->SetRadius(20.0f);
            }
            const int k = ToInt(b->type());
            if (k >= 81 && k <= 88) AddNetAnchor(b);
            // Monsters of kinds 54, 59 and 60 know their row and column but leave the grid cell
            // empty, so the board's cell count does not include them and ParkBubble does not see
            // the cell as taken. Kind 53 does go into the grid.
            if (BubbleGameType::IsMonsterDrop(type) && (k == 54 || k == 59 || k == 60)) ball_monster_list.emplace_back(b);
            else _grid->Set(row, col, b);
            if (RoundTurns()) {
                // The world position need not be kept here, since the next line sets the place in
                // the turning board's own frame. On the other boards the ball stays where it was
                // created and only gains a parent.
                b->transform()->SetParent(_Meshes->transform(), false);
                b->transform()->SetLocalPosition(RoundLocal(Index(row, col)));
            } else if (ball_parent) {
                b->transform()->SetParent(ball_parent->transform(), true);
            }
            if (auto* maker = b->GetComponent<CreateBombControl>()) {
                maker->selfIndex = Index(row, col);
                ball_98_list.emplace_back(maker);
            }
            if (k >= 61 && k <= 68 && eng::Templates::Has(kCloudTemplate)) {
                eng::GameObject* cloud = eng::Instantiate(kCloudTemplate, b->transform());
                if (cloud) {
                    cloud->transform()->SetLocalPosition({0.0f, 0.0f, -0.5f});
                    b->moveColudCh = cloud;
                }
            }
            // Counts the balls actually created, listed monsters included, but no moving-board
            // anchors and no refused cells. The full-star score is this number times a value per
            // ball, so it also decides how hard the stars are.
            ++count;
        }

    if (!round && ball_parent) {
        // Only after the loop, because the balls were placed against the first top. With show_rows
        // at 8 the new top is 2 - 20 * 1.732, about -32.6 radii. The parent must get the same
        // height: ParkBubble turns positions into cells through this rectangle, and a parent
        // standing elsewhere would make shots dock in the wrong cells.
        _boundRect.SetTop(2 * kR - 2 * Misc::kSqrt3 * kR * static_cast<float>(show_rows + 2));
        glm::vec3 p = ball_parent->transform()->position();
        ball_parent->transform()->SetPosition({p.x, _boundRect.top(), p.z});
    }
    if (sprite_animation) sprite_animation->Shoot_begin();
    setMaxFraction(count);
    is_first_loader = true;
    current_max_rows = G::rowsInData;
    // By now the main board is complete, but a level without its moving boards is not played, so a
    // failure here also ends in the menu.
    if (!StartMovingBoards()) {
        eng::Log::Error("Bubble level " + std::to_string(level) + ": the moving-board file " +
                        LevelsMove::FilePath(level) + " is malformed; level refused, back to the menu");
        LeaveForMenu();
        return false;
    }
    ball_is_move = false;
    const bool pressure = type == BubbleGameType::Pressure;
    for (auto* o : {&pressLine, &TopParent, &blueLine})
        if (*o) (*o)->SetActive(pressure);
    if (redLine) redLine->SetActive(false);
    last_row_count = current_max_rows;
    if (type == BubbleGameType::EnergyRotating && _Meshes) EnergyBoard();
    if (!round) StartRoutine(resetLayer(2.0f));
    else ball_is_move = true;
    setColliderTrigger(BubbleGameType::IsMonsterDrop(type));
    for (int s = 1; s <= 3; ++s) setStarImage(s, false);
    displays->ChangeTargetIcon();
    displays->ChangeNumLabel();
    displays->ChangeProgressBar();
    ShowBalls();
    ShowLabel(levelTitle, "Level " + std::to_string(level));
    displays->LevelBuilt();
    return true;
}

// Gives the square under a cell, or null for a cell off the board. The list is filled only on
// round boards, so on the others the size check below makes every answer null.
eng::GameObject* BubbleManager::GetSquare(int row, int col) const {
    // An odd row has no eleventh square; the row-major count would hand out the next row's first.
    if (row < 0 || col < 0 || col >= G::cols || ((row & 1) && col == G::cols - 1)) return nullptr;
    // Each odd row above is one square short, and row / 2 counts those rows. For row 3, column 2
    // this gives 33 + 2 - 1 = 34, which matches 11 + 10 + 11 squares in the rows before plus 2.
    const int at = row * G::cols + col - row / 2;
    if (at >= static_cast<int>(squares.size())) return nullptr;
    return squares[static_cast<size_t>(at)].get();
}

// Removes the old squares and undoes the board's turn. LoadNextLevel needs this before it fills
// the board: squares are placed by world position and balls by local position, and the two agree
// only while _Meshes is unturned.
void BubbleManager::ResetSquare() {
    squares.clear();
    for (eng::GameObject* go : eng::GameObject::FindGameObjectsWithTag(kSquareTag)) eng::Destroy(go);
    if (!_Meshes) return;
    if (auto* turner = _Meshes->GetComponent<RoundedLevel>()) turner->Reset();
    else _Meshes->transform()->SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

// Gives the turning board its physics. The caller has checked _Meshes. An existing collider is
// reused, but it must be enabled again because LoadNextLevel switches it off for every level.
void BubbleManager::EnergyBoard() {
    auto* circle = _Meshes->GetComponent<eng::CircleCollider2D>();
    if (!circle) circle = _Meshes->AddComponent<eng::CircleCollider2D>();
    circle->SetEnabled(true);
    auto* body = _Meshes->GetComponent<eng::Rigidbody2D>();
    if (!body) body = _Meshes->AddComponent<eng::Rigidbody2D>();
    body->SetGravityScale(0.5f);
    // The board turns by its own hand and must not fall with its gravity.
    body->SetConstraints(eng::RigidbodyConstraints2D::FreezeAll);
    _Meshes->SetLayer(G::MoveRotateLayer);
    if (energyField) energyField->SetActive(true);
}

// Both flags are needed while the menu scene loads: the pause stops the flight and pressure steps
// in OnFixedUpdate, and iswinorlose keeps LoadShooterBubble from putting a new ball on a board
// that was never finished.
void BubbleManager::LeaveForMenu() {
    iswinorlose = true;
    CommonDataBubble::game_is_pause = true;
    eng::SceneManager::LoadScene(kExitScene);
}

void BubbleManager::setMaxFraction(int bubbles) {
    CommonDataBubble::max_Fraction =
        MaxFraction(CommonDataBubble::level_number, CommonDataBubble::current_game_type, bubbles);
}

void BubbleManager::setStarImage(int tag, bool visible) {
    eng::Ptr<eng::GameObject>* star = tag == 1 ? &StarImageLeft : tag == 2 ? &StarImageMiddle : tag == 3 ? &StarImageRight : nullptr;
    if (star && *star) (*star)->SetActive(visible);
}

void BubbleManager::setColliderTrigger(bool trigger) {
    for (auto& c : potColliders)
        if (c) c->SetIsTrigger(trigger);
}

// Returns a sprite only for the listed kinds and null for the rest, which lets
// GetOneBubbleAtPosition choose a placeholder. bubbleSprites is indexed by kind and must reach 99,
// the highest one listed.
eng::SpritePtr BubbleManager::getBubbleSprite(BubbleType type) const {
    const int k = ToInt(type);
    static constexpr int kDrawn[] = {1,  2,  3,  4,  5,  6,  7,  8,  11, 12, 13, 14, 31, 33, 34, 35, 36, 37, 38,
                                     41, 42, 43, 44, 45, 49, 51, 52, 57, 58, 70, 72, 73, 75, 76, 78, 97, 99};
    for (int d : kDrawn)
        if (d == k) return bubbleSprites[static_cast<size_t>(k)];
    return nullptr;
}

// Lets through only the kinds in the ranges above and turns every other number into Color1: 33
// stays 33, while 15, 61 and 0 become Color1.
BubbleType BubbleManager::getBullType(int n) {
    auto keeps = [](int v) {
        return (v >= 1 && v <= 8) || (v >= 11 && v <= 14) || (v >= 21 && v <= 26) || (v >= 31 && v <= 40) || v == 51 ||
               v == 52 || (v >= 55 && v <= 58) || (v >= 69 && v <= 72) || v == 97 || v == 99;
    };
    return (n >= 1 && n <= 99 && keeps(n)) ? ToType(n) : BubbleType::Color1;
}

// The moving boards' colours start the list and a grid type is added only if it is not there yet,
// so a colour found on both boards does not gain an extra entry. The result may be None, which
// GetOneBubbleAtPosition handles.
BubbleType BubbleManager::GetBubbleTypes() {
    // While moving boards are in play their colours count too.
    std::vector<BubbleType> colours = MovingBoardColours();
    for (BubbleType t : _grid->GetAllUniqueTypes())
        if (std::find(colours.begin(), colours.end(), t) == colours.end()) colours.push_back(t);
    return Bubble::GetRandomColorFromList(colours);
}

// Finds the template path for a kind, with the angle in *degrees when that pointer is given. The
// table of turned pieces is searched first, then the number ranges: 93 gives "Laser/ball_93" and
// 60, 203 gives "Windmill/ball_203" and 0. An empty string means the kind has no piece of its own.
std::string BubbleManager::PieceTemplate(int kind, float* degrees) {
    // The pieces that stand turned in their cell, the rest upright.
    struct Turned {
        int kind;
        float degrees;
        const char* path;
    };
    static constexpr Turned kTurned[] = {
        {69, -60.0f, "PlaySpecial/LeftBounceBall"}, {71, -120.0f, "PlaySpecial/RightBounceBall"},
        {91, 0.0f, "Laser/ball_91"},   {92, 0.0f, "Laser/ball_92"},   {93, 60.0f, "Laser/ball_93"},
        {94, 60.0f, "Laser/ball_94"},  {95, 120.0f, "Laser/ball_95"}, {96, 120.0f, "Laser/ball_96"},
        {206, -180.0f, "Scheme/ball_206"}, {207, 120.0f, "Scheme/ball_207"}, {208, 60.0f, "Scheme/ball_208"},
    };
    // Set before the search, so the caller gets a defined angle on every way out.
    if (degrees) *degrees = 0.0f;
    for (const Turned& t : kTurned)
        if (t.kind == kind) {
            if (degrees) *degrees = t.degrees;
            return t.path;
        }
    const std::string n = std::to_string(kind);
    if (kind == 15) return kBlockCoreTemplate;
    if (kind >= 21 && kind <= 28) return "PlaySpecial/ball_21_26";
    if (kind == 30 || kind == 32 || kind == 46 || kind == 50 || kind == 74 || kind == 77 || kind == 98)
        return "PlaySpecial/ball_" + n;
    if (kind == 39 || kind == 40) return "AddOrReduce/ball_" + n;
    if (kind == 47) return "Scheme/ball_47";
    if (kind == 48 || (kind >= 201 && kind <= 205)) return "Windmill/ball_" + n;
    // Spelling differs between the folders, as in "SaveAnimals/Ball_55" and "Monsters/Ball53". The
    // path is looked up as text, so these must stay as they are.
    if (kind == 51 || kind == 55 || kind == 56) return "SaveAnimals/Ball_" + n;
    if (kind == 53 || kind == 54 || kind == 59 || kind == 60) return "Monsters/Ball" + n;
    return {};
}

// Creates one ball of a kind and sets its look, but puts it in no cell: row, column, grid entry
// and parent are the caller's work. Returns null when nothing could be instantiated.
Bubble* BubbleManager::GetOneBubbleAtPosition(const glm::vec3& position, BubbleType type) {
    // None asks for a random colour from those in play. If the chooser has none to offer, Color1
    // is used, so the ball never goes on without a type.
    if (type == BubbleType::None) {
        type = GetBubbleTypes();
        if (type == BubbleType::None) type = BubbleType::Color1;
    }
    const int kind = ToInt(type);
    const bool monster = kind == 53 || kind == 54 || kind == 59 || kind == 60;
    float degrees = 0.0f;
    const std::string piece = PieceTemplate(kind, &degrees);
    // A kind with a piece of its own comes with its looks and components; a
    // build without that piece still gets a plain bubble of the kind.
    const bool ownPiece = !piece.empty() && eng::Templates::Has(piece);
    eng::GameObject* go = nullptr;
    if (ownPiece) {
        // The offset belongs to the monster's own piece; the plain ball that replaces it stands
        // exactly in the cell.
        const glm::vec3 at = kind == 53 ? position + glm::vec3(10.0f, 15.0f, 0.0f) : position;
        go = eng::Instantiate(piece, at, glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f)));
    } else {
        go = eng::Instantiate(kBallTemplate, position);
    }
    if (!go) return nullptr;
    if (!monster) go->tag = "ball";
    Bubble* b = go->GetComponent<Bubble>();
    if (!b) b = go->AddComponent<Bubble>();
    b->SetType(type);
    const int k = ToInt(type);
    int shown = k;
    // Three ranges borrow the sprites of kinds 1 to 8: 65 shows 5, 83 shows 3 and 27 shows 7. Only
    // the look changes; the ball keeps its real type, which the code after this still tests.
    if (k >= 61 && k <= 68) shown = k - 60;
    if (k >= 81 && k <= 88) shown = k - 80;
    if (k >= 21 && k <= 28) shown = k - 20;
    auto* r = monster && ownPiece ? nullptr : go->GetComponent<eng::SpriteRenderer>();
    // A piece that draws itself keeps its own look; the rest show their kind's sprite.
    if (r && !(ownPiece && r->sprite)) {
        r->sprite = shown == k ? getBubbleSprite(type) : getBubbleSprite(ToType(shown));
        // Kinds without a sprite of their own show their labelled placeholder.
        if (!r->sprite && shown >= 0 && shown < static_cast<int>(bubbleSprites.size()))
            r->sprite = bubbleSprites[static_cast<size_t>(shown)];
    }
    if (r && (k == 57 || k == 58)) r->SetEnabled(false);
    // The flags gather over all balls made since initData. Rules() hands haveBounce and haveEnergy
    // to the shot's flight, and haveScheme makes ParkBubble keep a docked shot's body and
    // collider.
    const bool bounce = k == 48 || k == 50 || k == 69 || k == 71 || (k >= 91 && k <= 96) || (k >= 201 && k <= 205);
    haveBounce = haveBounce || bounce;
    haveEnergy = haveEnergy || k == 74 || k == 77;
    haveScheme = haveScheme || k == 47 || (k >= 206 && k <= 208);
    return b;
}

// Pointers whose ball is already gone are dropped in the same pass.
void BubbleManager::ForgetMonsterBubble(Bubble* b) {
    std::erase_if(ball_monster_list, [b](const eng::Ptr<Bubble>& p) { return !p || p.get() == b; });
}

void BubbleManager::OnUpdate() {
    if (CommonDataBubble::game_is_pause || iswinorlose) {
        // The aiming line is cleared once when play stops, not again in every paused frame.
        if (isCancleTouch) {
            ClearLingArrayPoint();
            isCancleTouch = false;
        }
        return;
    }
    timewinUpdate += eng::Time::deltaTime();
    if (timewinUpdate > 0.1f) {
        // The whole gathered time is handed on, not a fixed 0.1 s. With frames of 0.04 s the check
        // runs on the third frame with 0.12 s, so the timed clock does not fall behind. Time
        // gathered while gamecanstar is false is dropped.
        const float elapsed = timewinUpdate;
        timewinUpdate = 0.0f;
        if (gamecanstar && !iswinorlose)
            WinOrLose(CommonDataBubble::current_game_type == BubbleGameType::Timed ? elapsed : 0.0f);
    }
    // Touches are ignored while _firedJudge is set; LoadShooterBubble clears it once the next ball
    // is loaded.
    if (!isGuide && !_firedJudge) UpdateTouch();
}

}  // namespace bubble
