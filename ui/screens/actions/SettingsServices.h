#pragma once
// What the settings actions need of the context and of their item: the
// settings saver as its concrete class (the documents it hands out), and
// the option row an initialiser runs for.
#include <memory>

#include "ui/screens/framework/AbstractUIAction.h"

namespace Vitrel::Saving {
class SettingsSaver;
}

namespace Vitrel::UI::Data {
class UISelectItemData;
}

namespace Vitrel::UI::Actions {

// Raises a missing saver (or one of another class) to the running list.
Saving::SettingsSaver& RequireSettings(const AbstractUIAction& action, const char* actionName);

// The item as an option row; otherwise logs "Invalid cast of value {0} to
// {1}. Settings default value 0" and answers null.
std::shared_ptr<Data::UISelectItemData> SelectItemOf(const std::shared_ptr<Data::IUIItemData>& data);

}  // namespace Vitrel::UI::Actions
