#pragma once
// A text binding: keeps a label showing the translation of its key, with
// format parameters, tag replacements and optional capitals, and shows it
// again after every language change while it is enabled. A disabled binding
// catches up when it is enabled again. Subclasses put the text into their
// target.
//
//   auto* binding = label->AddComponent<LocaliseSmartText>();
//   binding->SetText("BONUSLIST_WORLD_CLEAR_BONUS", LocaliseTextBase::Parameters{bonus});
//   binding->AddReplacement("[BUTTON]", "HINT_BACK", true);   // translated too
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Event.h"
#include "base/Format.h"
#include "engine/runtime/Component.h"
#include "localisation/LocalisedValue.h"

namespace Corvane::UI::Localisation {

class LocaliseTextBase : public Engine::Behaviour {
public:
    using Parameters = std::vector<Base::FormatArg>;

    struct Replacement {
        std::string Tag;    // the text to find
        std::string Value;  // what replaces it, or a key when LocaliseValue is set
        bool LocaliseValue = false;
    };

    const std::string& Key() const { return m_key; }
    // Localises at once.
    void SetKey(std::string key);
    bool Capitalise() const { return m_capitalise; }
    // Absent for a plain key.
    const std::optional<Parameters>& parameters() const { return m_parameters; }

    void SetText(std::string key, std::optional<Parameters> parameters = std::nullopt);
    void SetText(const Corvane::Localisation::LocalisedValue& localised);
    void UpdateParameters(std::optional<Parameters> parameters);
    // Takes effect at the next localisation.
    void SetParameters(std::optional<Parameters> parameters) { m_parameters = std::move(parameters); }

    // These three take effect at the next localisation. Replacements run
    // from the last added to the first.
    void AddReplacement(std::string tagName, std::string value, bool localiseValue);
    void RemoveReplacement(std::string_view tagName);
    void ClearReplacements() { m_replacements.clear(); }
    const std::vector<Replacement>& replacements() const { return m_replacements; }

    // Translates, replaces, capitalises and puts the result into the target,
    // with the language's culture current meanwhile; then raises
    // OnLocalisationCompletedAction. A failure leaves the text as it was
    // and propagates without raising the event.
    void Localise();

    // Puts the final text into the target.
    virtual void SetValue(const std::string& text) = 0;
    // Takes the target's current text as the key and localises.
    virtual void SetDefaultKey() = 0;
    virtual std::string CapitaliseText(const std::string& text);
    // The key Localise translates: the authored one unless a subclass
    // chooses another (per platform, say).
    virtual std::string LocalisationKey() const { return m_key; }
    // A last rewrite of the translated and replaced text, before capitals.
    virtual std::string Substitute(std::string text) const { return text; }

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    Base::Event<> OnLocalisationCompletedAction;

    // Authored.
    std::string m_key;
    bool m_capitalise = false;

protected:
    LocaliseTextBase() = default;
    // Copies the authored settings, parameters and replacements; a copy
    // has not started and has no listeners.
    LocaliseTextBase(const LocaliseTextBase& other);

private:
    std::string Apply(std::string text, const std::string& key) const;
    Base::Action LanguageHandler() { return Base::Action(this, &LocaliseTextBase::Localise); }

    std::optional<Parameters> m_parameters;
    bool m_started = false;
    std::vector<Replacement> m_replacements;
};

}  // namespace Corvane::UI::Localisation
