/*
 * Holds a translated text and passes it on again at each language change. Create hooks the string
 * to the manager's event, Refresh stores and delivers the new text, and the destructor unhooks it.
 */
#include "ui/screens/framework/TranslatedRxLocale.h"

#include <span>

#include "localisation/LocalisationManager.h"

namespace Vitrel::UI {

using Corvane::Localisation::LocalisationManager;

std::shared_ptr<TranslatedRxLocale> TranslatedRxLocale::Create(std::string key, std::vector<Base::FormatArg> args) {
    std::shared_ptr<TranslatedRxLocale> locale(new TranslatedRxLocale(std::move(key), std::move(args)));
    // Held weakly: a language change that lets go of the last holder halfway
    // through its round must not reach a destroyed string.
    std::weak_ptr<TranslatedRxLocale> weak = locale;
    // Attached here and not in the constructor, where no shared owner exists yet to take a weak
    // pointer from. The member keeps the delegate for the destructor to remove.
    locale->m_onLanguageChanged = Base::Delegate<void()>([weak] {
        if (std::shared_ptr<TranslatedRxLocale> alive = weak.lock()) alive->Refresh();
    });
    LocalisationManager::OnLanguageChangedEvent.Add(locale->m_onLanguageChanged);
    return locale;
}

TranslatedRxLocale::TranslatedRxLocale(std::string key, std::vector<Base::FormatArg> args)
    : m_key(std::move(key)), m_args(std::move(args)) {
    m_value = Translated();
}

TranslatedRxLocale::~TranslatedRxLocale() { LocalisationManager::OnLanguageChangedEvent.Remove(m_onLanguageChanged); }

std::string TranslatedRxLocale::Translated() const {
    if (!LocalisationManager::Exists()) return {};
    const LocalisationManager& manager = *LocalisationManager::Instance();
    if (m_args.empty()) return manager.Translate(m_key);
    return manager.TranslateWithParameter(m_key, std::span<const Base::FormatArg>(m_args));
}

void TranslatedRxLocale::Refresh() {
    // Stored before the event fires, so Value() already agrees with the text subscribers receive.
    m_value = Translated();
    m_changed.Invoke(m_value);
}

Base::Disposable TranslatedRxLocale::Subscribe(std::function<void(const std::string&)> onNext) {
    if (!onNext) return {};
    Base::Delegate<void(const std::string&)> handler(std::move(onNext));
    // A new subscriber gets the current text at once, before it joins the event.
    handler(m_value);
    m_changed.Add(handler);
    // Weak, so a subscription neither keeps the string alive nor touches it once destroyed.
    std::weak_ptr<TranslatedRxLocale> self = weak_from_this();
    return Base::Disposable([self, handler] {
        if (auto locale = self.lock()) locale->m_changed.Remove(handler);
    });
}

}  // namespace Vitrel::UI
