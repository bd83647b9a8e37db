/*
 * Hands the menu's header and items to its widgets and saves the settings when the application
 * loses focus while the screen is active. The focus handler is added in Activate and removed in
 * Deactivate or OnDestroy, with m_focusSubscribed keeping the two in balance.
 */
#include "ui/menus/options/CommonMenuScreen.h"

#include "input/AppFocusListener.h"

namespace Vitrel::UI {

CommonMenuScreen::CommonMenuScreen(const CommonMenuScreen& other)
    : Cloneable(other), m_headerText(other.m_headerText), m_menuScrollGrid(other.m_menuScrollGrid) {}

void CommonMenuScreen::OnIniting(std::shared_ptr<Data::Content::MenuContentData> data) {
    AGenericScreen::OnIniting(data);
    // Checked after the base call; without content the header and list stay as they are.
    if (!m_contentData) return;
    if (auto header = m_contentData->Header())
        if (VitrelLocaliseSmartText* label = m_headerText.get()) label->SetText(header->LocalisedText());
    if (CommonMenuScrollGrid* list = m_menuScrollGrid.get()) list->Initialise(m_contentData->Items());
}

void CommonMenuScreen::OnSetContext(std::shared_ptr<UIContext> context) {
    AGenericScreen::OnSetContext(context);
    if (!context) return;
    // Kept for OnFocusEvent, which saves nothing while no saver is set.
    if (std::shared_ptr<Vitrel::Services> services = context->Services()) m_settingsSaver = services->SettingsSaver;
}

void CommonMenuScreen::Activate() {
    AGenericScreen::Activate();
    // The focus listener lives in the boot scene; a menu shown without it
    // (a test, a tool) simply has no focus-loss save.
    if (m_focusSubscribed || !Input::AppFocusListener::Exists()) return;
    Input::AppFocusListener::Instance()->OnFocusEvent.Add({this, &CommonMenuScreen::OnFocusEvent});
    // Set only once the handler is really added, so a repeated Activate cannot add it twice.
    m_focusSubscribed = true;
}

void CommonMenuScreen::Deactivate(Mirel::UI::Data::DeactivateMode mode) {
    AGenericScreen::Deactivate(mode);
    Unsubscribe();
}

void CommonMenuScreen::OnDestroy() {
    Unsubscribe();
    AGenericScreen::OnDestroy();
}

void CommonMenuScreen::Unsubscribe() {
    if (!m_focusSubscribed) return;
    // OnDestroy may follow Deactivate; the cleared flag makes the second call do nothing.
    m_focusSubscribed = false;
    if (Input::AppFocusListener::Exists())
        Input::AppFocusListener::Instance()->OnFocusEvent.Remove({this, &CommonMenuScreen::OnFocusEvent});
}

void CommonMenuScreen::OnFocusEvent(bool hasFocus) {
    if (!hasFocus && m_settingsSaver) m_settingsSaver->SaveSettings();
}

// The action's name is ignored: whatever is asked, the list acts on its own current row.
void CommonMenuScreen::DoAction(const std::string&) {
    if (CommonMenuScrollGrid* list = m_menuScrollGrid.get()) list->DoAction();
}

}  // namespace Vitrel::UI
