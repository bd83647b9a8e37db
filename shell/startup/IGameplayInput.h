#pragma once
// One player's gameplay input as play reads it: continuous values the bat's
// behaviours observe and the commands they answer. The input service
// implements it, one per player; IInputProvider (IInputManager.h) hands out
// the two.
#include "base/Event.h"
#include "base/ReactiveProperty.h"
#include "engine/runtime/Vector2.h"
#include "shell/startup/INativeInputController.h"

namespace Vitrel {

class IGameplayInput {
public:
    virtual ~IGameplayInput() = default;
    // 0 to 1.
    virtual Base::ReactiveProperty<float>& Vortex() = 0;
    virtual Base::ReactiveProperty<float>& Gust() = 0;
    // True while the shield input is held.
    virtual Base::ReactiveProperty<bool>& Shield() = 0;
    virtual Base::ReactiveProperty<bool>& Score() = 0;
    // The pointer movement of the last input update plus the on-screen
    // relative stick, divided by the current time scale.
    virtual Base::ReactiveProperty<Engine::Vector2>& InputMouseDelta() = 0;
    // The analogue axis divided by the current time scale.
    virtual Base::ReactiveProperty<Engine::Vector2>& InputAxis() = 0;
    virtual Base::Event<>& LaunchBall() = 0;
    virtual Base::Event<>& ShardStorm() = 0;
    virtual Base::Event<>& ScoreAction() = 0;
    // The variant whose input was newest, or null.
    virtual IInputVariant* ActiveInputVariant() const = 0;
    virtual ActiveInputType LastActiveInputType() = 0;
    virtual Base::Event<ActiveInputType>& OnActiveInputTypeChanged() = 0;
    // Inactive, the continuous values but the pointer movement read zero.
    virtual void SetActive(bool active) = 0;
    // Raises the pause as a pause press would.
    virtual void SetPause() = 0;
};

}  // namespace Vitrel
