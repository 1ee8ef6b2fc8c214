// BubbleManager: the one board controller of the bubble-shooter scene, on the
// scene object "Controller" beside the grid BubbleGrid. It builds a level
// from its files, reads the aim, flies and docks the shot, resolves chains
// and drops, slides the board, loads the launcher, decides wins and losses
// and plays the celebration. The rules themselves are plain classes
// (BoardSearch, ShotRules, WinLoseRules); this component ties them to the
// scene's objects, sounds and panels.
//
// Its operations are spread over files by concern: level_build.cpp,
// aiming.cpp, flight.cpp, chains.cpp, shooter_queue.cpp, board_scroll.cpp,
// win_lose.cpp and results.cpp.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr.h"
#include "engine/physics2d/collider2d.h"
#include "engine/routines/routine.h"
#include "engine/tween/tween.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_label.h"
#include "game/bubble/board/controller/aim_line.h"
#include "game/bubble/board/controller/board_displays.h"
#include "game/bubble/board/controller/board_search.h"
#include "game/bubble/board/controller/level_rules.h"
#include "game/bubble/board/controller/shot_rules.h"
#include "game/bubble/board/model/board_grid.h"
#include "game/bubble/board/model/bubble.h"
#include "game/bubble/board/model/hex_geometry.h"

namespace bubble {

class Sprite_Animation;
class bullpath;
class CreateBombControl;
class MoveRotateControl;
class CreateMesh;
class MovingBoard;

class BubbleManager : public eng::Component, public BubbleBoardHooks {
    PG_COMPONENT(BubbleManager, eng::Component)

public:
    using Clip = std::shared_ptr<eng::AudioClip>;
    enum class RemoveType { ChainRemoval = 0, UnlinkRemoval = 1, lightning = 2, OtherRemoval = 3 };

    static constexpr const char* kBallTemplate = "Bubble/ball";  // the plain bubble, pooled
    static constexpr const char* kExitScene = "Games";

