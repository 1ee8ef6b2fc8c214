/*
 * Runs the memory game from dealing a deck to winning it or running out of steps. CreateDeck
 * builds the cards and starts Deal; once that ends, OnUpdate lets PickCard choose cards, and each
 * pick starts a Turn. The Turn of the second card judges the pair, and finished turns go through
 * EndOfTurn, which either starts the next deck or ends the round. Deal and Turn are coroutines
 * that outlive single frames, so they carry the serial number of their deck and stop when
 * deckSerial_ has moved on. The counters and flags for picking are shared between them and reset
 * with each deck.
 */
#include "game/minigames/puzzle/memory/game_memeoy_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/data/number_text.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/services/ads_provider.h"
#include "engine/store/store.h"
#include "engine/time/random.h"
#include "engine/time/time.h"
#include "game/core/state/player_prefs_key.h"
#include "game/minigames/puzzle/memory/card_properties.h"
#include "game/services/ads/mobile_ads_manager.h"

namespace Memory {

PG_METHODS(GameMemeoyController) {
    PG_METHOD(GameMemeoyController, RestartGame);
    PG_METHOD(GameMemeoyController, BackTOSelectGameScene);
    PG_METHOD(GameMemeoyController, ShowRewardedAd);
    PG_METHOD(GameMemeoyController, CloseGameAds);
}

namespace {

constexpr float kFrontScale = 1.15f;
// A turn swaps the sides by negating their order, so front and back must stay opposite numbers: -1
// and 1 become 1 and -1. The shadow at -2 lies below both either way.
constexpr int kFrontOrder = -1, kBackOrder = 1, kShadowOrder = -2;
// Held after a pair is judged, while isUncovering still blocks new picks.
constexpr float kEndOfTurnDelay = 0.1f;

void SetText(const eng::Ptr<eng::UILabel>& label, int v) {
    if (label) label->text = eng::IntText(v);
}

void SetShown(const eng::Ptr<eng::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

eng::SpriteRenderer* AddSprite(eng::GameObject* go, const eng::SpritePtr& sprite, glm::vec2 size, int order) {
    auto* r = go->AddComponent<eng::SpriteRenderer>();
    r->sprite = sprite;
    r->pixelsPerUnit = 1.0f;  // destinations are laid out in sprite pixels
    r->size = size;
    r->sortingOrder = order;
    return r;
}

// The half-turn sides: the face and the back swap their drawing order here.
bool PastEdge(float angle) { return (angle >= 90.0f && angle < 180.0f) || (angle >= 270.0f && angle < 360.0f); }

}  // namespace

// Gives null for an empty pointer as well as for an object without the component, so callers need
// only one test.
CardProperties* GameMemeoyController::Props(const eng::Ptr<eng::GameObject>& card) {
    return card ? card->GetComponent<CardProperties>() : nullptr;
}

void GameMemeoyController::OnStart() { InitData(); }

// Serves both the first start and a restart. The round is reset before CreateDeck, which takes its
// pair count from it.
void GameMemeoyController::InitData() {
    round.NewRound(eng::Prefs::GetInt(kBestScoreKey, 0));
    SetShown(gamemain, true);
    SetShown(gameover, false);
    SetShown(gameads, false);
    ShowScores();
    CreateDeck();
}

// Takes the first back as the measure for the whole deck, whichever back is drawn later. A sprite
// without its own rectangle counts as its full texture, and without a back or texture the
// placeholder size is used, rounded down to whole pixels.
glm::vec2 GameMemeoyController::CardSize() const {
    const eng::SpritePtr back = spriteCardsBack.empty() ? nullptr : spriteCardsBack.front();
    if (back && back->texture) {
        const eng::RectI whole{0, 0, back->texture->width(), back->texture->height()};
        const eng::RectI r = back->rect.value_or(whole);
        return {static_cast<float>(r.w), static_cast<float>(r.h)};
    }
    return glm::floor(placeholderCardSize);
}

void GameMemeoyController::CreateDeck() {
    round.NextDeck();
    ShowSteps();
    isDealing = true;
    // Makes running Deal and Turn routines stale: they compare their own number with this one
    // after waiting and stop before touching the new deck's state.
    ++deckSerial_;

    // The old deck goes at the end of the frame; from now on only the new
    // deck's own list is looked at.
    if (deckParent_) eng::Destroy(deckParent_.get());
    if (temp_) eng::Destroy(temp_.get());
    deck_.clear();
    cards_.clear();
    uncoveredCards = 0;
    selectedCards = {};
    // Stale turns leave without counting themselves down, so the count has to start again from
    // zero here.
    turning_ = 0;
    isUncovering = false;

    chosenCardsBack = eng::Random::Range(0, static_cast<int>(spriteCardsBack.size()));
    chosenCardsFront = ChooseFaces(static_cast<int>(spriteCardsFront.size()), round.pairCount, randomBytes);
    const std::vector<int> pairs = DealPairs(round.pairCount, randomBytes);
    // With nothing to deal the flag is cleared, since no Deal will run to do it. The card list
    // stays empty, which EndOfTurn does not take for a won deck.
    if (chosenCardsFront.empty() || pairs.empty()) {
        isDealing = false;
        return;
    }

    const glm::vec2 size = CardSize();
    const eng::GameObject* table = eng::GameObject::Find("Table");
    const float tableScale = table ? table->transform()->localScale().x : 1.0f;
    const DeckLayout layout = LayoutDeck(static_cast<int>(pairs.size()), size, cardsPadding,
                                         {shadowOffsetX, shadowOffsetY}, tableScale);

    deckParent_ = eng::GameObject::Create("DeckParent");
    // Holds only empty marker objects. Moving and scaling this parent places the markers, and Deal
    // then reads their world positions as the targets.
    temp_ = eng::GameObject::Create("Temp");
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        DeckCard dc;
        dc.card = MakeCard(pairs[i], size);
        dc.destination = eng::GameObject::Create("Destination", temp_->transform());
        dc.destination->tag = kDestinationTag;
        dc.destination->transform()->SetLocalPosition(layout.destinations[i]);
        if (shadow) {
            dc.shadow = eng::GameObject::Create("CardShadow", deckParent_->transform());
            dc.shadow->tag = kShadowTag;
            AddSprite(dc.shadow, spriteCardShadow, size, kShadowOrder);
            dc.shadow->transform()->SetPosition(dealingStartPosition);
            // Props cannot be null here because MakeCard has just added the component. Turn uses
            // this link to rotate the shadow with its card.
            Props(dc.card)->shadow = dc.shadow;
        }
        cards_.push_back(dc.card);
        deck_.push_back(dc);
    }

