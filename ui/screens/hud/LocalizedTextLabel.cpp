/*
 * Shows a localised string in capitals, followed by an optional addition, and redraws it whenever
 * the locale reports a new value.
 */
#include "ui/screens/hud/LocalizedTextLabel.h"

#include "engine/content/ContentType.h"
#include "engine/ui/MeshTextLabel.h"
#include "localisation/CulturedCapitaliseFormatter.h"

namespace Vitrel::UI {

void LocalizedTextLabel::SetText(const std::shared_ptr<Mirel::Localization::IRxLocale>& locale,
                                 const std::string& addition) {
    _currentAddition = addition;
    // The old subscription ends first, so a change of the previous locale cannot overwrite the new
    // text.
    _currentLocaleSubscribe.Dispose();
    m_locale = locale;
    if (!locale) {
        SetText(std::string());
        return;
    }
    SetText(locale->Value());
    // A Ref and not this, because the callback may outlive the label; the test inside then skips
    // it.
    Engine::Ref<LocalizedTextLabel> self(this);
    _currentLocaleSubscribe = locale->Subscribe([self](const std::string& text) {
        if (LocalizedTextLabel* label = self.get()) label->SetText(text);
    });
}

void LocalizedTextLabel::SetText(const std::string& text) {
    m_shown = Corvane::Localisation::CulturedCapitaliseFormatter::ToUpper(text);
    // The addition keeps its case: "Score" with "x2" gives "SCORE x2".
    if (!_currentAddition.empty()) m_shown += " " + _currentAddition;
    if (_text) _text->SetText(m_shown);
}

void LocalizedTextLabel::RegisterContentType() {
    Engine::ContentType<LocalizedTextLabel>("LocalizedTextLabel").Field("_text", &LocalizedTextLabel::_text);
}

}  // namespace Vitrel::UI
