/*
 * Shows the signed-in player's name in an input field and sends edits to the profile manager.
 * Awake either fills the field at once or hides the object until the sign-in event arrives. An
 * ended edit passes through OnInputValueChanged, which filters out unchanged and empty names, to
 * the SetZephronUserName coroutine, which shows the sending look, awaits the change and goes back
 * to the idle look. The token source links that coroutine to OnDestroy, which cancels through it.
 */
#include "ui/menus/mainmenu/UserNameField.h"

#include "base/Exceptions.h"
#include "base/Unicode.h"
#include "core/Log.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "ui/menus/widgets/LogID.h"
#include "platform/profiles/MultiProfileManager.h"

namespace Vitrel::UI {

// The token source, the tween and m_listening start from their defaults, so a copy neither shares
// a change in progress nor counts as subscribed before its own Awake.
UserNameField::UserNameField(const UserNameField& other)
    : Cloneable(other),
      IWidgetClickHandler(other),
      m_selectedState(other.m_selectedState),
      m_inputField(other.m_inputField),
      m_spinner(other.m_spinner),
      m_button(other.m_button),
      m_buttonAudio(other.m_buttonAudio) {}

// Without a manager or a current profile the name is an empty string.
std::string UserNameField::CurrentUserName() {
    if (!MultiProfileManager::Exists()) return {};
    const std::shared_ptr<UserProfile>& profile = MultiProfileManager::Instance()->CurrentUserProfile();
    return profile ? profile->UserName : std::string();
}

void UserNameField::Awake() {
    Selectable::Awake();
    if (auto* field = m_inputField.get()) field->onEndEdit().Add({this, &UserNameField::OnInputValueChanged});
    if (auto* button = m_button.get()) button->onClick().Add({this, &UserNameField::OnButtonClicked});
    if (Engine::GameObject* spinner = m_spinner.get()) spinner->SetActive(false);
    MultiProfileManager* profiles = MultiProfileManager::Instance();
    // When already signed in no subscription is made, so m_listening stays false and OnDestroy has
    // no handler to remove.
    if (profiles->SignedInToZephron()) {
        OnSignedInToZephron();
        return;
    }
    profiles->OnSignedInToZephron.Add({this, &UserNameField::OnSignedInToZephron});
    m_listening = true;
    // Hidden only after subscribing, because the event handler is what makes the object active
    // again.
    gameObject()->SetActive(false);
}

void UserNameField::OnDestroy() {
    Selectable::OnDestroy();
    if (m_listening && MultiProfileManager::Exists())
        MultiProfileManager::Instance()->OnSignedInToZephron.Remove({this, &UserNameField::OnSignedInToZephron});
    m_listening = false;
    // Ends a change in progress: its continuation sees the cancellation.
    if (auto source = std::move(m_cancellationTokenSource)) {
        // The source has been moved out of the member by now, so Sending() is already false for
        // code that runs in response to the cancellation.
        source->Cancel();
        source->Dispose();
    }
    if (m_spinnerTween) m_spinnerTween->Kill();
}

void UserNameField::OnSignedInToZephron() {
    if (auto* field = m_inputField.get()) field->SetTextWithoutNotify(Base::Utf8ToUtf16(CurrentUserName()));
    gameObject()->SetActive(true);
}

void UserNameField::OnInputValueChanged(const std::u16string& newName) {
    // Takes the selection back to this object after an edit, unless the event system is in the
    // middle of a selection change or already has this object selected.
    if (Engine::EventSystem* events = Engine::EventSystem::current())
        if (!events->alreadySelecting() && events->currentSelectedGameObject() != gameObject())
            events->SetSelectedGameObject(gameObject());
    const std::string name = Base::Utf16ToUtf8(newName);
    const std::string current = CurrentUserName();
    // With "Ana" as the current name, ending on "Ana" sends nothing, ending on an empty text puts
    // "Ana" back, and ending on "Ann" starts a change.
    if (name == current) return;
    if (name.empty()) {
        if (auto* field = m_inputField.get()) field->SetTextWithoutNotify(Base::Utf8ToUtf16(current));
        return;
    }
    (void)SetZephronUserName(Engine::Ref<UserNameField>(this), name);
}

// Both parameters are taken by value so that they live in the coroutine across the await. The raw
// pointer does not keep the field alive, so it is fetched again from the reference after each
// point where the field may have gone.
Base::Task<void> UserNameField::SetZephronUserName(Engine::Ref<UserNameField> field, std::string newName) {
    UserNameField* self = field.get();
    if (!self) co_return;
    self->m_cancellationTokenSource = std::make_unique<Base::CancellationTokenSource>();
    const Base::CancellationToken token = self->m_cancellationTokenSource->Token();
    self->ShowSending();
    try {
        co_await MultiProfileManager::Instance()->SetProfileUserAlias(newName, token);
        // After a cancellation OnDestroy disposes the source itself, so this branch must leave it
        // alone.
        if (!token.IsCancellationRequested()) {
            if ((self = field.get())) {
                // Shows the name the profile holds after the call, not the text that was typed.
                if (auto* input = self->m_inputField.get())
                    input->SetTextWithoutNotify(Base::Utf8ToUtf16(CurrentUserName()));
                if (self->m_cancellationTokenSource) self->m_cancellationTokenSource->Dispose();
                self->m_cancellationTokenSource.reset();
            }
        }
    } catch (const Base::OperationCanceledException&) {
        Corvane::Core::Log::Warning(LogID::UI(), LeftBeforeSubmitWarning);
    } catch (const std::exception& e) {
        Corvane::Core::Log::Error(LogID::UI(), "UserNameField: changing the user name failed: {0}", e.what());
    }
    // Reached after success, cancellation and a logged error alike, so a field that still exists
    // does not stay stuck on the spinner.
    if ((self = field.get())) self->ShowIdle();
}

void UserNameField::ShowSending() {
    if (auto* button = m_button.get()) button->SetInteractable(false);
    if (auto* input = m_inputField.get()) input->gameObject()->SetActive(false);
    Engine::GameObject* spinner = m_spinner.get();
    if (!spinner) return;
    spinner->SetActive(true);
    Engine::Transform* t = spinner->transform();
    t->SetLocalRotation(Engine::Quaternion::identity());
    // A tween left over from before would write the same rotation as the new one.
    if (m_spinnerTween) m_spinnerTween->Kill();
    // One loop runs evenly from 0 to -360 degrees, passing -180 halfway. Both ends are the same
    // angle, so the restart shows no jump. The setter holds a reference and does nothing once the
    // spinner is gone.
    m_spinnerTween = Engine::Tweens::To<float>(
        [] { return 0.0f; },
        [ref = Engine::Ref<Engine::GameObject>(spinner)](float a) {
            if (Engine::GameObject* s = ref.get()) s->transform()->SetLocalEulerAngles({0, 0, a});
        },
        -360.0f, 1.0f);
    m_spinnerTween->SetEase(Engine::Ease::Linear)->SetLoops(-1, Engine::LoopType::Restart)->SetTarget(spinner);
}

void UserNameField::ShowIdle() {
    if (Engine::GameObject* spinner = m_spinner.get()) spinner->SetActive(false);
    if (auto* input = m_inputField.get()) input->gameObject()->SetActive(true);
    if (auto* button = m_button.get()) button->SetInteractable(true);
    if (m_spinnerTween) m_spinnerTween->Kill();
    m_spinnerTween.reset();
}

void UserNameField::OnWidgetClicked(IWidget&) {
    if (auto* input = m_inputField.get()) input->ActivateInputField();
}

void UserNameField::OnButtonClicked() {
    if (auto* audio = m_buttonAudio.get()) audio->PlayPressAudio();
    if (auto* input = m_inputField.get()) input->ActivateInputField();
}

void UserNameField::DoStateTransition(SelectionState state, bool instant) {
    Selectable::DoStateTransition(state, instant);
    // Any state other than Selected, such as a disabled one, turns the marker off.
    if (Engine::GameObject* selected = m_selectedState.get()) selected->SetActive(state == SelectionState::Selected);
}

}  // namespace Vitrel::UI
