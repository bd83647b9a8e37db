/*
 * Describes the widget types to the content system, pairing a type name and field names with C++
 * member pointers. The single public function runs three local helpers, for text bindings, for
 * image bindings and for language layout and style. Nothing registers itself at start-up, so a
 * type is known to content only after that function has run.
 */
#include "ui/menus/widgets/TextBindingsContentTypes.h"

#include "engine/content/ContentType.h"
#include "engine/render/RenderContentValues.h"
#include "engine/text/FontAsset.h"
#include "ui/menus/widgets/ArabicRectOffset.h"
#include "ui/menus/widgets/FontSet.h"
#include "ui/menus/widgets/LanguageGlobalFontSwitcher.h"
#include "ui/menus/widgets/MasterColourField.h"
#include "ui/menus/widgets/MirrorLayoutGroupForRTL.h"
#include "ui/menus/widgets/SuperButtonIconText.h"
#include "ui/menus/widgets/SuperButtonTextFontContent.h"
#include "ui/menus/widgets/VitrelLocaliseAssetBundleImage.h"
#include "ui/menus/widgets/VitrelLocaliseImage.h"
#include "ui/menus/widgets/VitrelLocalisePlatformTextBase.h"
#include "ui/menus/widgets/VitrelLocaliseSmartText.h"
#include "ui/menus/widgets/VitrelLocaliseSuperButtonText.h"

