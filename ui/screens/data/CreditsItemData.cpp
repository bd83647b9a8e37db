#include "ui/screens/data/CreditsItemData.h"

#include "engine/content/ContentType.h"

namespace Vitrel::UI::Data {

Engine::Color CreditsItemData::Color() const { return _fontSet ? _fontSet->Color() : UIItemData::Color(); }

std::shared_ptr<Engine::Font> CreditsItemData::Font() const {
    return _fontSet ? _fontSet->Font() : UIItemData::Font();
}

float CreditsItemData::FontSize() const { return _fontSet ? _fontSet->FontSize() : UIItemData::FontSize(); }

Engine::MeshTextFontStyles CreditsItemData::FontStyle() const {
    return _fontSet ? _fontSet->FontStyle() : UIItemData::FontStyle();
}

void CreditsItemData::RegisterContentType() {
    UIItemData::RegisterContentType();
    Engine::ContentType<CreditsItemData>("Vitrel.UI.Data.CreditsItemData")
        .Base<UIItemData>()
        .Field("_fontSet", &CreditsItemData::_fontSet)
        .Field("_spacingPrefix", &CreditsItemData::_spacingPrefix)
        .Field("_spacingPostfix", &CreditsItemData::_spacingPostfix);
}

}  // namespace Vitrel::UI::Data
