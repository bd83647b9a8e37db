#pragma once
// The input service: owns the menu and gameplay processors of both players,
// decides through the input mode which of them listen (applied at the end
// of the frame the mode was asked for), forwards the mode and single/co-op
// play to the device layer, and keeps the program-wide registry of what
// each player last used.
#include <map>
#include <memory>
#include <string>

#include "base/Event.h"
#include "base/Routine.h"
#include "engine/runtime/Ref.h"
#include "input/GameInputProcessor.h"
#include "input/UIInputProcessor.h"
#include "shell/frame/IUpdateProvider.h"
#include "shell/startup/INativeInputController.h"
#include "shell/startup/ITimeController.h"
#include "shell/startup/NullStartupNeighbours.h"
#include "shell/startup/IInputManager.h"

namespace Engine {
class BaseInputModule;
}

namespace Vitrel::Input {

class InputManager final : public Vitrel::IInputManager {
public:
    using ActiveInputType = Vitrel::ActiveInputType;

    // The native controller may be absent: modes then skip the device layer.
    InputManager(Mirel::Common::IUpdateProvider& updateProvider, ITimeController& timeController,
                 INativeInputController* nativeInputController);
    ~InputManager() override;

    IUIInput* UIInput1() override { return m_uiInput1.get(); }
    IUIInput* UIInput2() override { return m_uiInput2.get(); }
    IGameplayInput* GameplayP1() override { return m_gameplayP1.get(); }
    IGameplayInput* GameplayP2() override { return m_gameplayP2.get(); }

    bool IsLocked() const override { return m_isLocked; }
    // Keeps the processors inactive (at the frame's end) without changing the mode.
    void SetSystemInputLock(bool lockInput) override;
    void SetMode(InputMode mode) override;
    void SetPreviousMode() override { SetMode(m_previousMode); }
    bool SwitchToCoop() override;
    bool SwitchToSingle(bool forceRebind) override;
    InputMode GetPreviousMode() const override { return m_previousMode; }
    InputMode GetMode() const override { return m_mode; }
    INativeInputController* NativeInputController() const { return m_nativeInputController; }

    static inline std::map<int, IInputVariant*> ActiveInputVariants;
    static inline std::map<int, ActiveInputType> LastActiveInputType;
    static inline std::map<int, std::string> LastActiveDeviceLayout;
    static inline Base::Event<ActiveInputType> OnActiveInputTypeChanged;
    static inline Base::Event<InputMode> OnInputModeChanged;

private:
    void RefreshProcessors(InputMode mode);
    Base::Routine SetInputs(InputMode mode, std::weak_ptr<int> alive);
    void OnPlayerOneInputTypeChanged(ActiveInputType type);
    void SetUIInputModuleEnabled(bool enabled);

    InputMode m_mode = InputMode::Disabled;
    InputMode m_previousMode = InputMode::UI;
    Mirel::Common::IUpdateProvider& m_updateProvider;
    INativeInputController* m_nativeInputController;
    // What the processors read when there is no native controller.
    Vitrel::NullNativeInputController m_noDevices;
    bool m_isLocked = false;
    std::unique_ptr<UIInputProcessor> m_uiInput1, m_uiInput2;
    std::unique_ptr<GameInputProcessor> m_gameplayP1, m_gameplayP2;
    Engine::Ref<Engine::BaseInputModule> m_uiInputModule;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

}  // namespace Vitrel::Input
