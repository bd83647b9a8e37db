#pragma once
// The reactive string of an item's or content's key through its actions
// context. An asset without a context is an authoring gap: it is logged,
// and the string still follows the translation.
#include <memory>
#include <string>

#include "localisation/IRxLocale.h"

namespace Vitrel::UI::Actions {
class UIActionsContext;
}

namespace Vitrel::UI::Data {

std::shared_ptr<Mirel::Localization::IRxLocale> ReactiveLabel(const Actions::UIActionsContext* context,
                                                              const std::string& key, const std::string& owner);

}  // namespace Vitrel::UI::Data
