#pragma once
// One language of the languages grid: a toggle labelled with the language's
// own name in a font that can show it. Turning it on switches the game's
// language, stores the choice and tells the platform profile; the toggle
// of the current language cannot be turned off.
#include <memory>
#include <string>

#include "base/Event.h"
#include "base/Task.h"
#include "engine/runtime/Ref.h"
#include "engine/text/Font.h"
#include "engine/ui/EventInterfaces.h"
#include "shell/audio/ButtonAudioComponent.h"
#include "ui/framework/grids/ScrollGridObject.h"
#include "ui/framework/widgets/SuperToggle.h"

namespace Vitrel::UI {

class LanguageItem : public Engine::Cloneable<LanguageItem, Corvane::UI::ScrollGridObject>,
                     public Engine::ISelectHandler,
                     public Engine::IDeselectHandler,
                     public Engine::IPointerDownHandler {
public:
    // Raised once a change the item started has finished.
    Base::Event<LanguageItem*> OnTick;

    Engine::Ref<Corvane::UI::SuperToggle> m_toggle;
    Engine::Ref<Audio::ButtonAudioComponent> m_buttonAudio;

    Corvane::UI::SuperToggle* Toggle() const { return m_toggle.get(); }
    const std::string& Language() const { return m_language; }

    void Awake() override;
    void OnDestroy() override;
    void Populate(const std::string& language, bool selected, const std::shared_ptr<Engine::Font>& font);
    void OnValueChanged(bool isOn);
    // Changes the language, then saves it, tells the platform profile the
    // language that actually loaded and raises OnTick.
    Base::Task<void> ChangeLanguage();

    void OnSelect(Engine::BaseEventData& eventData) override;
    void OnDeselect(Engine::BaseEventData& eventData) override;
    void OnPointerDown(Engine::PointerEventData& eventData) override;

private:
    std::string m_language;
    bool m_selected = false;
};

}  // namespace Vitrel::UI
