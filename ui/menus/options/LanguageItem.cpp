/*
 * Binds one toggle to one language. Switching it on runs OnValueChanged, which starts
 * ChangeLanguage; that waits for the load, saves the setting, informs the profile and raises
 * OnTick for the grid. Populate can be called again with another language, so it resets the toggle
 * quietly. Selection lands on the item's own object, and OnSelect and OnDeselect pass it on to the
 * toggle.
 */
#include "ui/menus/options/LanguageItem.h"

#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "localisation/LocalisationManager.h"
#include "platform/profiles/MultiProfileManager.h"
#include "ui/framework/widgets/SuperButtonContent.h"
#include "ui/menus/widgets/SuperButtonIconText.h"
#include "ui/menus/widgets/SuperButtonTextFontContent.h"

namespace Vitrel::UI {

using Corvane::Localisation::LocalisationManager;

void LanguageItem::Awake() {
    ScrollGridObject::Awake();
    if (Corvane::UI::SuperToggle* toggle = m_toggle.get()) toggle->OnValueChanged.Add({this, &LanguageItem::OnValueChanged});
}

void LanguageItem::OnDestroy() {
    if (Corvane::UI::SuperToggle* toggle = m_toggle.get())
        toggle->OnValueChanged.Remove({this, &LanguageItem::OnValueChanged});
    ScrollGridObject::OnDestroy();
}

void LanguageItem::Populate(const std::string& language, bool selected, const std::shared_ptr<Engine::Font>& font) {
    m_language = language;
    if (Corvane::UI::SuperToggle* toggle = m_toggle.get()) {
        toggle->SetContent(std::make_shared<SuperButtonTextFontContent>("", font));
        // Must not notify: a true value would reach OnValueChanged and start a language change
        // just from drawing the list, and a false one would be switched back on.
        toggle->SetIsOnWithoutNotify(language == LocalisationManager::Instance()->CurrentLanguage());
        // The label visual shows its text in a rich text, which takes the font.
        toggle->SetContent(
            std::make_shared<SuperButtonIconText>(nullptr, LocalisationManager::GetLanguageDetails(language).Title));
        toggle->ForceVisualUpdate();
    }
    // Only the step from unselected to selected claims the event system's selection. Two redraws
    // in a row with selected true claim it once, so a selection moved elsewhere in between is not
    // taken back.
    const bool gained = selected && !m_selected;
    m_selected = selected;
    if (gained)
        if (Engine::EventSystem* events = Engine::EventSystem::current())
            events->SetSelectedGameObject(gameObject(), nullptr);
}

void LanguageItem::OnValueChanged(bool isOn) {
    if (!isOn) {
        // Puts the toggle back on quietly, so this handler is not entered again.
        if (Corvane::UI::SuperToggle* toggle = m_toggle.get()) toggle->SetIsOnWithoutNotify(true);
        return;
    }
    // The sound plays at once. The change started next is not awaited, so ChangeLanguage has to
    // cope by itself with the item being destroyed meanwhile.
    if (Audio::ButtonAudioComponent* audio = m_buttonAudio.get()) audio->PlayPressAudio();
    (void)ChangeLanguage();
}

Base::Task<void> LanguageItem::ChangeLanguage() {
    // Taken before the wait, because this may be dangling afterwards; past the co_await, members
    // are reached only through the pointer read from it.
    const Engine::Ref<LanguageItem> self(this);
    co_await LocalisationManager::Instance()->ChangeLanguage(m_language);
    // The item may have gone with its screen while the sets loaded.
    LanguageItem* item = self.get();
    if (!item) co_return;
    LocalisationManager* localisation = LocalisationManager::Instance();
    localisation->SaveLanguageSetting();
    // A change that did not take falls back to the language before: the
    // profile hears the language actually loaded, as the saved setting does.
    MultiProfileManager::Instance()->SetLocale(localisation->CurrentLanguage());
    // Raised last, so listeners find the setting saved and the profile informed.
    item->OnTick.Invoke(item);
}

void LanguageItem::OnSelect(Engine::BaseEventData& eventData) {
    // Only a selection without event data, such as one made by code, is shown on the toggle. One
    // that carries event data is answered with a deselect on this item, which OnDeselect hands to
    // the toggle.
    if (!eventData.isNoEventData()) {
        Engine::ExecuteEvents::Execute<Engine::IDeselectHandler>(gameObject(), eventData,
                                                                 &Engine::ExecuteEvents::deselectHandler);
        return;
    }
    if (Audio::ButtonAudioComponent* audio = m_buttonAudio.get()) audio->PlaySelectionAudio();
    if (Corvane::UI::SuperToggle* toggle = m_toggle.get())
        Engine::ExecuteEvents::Execute<Engine::ISelectHandler>(toggle->gameObject(), &Engine::ExecuteEvents::selectHandler);
}

void LanguageItem::OnDeselect(Engine::BaseEventData&) {
    if (Corvane::UI::SuperToggle* toggle = m_toggle.get())
        Engine::ExecuteEvents::Execute<Engine::IDeselectHandler>(toggle->gameObject(),
                                                                 &Engine::ExecuteEvents::deselectHandler);
}

void LanguageItem::OnPointerDown(Engine::PointerEventData&) {
    Engine::EventSystem* events = Engine::EventSystem::current();
    // A press on the item drops the selection if this item holds it; another object's selection is
    // left alone.
    if (events && events->currentSelectedGameObject() == gameObject()) events->SetSelectedGameObject(nullptr, nullptr);
}

}  // namespace Vitrel::UI