    // --- scene settings ------------------------------------------------------
    float collisionEpsilon = 0.82f;
    int show_rows = 8;
    eng::Ptr<eng::GameObject> ball_parent;  // the flat board's container
    eng::Ptr<eng::GameObject> shoot_point;  // launch point (bullend)
    eng::Ptr<eng::GameObject> bullbegin;    // next-ball holder
    eng::Ptr<eng::GameObject> ShootPort;    // the launcher, turned with the aim
    eng::Ptr<eng::GameObject> lineMesh;     // parent of the aim dots
    eng::Ptr<eng::UILabel> levelScore, ShootBallNumber, WinLabelscore, RewardLabelNum, levelTitle;
    eng::Ptr<eng::GameObject> planbg, planwin, planlose;
    eng::Ptr<eng::GameObject> planbuybubble, BuyBubbleSet, loseText2;
    eng::Ptr<eng::UILabel> loseText2Label;
    eng::Ptr<eng::GameObject> planbuytime, BuyTimeSet, BuyTimeOk, loseText1;
    eng::Ptr<eng::UILabel> loseText1Label;
    eng::Ptr<eng::GameObject> fiveshooteffect;
    eng::Ptr<eng::GameObject> pressLine, TopParent, blueLine, redLine, underPressTrans;
    eng::Ptr<eng::GameObject> monster_54;
    eng::Ptr<eng::GameObject> StarImageLeft, StarImageMiddle, StarImageRight;  // the score bar's stars
    eng::Ptr<eng::GameObject> panelFinger;  // the tutorial finger of level 1
    // The catchers' colliders: triggers on monster-drop levels, solid elsewhere.
    std::vector<eng::Ptr<eng::Collider2D>> potColliders;
    eng::Ptr<Sprite_Animation> sprite_animation;
    eng::Ptr<bullpath> bull_path;
    // Where the level's full-board sprites and aim dots come from.
    std::array<eng::SpritePtr, 209> bubbleSprites{};
    std::array<eng::SpritePtr, 9> sprite_qiu{};
    eng::SpritePtr crackedSnow;  // snow with one touch left
    // Clips (generated tones while the build ships no sounds).
    Clip gamebgclip1, win_end_bg, boom0, boom1, boom2, boom3, stickClip, cool, good, reboundClip, shoot01, shoot02,
        shoot03, faild, win, timeover, daojishi, dropMonster, winhecai, winflower, bubble_hit3, reciprocal_tenball,
        exchange, getballeffect, fiveShoot, pressAlert, boom_clean, boom_color, boom_blast, boom_transverse,
        mainscenegetstar, moveToPoint, reward_sound;
    // The specials' bursts and the rescues.
    Clip cleanball, clourball, boom_covering, boom_vortext, boom_turncolor, boom_bubbleball, boom_ice, boom_snow,
        boom_zengjia, boom_jianshao, savedog;
    // Effect templates by effect number: "Effects/effect<n + 1>".
    static std::string EffectTemplate(int n) { return "Effects/effect" + std::to_string(n + 1); }
    static constexpr const char* kSplashEffect = "Effects/effect_ball_30";
    static constexpr const char* kBombMakerEffect = "Effects/effect_ball_98";
    static constexpr const char* kGiftTemplate = "PlaySpecial/ball_98_effect";
    static constexpr const char* kCloudTemplate = "PlaySpecial/moveCloud";
    static constexpr const char* kBlockCoreTemplate = "MoveRotate/ball_rotate";
    static constexpr const char* kPopNumberTemplate = "PlaySpecial/popNumber";
    // The top-row markers (one per column) and the copy that flies to the goal.
    static constexpr const char* kTopMarkerTemplate = "PlaySpecial/SavaAnimation_dogbone";
    static constexpr const char* kTopMarkerFlightTemplate = "PlaySpecial/SavaAnimation_dogbone2";
    static constexpr const char* kFlashTemplate = "PlaySpecial/WhiteFlash";
    // The gift box of an ad reward and the ball that flies from it to the launcher.
    static constexpr const char* kAdsRewardBoxTemplate = "PlaySpecial/AdsRewardBox";
    static constexpr const char* kRewardBubbleTemplate = "PlaySpecial/RewardBubble";
    // The shot's trail and the white ring where it docks, both pooled in "poolBall".
    static constexpr const char* kTrailTemplate = "Effects/tuowei";
    static constexpr const char* kHitRingTemplate = "Effects/baiquan";
    // The square drawn under each cell of a round board.
    static constexpr const char* kSquareTemplate = "Scheme/Square";
    static constexpr const char* kSquareTag = "Mesh";
    // The drawn disc of a round board around its centre cell.
    static constexpr float kRoundBoardRadius = 200.0f;
    // The marks of the four special shots: clean (11), colour (12), blast (13), row (14).
    static std::string MarkTemplate(int shotType) { return EffectTemplate(12 + shotType); }
    // The template path of a board kind's own piece; empty for a plain bubble.
    // The rotation (degrees about z) the piece is created with goes to `degrees`.
    static std::string PieceTemplate(int kind, float* degrees = nullptr);
    eng::Ptr<eng::GameObject> SavaAnimationEndPos;  // where rescued animals fly
    eng::Ptr<eng::GameObject> _Meshes;              // the round board's turning parent
    eng::Ptr<eng::GameObject> energyField;          // shown over a type-7 board while its core holds
    eng::Ptr<eng::GameObject> hugePopEffectpos;     // "HugePopFire1": where a loaded special pops
    std::vector<eng::Ptr<eng::GameObject>> squares;  // a round board's squares, row by row
    eng::Ptr<eng::GameObject> tuoweiEffect;          // the flying shot's trail
    eng::Ptr<eng::GameObject> subEffect;             // the hit ring now shown

    // The level displays; the scene installs its own (the default does nothing).
    std::unique_ptr<BoardDisplays> displays = std::make_unique<BoardDisplays>();

