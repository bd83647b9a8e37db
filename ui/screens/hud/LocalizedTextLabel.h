#pragma once
// A mesh text label that shows a reactive localised string in capitals,
// with an optional addition after one space (kept as given: a number, a
// score), and follows the string's language changes.
#include <memory>
#include <string>

#include "base/Disposable.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "localisation/IRxLocale.h"

namespace Engine {
class MeshTextLabel;
}

namespace Vitrel::UI {

class LocalizedTextLabel final : public Engine::Cloneable<LocalizedTextLabel> {
public:
    LocalizedTextLabel() = default;
    // A copy shows nothing until it is given a string of its own.
    LocalizedTextLabel(const LocalizedTextLabel& other)
        : Engine::Cloneable<LocalizedTextLabel>(other), _text(other._text) {}

    // Shows `locale` with `addition` and follows it from now on; the label
    // stops following whatever it was given before. A null locale shows
    // nothing.
    void SetText(const std::shared_ptr<Mirel::Localization::IRxLocale>& locale, const std::string& addition);
    // Shows `text` in capitals, then the addition of the last SetText.
    void SetText(const std::string& text);

    const std::string& ShownText() const { return m_shown; }

    void OnDestroy() override { _currentLocaleSubscribe.Dispose(); }

    static void RegisterContentType();

    Engine::Ref<Engine::MeshTextLabel> _text;

private:
    // Kept so that the string lives while the label follows it.
    std::shared_ptr<Mirel::Localization::IRxLocale> m_locale;
    Base::Disposable _currentLocaleSubscribe;
    std::string _currentAddition;
    std::string m_shown;
};

}  // namespace Vitrel::UI