    temp_->transform()->SetPosition(layout.offset);
    shadOffsetX = layout.shadowOffset.x;
    shadOffsetY = layout.shadowOffset.y;
    deckParent_->transform()->SetLocalScale(glm::vec3(layout.scale));
    temp_->transform()->SetLocalScale(glm::vec3(layout.scale));
    // Scaling the parents moved the children; the deal starts them from the dealer again.
    for (const DeckCard& dc : deck_) {
        dc.card->transform()->SetPosition(dealingStartPosition);
        if (dc.shadow) dc.shadow->transform()->SetPosition(dealingStartPosition);
    }
    StartRoutine(Deal(deckSerial_));
}

eng::GameObject* GameMemeoyController::MakeCard(int pair, glm::vec2 size) {
    eng::GameObject* card = eng::GameObject::Create("Card", deckParent_->transform());
    card->tag = kCardTag;
    card->transform()->SetPosition(dealingStartPosition);
    card->AddComponent<eng::BoxCollider2D>()->SetSize(size);
    card->AddComponent<CardProperties>()->Pair = pair;

    eng::GameObject* front = eng::GameObject::Create("CardFront", card->transform());
    // The pair number is an index into the chosen faces, not into the sprites. If chosenCardsFront
    // is {7, 2}, both cards of pair 1 show sprite 2.
    const int face = chosenCardsFront[static_cast<std::size_t>(pair)];
    // Drawn 1.15 times larger, so the face is made that much smaller to cover the back exactly.
    AddSprite(front, spriteCardsFront[static_cast<std::size_t>(face)], size / kFrontScale, kFrontOrder);
    front->transform()->SetLocalScale(glm::vec3(kFrontScale));

    eng::GameObject* back = eng::GameObject::Create("CardBack", card->transform());
    const eng::SpritePtr backSprite =
        spriteCardsBack.empty() ? nullptr : spriteCardsBack[static_cast<std::size_t>(chosenCardsBack)];
    AddSprite(back, backSprite, size, kBackOrder);
    return card;
}

eng::Routine GameMemeoyController::Deal(int deck) {
    // A copy, because CreateDeck may clear deck_ while this routine is waiting.
    const std::vector<DeckCard> cards = deck_;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (deck != deckSerial_) co_return;
        Play(soundDealCard);
        float t = 0.0f;
        while (t < 1.0f) {
            // dealTime is a speed, not a duration: at 4 a card takes about a quarter of a second.
            // The clamp makes the last step land exactly on the target.
            t = std::min(1.0f, t + eng::Time::deltaTime() * dealTime);
            const DeckCard& dc = cards[i];
            // A card or marker that is gone is skipped and the deal goes on with the next one.
            if (!dc.card || !dc.destination) break;
            const glm::vec3 to = dc.destination->transform()->position();
            dc.card->transform()->SetPosition(glm::mix(dealingStartPosition, to, t));
            if (dc.shadow)
                dc.shadow->transform()->SetPosition(
                    glm::mix(dealingStartPosition, to + glm::vec3(shadOffsetX, shadOffsetY, 0.0f), t));
            if (t >= 1.0f) break;
            co_await eng::NextFrame();
            if (deck != deckSerial_) co_return;
        }
    }
    // Reached only by the current deck's deal. A stale one returns earlier, so it cannot open
    // picking while the new deck is still being dealt.
    isDealing = false;
}

