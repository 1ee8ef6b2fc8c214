/*
 * Starts one shake on the rig chosen by IsOut and keeps it in c, so that the next OnEnable can
 * stop the rig and forget the shake.
 */
#include "game/home/panels/shake_camera.h"

#include "engine/log/log.h"

PG_METHODS(ShakeCamera) { PG_METHOD(ShakeCamera, Shake); }

eng::CameraShaker* ShakeCamera::Rig() const { return eng::CameraShaker::GetInstance(IsOut ? kYardRig : kLivingRig); }

void ShakeCamera::OnEnable() {
    // Only Shake sets c, so enabling without an earlier shake leaves the rig alone.
    if (!c) return;
    // The room came back: its camera stands still at its rest pose again.
    if (eng::CameraShaker* rig = Rig()) rig->StopAll();
    c.reset();
}

void ShakeCamera::Shake() {
    eng::CameraShaker* rig = Rig();
    if (!rig) {
        eng::Log::Warning(std::string("ShakeCamera: no camera rig \"") + (IsOut ? kYardRig : kLivingRig) + "\"");
        return;
    }
    c = rig->ShakeOnce(magn, rough, fadeIn, fadeOut);
    c->PositionInfluence = posInf;
    c->RotationInfluence = rotInf;
    c->DeleteOnInactive = true;
}
