#include "ui/screens/data/IUIItemDataExt.h"

#include "engine/text/Font.h"
#include "engine/ui/MeshTextLabel.h"
#include "ui/screens/framework/IUIItemData.h"

namespace Vitrel::UI::Data {

void IUIItemDataExt::ApplyIUIItemData(const IUIItemData& data, Engine::MeshTextLabel& label) {
    label.SetFontStyle(data.FontStyle());
    label.SetColor(data.Color());
    label.SetFontSize(data.FontSize());
    if (std::shared_ptr<Engine::Font> font = data.Font()) label.SetFont(std::move(font));
}

}  // namespace Vitrel::UI::Data