namespace Vitrel::UI {

namespace {

using Engine::ContentType;

// The quoted names are independent of the C++ ones: the compiler checks the member pointer but not
// the string. Renaming a member therefore means changing the pointer and keeping the string, or
// content written with the old name no longer matches. A member with no Field line is not
// registered.
void RegisterTextBindings() {
    ContentType<VitrelLocaliseSmartText>("Vitrel.UI.VitrelLocaliseSmartText")
        .Field("m_key", &VitrelLocaliseSmartText::m_key)
        .Field("m_capitalise", &VitrelLocaliseSmartText::m_capitalise);
    ContentType<VitrelLocaliseSuperButtonText>("Vitrel.UI.VitrelLocaliseSuperButtonText")
        .Field("m_key", &VitrelLocaliseSuperButtonText::m_key)
        .Field("m_capitalise", &VitrelLocaliseSuperButtonText::m_capitalise)
        .Field("m_icon", &VitrelLocaliseSuperButtonText::m_icon);
    using PlatformKey = VitrelLocalisePlatformTextBase::PlatformKey;
    // A nested type's registered name joins the outer and inner names with a dot where C++ has ::.
    // The alias above only shortens the code and does not appear in the name.
    ContentType<PlatformKey>("Vitrel.UI.VitrelLocalisePlatformTextBase.PlatformKey")
        .Field("Platform", &PlatformKey::Platform)
        .Field("Key", &PlatformKey::Key);
    ContentType<VitrelLocalisePlatformSmartText>("Vitrel.UI.VitrelLocalisePlatformSmartText")
        .Field("m_keys", &VitrelLocalisePlatformSmartText::m_keys)
        .Field("m_capitalise", &VitrelLocalisePlatformSmartText::m_capitalise);
    // The content value is registered as well as its handler, so an icon and text pair can be
    // authored and not only built through the constructor.
    ContentType<SuperButtonIconText>("Vitrel.UI.SuperButtonIconText")
        .Field("Icon", &SuperButtonIconText::Icon)
        .Field("Text", &SuperButtonIconText::Text);
    // These are the two targets ApplyContent writes to. It skips an unset one, so a handler may be
    // authored with just an image or just a text.
    ContentType<SuperButtonIconTextHandler>("Vitrel.UI.SuperButtonIconTextHandler")
        .Field("m_icon", &SuperButtonIconTextHandler::m_icon)
        .Field("m_smartText", &SuperButtonIconTextHandler::m_smartText);
    ContentType<SuperButtonTextFontContent>("Vitrel.UI.SuperButtonTextFontContent")
        .Field("GlobalFont", &SuperButtonTextFontContent::GlobalFont)
        .Field("Font", &SuperButtonTextFontContent::Font);
    // This is the handler's only target: left unset, ApplyContent returns before either font is
    // applied.
    ContentType<SuperButtonTextFontHandler>("Vitrel.UI.SuperButtonTextFontHandler")
        .Field("m_text", &SuperButtonTextFontHandler::m_text);
}

// The members named here must be accessible from a free function, since their pointers are taken
// outside the classes; making one private stops this from compiling.
void RegisterImageBindings() {
    ContentType<ImageResource>("Vitrel.UI.ImageResource")
        .Field("Language", &ImageResource::Language)
        .Field("ResourcePath", &ImageResource::ResourcePath);
    ContentType<VitrelLocaliseImage>("Vitrel.UI.VitrelLocaliseImage")
        .Field("m_image", &VitrelLocaliseImage::m_image)
        .Field("m_defaultResourcePath", &VitrelLocaliseImage::m_defaultResourcePath)
        .Field("m_localisedImages", &VitrelLocaliseImage::m_localisedImages);
    using Logo = VitrelLocaliseAssetBundleImage;
    // Two parallel pairs, each a bundle name and an image list, sit beside one default path that
    // has no variant per pair. A further variant would need both a name and a list added here.
    ContentType<Logo>("Vitrel.UI.VitrelLocaliseAssetBundleImage")
        .Field("m_image", &Logo::m_image)
        .Field("m_glow", &Logo::m_glow)
        .Field("m_assetBundleNameLumora", &Logo::m_assetBundleNameLumora)
        .Field("m_assetBundleNameCorvane", &Logo::m_assetBundleNameCorvane)
        .Field("m_defaultResourcePath", &Logo::m_defaultResourcePath)
        .Field("m_localisedImagesLumora", &Logo::m_localisedImagesLumora)
        .Field("m_localisedImagesCorvane", &Logo::m_localisedImagesCorvane);
}

// Covers types that adapt layout or font to the language, followed by two plain style types.
void RegisterLanguageLayout() {
    ContentType<MirrorLayoutGroupForRTL>("Vitrel.UI.MirrorLayoutGroupForRTL")
        .Field("m_justifyMode", &MirrorLayoutGroupForRTL::m_justifyMode)
        .Field("m_layoutGroup", &MirrorLayoutGroupForRTL::m_layoutGroup);
    // Top and bottom each have a default and an Arabic value; no left or right offset is
    // registered.
    ContentType<ArabicRectOffset>("Vitrel.UI.ArabicRectOffset")
        .Field("m_defaultTop", &ArabicRectOffset::m_defaultTop)
        .Field("m_defaultBottom", &ArabicRectOffset::m_defaultBottom)
        .Field("m_arabicTop", &ArabicRectOffset::m_arabicTop)
        .Field("m_arabicBottom", &ArabicRectOffset::m_arabicBottom);
    using FontOverride = LanguageGlobalFontSwitcher::LanguageFontOverride;
    ContentType<FontOverride>("Vitrel.UI.LanguageGlobalFontSwitcher.LanguageFontOverride")
        .Field("Language", &FontOverride::Language)
        .Field("Override", &FontOverride::Override);
    ContentType<LanguageGlobalFontSwitcher>("Vitrel.UI.LanguageGlobalFontSwitcher")
        .Field("m_languageFontOverrides", &LanguageGlobalFontSwitcher::m_languageFontOverrides);
    ContentType<FontSet>("Vitrel.UI.FontSet")
        .Field("color", &FontSet::color)
        .Field("font", &FontSet::font)
        .Field("fontSize", &FontSet::fontSize)
        .Field("fontStyle", &FontSet::fontStyle);
    // A colour key and an alpha are registered, not a colour value, so the alpha is authored
    // separately from the colour the key names.
    ContentType<MasterColourField>("Vitrel.UI.MasterColourField")
        .Field("ColourKey", &MasterColourField::ColourKey)
        .Field("Alpha", &MasterColourField::Alpha);
}

}  // namespace

// The helpers are local to this source file, so other code can reach them only through here. A new
// helper must be called here too, or its types stay unregistered without any compile error. No
// flag is kept, so each call runs all three again.
void RegisterTextBindingsContentTypes() {
    RegisterTextBindings();
    RegisterImageBindings();
    RegisterLanguageLayout();
}

}  // namespace Vitrel::UI
