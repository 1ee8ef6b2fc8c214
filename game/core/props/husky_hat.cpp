/*
 * Shows or hides a set of hats by a saved switch and flips that switch on a click. HuskyUI reaches
 * the most recently enabled HuskyHat through a static pointer, which is cleared at each run reset.
 */
#include "game/core/props/husky_hat.h"

#include "engine/core/system.h"
#include "engine/store/store.h"

PG_METHODS(HuskyHat) { PG_METHOD(HuskyHat, Click); }
PG_METHODS(HuskyUI) { PG_METHOD(HuskyUI, Click); }

eng::Ptr<HuskyHat> HuskyHat::Instance;

namespace {
[[maybe_unused]] const bool g_runStatics = eng::RegisterRunStaticReset([] { HuskyHat::Instance = nullptr; });
constexpr const char* kKey = "HuskyHat";
}  // namespace

void HuskyHat::OnEnable() {
    Instance = this;
    Apply();
}

void HuskyHat::Apply() {
    int saved = eng::Prefs::GetInt(kKey, 0);
    if (saved != 0 && saved != 1) return;  // not a switch value: leave the hats be
    // 0, which is also the default when nothing is saved, shows the hats; 1 hides them.
    bool show = saved == 0;
    for (auto& hat : Hats)
        if (hat && hat->activeSelf() != show) hat->SetActive(show);
}

void HuskyHat::Click() {
    // Any value but 0 turns into 0, so a stray 5 shows the hats after one click.
    eng::Prefs::SetInt(kKey, eng::Prefs::GetInt(kKey, 0) == 0 ? 1 : 0);
    Apply();
}

void HuskyUI::Click() {
    if (HuskyHat::Instance) HuskyHat::Instance->Click();
}
