/*
 * Draws a tinted texture over the screen, with an alpha worked out from game time at each GUI
 * pass. The start methods only set times and flags; OnGUI turns a finished rise into a fall and a
 * finished fall into Done. A rise counts up from StartTime, a fall counts down to EndTime.
 */
#include "game/core/start/fade_in.h"

#include "engine/core/system.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/time/time.h"
#include "engine/ui/gui.h"

eng::Ptr<FadeIn> FadeIn::Instance;

namespace {
[[maybe_unused]] const bool g_runStatics =
    eng::RegisterRunStaticReset([] { FadeIn::Instance = nullptr; });

float Now() { return static_cast<float>(eng::Time::time()); }
}  // namespace

PG_METHODS(FadeIn) {
    PG_METHOD(FadeIn, StartFadeIn);
    PG_METHOD(FadeIn, StartFadeOut);
}

void FadeIn::OnCreate() {
    if (Instance && Instance.get() != this) eng::Destroy(Instance.get());
    Instance = this;
}

void FadeIn::OnStart() {
    if (!BackGround)
        BackGround = eng::Texture2D::Solid({255, 255, 255, 255});
    else
        BaseColor = eng::Color::white;
    if (IsAutoStart) {
        IsFadeIn = false;
        Done = false;
        EndTime = Now() + Duration;
    }
}

void FadeIn::StartFadeIn(float duration) {
    IsFadeIn = true;
    StartTime = Now();
    Duration = duration;
    Done = false;
}

void FadeIn::StartFadeOut(float duration) {
    Duration = duration;
    IsFadeIn = false;
    Done = false;
    EndTime = Now() + duration;
}

void FadeIn::OnGUI() {
    // The pass that ends the fall still draws once at alpha 0; removal waits for the next pass.
    if (Done) {
        if (AutoDestroy) eng::Destroy(this);
        return;
    }
    const float now = Now();
    float a = 0.0f;
    if (IsFadeIn) {
        a = FadeInTime > 0.0f ? (now - StartTime) / FadeInTime : 1.0f;
        if (a >= 1.0f) {
            a = 1.0f;
            IsFadeIn = false;
            // Counted from this pass, so a late frame does not shorten the fall.
            EndTime = now + Duration;
        }
    } else {
        // With Duration 2 and EndTime 10, the alpha at 9.5 is 0.25. A zero Duration ends at once
        // instead of dividing by zero.
        a = Duration > 0.0f ? (EndTime - now) / Duration : 0.0f;
        if (a <= 0.0f) {
            a = 0.0f;
            Done = true;
        }
    }
    alpha_ = a;
    // The GUI colour is shared, so it is put back for whatever draws next.
    const eng::Color saved = eng::GUI::color;
    eng::GUI::color = eng::Color(BaseColor.r, BaseColor.g, BaseColor.b, a);
    eng::GUI::DrawTexture(eng::Rect{0.0f, 0.0f, static_cast<float>(eng::Screen::width()),
                                    static_cast<float>(eng::Screen::height())},
                          BackGround);
    eng::GUI::color = saved;
}

void FadeIn::OnDestroy() {
    // A replaced veil must not clear the pointer to its successor.
    if (Instance.get() == this) Instance = nullptr;
}