    // --- state -----------------------------------------------------------------
    eng::Ptr<BubbleGrid> _grid;
    LBRect _boundRect;
    eng::Ptr<Bubble> _shooter, _next;
    eng::Ptr<Bubble> reward_ball;  // the blast ball flying in after a settle
    float _shootingAngle = 90.0f;
    float _dx = 0.0f, _dy = 1.0f;
    bool isLineTouch = false, isCancleTouch = false, ball_is_fire = false, ball_is_move = false;
    bool _fired = false, _firedJudge = false;
    // The tutorial's: isGuide holds aiming (set in the scene, cleared by the
    // tutorial); while isFingerTouch is set a touch waits for isCanTouch.
    bool isGuide = false, isFingerTouch = false, isCanTouch = false;
    bool iswinorlose = false, gamecanstar = false, costCoin = false;
    bool AdsReward = false, reward_is_special_ball = false, is_first_loader = false;
    bool haveBounce = false, haveEnergy = false, haveScheme = false;
    bool _shooterEnergy = false;  // an energy track carries the shot
    // The bomb makers: touched in this docking, at which cell, and the list.
    bool HitCreateBomb = false;
    Index HitIndex{0, 0};
    std::vector<eng::Ptr<CreateBombControl>> ball_98_list;
    glm::vec3 setCreateVec{0.0f};
    glm::vec2 BouncePosition{0.0f}, PositionOfCollider{0.0f};
    int Target_quantity = 0, Target_current_number = 0;
    int current_max_rows = 0, last_row_count = 0;
    float timewinUpdate = 0.0f;
    BubbleType bubble_tag = BubbleType::None;
    BubbleType LineType = BubbleType::None;  // the shot the aim dots show
    std::vector<eng::Ptr<Bubble>> ball_monster_list;
    std::vector<glm::vec3> linearray_position;
    std::vector<eng::Ptr<eng::GameObject>> top_nume;  // the top-row markers, one per column
    WinLoseRules rules;
    float pressTimeSet = 0.0f, pressTime = 0.0f, pressAudio = 0.0f;
    bool pressColor = false;

    // --- level build (level_build.cpp) ---------------------------------------
    void OnStart() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnDestroy() override;
    // Builds CommonDataBubble::level_number. False when its files are
    // missing or malformed: logged, and the player goes back to "Games".
    bool LoadNextLevel();
    Bubble* GetOneBubbleAtPosition(const glm::vec3& position, BubbleType type);
    eng::SpritePtr getBubbleSprite(BubbleType type) const;
    static BubbleType getBullType(int n);
    BubbleType GetBubbleTypes();
    void setMaxFraction(int bubbles);
    void setStarImage(int tag, bool visible);
    void setColliderTrigger(bool trigger);
    glm::vec3 GetShooterPosition() const;
    glm::vec3 GetNextPosition() const;
    // The square of a round board's cell; null where none was made.
    eng::GameObject* GetSquare(int row, int col) const;
    void ResetSquare();
    // A type-7 board: the core's field over it, its collider and a body that holds still.
    void EnergyBoard();
    // Where a cell's bubble stands in the world; on a turning round board its
    // square, which follows the turn.
    glm::vec3 CellPosition(Index i) const {
        if (RoundTurns()) return _Meshes->transform()->TransformPoint(RoundLocal(i));
        return Misc::IndexToPosition(_boundRect, i, -1.0f);
    }
    // A round board's cell in the turning parent's space (its unturned place).
    glm::vec3 RoundLocal(Index i) const { return Misc::IndexToPosition(_boundRect, i, -1.0f) - _meshesOrigin; }
    bool RoundTurns() const {
        return _Meshes && BubbleGameType::IsRoundBoard(CommonDataBubble::current_game_type);
    }

    // --- aiming and firing (aiming.cpp) ------------------------------------------
    void UpdateTouch();
    void HandleTouchBegan(glm::vec2 p);
    void HandleTouchMoved(glm::vec2 p);
    void HandleTouchEnded(glm::vec2 p);
    void ClearLingArrayPoint();
    // Places the scrolling dots along the shown line and fires a wall spark
    // when one passes the wall.
    void ScrollLine();
    void StartFire();
    void ChangeCleanBallNum(int num, int price);
    void ChangeClourBallNum(int num, int price);

