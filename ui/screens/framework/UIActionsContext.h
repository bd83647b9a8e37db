#pragma once
// The one shared asset through which every UI action reaches the running
// game. Nothing in it is authored: the UI start-up task fills the manager,
// the deep-link handler, the per-frame hub and the settings saver; the
// gameplay task fills the rest; the start action sets the menu background.
#include <memory>
#include <string>
#include <vector>

#include "base/Format.h"
#include "engine/content/Asset.h"
#include "localisation/IRxLocale.h"
#include "localisation/Localizer.h"
#include "shell/startup/ServiceContracts.h"
#include "ui/screens/framework/UIArg.h"

namespace Mirel::UI {
class IUIManager;
}

namespace Vitrel::UI {
class IAnimatedBack;
}

namespace Vitrel::UI::Actions {

class UIActionsContext final : public Engine::DataAsset, public ::Vitrel::IUIActionsContext {
public:
    IAnimatedBack* AnimatedBack() const { return _animatedBack; }
    void SetAnimatedBack(IAnimatedBack* value) { _animatedBack = value; }
    Mirel::UI::IUIManager* Manager() const { return m_manager; }
    void SetManager(Mirel::UI::IUIManager* value) { m_manager = value; }
    const std::shared_ptr<::Vitrel::IDeepLinkingHandler>& DeepLinkingHandler() const { return m_deepLinkingHandler; }
    void SetDeepLinkingHandler(std::shared_ptr<::Vitrel::IDeepLinkingHandler> value) {
        m_deepLinkingHandler = std::move(value);
    }
    ::Vitrel::IGameplaySessionController* GameplaySessionController() const { return m_gameplaySessionController; }
    ::Vitrel::ITimeController* TimeController() const { return m_timeController; }
    ::Vitrel::IInputManager* InputManager() const { return m_inputManager; }
    // Never filled in this game: reactive strings come through Localize.
    const std::shared_ptr<Mirel::Localization::Localizer>& Localizer() const { return m_localizer; }
    void SetLocalizer(std::shared_ptr<Mirel::Localization::Localizer> value) { m_localizer = std::move(value); }
    Mirel::Common::ICoroutineProvider* CoroutineProvider() const { return m_coroutineProvider; }
    ::Vitrel::ISettingsSaver* SettingsSaver() const { return m_settingsSaver; }
    void SetSettingsSaver(::Vitrel::ISettingsSaver* value) { m_settingsSaver = value; }
    ::Vitrel::IRumbleController* RumbleController() const { return m_rumbleController; }
    Audio::IAudioController* AudioController() const { return m_audioController; }

    // The start-up's calls. The manager must be the screen stack.
    void SetUiManager(::Vitrel::IUIManager* manager,
                      std::shared_ptr<::Vitrel::IDeepLinkingHandler> deepLinkingHandler) override;
    void SetGameplaySessionController(::Vitrel::IGameplaySessionController* controller) override {
        m_gameplaySessionController = controller;
    }
    void SetCoroutineProvider(Mirel::Common::ICoroutineProvider* provider) override { m_coroutineProvider = provider; }
    void SetSettingSaver(::Vitrel::ISettingsSaver* saver) override { m_settingsSaver = saver; }
    void SetRumbleController(::Vitrel::IRumbleController* controller) override { m_rumbleController = controller; }
    void SetAudioController(Audio::IAudioController* controller) override { m_audioController = controller; }
    void SetTimeController(::Vitrel::ITimeController* controller) override { m_timeController = controller; }
    void SetInputManager(::Vitrel::IInputManager* manager) override { m_inputManager = manager; }

    // Retired entry point of the older localisation: logs an error, answers null.
    std::shared_ptr<Mirel::Localization::IRxLocale> GetLocalizedArgValue(const std::string& key, Data::UIArg arg) const;

    // The reactive string of `key`, the one way screens and actions ask for
    // one: from the localizer when one is supplied, else over the
    // localisation manager, read again on every language change. `context`
    // may be null (an asset that names no context).
    static std::shared_ptr<Mirel::Localization::IRxLocale> Localize(const UIActionsContext* context,
                                                                   const std::string& key,
                                                                   std::vector<Base::FormatArg> args = {});

    static void RegisterContentType();

private:
    IAnimatedBack* _animatedBack = nullptr;
    Mirel::UI::IUIManager* m_manager = nullptr;
    std::shared_ptr<::Vitrel::IDeepLinkingHandler> m_deepLinkingHandler;
    ::Vitrel::IGameplaySessionController* m_gameplaySessionController = nullptr;
    ::Vitrel::ITimeController* m_timeController = nullptr;
    ::Vitrel::IInputManager* m_inputManager = nullptr;
    std::shared_ptr<Mirel::Localization::Localizer> m_localizer;
    Mirel::Common::ICoroutineProvider* m_coroutineProvider = nullptr;
    ::Vitrel::ISettingsSaver* m_settingsSaver = nullptr;
    ::Vitrel::IRumbleController* m_rumbleController = nullptr;
    Audio::IAudioController* m_audioController = nullptr;
};

}  // namespace Vitrel::UI::Actions
