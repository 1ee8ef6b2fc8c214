// The memory-cards round controller of the scene "GameMemory": builds and
// deals each deck, turns the cards the player picks, judges each turn, pays
// the round's coins at a game over, offers a continue for a finished ad and
// leaves for "Games" through the ads service.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_progress_bar.h"
#include "game/minigames/leave_game.h"
#include "game/minigames/puzzle/memory/memory_round.h"

namespace Memory {

class CardProperties;

class GameMemeoyController : public eng::Component {
    PG_COMPONENT(GameMemeoyController, eng::Component)
public:
    static constexpr const char* kCardTag = "Card";
    static constexpr const char* kShadowTag = "CardShadow";
    static constexpr const char* kDestinationTag = "Destination";
    static constexpr const char* kExitScene = "Games";

    // --- build data --------------------------------------------------------
    std::vector<eng::SpritePtr> spriteCardsBack;
    std::vector<eng::SpritePtr> spriteCardsFront;  // at least kMinFaces, at most 255
    eng::SpritePtr spriteCardShadow;
    // A card's size in sprite pixel units, for sprites without a texture.
    glm::vec2 placeholderCardSize{100.0f, 140.0f};
    float uncoverTime = 4.0f;
    float dealTime = 4.0f;
    float checkPairTime = 0.5f;
    int cardsPadding = 4;
    bool shadow = true;
    float shadowOffsetX = 4.0f, shadowOffsetY = -4.0f;
    glm::vec3 dealingStartPosition{-12800.0f, -12800.0f, -8.0f};
    std::shared_ptr<eng::AudioClip> soundDealCard, soundUncoverCard, soundFoundPair, soundNoPair;
    eng::Ptr<eng::UILabel> label_socre, label_bestscore, label_coin, label_step;
    eng::Ptr<eng::UIProgressBar> slider_step;
    eng::Ptr<eng::UILabel> label_youscore, label_youcoin;
    eng::Ptr<eng::GameObject> gamemain, gameover, gameads;
    // Where shuffles draw their bytes; tests seed their own.
    Extensions::ByteSource randomBytes = Extensions::SystemBytes();

    // --- round ---------------------------------------------------------------
    MemoryRound round;
    float shadOffsetX = 0.0f, shadOffsetY = 0.0f;
    int chosenCardsBack = 0;
    std::vector<int> chosenCardsFront;
    int uncoveredCards = 0;
    std::array<eng::Ptr<eng::GameObject>, 2> selectedCards;
    bool isTouching = false, isUncovering = false, isDealing = false;

    // The cards of the running deck, in deal order (the old deck's objects
    // live on until the end of the frame that replaced them).
    const std::vector<eng::Ptr<eng::GameObject>>& cards() const { return cards_; }

    // --- bound to the scene's buttons ----------------------------------------
    void RestartGame();
    void BackTOSelectGameScene();
    void ShowRewardedAd();
    void CloseGameAds();

    void InitData();
    void CreateDeck();
    void GameOver();
    void RewardContinueGame();

    void OnStart() override;
    void OnUpdate() override;

private:
    struct DeckCard {
        eng::Ptr<eng::GameObject> card, shadow, destination;
    };

    eng::Routine Deal(int deck);
    eng::Routine Turn(eng::Ptr<eng::GameObject> card, bool faceUp, int deck);
    void PickCard();
    void EndOfTurn();
    void RewardAdCall();
    eng::GameObject* MakeCard(int pair, glm::vec2 size);
    glm::vec2 CardSize() const;
    void Play(const std::shared_ptr<eng::AudioClip>& clip);
    void ShowSteps();
    void ShowScores();
    static CardProperties* Props(const eng::Ptr<eng::GameObject>& card);

    std::vector<DeckCard> deck_;
    std::vector<eng::Ptr<eng::GameObject>> cards_;
    eng::Ptr<eng::GameObject> deckParent_, temp_;
    int deckSerial_ = 0;  // routines of an older deck stop touching the round
    int turning_ = 0;     // card turns of this deck under way
    MiniGameExit exit_;
};

}  // namespace Memory