    // --- flight and docking (flight.cpp) --------------------------------------------
    ShotRules<eng::Ptr<Bubble>> Rules() const;
    void FlightStep();
    void ParkBubble(const glm::vec3& position, Index cell);
    // A new flight direction (normalised); a zero or NaN one is ignored.
    void SetFlightDirection(glm::vec2 d);
    glm::vec2 LauncherScreenPoint() const;
    void LoseShot(bool resetCombo);
    // A flight longer than this, or turned more often, loses its shot.
    static constexpr int kMaxFlightSteps = 3000;
    static constexpr int kMaxFlightTurns = 40;
    void LoadShooterBubble();
    // The trail goes back to the pool (docking, bursts, losses, the win).
    void ReturnTrail();
    void RemoveHitEffect();
    void setDeSpawn();

    // --- chains, drops and score (chains.cpp) ------------------------------------
    bool CheckShootBull(Index cell, const glm::vec3& p);
    void OnChain(Index cell);
    void OnUnlink();
    void RemoveBubbles(const std::vector<Index>& cells, RemoveType kind);
    void setTargetCurNum(int n);
    int getTargetCurNum() const { return Target_current_number; }
    void ChangeFraction(float amount);
    BoardSearch& search() { return _search; }

    // --- shooter queue (shooter_queue.cpp) ------------------------------------------
    Bubble* GetShooterBubbleAtPosition(const glm::vec3& position, BubbleType type);
    void LoadShoottype_one();
    void LoadShoottype_two();
    void ExchangeBull();
    void ExchangeShootBull(int tag);
    void ExchangeColorBull(int tag);
    void changeBullEffect(Bubble* ball, const std::string& effect);
    // The mark of a special shot (11-14) and, with pop, its burst at "HugePopFire1".
    void MarkSpecialShot(Bubble* ball, bool pop);
    // The burst of a loaded special shot (11-14) at "HugePopFire1".
    void Pop(int shotType);
    void RewardBallComplete();
    void CancerPlayBuy();

    // --- reward flights (reward_flights.cpp) -------------------------------------------
    // A pending ad reward: the gift box shows and its ball flies to the launcher.
    void StartAdsRewardGift();
    eng::Routine RewardAdsGiveBubble(eng::Ptr<eng::GameObject> box);
    void OnAdsRewardComplete(eng::GameObject* ball);
    // A level build drops a gift still under way and lets go of the board.
    void DropAdsRewardGift();
    void RewardSpecialBall();
    eng::Routine playSpcialBallAnimation(float wait);

    // --- board scrolling (board_scroll.cpp) ----------------------------------------
    void GetMoveDistance();
    // Measures the board's depth and starts the settle move when it changed;
    // false where the board does not settle (round boards, pressure mode).
    bool SettleToDepth();
    void GetMax_Cross();
    eng::Routine resetLayer(float wait);
    eng::Routine checkMove(float wait);
    void PressureStep();
    void UpdateUnderpressure();

    // --- top-row markers (top_row_markers.cpp) -------------------------------------
    void initTopNum();
    void resetTop();
    eng::Routine showAfterRemove(glm::vec3 p, float delay);
    void BallComeplete(eng::GameObject* marker);
    eng::Routine GameComplateFireWorkChain();
    eng::Routine TopBallANimtion(eng::Ptr<eng::GameObject> marker, float delay);

    // --- win and lose (win_lose.cpp) -------------------------------------------------
    void WinOrLose(float elapsed);
    void winCallback();
    void hidePressTop();
    void loseCallback();
    void resetbuyTimeData();
    void resetbuyBallData();
    LevelSnapshot Snapshot() const;

    // --- results (results.cpp) ------------------------------------------------------
    void showNext0();
    void showNext1();
    void showNext2();
    void showNext3();
    void DropAllBull();
    void shooterAllBull();
    eng::Routine ShooterIng(float delay, int n);
    void randomPlayFireWord();
    void Manipulationdata();

