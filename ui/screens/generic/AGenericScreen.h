/*
 * Input events reach the screen through handlers that Subscribe ties to the bound IUIInput
 * objects; those handlers test m_inputActive, then move the focus or call the content. OnIniting
 * stores the content and OnSetContext reads it to decide whether a second input is bound, so the
 * content has to arrive first. SetActive is the one place that shows or hides the object and
 * closes input, while DelayActiveInput is the one that opens it. OnDisposing undoes the
 * subscriptions.
 */
#pragma once
// The base of every second-generation screen: it binds one or both players'
// menu input to the content's action lists, moves the focus of its root
// focus group by direction, shows the content's two button hints and takes
// input only from the end of the frame in which it was activated, so the
// press that opened or uncovered it never acts on it.
#include <memory>
#include <string>

#include "base/Routine.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/EventSystem.h"
#include "input/InputManager.h"
#include "localisation/LocalisationManager.h"
#include "shell/startup/IUIInput.h"
#include "ui/menus/widgets/Hint.h"
#include "ui/screens/framework/IUISelectableController.h"
#include "ui/screens/framework/UIContext.h"
#include "ui/screens/framework/UIController.h"
#include "ui/screens/generic/AGenericSelectionHandler.h"
#include "ui/screens/generic/IWidget.h"
#include "ui/screens/generic/SelectableWidget.h"

