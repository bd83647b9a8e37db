#include "ui/menus/glyphs/GlyphsContentTypes.h"

#include <mutex>

#include "engine/content/ContentType.h"
#include "ui/menus/glyphs/BindingSpriteComponent.h"
#include "ui/menus/glyphs/DisplayGlyphsForConnectedControllers.h"
#include "ui/menus/glyphs/DynamicInlineImageSet.h"
#include "ui/menus/glyphs/InputGlyphHandler.h"
#include "ui/menus/glyphs/TranslateKeyMultiGlyph.h"

namespace Vitrel::UI {

void RegisterGlyphsContentTypes() {
    static std::once_flag s_once;
    std::call_once(s_once, [] {
        using Engine::ContentType;
        using DeviceGlyphSet = InputGlyphHandler::DeviceGlyphSet;
        using PlayerGlyphInfo = InputGlyphHandler::PlayerGlyphInfo;
        ContentType<DeviceGlyphSet>("Vitrel.UI.InputGlyphHandler.DeviceGlyphSet")
            .Field("LayoutName", &DeviceGlyphSet::LayoutName)
            .Field("ImageSet", &DeviceGlyphSet::ImageSet);
        ContentType<PlayerGlyphInfo>("Vitrel.UI.InputGlyphHandler.PlayerGlyphInfo")
            .Field("m_imageSetGroup", &PlayerGlyphInfo::m_imageSetGroup);
        ContentType<InputGlyphHandler>("Vitrel.UI.InputGlyphHandler")
            .Field("m_deviceGlyphSets", &InputGlyphHandler::m_deviceGlyphSets)
            .Field("m_fallbackSpriteAtlasPath", &InputGlyphHandler::m_fallbackSpriteAtlasPath)
            .Field("m_fallbackImageSet", &InputGlyphHandler::m_fallbackImageSet)
            .Field("m_playerImageSet", &InputGlyphHandler::m_playerImageSet);
        ContentType<Corvane::UI::DynamicInlineImageSet>("Corvane.UI.DynamicInlineImageSet")
            .Base<Corvane::UI::InlineImageSet>();
        ContentType<BindingSpriteComponent>("Vitrel.UI.BindingSpriteComponent")
            .Field("m_actionName", &BindingSpriteComponent::m_actionName)
            .Field("m_playerIndex", &BindingSpriteComponent::m_playerIndex)
            .Field("m_hasSubtype", &BindingSpriteComponent::m_hasSubtype)
            .Field("m_subTypeWanted", &BindingSpriteComponent::m_subTypeWanted)
            .Field("m_text", &BindingSpriteComponent::m_text)
            .Field("m_glyphImage", &BindingSpriteComponent::m_glyphImage)
            .Field("m_inputGlyphHandler", &BindingSpriteComponent::m_inputGlyphHandler);
        ContentType<DisplayGlyphsForConnectedControllers>("Vitrel.UI.DisplayGlyphsForConnectedControllers")
            .Field("m_defaultKey", &DisplayGlyphsForConnectedControllers::m_defaultKey)
            .Field("m_buttonImages", &DisplayGlyphsForConnectedControllers::m_buttonImages)
            .Field("m_inputGlyphHandler", &DisplayGlyphsForConnectedControllers::m_inputGlyphHandler)
            .Field("m_horizontalLayoutGroup", &DisplayGlyphsForConnectedControllers::m_horizontalLayoutGroup)
            .Field("m_originalHeight", &DisplayGlyphsForConnectedControllers::m_originalHeight)
            .Field("m_disableKeyboardAndMouse", &DisplayGlyphsForConnectedControllers::m_disableKeyboardAndMouse);
        ContentType<TranslateKeyMultiGlyph>("TranslateKeyMultiGlyph")
            .Field("m_headerLeft", &TranslateKeyMultiGlyph::m_headerLeft)
            .Field("m_headerRight", &TranslateKeyMultiGlyph::m_headerRight)
            .Field("m_glyph", &TranslateKeyMultiGlyph::m_glyph)
            .Field("m_key", &TranslateKeyMultiGlyph::m_key)
            .Field("m_playerIndex", &TranslateKeyMultiGlyph::m_playerIndex)
            .Field("m_ignoreInput", &TranslateKeyMultiGlyph::m_ignoreInput);
    });
}

}  // namespace Vitrel::UI