    // --- specials (power_bubbles.cpp) -------------------------------------------------------
    void createEffect(int n, const glm::vec3& position);
    void createEffectByTag(int tag, const glm::vec3& position);
    eng::Routine HideEffect(eng::Ptr<eng::GameObject> effect);
    std::vector<Index> GetRange(Index i) const;
    std::vector<Index> Gethorizontal(Index i) const;
    std::vector<Index> GetDoubleRange(Index i) const;
    std::vector<Index> GetDoubleRangeSplash(Index i) const;
    std::vector<Index> GetClearobstacles(Index i) const;
    std::vector<Index> GetWithChain(Index i);
    void GetWithball(Index s);
    void CheckFixedBull(Index s);
    bool CheckFixedSpecialBull(Index s);
    bool AddBull(Index maker);
    void CreateBombSet();
    void CheckbundleBull(Index cell);
    void ChangeColors(Index cell);
    void RangeSplash(Index s, float time, bool remove);
    void RainBow(Index s);
    void RangeBoom(Index cell);
    void HorizontalBoom(Index cell);
    void CheckEffectByMoveBall3(Index cell);
    // A shot that made no chain shakes its neighbours; a round board harder.
    void BullShake(Index cell);
    void GiveBombBubble(const glm::vec3& up, const glm::vec3& left, const glm::vec3& right);
    void GiveBombComplete(eng::Ptr<Bubble> set, eng::Ptr<eng::GameObject> tempMove);
    // Where a grid bubble stands now (its cell's place when it has no object).
    glm::vec3 BubblePosition(Index i) const;
    // Makes a board bubble of the kind at the cell: stored, parented, row and column set.
    Bubble* MakeBubbleInCell(Index cell, BubbleType type);

    // --- ice, snow, shot counts and cold (cold_bubbles.cpp) ---------------------------------
    void IceBlock(Index startIndex, Index startIndex1);
    void SnowBlock(Index startIndex, Index startIndex1);
    void AddShooterBall(Index startIndex, Index startIndex1);
    void ReduceShooterBall(Index startIndex, Index startIndex1);
    void ColdEruption(Index startIndex, int kind);
    void ChangeShotCount(Index cell, Index shot, int by);
    // The flying "+3" or "-3" that refreshes the shots label when it lands.
    void PopNumber(const glm::vec3& from, const std::string& text);
    void EditBubbleColdType(Bubble* bubble);
    void CreateNewColdBubble(int line_x, int line_y);
    void CheckEffectByIndex(Index start);

    // --- obstacles and rescues (obstacles.cpp) ---------------------------------------------------
    void SaveAnimalFriend(Bubble* b, bool isScale, int type);
    void RemoveWindMill(int row, int col);
    void RemoveMiddleFriend(int row, int col);
    void RemoveBigFriend(int row, int col);
    void RemoveBounce(int row, int col);
    void RemoveEnergyTrack(int row, int col);
    void RemoveLaser(Bubble* b, int row, int col, bool fall);
    void RemoveCreateBomb(int row, int col);
    std::vector<Index> GetRangeOfMiddleFriend(int row, int col, bool isMiddle);
    std::vector<Index> GetRangeOfCreateBomb(int row, int col, int ballNumber);
    // Marks the cell and adds it to `out` when it is on the board and holds an unmarked `kind`.
    void TakeUnmarked(Index n, int kind, std::vector<Index>& out);
    eng::Routine CheckMoveCloud(int row, int col);
    eng::Routine EditTypeOfBubble(eng::Ptr<Bubble> b);
    void onMoveCloudEnd(eng::Ptr<eng::GameObject> cloud);
    // Takes a clouded bubble's cloud off and lets it fade.
    void DropCloud(Bubble* b);
    // Hands the cloud to one of the first seven targets and flies it there on a bent path.
    static eng::Tween SendCloud(eng::GameObject* cloud, Bubble* from, const std::vector<Bubble*>& targets);
    // Marks, destroys and empties another cell of a thing.
    void RemoveOtherCell(Index i);
    bool Holds(Index i, std::initializer_list<int> kinds, bool unmarked) const;
    // The round board's turner, when this level has one.
    class RoundedLevel* roundedLevel() const;