namespace Vitrel::UI {

// ContentData must supply the hints, the selected index and the all-players switch, and take the
// AfterShow, Submit, Cancel, BackButton and Pause calls. Named actions are left to the derived
// screen's DoAction.
template <typename ContentData>
class AGenericScreen : public Mirel::UI::UIController<ContentData, UIContext>,
                       public IUISelectableController,
                       public IWidgetClickHandler {
public:
    Engine::Ref<AGenericSelectionHandler> m_selectionHandler;
    Engine::Ref<Components::Hint> m_leftHint;
    Engine::Ref<Components::Hint> m_rightHint;
    bool m_flipInputForRTLLanguage = false;

    void Activate() override { SetActive(true, true); }
    void Deactivate(Mirel::UI::Data::DeactivateMode mode) override {
        using Mirel::UI::Data::DeactivateMode;
        // The flags name what is switched off. With only Input set this is SetActive(false, true):
        // the screen stays visible but ignores presses. With neither flag set it does the same as
        // Activate.
        SetActive(!HasFlag(mode, DeactivateMode::Input), !HasFlag(mode, DeactivateMode::View));
    }

    int GetCurrentSelectedIndex() override { return m_selectionHandler ? m_selectionHandler->SelectedIndex() : -1; }

    void OnWidgetClicked(IWidget& widget) override {
        if (!m_inputActive || !m_selectionHandler) return;
        // "BackButton" and "Cancel" are reserved names that go to the content's own calls. An
        // empty name does nothing, and any other name is passed to DoAction.
        const std::string action = widget.SubmitAction();
        if (action == "BackButton") OnBackButton();
        else if (action == "Cancel") OnCancel();
        else if (!action.empty()) DoAction(action);
    }

    bool InputActive() const { return m_inputActive; }
    IUIInput* BoundInput() const { return m_uiInput; }
    IUIInput* BoundSecondInput() const { return m_uiInput2; }

protected:
    AGenericScreen() = default;
    // Copies only the authored references and the flip setting. Content, bound inputs, the active
    // flag and the pending routine start empty, because the copy has made no subscriptions of its
    // own.
    AGenericScreen(const AGenericScreen& other)
        : Mirel::UI::UIController<ContentData, UIContext>(other),
          m_selectionHandler(other.m_selectionHandler),
          m_leftHint(other.m_leftHint),
          m_rightHint(other.m_rightHint),
          m_flipInputForRTLLanguage(other.m_flipInputForRTLLanguage) {}

    virtual void DoAction(const std::string& name) = 0;
    // CancelPressed calls this without testing m_inputActive, so an override has to make that test
    // itself if it must stay quiet while the screen is inactive.
    virtual void OnCancel() {
        if (m_inputActive && m_contentData) m_contentData->Cancel();
    }

    void OnIniting(std::shared_ptr<ContentData> data) override {
        m_contentData = std::move(data);
        if (!m_contentData) return;
        Components::SetUpHint(m_leftHint.get(), m_contentData->LeftHint());
        Components::SetUpHint(m_rightHint.get(), m_contentData->RightHint());
        if (AGenericSelectionHandler* handler = m_selectionHandler.get()) {
            const int index = m_contentData->SelectedIndex();
            // A negative index means the content has no selection to restore, so -1 gives the
            // group's default, while 0 or more is used as it is.
            handler->SetSelectedIndex(index < 0 ? handler->GetDefaultSelectionIndex() : index);
        }
    }

    void OnSetContext(std::shared_ptr<UIContext> context) override {
        if (!context) return;
        // The second input is bound only if it differs from the main one; otherwise the same
        // handlers would be added twice to one input. Without content only the main input is
        // bound.
        if (m_contentData && m_contentData->AllowAllPlayerInput() && context->UIInput() != context->InputPlayerTwo()) {
            m_uiInput2 = context->InputPlayerTwo();
            Subscribe(m_uiInput2);
        }
        m_uiInput = context->UIInput();
        Subscribe(m_uiInput);
    }

    Base::Routine OnShowing() override {
        if (m_contentData) m_contentData->AfterShow();
        return {};
    }

    Base::Routine OnHiding() override { return {}; }

    void OnDisposing() override {
        if (m_uiInput2) {
            Unsubscribe(m_uiInput2);
            m_uiInput2 = nullptr;
        }
        Unsubscribe(m_uiInput);
    }

    void SetActive(bool activeInput, bool activeView) {
        this->gameObject()->SetActive(activeView);
        // A routine still waiting from an earlier activation has to be stopped first, or a screen
        // activated and then deactivated within one frame would have its input opened at the end
        // of that frame.
        if (m_delayActiveInputRoutine) this->StopCoroutine(m_delayActiveInputRoutine);
        m_delayActiveInputRoutine = {};
        if (AGenericSelectionHandler* handler = m_selectionHandler.get()) {
            // The focus is drawn only for gamepad play.
            auto last = Input::InputManager::LastActiveInputType.find(0);
            // The lookup uses find, so a missing entry counts as not being a controller and
            // nothing is inserted into the map.
            const bool controller = last != Input::InputManager::LastActiveInputType.end() &&
                                    HasFlag(last->second, ActiveInputType::Controller);
            handler->SetSelectionActive(activeInput && controller);
        }
        if (!activeInput) {
            m_inputActive = false;
            // Drops the event system's selection too, so no widget of a screen without input keeps
            // it.
            if (Engine::EventSystem* es = Engine::EventSystem::current()) es->SetSelectedGameObject(nullptr);
            return;
        }
        m_delayActiveInputRoutine = this->StartCoroutine(DelayActiveInput());
    }

    void OnSubmit() {
        if (!m_inputActive || !m_contentData) return;
        AGenericSelectionHandler* handler = m_selectionHandler.get();
        if (!handler) {
            m_contentData->Submit();
            return;
        }
        // A focused SelectableWidget is sent a click, so submit and pointer presses share its
        // click handling. For any other focused member, the root group's action name goes straight
        // to DoAction.
        if (auto* widget = dynamic_cast<SelectableWidget*>(handler->SelectedWidgetLeaf())) {
            widget->OnPointerClick(Engine::NoEventData());
            return;
        }
        const std::string action = handler->SubmitAction();
        if (!action.empty()) DoAction(action);
    }
    void OnBackButton() {
        if (m_inputActive && m_contentData) m_contentData->BackButton();
    }
    void OnPause() {
        if (m_inputActive && m_contentData) m_contentData->Pause();
    }
    void OnPrevV() {
        if (m_inputActive && m_selectionHandler) m_selectionHandler->OnInputNavigationUp();
    }
    void OnNextV() {
        if (m_inputActive && m_selectionHandler) m_selectionHandler->OnInputNavigationDown();
    }
    // Right-to-left languages may swap the two.
    void OnPrevH() { Horizontal(FlipHorizontal()); }
    void OnNextH() { Horizontal(!FlipHorizontal()); }

    std::shared_ptr<ContentData> m_contentData;

private:
    bool FlipHorizontal() const {
        // Without a localisation manager the directions stay unflipped. Exists is asked before
        // Instance is used.
        if (!m_flipInputForRTLLanguage || !Corvane::Localisation::LocalisationManager::Exists()) return false;
        return Corvane::Localisation::LocalisationManager::Instance()->GlobalBidiMode() ==
               Corvane::Localisation::BidiMode::RightToLeft;
    }
    void Horizontal(bool right) {
        if (!m_inputActive || !m_selectionHandler) return;
        if (right) m_selectionHandler->OnInputNavigationRight();
        else m_selectionHandler->OnInputNavigationLeft();
    }

    // Cancel goes through the overridable step, so a screen's own OnCancel hears it.
    void CancelPressed() { OnCancel(); }

    // Each handler added here needs its counterpart in Unsubscribe, since the inputs are held by
    // plain pointer and a leftover entry would still point at this screen after it is gone.
    void Subscribe(IUIInput* input) {
        if (!input) return;
        input->Submit.Add({this, &AGenericScreen::OnSubmit});
        input->Cancel.Add({this, &AGenericScreen::CancelPressed});
        input->Pause.Add({this, &AGenericScreen::OnPause});
        input->PrevH.Add({this, &AGenericScreen::OnPrevH});
        input->NextH.Add({this, &AGenericScreen::OnNextH});
        input->PrevV.Add({this, &AGenericScreen::OnPrevV});
        input->NextV.Add({this, &AGenericScreen::OnNextV});
    }
    void Unsubscribe(IUIInput* input) {
        if (!input) return;
        input->Submit.Remove({this, &AGenericScreen::OnSubmit});
        input->Cancel.Remove({this, &AGenericScreen::CancelPressed});
        input->Pause.Remove({this, &AGenericScreen::OnPause});
        input->PrevH.Remove({this, &AGenericScreen::OnPrevH});
        input->NextH.Remove({this, &AGenericScreen::OnNextH});
        input->PrevV.Remove({this, &AGenericScreen::OnPrevV});
        input->NextV.Remove({this, &AGenericScreen::OnNextV});
    }

    Base::Routine DelayActiveInput() {
        co_yield Base::WaitForEndOfFrame{};
        m_inputActive = true;
        // Clears the handle as the routine finishes, so a later SetActive does not try to stop one
        // that has already ended.
        m_delayActiveInputRoutine = {};
    }

    IUIInput* m_uiInput = nullptr;
    IUIInput* m_uiInput2 = nullptr;
    bool m_inputActive = false;
    Engine::Coroutine m_delayActiveInputRoutine;
};

}  // namespace Vitrel::UI
