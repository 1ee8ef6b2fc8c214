/*
 * Chains the flight through tween callbacks: OnStart starts the path and the swelling together,
 * the end of the swelling starts the shrinking, and the end of the shrinking runs complete(),
 * which settles the launcher and destroys the object. The label's text, read through ReadNumber,
 * picks the flight time and decides whether the landing may reload.
 */
#include "game/bubble/board/pieces/edit_pop_number.h"

#include <charconv>

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "game/bubble/board/controller/bubble_manager.h"
#include "game/bubble/board/model/game_state.h"

namespace bubble {

// from_chars takes a minus but no leading plus, so the plus is cut first. The whole text must be
// used up: "+3" gives 3, "3x" and an empty text give 0.
int EditPopNumber::ReadNumber(const std::string& text) {
    std::string_view s = text;
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    int n = 0;
    const auto [end, err] = std::from_chars(s.data(), s.data() + s.size(), n);
    return err == std::errc() && end == s.data() + s.size() ? n : 0;
}

void EditPopNumber::OnStart() {
    if (eng::GameObject* c = eng::GameObject::Find("Controller")) bullmanager = c->GetComponent<BubbleManager>();
    if (!label) label = gameObject()->GetComponentInChildren<eng::TextMesh>();
    time = label && ReadNumber(label->text) == 3 ? 1.0f : 0.8f;
    // A short arc up and over to the label.
    const glm::vec3 from = transform()->position();
    const glm::vec3 over = (from + setVec) * 0.5f + glm::vec3(0.0f, 60.0f, 0.0f);
    eng::tween::Path(transform(), {over, setVec}, time, eng::PathType::CatmullRom, 8);
    // The swelling takes 0.6 s of the flight and the shrinking the rest (0.4 s for a 3, else 0.2
    // s), so time must stay above 0.6.
    eng::tween::Scale(transform(), glm::vec3(2.0f), 0.6f).SetEase(eng::Ease::InOutSine).OnComplete([this] {
        scaleComplete();
    });
}

void EditPopNumber::scaleComplete() {
    eng::tween::Scale(transform(), glm::vec3(0.3f), time - 0.6f).SetEase(eng::Ease::InOutSine).OnComplete([this] {
        complete();
    });
}

void EditPopNumber::complete() {
    BubbleManager* board = bullmanager.get();
    // A stock of exactly 3 is read as 0 + 3; a +3 landing on a stock of 8 reloads nothing.
    if (board && label && ReadNumber(label->text) == 3 && CommonDataBubble::current_bull_number == 3) {
        // The launcher had run empty: the three new balls fill it again.
        if (!board->_shooter) board->LoadShooterBubble();
        else if (!board->_next) board->_next = board->GetOneBubbleAtPosition(board->GetNextPosition(), BubbleType::None);
    }
    if (board) board->ShowBalls();
    eng::Destroy(gameObject());
}

}  // namespace bubble
