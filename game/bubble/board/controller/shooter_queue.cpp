// The launcher: the shot and the next ball, their loaders by game type, the
// swap, the booster exchange, the streak reward ball and the lose screen.
#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/rig/object_pool.h"
#include "engine/scenes/scenes.h"
#include "engine/store/store.h"
#include "engine/tween/tweens.h"
#include "game/bubble/board/controller/bubble_manager.h"
#include "game/bubble/board/model/audio_bubble.h"
#include "game/bubble/board/model/saved_progress.h"
#include "game/bubble/board/pieces/sprite_animation.h"
#include "game/bubble/displays/bullpath.h"

namespace bubble {

namespace {
bool IsSpecialShot(BubbleType t) { return ToInt(t) >= 11 && ToInt(t) <= 14; }
bool Reachable(const std::vector<BubbleType>& colours, BubbleType t) {
    return std::find(colours.begin(), colours.end(), t) != colours.end();
}
}  // namespace

// Makes the balls for the launcher and for the win throw. BubbleType::None asks for a drawn type,
// and a draw below 2 becomes Color1. May return null, which callers have to check.
Bubble* BubbleManager::GetShooterBubbleAtPosition(const glm::vec3& position, BubbleType type) {
    if (type == BubbleType::None) {
        type = GetBubbleTypes();
        if (ToInt(type) < 2) type = BubbleType::Color1;
    }
    eng::GameObject* go = nullptr;
    // Only types 1 to 8 come from the pool; others, and pool misses, are instantiated. The pool
    // tag is set just on balls that were spawned there.
    if (ToInt(type) >= 1 && ToInt(type) <= 8) {
        if (eng::ObjectPool* pool = eng::ObjectPool::Find(Bubble::kPoolName)) go = pool->Spawn(kBallTemplate, position);
        if (go) {
            // A reused ball could still be driven by a tween from its previous use, which would
            // pull it away from its new position.
            eng::tween::Kill(go->transform());
            go->tag = Bubble::kPoolName;
        }
    }
    if (!go) go = eng::Instantiate(kBallTemplate, position);
    if (!go) return nullptr;
    go->transform()->SetParent(nullptr, true);
    go->transform()->SetPosition(position);
    Bubble* b = go->GetComponent<Bubble>();
    b->SetType(type);
    if (auto* r = go->GetComponent<eng::SpriteRenderer>()) {
        r->SetEnabled(true);
        r->sprite = getBubbleSprite(type);
        b->render = r;
    }
    return b;
}

// Loads a shot without touching any ball stock. The new shot starts at the next ball's position
// and bull_path moves it on. The next ball is renewed on every load, including one that gives the
// streak reward. An empty board leaves the launcher as it is.
void BubbleManager::LoadShoottype_one() {
    if (_grid->Count() == 0) return;
    if (!_next) _next = GetShooterBubbleAtPosition(GetNextPosition(), BubbleType::None);
    if (CommonDataBubble::Combo_RewardBull == 1) {
        CommonDataBubble::Combo_RewardBull = 0;
        displays->RewardSetValue(5);
        _shooter = GetShooterBubbleAtPosition(GetNextPosition(), BubbleType::Color14);
        changeBullEffect(_shooter.get(), MarkTemplate(14));
        if (sprite_animation) sprite_animation->Shoot_Five();
        if (fiveshooteffect) fiveshooteffect->SetActive(true);
        Play(fiveShoot);
    } else {
        const BubbleType next = _next ? _next->type() : BubbleType::None;
        // The next ball's type is kept only while the board still holds it. If the next ball is
        // type 3 and the board has only 1 and 5, None is passed and a new type is drawn.
        const BubbleType t = Reachable(_grid->GetAllUniqueTypes(), next) ? next : BubbleType::None;
        _shooter = GetShooterBubbleAtPosition(GetNextPosition(), t);
        if (fiveshooteffect) fiveshooteffect->SetActive(false);
    }
    if (_shooter && IsSpecialShot(_shooter->type())) Pop(ToInt(_shooter->type()));
    if (bull_path && _shooter) bull_path->move(_shooter->gameObject(), 1);
    RemoveBall(_next);
    _next = GetShooterBubbleAtPosition(GetNextPosition(), BubbleType::None);
    StartAdsRewardGift();
}

// Loads from current_bull_number. In this method the stock drops only when a missing next ball is
// made: with 20 left and no next ball, it falls to 19, and the replacement further down takes
// nothing more. With no next ball and no stock, only the streak reward can still give a shot.
void BubbleManager::LoadShoottype_two() {
    int& stock = CommonDataBubble::current_bull_number;
    bool replaced = false;
    if (_grid->Count() != 0) {
        bool fromNext = false;
        if (!_next) {
            if (stock > 0) {
                BubbleType t = BubbleType::None;
                // On level 1 the first ball made here is Color3, and the stored preference keeps
                // that from happening again.
                if (CommonDataBubble::level_number == 1 && eng::Prefs::GetInt(G::guide_shooter, 0) == 0) {
                    t = BubbleType::Color3;
                    eng::Prefs::SetInt(G::guide_shooter, 1);
                }
                _next = GetShooterBubbleAtPosition(GetNextPosition(), t);
                stock -= 1;
                ShowBalls();
            }
            _shooter.reset();
        }
        if (CommonDataBubble::Combo_RewardBull == 1) {
            CommonDataBubble::Combo_RewardBull = 0;
            displays->RewardSetValue(5);
            // The reward shot doesn't use up the next ball: fromNext stays false, so that ball
            // waits for the following load and a pending ad reward is held back, unless the board
            // is empty.
            _shooter = GetShooterBubbleAtPosition(GetNextPosition(), BubbleType::Color13);
            changeBullEffect(_shooter.get(), MarkTemplate(13));
            if (sprite_animation) sprite_animation->Shoot_Five();
            if (fiveshooteffect) fiveshooteffect->SetActive(true);
            Play(fiveShoot);
        } else if (_next) {
            const BubbleType next = _next->type();
            const BubbleType t = Reachable(_grid->GetAllUniqueTypes(), next) ? next : BubbleType::None;
            _shooter = GetShooterBubbleAtPosition(GetNextPosition(), t);
            if (fiveshooteffect) fiveshooteffect->SetActive(false);
            fromNext = true;
        }
        if (_shooter && IsSpecialShot(_shooter->type())) Pop(ToInt(_shooter->type()));
        if (bull_path && _shooter) bull_path->move(_shooter->gameObject(), 1);
        if (stock == 10) Play(reciprocal_tenball);
        if (fromNext && _next) {
            RemoveBall(_next);
            // With the stock at 0 no new next ball is made, so the shot just loaded is the last
            // one from the stock.
            if (stock > 0) _next = GetShooterBubbleAtPosition(GetNextPosition(), BubbleType::None);
            replaced = true;
        }
    }
    // A pending ad reward waits for a load that renewed the next ball.
    if (replaced || _grid->Count() == 0) StartAdsRewardGift();
}

// Swaps the two balls by rebuilding each with the other's type. With shot 3 and next 5, a new 3
// starts at the launcher as the next ball and a new 5 starts at the next position as the shot.
// Refused during a shot, when either ball is missing, or when the loaded shot is type 11 to 14.
void BubbleManager::ExchangeBull() {
    if (ball_is_fire || _fired || !_shooter || !_next || IsSpecialShot(_shooter->type())) return;
    // Both types are read up front because the balls they come from are removed before the second
    // one is rebuilt.
    const BubbleType shotType = _shooter->type(), nextType = _next->type();
    RemoveBall(_next);
    _next = GetShooterBubbleAtPosition(GetShooterPosition(), shotType);
    MarkSpecialShot(_next.get(), false);
    if (bull_path && _next) bull_path->move(_next->gameObject(), 2);
    RemoveBall(_shooter);
    _shooter = GetShooterBubbleAtPosition(GetNextPosition(), nextType);
    MarkSpecialShot(_shooter.get(), false);
    if (bull_path && _shooter) bull_path->move(_shooter->gameObject(), 1);
    Play(exchange);
    if (GameDataManager* data = Singleton<GameDataManager>::Instance()) data->setExchangeNumber();
}

// Works as a toggle. With type 4 loaded, a call with tag 12 stores 4 in bubble_tag and loads 12;
// the next call brings the 4 back, whatever its tag.
void BubbleManager::ExchangeShootBull(int tag) {
    if (!_shooter) return;
    const BubbleType was = _shooter->type();
    RemoveBall(_shooter);
    if (ToInt(was) == 11 || ToInt(was) == 12) {
        _shooter = GetShooterBubbleAtPosition(GetShooterPosition(), bubble_tag);
        return;
    }
    bubble_tag = was;
    Play(getballeffect);
    _shooter = GetShooterBubbleAtPosition(GetShooterPosition(), getBullType(tag));
    changeBullEffect(_shooter.get(), MarkTemplate(ToInt(getBullType(tag)) == 11 ? 11 : 12));
}

// Unlike ExchangeShootBull this has no way back: it replaces the shot on every call, as the ad
// reward needs.
void BubbleManager::ExchangeColorBull(int tag) {
    if (!_shooter) return;
    bubble_tag = _shooter->type();
    RemoveBall(_shooter);
    _shooter = GetShooterBubbleAtPosition(GetShooterPosition(), getBullType(tag));
    Play(getballeffect);
    changeBullEffect(_shooter.get(), MarkTemplate(tag == 11 ? 11 : 12));
}

void BubbleManager::changeBullEffect(Bubble* ball, const std::string& effect) {
    // The template is checked before the sprite is cleared, so a ball whose effect is missing
    // keeps its normal look.
    if (!ball || !eng::Templates::Has(effect)) return;
    if (auto* r = ball->GetComponent<eng::SpriteRenderer>()) r->sprite = nullptr;
    const glm::vec3 at = ball->transform()->position();
    if (eng::GameObject* mark = eng::Instantiate(effect, at)) {
        // As a child of the ball, the effect travels with it along bull_path and in flight.
        mark->transform()->SetParent(ball->transform(), true);
        mark->transform()->SetPosition(at);
        mark->SetActive(true);
    }
}

// Balls outside types 11 to 14 pass through unchanged. ExchangeBull passes false for pop, so a
// swap restores the look without repeating the announcement.
void BubbleManager::MarkSpecialShot(Bubble* ball, bool pop) {
    if (!ball || !IsSpecialShot(ball->type())) return;
    const int k = ToInt(ball->type());
    changeBullEffect(ball, MarkTemplate(k));
    if (pop) Pop(k);
}

void BubbleManager::Pop(int shotType) {
    static constexpr int kPops[] = {G::getCleanboom, G::getColorboom, G::getsmallboom, G::getlineboom};
    if (shotType < 11 || shotType > 14) return;
    const glm::vec3 at = hugePopEffectpos ? hugePopEffectpos->transform()->position() : GetShooterPosition();
    // The range check above keeps this index between 0 and 3; type 13, for instance, picks the
    // third entry, getsmallboom.
    createEffect(kPops[shotType - 11], at);
}

// Replaces the loaded shot right at the launcher, with no move along bull_path, and leaves the
// next ball and the stock alone.
void BubbleManager::RewardBallComplete() {
    ball_is_move = true;
    RemoveBall(_shooter);
    _shooter = GetShooterBubbleAtPosition(GetShooterPosition(), CommonDataBubble::current_game_type == BubbleGameType::Timed
                                                                     ? BubbleType::Color14
                                                                     : BubbleType::Color13);
}

void BubbleManager::CancerPlayBuy() {
    Play(faild);
    if (AudioBubble* audio = Singleton<AudioBubble>::Instance()) audio->PauseMusic();
    if (planlose) planlose->SetActive(true);
    if (planbg) planbg->SetActive(true);
    if (sprite_animation) sprite_animation->Shoot_faild();
    // The loaders set this display to 5 when they hand out a streak reward; losing sets it to 0.
    displays->RewardSetValue(0);
}

}  // namespace bubble
