#include "game/core/pet/player_expression.h"

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/time/time.h"
#include "game/core/pet/player_ani_controller.h"

PG_METHODS(PlayerExpression) {
    PG_METHOD(PlayerExpression, ExpressionCall);
    PG_METHOD(PlayerExpression, EndCall);
}

void PlayerExpression::OnStart() {
    if (!playerControl || subscribed_) return;
    playerControl->MoveComplete.Add(this, &PlayerExpression::Handle);
    playerControl->TouchCall.Add(this, &PlayerExpression::Handle);
    playerControl->MoveCall.Add(this, &PlayerExpression::Handle);
    playerControl->ListenCall.Add(this, &PlayerExpression::HandleSound);
    subscribed_ = true;
}

void PlayerExpression::OnDestroy() {
    if (!subscribed_ || !playerControl) return;
    playerControl->MoveComplete.Remove(this, &PlayerExpression::Handle);
    playerControl->TouchCall.Remove(this, &PlayerExpression::Handle);
    playerControl->MoveCall.Remove(this, &PlayerExpression::Handle);
    playerControl->ListenCall.Remove(this, &PlayerExpression::HandleSound);
}

void PlayerExpression::OnEnable() {
    IsExpressionState = false;
    SetWeight(CurrentRender, 0);
}

bool PlayerExpression::Known(int index) const {
    return index >= 0 && index < static_cast<int>(expressTime.size()) &&
           index < static_cast<int>(expressPersent.size());
}

float PlayerExpression::Weight(int index) const {
    return MeshRender ? MeshRender->GetBlendShapeWeight(index) : 0.0f;
}
void PlayerExpression::SetWeight(int index, float w) {
    if (MeshRender && index >= 0 && index < MeshRender->blendShapeCount()) MeshRender->SetBlendShapeWeight(index, w);
}

void PlayerExpression::ExpressionCall(int index) {
    if (!Known(index)) {
        eng::Log::Warning("PlayerExpression on " + gameObject()->name + ": no expression " + std::to_string(index));
        return;
    }
    if (IsExpressionState && CurrentRender == index) return;
    if (!IsExpressionState && CurrentRender == index && Weight(index) == 100.0f) return;
    if (IsExpressionState) {
        StartClose();
    } else {
        IsClose = false;
        SetWeight(CurrentRender, 0);
    }
    CurrentRender = index;
    addTime = 0;
    exprePercent = 0;
    currentTime = expressTime[size_t(index)];
    IsExpressionState = true;
}

void PlayerExpression::StartClose() {
    IsExpressionState = false;
    RenderClose = CurrentRender;
    exprefullClose = Weight(RenderClose);
    addTimeClose = 0;
    currentTimeClose = Known(RenderClose) ? expressTime[size_t(RenderClose)] : 0;
    IsClose = true;
}

void PlayerExpression::Handle(eng::Object*, int) {
    if (!IsClose) StartClose();
}

void PlayerExpression::HandleSound(eng::Object*, int name) {
    if ((name == 0 || name == 2) && !IsClose) StartClose();
}

void PlayerExpression::EndCall(int index) {
    int timed = index == -1 ? CurrentRender : index;
    if (!Known(timed)) {
        eng::Log::Warning("PlayerExpression on " + gameObject()->name + ": no expression " + std::to_string(index));
        return;
    }
    if (IsClose && (index == -1 || RenderClose != index)) {
        SetWeight(RenderClose, 0);
        IsClose = false;
    }
    StartClose();
    currentTimeClose = expressTime[size_t(timed)];
}

void PlayerExpression::OnUpdate() {
    float dt = eng::Time::deltaTime();
    if (IsExpressionState) {
        addTime += dt;
        float target = expressPersent[size_t(CurrentRender)];
        // A fade of no length reaches its weight at once.
        exprePercent = currentTime > 0 ? target * addTime / currentTime : target;
        if (exprePercent >= target) {
            exprePercent = target;
            IsExpressionState = false;
        }
        SetWeight(CurrentRender, exprePercent);
    }
    if (IsClose) {
        addTimeClose += dt;
        exprePercentClose = currentTimeClose > 0 ? exprefullClose * (1 - addTimeClose / currentTimeClose) : 0;
        if (exprePercentClose <= 0) {
            exprePercentClose = 0;
            IsClose = false;
        }
        SetWeight(RenderClose, exprePercentClose);
    }
}
