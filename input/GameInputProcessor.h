/*
 * Declares the processor that stands between a player's device variant and play. Held inputs are
 * offered as reactive values and presses as events, and Update, driven by the update provider,
 * feeds both. The device kind comes from an ActiveInputTracker and is settled on demand or during
 * Update. SetActive gates the reading, while SetPause works whatever the gate says.
 */
#pragma once
// One player's gameplay input: reads the player's variant once per frame
// while active, applies the tutorial's input locks, divides movement by the
// game's time scale, and publishes continuous values and one-shot commands
// to play.
#include <vector>

#include "base/Event.h"
#include "base/ReactiveProperty.h"
#include "input/ActiveInputTracker.h"
#include "input/IUIInput.h"
#include "input/UpdateSubscription.h"
#include "shell/frame/IUpdateProvider.h"
#include "shell/startup/IGameplayInput.h"
#include "shell/startup/INativeInputController.h"
#include "shell/startup/ITimeController.h"

namespace Vitrel::Input {

class GameInputProcessor final : public IGameplayInput {
public:
    GameInputProcessor(Mirel::Common::IUpdateProvider& updateProvider, IUIInput* uiInput,
                       ITimeController& timeController, int playerIndex,
                       INativeInputController& nativeInputController);
    // The update callback is bound to this object's address, so a copy would not be driven by it.
    GameInputProcessor(const GameInputProcessor&) = delete;
    GameInputProcessor& operator=(const GameInputProcessor&) = delete;

    Base::ReactiveProperty<float>& Vortex() override { return m_vortex; }
    Base::ReactiveProperty<float>& Gust() override { return m_gust; }
    Base::ReactiveProperty<bool>& Shield() override { return m_shield; }
    Base::ReactiveProperty<bool>& Score() override { return m_score; }
    Base::ReactiveProperty<Engine::Vector2>& InputMouseDelta() override { return m_inputMouseDelta; }
    Base::ReactiveProperty<Engine::Vector2>& InputAxis() override { return m_inputAxis; }
    Base::Event<>& LaunchBall() override { return m_launchBall; }
    Base::Event<>& ShardStorm() override { return m_shardStorm; }
    Base::Event<>& ScoreAction() override { return m_scoreAction; }
    IInputVariant* ActiveInputVariant() const override { return m_activeInputVariant; }
    // Not const: the first call in a frame may decide the kind anew and raise
    // OnActiveInputTypeChanged.
    ActiveInputType LastActiveInputType() override;
    Base::Event<ActiveInputType>& OnActiveInputTypeChanged() override { return m_onActiveInputTypeChanged; }
    void SetActive(bool active) override;
    void SetPause() override;

    bool IsActive() const { return m_isActive; }
    int PlayerIndex() const { return m_playerIndex; }
    // Raised by SetPause before the UI input is told, whether the pause came from the device or
    // from a caller.
    Base::Event<> Pause;

    void Update();

private:
    void Read(IInputVariant& variant);
    void RefreshLastActiveInputType();

    bool m_isActive = false;
    Base::Event<> m_launchBall, m_shardStorm, m_scoreAction;
    Base::Event<ActiveInputType> m_onActiveInputTypeChanged;
    Base::ReactiveProperty<Engine::Vector2> m_inputMouseDelta, m_inputAxis;
    Base::ReactiveProperty<float> m_vortex, m_gust;
    Base::ReactiveProperty<bool> m_score, m_shield;
    // The type of the variant that last had a non-zero reading; variants of another type are not
    // published.
    InputType m_currentInputType = InputType::Undefined;
    // Not owned and may be null, in which case SetPause raises only the Pause event.
    IUIInput* m_uiInput;
    ITimeController& m_timeController;
    int m_playerIndex;
    std::vector<IInputVariant*> m_inputVariants;
    IInputVariant* m_activeInputVariant = nullptr;
    ActiveInputTracker m_inputType;
    // Declared last, so it is destroyed first, while the members Update uses still exist.
    UpdateSubscription m_update;
};

}  // namespace Vitrel::Input
