/*
 * Resolves the saver and the option row for the settings actions by runtime casts, with a failed
 * saver cast going to RequireMember and a failed row cast logged and answered with null.
 */
#include "ui/screens/actions/SettingsServices.h"

#include "core/Log.h"
#include "platform/saving/SettingsSaver.h"
#include "ui/screens/actions/ContextServices.h"
#include "ui/screens/data/UISelectItemData.h"
#include "ui/screens/framework/LogID.h"

namespace Vitrel::UI::Actions {

Saving::SettingsSaver& RequireSettings(const AbstractUIAction& action, const char* actionName) {
    ISettingsSaver* saver = RequireContext(action, actionName).SettingsSaver();
    // A null saver and a saver of another class both come out of the cast as null, so one check
    // covers both.
    return RequireMember(dynamic_cast<Saving::SettingsSaver*>(saver), actionName, "settings saver");
}

std::shared_ptr<Data::UISelectItemData> SelectItemOf(const std::shared_ptr<Data::IUIItemData>& data) {
    auto item = std::dynamic_pointer_cast<Data::UISelectItemData>(data);
    if (!item) {
        const auto* asset = dynamic_cast<const Engine::Asset*>(data.get());
        // Null is tested first because the asset cast also gives null for it. An asset is logged
        // by its name, other items just as "item".
        const std::string value = !data ? "null" : asset ? asset->name() : "item";
        Corvane::Core::Log::Error(LogID::UI(), "Invalid cast of value {0} to {1}. Settings default value 0", value,
                                  "Vitrel.UI.Data.UISelectItemData");
    }
    return item;
}

}  // namespace Vitrel::UI::Actions