    // --- moving boards (moving_boards.cpp) ---------------------------------------
    eng::Ptr<CreateMesh> createMesh;                    // the net, on CreateParent
    eng::Ptr<eng::GameObject> CreateParent;             // the net's scene object
    std::vector<eng::Ptr<eng::GameObject>> moveList;    // block objects, none once fallen
    std::vector<eng::Ptr<MoveRotateControl>> MoveControlList;
    std::vector<int> moveListEdit;                      // each block's anchor row, -1 once fallen
    int rowOfMoveR = 0;                                 // the active block's (or the net's) anchor row
    int hingeNumber = 0;                                // the net's anchors left
    int AddLine = 0;                                    // extra rows kept below the net
    static constexpr const char* kHingeTemplate = "PlaySpecial/HingeSet";
    // Level build: the last level's boards go, the net is hidden.
    void PrepareMovingBoards();
    // Level build, for a main cell of kind 80: a block or the net's place.
    void AnchorMovingBoard(Index cell);
    // Level build, for a main bubble of kinds 81-88: a chain hangs from it a second later.
    void AddNetAnchor(Bubble* anchor);
    // After the main grid: builds the boards. False when a moving-board file is malformed.
    bool StartMovingBoards();
    // Flight: a contact with a moving board docks the shot there (or bursts
    // it when no cell beside the touched bubble is free).
    bool DockInMovingBoard(glm::vec2 point);
    // The moving board a shot at the point touches and the free cell it
    // would dock in (none: every cell beside the touched bubble is taken).
    struct MovingDock {
        MovingBoard* board = nullptr;
        std::optional<Index> cell;
    };
    std::optional<MovingDock> MovingDockCell(glm::vec2 point) const;
    void ParkInMovingBoard(MovingBoard& board, Index cell);
    // The boards a flying shot can meet now.
    std::vector<MovingBoard*> LiveMovingBoards() const;
    // A fallen block's successor: the last listed block still standing.
    void HandOnActiveBlock();
    // A main anchor 81-88 went: at the last one the net falls.
    void NetAnchorRemoved(Bubble* anchor);
    void resetLayerBuyAdd();
    // The main board's depth, kept deep enough for the moving boards.
    int MovingBoardDepth(int depth);
    std::vector<BubbleType> MovingBoardColours() const;
    void DropMovingBoards();
    void PutCloudOn(Bubble* b);
    void ShowScore() const;
    eng::Routine HangChain(eng::Ptr<Bubble> anchor, int serial);

    // --- BubbleBoardHooks ---------------------------------------------------------
    void AddBullBoomEffect(BubbleType type, const glm::vec3& position) override;
    Clip DespawnBurstClip() const override { return boom0; }
    Clip ThrowOffClip() const override { return bubble_hit3; }
    void ForgetMonsterBubble(Bubble* b) override;

    // Plays a clip through the bubble game's sound player.
    void Play(const Clip& clip) const;
    void ShowBalls() const;
    // Removes a launcher ball: pooled back, or destroyed.
    static void RemoveBall(eng::Ptr<Bubble>& ball);

private:
    void initData();
    void ShowLabel(const eng::Ptr<eng::UILabel>& label, const std::string& text) const;
    void BuildLine();
    void CancelLevelCalls();
    void LeaveForMenu();

    BoardSearch _search{G::rows, G::cols};
    std::vector<eng::Ptr<eng::GameObject>> _dots, _sparks;
    std::optional<AimLine> _aimLine;  // the line now shown
    float _lineClock = 0.0f;          // when the dots were last placed
    bool touchOnWidget = false;  // the current touch began on a widget
    glm::vec3 _meshesOrigin{0.0f};
    int _flightSteps = 0, _flightTurns = 0;  // the round board's centre, where "-Meshes" stands
    bool _giftHolds = false;  // the gift animation holds the board
    eng::Ptr<eng::GameObject> _giftBox, _giftBall;
    int _buildSerial = 0;  // bumped by every level build; stale routines stop
};

}  // namespace bubble