void GameMemeoyController::OnUpdate() {
    if (isDealing || round.is_gameover) return;
    PickCard();
}

void GameMemeoyController::PickCard() {
    using eng::Input;
    const bool press = Input::GetMouseButtonDown(0) || Input::touchCount() > 0;
    // A pick waits until running turns have ended and at most one card is uncovered. This also
    // keeps the index into selectedCards below at 0 or 1.
    if (!press || isTouching || isUncovering || uncoveredCards >= 2) {
        isTouching = false;
        return;
    }
    isTouching = true;
    eng::Camera* camera = eng::Camera::main();
    if (!camera) return;
    // A touch takes precedence over the mouse position.
    const glm::vec2 screen =
        Input::touchCount() > 0 ? Input::GetTouch(0).position : glm::vec2(Input::mousePosition());
    const eng::Ray ray = camera->ScreenPointToRay(screen);
    const eng::RaycastHit2D hit =
        eng::Physics2D::Raycast(glm::vec2(ray.origin), glm::vec2(ray.direction));
    if (!hit) return;
    eng::GameObject* go = hit.collider->gameObject();
    // Only cards of the running deck count.
    if (std::find(cards_.begin(), cards_.end(), eng::Ptr<eng::GameObject>(go)) == cards_.end()) return;
    CardProperties* props = go->GetComponent<CardProperties>();
    // A card already face up in this turn cannot be paired with itself, and a solved one stays out
    // of play.
    if (!props || props->Selected || props->Solved) return;
    // Turn waits at least one frame before it judges, so the selection recorded below is in place
    // by then.
    StartRoutine(Turn(go, true, deckSerial_));
    selectedCards[static_cast<std::size_t>(uncoveredCards)] = go;
    props->Selected = true;
    ++uncoveredCards;
}

eng::Routine GameMemeoyController::Turn(eng::Ptr<eng::GameObject> card, bool faceUp, int deck) {
    // Several turns can overlap, as when two unequal cards turn back together, so a count is kept
    // and picking reopens only when the last one ends.
    ++turning_;
    isUncovering = true;
    // Turning up runs from 0 to 180 degrees and turning back from 180 to 360, so the rotation
    // continues in the same direction.
    const float from = faceUp ? 0.0f : 180.0f;
    Play(soundUncoverCard);
    const CardProperties* props = Props(card);
    const eng::Ptr<eng::GameObject> cardShadow = props ? props->shadow : nullptr;
    bool swapped = false;
    float t = 0.0f;
    while (card && t < 1.0f) {
        t = std::min(1.0f, t + eng::Time::deltaTime() * uncoverTime);
        const float angle = from + 180.0f * t;
        const glm::vec3 euler{0.0f, angle, 0.0f};
        card->transform()->SetEulerAngles(euler);
        if (cardShadow) cardShadow->transform()->SetEulerAngles(euler);
        if (!swapped && PastEdge(angle)) {
            swapped = true;
            // The child list is copied because the loop waits a frame after each child, and the
            // card may be destroyed in between.
            for (eng::Transform* child : std::vector<eng::Transform*>(card->transform()->children())) {
                if (auto* r = child->gameObject()->GetComponent<eng::SpriteRenderer>()) r->sortingOrder = -r->sortingOrder;
                co_await eng::NextFrame();
                if (!card) co_return;  // its deck is gone
            }
        }
        co_await eng::NextFrame();
    }
    if (deck != deckSerial_ || !card) co_return;

    // Only the second card of a turn judges it: a card turning back or the
    // first card must not judge a pair picked meanwhile.
    if (faceUp && uncoveredCards == 2 && selectedCards[1] == card) {
        CardProperties* a = Props(selectedCards[0]);
        CardProperties* b = Props(selectedCards[1]);
        if (a && b && a->Pair == b->Pair) {
            Play(soundFoundPair);
            a->Solved = b->Solved = true;
        } else {
            Play(soundNoPair);
            // Leaves both cards visible for a moment. uncoveredCards is still 2 during the wait,
            // so no third card can be picked.
            co_await eng::WaitForSeconds(checkPairTime);
            if (deck != deckSerial_) co_return;
            // The turns back are started with faceUp false, so they skip the judging and only
            // count themselves out at the end.
            for (const auto& selected : selectedCards)
                if (selected) StartRoutine(Turn(selected, false, deck));
        }
        if (a) a->Selected = false;
        if (b) b->Selected = false;
        // A judged pair costs one step whether it matches or not.
        round.SpendStep();
        uncoveredCards = 0;
        ShowSteps();
        co_await eng::WaitForSeconds(kEndOfTurnDelay);
        if (deck != deckSerial_) co_return;
    }
    // Counted down first: a won deck starts the next one from a clean count.
    isUncovering = --turning_ > 0;
    EndOfTurn();
}

