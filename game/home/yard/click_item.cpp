/*
 * Plays a scenery item's reaction to a tap and uses two named timers, both of AniTime, to switch
 * the animator and the particles off again.
 */
#include "game/home/yard/click_item.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "game/core/state/player_prefs_key.h"

PG_METHODS(ClickItem) {
    PG_METHOD(ClickItem, HideAni);
    PG_METHOD(ClickItem, HideParticle);
}

void ClickItem::OnMouseDown() {
    if (PlayerPrefsKey::IsMouseOverUGUI() || PlayerPrefsKey::IsMouseOverUI()) return;
    // Timers left from an earlier tap would otherwise cut the new animation or particles short.
    if (IsInvoking("HideAni") || IsInvoking("HideParticle")) CancelInvoke();
    if (ItemAni) {
        ItemAni->SetEnabled(true);
        ItemAni->SetTrigger("Click");
        Invoke("HideAni", AniTime);
    }
    if (!ItemPar) return;
    if (AudioSet) AudioSet->Play();
    if (ItemPar->activeSelf()) {
        ItemPar->SetActive(false);
        return;
    }
    ItemPar->SetActive(true);
    // With DelayHidePar off, the particles stay until the next tap or until the item leaves view.
    if (DelayHidePar) Invoke("HideParticle", AniTime);
}

void ClickItem::HideAni() {
    if (ItemAni) ItemAni->SetEnabled(false);
}

void ClickItem::HideParticle() {
    if (AudioSet) AudioSet->Stop();
    if (ItemPar) ItemPar->SetActive(false);
}

void ClickItem::OnBecameInvisible() {
    CancelInvoke();
    HideAni();
    HideParticle();
}
