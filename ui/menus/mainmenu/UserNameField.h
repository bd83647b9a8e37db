#pragma once
// The player's backend user name on the main menu, shown once signed in.
// Ending an edit sends a new name to the backend; while it is sent the
// field gives way to a turning spinner. Leaving the screen cancels a
// change in progress.
#include <memory>
#include <optional>
#include <string>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "engine/runtime/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Selectable.h"
#include "shell/audio/ButtonAudioComponent.h"
#include "ui/framework/input/VitrelSmartTextInputField.h"
#include "ui/framework/widgets/SuperButton.h"
#include "ui/screens/generic/IWidget.h"

namespace Vitrel::UI {

class UserNameField final : public Engine::Cloneable<UserNameField, Engine::Selectable>, public IWidgetClickHandler {
public:
    static constexpr const char* LeftBeforeSubmitWarning =
        "Left screen before finishing submitting of user name to Zephron!";

    UserNameField() = default;
    // A copy keeps the authored references only.
    UserNameField(const UserNameField& other);

    void Awake() override;
    void OnDestroy() override;

    void OnSignedInToZephron();
    void OnInputValueChanged(const std::u16string& newName);
    // Started without being awaited; holds the field by reference and stops
    // when it is gone.
    static Base::Task<void> SetZephronUserName(Engine::Ref<UserNameField> field, std::string newName);
    void OnWidgetClicked(IWidget& widget) override;
    void OnButtonClicked();

    bool Sending() const { return m_cancellationTokenSource != nullptr; }

    // Authored.
    Engine::Ref<Engine::GameObject> m_selectedState;
    Engine::Ref<Corvane::UI::Vitrel::SmartTextInputField> m_inputField;
    Engine::Ref<Engine::GameObject> m_spinner;
    Engine::Ref<Corvane::UI::SuperButton> m_button;
    Engine::Ref<Audio::ButtonAudioComponent> m_buttonAudio;

protected:
    void DoStateTransition(SelectionState state, bool instant) override;

private:
    static std::string CurrentUserName();
    void ShowSending();
    void ShowIdle();

    std::unique_ptr<Base::CancellationTokenSource> m_cancellationTokenSource;
    std::shared_ptr<Engine::Tween> m_spinnerTween;
    bool m_listening = false;
};

}  // namespace Vitrel::UI