void GameMemeoyController::EndOfTurn() {
    // all_of is true for an empty list, so the emptiness test keeps a deck without cards from
    // counting as won.
    const bool allSolved = !cards_.empty() && std::all_of(cards_.begin(), cards_.end(), [](const auto& c) {
        const CardProperties* p = Props(c);
        return p && p->Solved;
    });
    // Checked before the steps, so solving the last pair with the last step wins the deck instead
    // of ending the round.
    if (allSolved) {
        if (round.WinDeck()) eng::Prefs::SetInt(kBestScoreKey, round.bestscore);
        ShowScores();
        CreateDeck();
        return;
    }
    if (round.StepsUsedUp()) GameOver();
}

void GameMemeoyController::GameOver() {
    // An empty result means there is nothing to settle. This matters because two cards turning
    // back each reach EndOfTurn and could both find the steps used up.
    const std::optional<int> due = round.GameOver();
    if (!due) return;
    SetShown(gamemain, false);
    SetShown(gameover, false);
    // The offer to continue comes first; the result window follows only when CloseGameAds is
    // called.
    SetShown(gameads, true);
    PlayerPrefsKey::AddGameCoins(*due);
}

void GameMemeoyController::ShowRewardedAd() {
    MobileAdsManager* ads = MobileAdsManager::Instance.get();
    if (!ads || !round.is_gameover) return;
    // A ready rewarded video is preferred, and the other rewarded ad is tried only when none is
    // ready. The video reports through its callback, the other through RewardAdClosed.
    if (ads->IsRewardedVideoReady()) {
        if (eng::VideoAdsService* video = eng::AdsServices::Video()) {
            video->Show(eng::kRewardedVideoPlacement, eng::WhileAlive(*this, [this](eng::ShowResult r) {
                            if (r == eng::ShowResult::Finished) RewardContinueGame();
                        }));
        }
    } else if (ads->IsRewardedAdReady()) {
        ads->RewardAdClosed.Add(this, &GameMemeoyController::RewardAdCall);
        ads->ShowRewardedAd();
    }
}

void GameMemeoyController::RewardAdCall() {
    MobileAdsManager* ads = MobileAdsManager::Instance.get();
    if (!ads) return;
    // Unsubscribed before anything else, so the handler is dropped even when the ad was closed
    // without a reward.
    ads->RewardAdClosed.Remove(this, &GameMemeoyController::RewardAdCall);
    if (ads->IsRewardFinished) RewardContinueGame();
}

void GameMemeoyController::RewardContinueGame() {
    // One continue per game over: a late second reward finds the round running.
    if (!round.is_gameover) return;
    // The deck stays as it is: solved cards remain solved, and only the step display and the
    // windows are refreshed.
    round.Continue();
    ShowSteps();
    SetShown(gamemain, true);
    SetShown(gameover, false);
    SetShown(gameads, false);
}

// Declines the continue and shows the result. The coins were already credited in GameOver, so here
// they are only displayed.
void GameMemeoyController::CloseGameAds() {
    SetShown(gamemain, false);
    SetShown(gameads, false);
    SetShown(gameover, true);
    SetText(label_youscore, round.score);
    SetText(label_youcoin, round.coin);
}

// A restart may come in the middle of a deal or a turn; the new deck's serial number stops those
// routines.
void GameMemeoyController::RestartGame() { InitData(); }

void GameMemeoyController::BackTOSelectGameScene() { exit_.Leave(kExitScene); }

// A missing clip or audio source means silence, and the game goes on unchanged.
void GameMemeoyController::Play(const std::shared_ptr<eng::AudioClip>& clip) {
    if (!clip) return;
    if (auto* source = GetComponent<eng::AudioSource>()) source->PlayOneShot(clip);
}

void GameMemeoyController::ShowSteps() {
    SetText(label_step, round.step);
    if (slider_step) slider_step->SetValue(round.StepFraction());
}

void GameMemeoyController::ShowScores() {
    SetText(label_socre, round.score);
    SetText(label_bestscore, round.bestscore);
    SetText(label_coin, round.coin);
}

}  // namespace Memory
