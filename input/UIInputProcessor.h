#pragma once
// One player's menu input: reads the player's variant once per frame while
// active and the application has focus, turns the menu axis into the four
// directions with key repeat on unscaled time, collects the buttons, and
// tells whether the player last used a physical controller or a pointer.
#include <map>
#include <vector>

#include "base/Flags.h"
#include "input/ActiveInputTracker.h"
#include "input/IUIInput.h"
#include "input/UpdateSubscription.h"
#include "shell/frame/IUpdateProvider.h"
#include "shell/startup/INativeInputController.h"
#include "shell/startup/ITimeController.h"

namespace Vitrel::Input {

class UIInputProcessor final : public IUIInput {
public:
    enum class InvokeEvents : int32_t {
        NextV = 1,
        PrevV = 2,
        NextH = 4,
        PrevH = 8,
        Submit = 16,
        Cancel = 32,
        Pause = 64,
        Score = 128,
        Restart = 256,
        PageDown = 512,
        PageUp = 1024,
        TabLeft = 2048,
        TabRight = 4096,
        Detail = 8192,
    };
    static constexpr float REPEAT_TIME = 0.2f;
    static constexpr float INITIAL_DELAY = 0.2f;

    // The time controller is not used; the player's entry of the registry
    // starts as Pointer.
    UIInputProcessor(Mirel::Common::IUpdateProvider& updateProvider, INativeInputController& nativeInputController,
                     int playerIndex, ITimeController& timeController);
    UIInputProcessor(const UIInputProcessor&) = delete;
    UIInputProcessor& operator=(const UIInputProcessor&) = delete;

    bool IsActive() const override { return m_isActive; }
    void SetIsActive(bool active) override { m_isActive = active; }
    Engine::Vector2 Direction() const override { return m_direction; }
    IInputVariant* ActiveInputVariant() const override { return m_activeInputVariant; }
    ActiveInputType LastActiveInputType() override;

    void Update();

private:
    Engine::Vector2 Read(IInputVariant& variant, InvokeEvents& flags);
    void AxisMovement(InvokeEvents direction, IInputVariant& variant, InvokeEvents& flags);
    void Release(InvokeEvents direction);
    void RefreshLastActiveInputType();

    bool m_isActive = false;
    Engine::Vector2 m_direction;
    IInputVariant* m_activeInputVariant = nullptr;
    ActiveInputTracker m_inputType;
    std::vector<IInputVariant*> m_inputVariants;
    int m_playerIndex;
    InvokeEvents m_heldDirections{};
    std::map<InvokeEvents, float> m_repeatTimeStamps;
    UpdateSubscription m_update;
};

VITREL_FLAGS(UIInputProcessor::InvokeEvents)

}  // namespace Vitrel::Input
