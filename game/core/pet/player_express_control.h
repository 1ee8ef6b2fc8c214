// The face of a model driven by an eye randomiser: the mood face ("Smile",
// or "Sad" while a need is low), a blank face ("None") for 3 s every 10 s,
// short timed expressions called by the clips' animation events, and random
// faces while the pet speaks the player's words back.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ptr.h"

namespace eng {
class EyeBlinkRandomizer;
class Object;
}  // namespace eng
class PlayerAniController;

class PlayerExpressControl : public eng::Component {
    PG_COMPONENT(PlayerExpressControl, eng::Component)
public:
    eng::Ptr<eng::EyeBlinkRandomizer> eyeRandomiser;
    eng::Ptr<PlayerAniController> PlayerControl;  // may be empty
    bool AutoInit = false;  // show the mood face and start the blank-face timer when enabled

    void ChangeShapes(std::string ShapeName);
    void ChangeExpress();
    void InitExpress();
    // The mood face returns after `time` seconds (a newer call replaces the pending return).
    void InvokeSet(float time);
    void AngryExpress(float time);
    void DeviousExpress(float time);
    void HappyExpress(float time);
    void ShriekExpress(float time);
    void OnStateValueChnage(int type);
    void RandomIdle();

    void StartRandomExpress(eng::Object* sender, int name);
    void EndRandomExpress(eng::Object* sender, int name);

    bool isRandomShape() const { return IsRandomShape; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void EndRandom();
    void Timed(const char* shape, float time);
    bool IsRandomShape = false;
    bool subscribed_ = false;
};
