/*
 * Turns a key into display text and hands it to the subclass's SetValue. Every route ends in
 * Localise: the setters that apply at once, Start, a later enable and the language-changed event.
 * Localise translates, then runs the replacements, Substitute and the optional capitals in that
 * order. Parameters and replacements stay stored between runs, so a language change rebuilds the
 * whole text from the key.
 */
#include "ui/localisation/LocaliseTextBase.h"

#include <span>

#include "core/Log.h"
#include "localisation/CultureScope.h"
#include "localisation/CulturedCapitaliseFormatter.h"
#include "localisation/LocalisationManager.h"
#include "ui/framework/LogID.h"

namespace Corvane::UI::Localisation {

using Corvane::Localisation::LocalisationManager;

namespace {

// The search resumes after the inserted value, so a value that contains its own tag cannot loop.
// Replacing "A" by "AA" in "A-A" gives "AA-A", resumes at 2, finds the "A" at 3 and ends with
// "AA-AA". The tag must not be empty.
void ReplaceAll(std::string& text, std::string_view tag, std::string_view value) {
    for (size_t at = text.find(tag); at != std::string::npos; at = text.find(tag, at + value.size())) {
        text.replace(at, tag.size(), value);
    }
}

}  // namespace

LocaliseTextBase::LocaliseTextBase(const LocaliseTextBase& other)
    : Engine::Behaviour(other),
      m_key(other.m_key),
      m_capitalise(other.m_capitalise),
      m_parameters(other.m_parameters),
      m_replacements(other.m_replacements) {}

// Keeps the current parameters, whereas SetText without parameters drops them.
void LocaliseTextBase::SetKey(std::string key) {
    m_key = std::move(key);
    Localise();
}

void LocaliseTextBase::SetText(std::string key, std::optional<Parameters> parameters) {
    m_key = std::move(key);
    m_parameters = std::move(parameters);
    Localise();
}

void LocaliseTextBase::SetText(const Corvane::Localisation::LocalisedValue& localised) {
    SetText(localised.Key(), localised.Params());
}

void LocaliseTextBase::UpdateParameters(std::optional<Parameters> parameters) {
    m_parameters = std::move(parameters);
    Localise();
}

void LocaliseTextBase::AddReplacement(std::string tagName, std::string value, bool localiseValue) {
    m_replacements.push_back({std::move(tagName), std::move(value), localiseValue});
}

// Removes every replacement with this tag, not just the latest.
void LocaliseTextBase::RemoveReplacement(std::string_view tagName) {
    std::erase_if(m_replacements, [&](const Replacement& r) { return r.Tag == tagName; });
}

std::string LocaliseTextBase::CapitaliseText(const std::string& text) {
    return Corvane::Localisation::CulturedCapitaliseFormatter::ToUpper(std::string_view(text));
}

std::string LocaliseTextBase::Apply(std::string text, const std::string& key) const {
    const LocalisationManager* manager = LocalisationManager::Instance();
    // Going backwards lets a later replacement bring in the tag of an earlier one. With "[B]" to
    // "X" added first and "[LINE]" to "Press [B]" second, "[LINE]" becomes "Press [B]" and then
    // "Press X".
    for (auto it = m_replacements.rbegin(); it != m_replacements.rend(); ++it) {
        if (it->Tag.empty()) {
            // Nothing to find; replacing it would loop on every position.
            Core::Log::Warning(LogID::UI(), "Skipped a replacement with an empty tag in the text of '{0}'", key);
            continue;
        }
        const std::string value = it->LocaliseValue && manager ? manager->Translate(it->Value) : it->Value;
        ReplaceAll(text, it->Tag, value);
    }
    return text;
}

void LocaliseTextBase::Localise() {
    const std::string key = LocalisationKey();
    if (key.empty()) {
        SetValue(std::string());
    } else {
        // Must stay alive through CapitaliseText, which picks its upper-case rules from the
        // current culture.
        auto scope = Corvane::Localisation::CultureScope::LocalCultureScope();
        const LocalisationManager* manager = LocalisationManager::Instance();
        std::string text;
        if (!manager) {
            text = "#" + key;
        } else if (m_parameters) {
            text = manager->TranslateWithParameter(key, std::span<const Base::FormatArg>(*m_parameters));
        } else {
            text = manager->Translate(key);
        }
        text = Substitute(Apply(std::move(text), key));
        SetValue(m_capitalise ? CapitaliseText(text) : text);
    }
    OnLocalisationCompletedAction.Invoke();
}

void LocaliseTextBase::OnEnable() {
    // Removing first keeps a single subscription even if enabling runs twice in a row.
    LocalisationManager::OnLanguageChangedEvent.Remove(LanguageHandler());
    LocalisationManager::OnLanguageChangedEvent.Add(LanguageHandler());
    // Before Start, enabling only subscribes; Start then does the first localisation.
    if (m_started) Localise();
}

void LocaliseTextBase::Start() {
    m_started = true;
    Localise();
}

void LocaliseTextBase::OnDisable() { LocalisationManager::OnLanguageChangedEvent.Remove(LanguageHandler()); }

void LocaliseTextBase::OnDestroy() { LocalisationManager::OnLanguageChangedEvent.Remove(LanguageHandler()); }

}  // namespace Corvane::UI::Localisation
