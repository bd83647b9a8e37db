#include "ui/screens/data/ArgedUIItemData.h"

#include "engine/content/ContentType.h"
#include "ui/screens/framework/UIActionsContext.h"

namespace Vitrel::UI::Data {

Engine::Color ArgedUIItemData::Color() const {
    return _arg == UIArg::Version ? Engine::Color(0.33f, 0.37f, 0.4f, 1.0f) : Engine::Color::white();
}

std::shared_ptr<Mirel::Localization::IRxLocale> ArgedUIItemData::Localize(const std::string& key) const {
    // Without a context Text has already logged the missing context.
    return _uiContext ? _uiContext->GetLocalizedArgValue(key, _arg) : nullptr;
}

void ArgedUIItemData::RegisterContentType() {
    UIItemData::RegisterContentType();
    Engine::ContentEnum<UIArg>("Vitrel.UI.Data.UIArg", {{"None", UIArg::None},
                                                        {"Version", UIArg::Version},
                                                        {"WorldName", UIArg::WorldName},
                                                        {"LevelName", UIArg::LevelName}});
    Engine::ContentType<ArgedUIItemData>("Vitrel.UI.Data.ArgedUIItemData")
        .Base<UIItemData>()
        .Field("_arg", &ArgedUIItemData::_arg);
}

}  // namespace Vitrel::UI::Data
