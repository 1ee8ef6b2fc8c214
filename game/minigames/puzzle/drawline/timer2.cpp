/*
 * Runs a one-second loop that raises a counter shared by all instances and writes it to the text.
 * OnCreate finds the text and starts the loop; Stop ends it.
 */
#include "game/minigames/puzzle/drawline/timer2.h"

#include "engine/core/game_object.h"
#include "engine/core/system.h"
#include "engine/data/number_text.h"

namespace GameDrawLine {

PG_METHODS(Timer2) { PG_METHOD(Timer2, Wait); }

namespace {
const bool kResetRegistered = eng::RegisterRunStaticReset([] { Timer2::timeInSeconds = 0; });
}

void Timer2::OnCreate() {
    if (!uiText) uiText = GetComponent<eng::Text>();
    Start();
}

void Timer2::Start() {
    if (isRunning) return;
    // Set before the routine starts, because Wait loops only while it is true.
    isRunning = true;
    timeInSeconds = 0;
    wait_ = StartRoutine(Wait());
}

void Timer2::Stop() {
    if (!isRunning) return;
    isRunning = false;
    StopRoutine(wait_);
}

void Timer2::ApplyTime() {
    if (uiText) uiText->text = "Time : " + eng::IntText(timeInSeconds);
}

eng::Routine Timer2::Wait() {
    while (isRunning) {
        ++timeInSeconds;
        ApplyTime();
        co_await eng::WaitForSeconds(1.0f);
    }
}

}  // namespace GameDrawLine
