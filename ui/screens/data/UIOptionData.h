#pragma once
// An authored option of an option row: its label key and the actions that
// apply it (a language, a quality tier, a vibration strength).
#include <memory>
#include <string>

#include "engine/content/Asset.h"
#include "ui/screens/data/ActionLists.h"
#include "ui/screens/data/IUIOptionData.h"

namespace Vitrel::UI::Actions {
class UIActionsContext;
}

namespace Vitrel::UI::Data {

class UIOptionData : public Engine::DataAsset, public IUIOptionData {
public:
    Corvane::Localisation::LocalisedValue LocalisedText() const override { return _label; }
    // Logs a missing actions context and still answers the translation.
    std::shared_ptr<Mirel::Localization::IRxLocale> Label() const override;
    // Runs the actions in order without item data; an empty entry is
    // skipped with a warning.
    void OnSet() override;
    const ActionList& Actions() const { return _actions; }

    static void RegisterContentType();

private:
    std::shared_ptr<Actions::UIActionsContext> _uiContext;
    std::string _label;
    ActionList _actions;
};

}  // namespace Vitrel::UI::Data
