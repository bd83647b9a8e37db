/*
 * Stands in for the localisation service with strings that the test controls. The localizer hands
 * out one locale per key and keeps it, so repeated requests share the same text and listeners. A
 * change of text is passed on to the subscribers at once, within the call.
 */
#pragma once
// Reactive strings made in the test: a locale whose text the test sets
// (a language change), and a localizer that answers each key with a locale
// reading the key itself.
#include <map>
#include <memory>
#include <string>

#include "base/Event.h"
#include "localisation/IRxLocale.h"
#include "localisation/Localizer.h"

namespace Vitrel::UI::Test {

class SetLocale final : public Mirel::Localization::IRxLocale {
public:
    explicit SetLocale(std::string text) : m_text(std::move(text)) {}
    std::string Value() const override { return m_text; }
    // The current text is not sent on subscribing, so the caller reads Value for it. The returned
    // disposable points back at this locale, which must still exist when it is disposed.
    Base::Disposable Subscribe(std::function<void(const std::string&)> onNext) override {
        Base::Delegate<void(const std::string&)> handler(std::move(onNext));
        m_changed.Add(handler);
        return Base::Disposable([this, handler] { m_changed.Remove(handler); });
    }
    void Change(std::string text) {
        // Stored before listeners are told, so one that calls Value sees the new text.
        m_text = std::move(text);
        m_changed.Invoke(m_text);
    }

private:
    std::string m_text;
    Base::Event<const std::string&> m_changed;
};

class KeyLocalizer final : public Mirel::Localization::Localizer {
public:
    std::shared_ptr<Mirel::Localization::IRxLocale> Get(const std::string& key, std::vector<Base::FormatArg>) override {
        auto& locale = m_locales[key];
        // The lookup above leaves a null entry for a new key; it is filled here once.
        if (!locale) locale = std::make_shared<SetLocale>(key);
        return locale;
    }
    Mirel::Localization::Language CurrentLanguage() const override { return Mirel::Localization::Language::En; }
    void SetCurrentLanguage(Mirel::Localization::Language) override {}
    bool IsLanguageInitialized(Mirel::Localization::Language) const override { return true; }
    void UpdateTranslations(Mirel::Localization::Language, std::shared_ptr<std::map<std::string, std::string>>,
                            bool) override {}

private:
    std::map<std::string, std::shared_ptr<SetLocale>> m_locales;
};

}  // namespace Vitrel::UI::Test
