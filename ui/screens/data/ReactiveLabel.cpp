#include "ui/screens/data/ReactiveLabel.h"

#include "core/Log.h"
#include "ui/screens/framework/LogID.h"
#include "ui/screens/framework/UIActionsContext.h"

namespace Vitrel::UI::Data {

// Localize takes the context as an argument, so a null one can be passed on after the log line.
// The owner's name serves only that message; it does not affect the string returned.
std::shared_ptr<Mirel::Localization::IRxLocale> ReactiveLabel(const Actions::UIActionsContext* context,
                                                              const std::string& key, const std::string& owner) {
    if (!context) Corvane::Core::Log::Error(LogID::UI(), "Undefined uicontext for label {0} of {1}", key, owner);
    return Actions::UIActionsContext::Localize(context, key);
}

}  // namespace Vitrel::UI::Data
