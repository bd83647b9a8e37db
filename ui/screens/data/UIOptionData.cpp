/*
 * Gives an option its reactive label and runs its actions when it is set. Both pass the asset's
 * name along, and OnSet also names the list, using the same "_actions" as the registered field.
 */
#include "ui/screens/data/UIOptionData.h"

#include "engine/content/ContentType.h"
#include "ui/screens/data/ReactiveLabel.h"
#include "ui/screens/framework/AbstractUIAction.h"
#include "ui/screens/framework/UIActionsContext.h"

namespace Vitrel::UI::Data {

std::shared_ptr<Mirel::Localization::IRxLocale> UIOptionData::Label() const {
    return ReactiveLabel(_uiContext.get(), _label, name());
}

void UIOptionData::OnSet() { RunActionList(_actions, "_actions", name()); }

void UIOptionData::RegisterContentType() {
    Engine::ContentType<UIOptionData>("Vitrel.UI.Data.UIOptionData")
        .Field("_uiContext", &UIOptionData::_uiContext)
        .Field("_label", &UIOptionData::_label)
        .Field("_actions", &UIOptionData::_actions);
}

}  // namespace Vitrel::UI::Data
