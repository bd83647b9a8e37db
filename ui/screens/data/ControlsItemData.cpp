#include "ui/screens/data/ControlsItemData.h"

#include "base/Exceptions.h"
#include "engine/content/ContentType.h"
#include "ui/screens/data/ItemIcon.h"
#include "ui/screens/data/ReactiveLabel.h"
#include "ui/screens/framework/UIActionsContext.h"
#include "ui/screens/framework/UIResourcesProvider.h"

namespace Vitrel::UI::Data {

Corvane::Localisation::LocalisedValue ControlsItemData::LocalisedText() const {
    throw Base::NotImplementedException();
}

std::shared_ptr<Engine::Sprite> ControlsItemData::Icon() const { return ItemIcon(_uiResources.get(), _controlIcon, name()); }

std::shared_ptr<Mirel::Localization::IRxLocale> ControlsItemData::ControlName() const {
    return ReactiveLabel(_uiContext.get(), _controlName, name());
}

std::shared_ptr<Mirel::Localization::IRxLocale> ControlsItemData::ControlDesc() const {
    return ReactiveLabel(_uiContext.get(), _controlDesc, name());
}

void ControlsItemData::RegisterContentType() {
    Engine::ContentType<ControlsItemData>("Vitrel.UI.Data.ControlsItemData")
        .Field("_uiResources", &ControlsItemData::_uiResources)
        .Field("_uiContext", &ControlsItemData::_uiContext)
        .Field("_controlDesc", &ControlsItemData::_controlDesc)
        .Field("_controlName", &ControlsItemData::_controlName)
        .Field("_controlIcon", &ControlsItemData::_controlIcon)
        .Field("_fontStyle", &ControlsItemData::_fontStyle)
        .Field("_fontFontSize", &ControlsItemData::_fontFontSize)
        .Field("_fontAlignment", &ControlsItemData::_fontAlignment);
}

}  // namespace Vitrel::UI::Data
