/*
 * Describes the palette, font, image set and text types to the content system, binding a
 * registered name to each type and to its fields or properties. RegisterContentTypes is the way
 * in: it runs the helpers of the anonymous namespace once per process. Plain data is bound to
 * members directly, while the text component goes through its getters and setters; two types also
 * run a step after reading to bring the loaded object into a usable state. The registered strings
 * stand apart from the C++ names, so renaming a member does not change the name it is registered
 * under.
 */
#include "ui/framework/text/UIContentTypes.h"

#include <mutex>

#include "base/Unicode.h"
#include "engine/content/ContentType.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/MaskableGraphic.h"
#include "ui/framework/text/CustomStylesList.h"
#include "ui/framework/text/DPICanvasScaler.h"
#include "ui/framework/text/DPIDragThreshold.h"
#include "ui/framework/text/GlobalFontList.h"
#include "ui/framework/text/InlineImageSetGroup.h"
#include "ui/framework/text/MasterColourAppliers.h"

namespace Corvane::UI {

namespace {

// The palette is a list of master colours plus named sets that override some of them. The element
// types are registered ahead of the list that holds them, as in the other helpers here.
void RegisterPalette() {
    using MasterColour = MasterColourList::MasterColour;
    using OverrideColourList = MasterColourList::OverrideColourList;
    // An entry has its own m_overrideAlpha field beside the colour, so leaving that field out of
    // the registration would lose the choice on loading.
    Engine::ContentType<MasterColour>("Corvane.UI.MasterColourList.MasterColour")
        .Field("m_key", &MasterColour::m_key)
        .Field("m_colour", &MasterColour::m_colour)
        .Field("m_overrideAlpha", &MasterColour::m_overrideAlpha);
    Engine::ContentType<OverrideColourList>("Corvane.UI.MasterColourList.OverrideColourList")
        .Field("m_name", &OverrideColourList::m_name)
        .Field("m_overrideColours", &OverrideColourList::m_overrideColours);
    Engine::ContentType<MasterColourList>("Corvane.UI.MasterColourList")
        .Field("m_masterColours", &MasterColourList::m_masterColours)
        .Field("m_overrideColourSets", &MasterColourList::m_overrideColourSets);
}

// Registers the three fields the colour appliers have in common. T must have members of exactly
// these names, or the template does not compile. The registration is returned so that a caller can
// chain further fields to it.
template <typename T>
Engine::ContentType<T> RegisterApplier(std::string_view name) {
    // The chain works on a temporary that ends with this statement, so its result is moved into
    // the return value.
    return std::move(Engine::ContentType<T>(name)
        .Field("m_target", &T::m_target)
        .Field("m_masterColour", &T::m_masterColour)
        .Field("m_defaultAlpha", &T::m_defaultAlpha));
}

// A new applier needs its own line here with its own type name. Those with nothing beyond the
// common fields ignore the returned registration.
void RegisterAppliers() {
    RegisterApplier<MasterColourImage>("Corvane.UI.MasterColourImage");
    RegisterApplier<MasterColourUIGraphic>("Corvane.UI.MasterColourUIGraphic");
    RegisterApplier<MasterColourText>("Corvane.UI.MasterColourText");
    RegisterApplier<MasterColourSmartText>("Corvane.UI.MasterColourSmartText");
    RegisterApplier<MasterColourParticleSystem>("Corvane.UI.MasterColourParticleSystem");
    RegisterApplier<Editor::MasterColourShadowOrOutline>("Corvane.UI.Editor.MasterColourShadowOrOutline");
    // This one goes on with the returned registration, adding two fields that the other appliers
    // do not register.
    RegisterApplier<MasterColourRenderer>("Corvane.UI.MasterColourRenderer")
        .Field("m_propertyName", &MasterColourRenderer::m_propertyName)
        .Field("m_materialIndex", &MasterColourRenderer::m_materialIndex);
}

// Global fonts are laid out like the palette: keyed entries in a default list, and named override
// sets with entries of their own. Custom styles are a single keyed list without override sets.
void RegisterFontsAndStyles() {
    using GlobalFont = GlobalFontList::GlobalFont;
    using OverrideFontSet = GlobalFontList::OverrideFontSet;
    Engine::ContentType<GlobalFont>("Corvane.UI.GlobalFontList.GlobalFont")
        .Field("m_key", &GlobalFont::m_key)
        .Field("m_font", &GlobalFont::m_font);
    Engine::ContentType<OverrideFontSet>("Corvane.UI.GlobalFontList.OverrideFontSet")
        .Field("m_name", &OverrideFontSet::m_name)
        .Field("m_overrideFonts", &OverrideFontSet::m_overrideFonts);
    Engine::ContentType<GlobalFontList>("Corvane.UI.GlobalFontList")
        .Field("m_defaultFonts", &GlobalFontList::m_defaultFonts)
        .Field("m_overrideFontSets", &GlobalFontList::m_overrideFontSets);

    using CustomStyle = CustomStylesList::CustomStyle;
    // A style holds a font scale rather than a size, next to its key, font style and colour.
    Engine::ContentType<CustomStyle>("Corvane.UI.CustomStylesList.CustomStyle")
        .Field("m_key", &CustomStyle::m_key)
        .Field("m_fontStyle", &CustomStyle::m_fontStyle)
        .Field("m_fontScale", &CustomStyle::m_fontScale)
        .Field("m_colour", &CustomStyle::m_colour);
    Engine::ContentType<CustomStylesList>("Corvane.UI.CustomStylesList")
        .Field("m_customStyles", &CustomStylesList::m_customStyles);
}

// The entry type belongs to the base class AInlineImageSet, while the list of entries is
// registered on InlineImageSet. A group holds several sets.
void RegisterImageSets() {
    using Info = AInlineImageSet::InlineImageInfo;
    Engine::ContentType<Info>("Corvane.UI.AInlineImageSet.InlineImageInfo")
        .Field("Key", &Info::Key)
        .Field("Image", &Info::Image)
        .Field("MatchingGlyphHeight", &Info::MatchingGlyphHeight)
        .Field("Pivot", &Info::Pivot)
        .Field("AdvanceOffset", &Info::AdvanceOffset)
        .Field("InheritColour", &Info::InheritColour);
    // Unlike the group below, a plain set has no step after reading.
    Engine::ContentType<InlineImageSet>("Corvane.UI.InlineImageSet")
        .Field("m_InlineImageList", &InlineImageSet::m_InlineImageList);
    // A loaded group listens to its authored members from the start.
    Engine::ContentType<InlineImageSetGroup>("Corvane.UI.InlineImageSetGroup")
        .Field("m_inlineImageSets", &InlineImageSetGroup::m_inlineImageSets)
        .AfterRead([](InlineImageSetGroup& group, Engine::ContentReader&) { group.RebindInlineImageSetChangedEvent(); });
}

// Font data is written straight into its members, with no setter to check a value, so Clamp runs
// once all its fields are read. The text component is registered with properties instead: loading
// calls the same setters as code does, and whatever they do on a change happens on loading too.
// Its base registration brings in what MaskableGraphic registers.
void RegisterSmartText() {
    Engine::ContentType<FontData>("Corvane.UI.FontData")
        .Field("m_GlobalFont", &FontData::m_GlobalFont)
        .Field("m_Font", &FontData::m_Font)
        .Field("m_FontSize", &FontData::m_FontSize)
        .Field("m_FontStyle", &FontData::m_FontStyle)
        .Field("m_BestFit", &FontData::m_BestFit)
        .Field("m_MinSize", &FontData::m_MinSize)
        .Field("m_MaxSize", &FontData::m_MaxSize)
        .Field("m_AlignByGeometry", &FontData::m_AlignByGeometry)
        .Field("m_Alignment", &FontData::m_Alignment)
        .Field("m_RichText", &FontData::m_RichText)
        .Field("m_HorizontalOverflow", &FontData::m_HorizontalOverflow)
        .Field("m_VerticalOverflow", &FontData::m_VerticalOverflow)
        .Field("m_LineSpacing", &FontData::m_LineSpacing)
        .Field("m_CharacterSpacing", &FontData::m_CharacterSpacing)
        .Field("m_UnruntWordFit", &FontData::m_UnruntWordFit)
        .Field("m_UnruntRatio", &FontData::m_UnruntRatio)
        .AfterRead([](FontData& data, Engine::ContentReader&) { data.Clamp(); });
    using BidiSetting = SmartText::BidiSetting;
    // Pairs each setting with its name, so a new enumerator needs a pair here as well before
    // content can name it.
    Engine::ContentEnum<BidiSetting>("Corvane.UI.SmartText.BidiSetting",
                                     {{"Off", BidiSetting::Off},
                                      {"UseGlobalFlag", BidiSetting::UseGlobalFlag},
                                      {"DetectFromText", BidiSetting::DetectFromText},
                                      {"LeftToRight", BidiSetting::LeftToRight},
                                      {"RightToLeft", BidiSetting::RightToLeft}});
    // The text is authored in UTF-8.
    Engine::ContentType<SmartText>("Corvane.UI.SmartText")
        .Base<Engine::MaskableGraphic>()
        .Property("m_fontData", &SmartText::fontData, &SmartText::SetFontData)
        .Property("m_text", [](const SmartText& t) { return Base::Utf16ToUtf8(t.text()); },
                  [](SmartText& t, std::string value) { t.SetTextUtf8(value); })
        .Property("m_bidiSetting", &SmartText::bidiSetting, &SmartText::SetBidiSetting)
        .Property("m_imageSet", &SmartText::imageSet, &SmartText::SetImageSet)
        .Property("m_disableCulling", &SmartText::disableCulling, &SmartText::SetDisableCulling);
}

// The scaler builds on the CanvasScaler registration and adds one field; the drag threshold is
// registered without a base.
void RegisterDensityHelpers() {
    Engine::ContentType<DPICanvasScaler>("Corvane.UI.DPICanvasScaler")
        .Base<Engine::CanvasScaler>()
        .Field("m_minPhysicalLength", &DPICanvasScaler::m_minPhysicalLength);
    Engine::ContentType<DPIDragThreshold>("Corvane.UI.DPIDragThreshold")
        .Field("m_dragThresholdInInches", &DPIDragThreshold::m_dragThresholdInInches);
}

}  // namespace

// May be called repeatedly and from several threads: the first call registers, concurrent callers
// wait until it has finished, and later ones return at once. If a registration throws, the flag
// stays unset and the next call starts again from the top.
void RegisterContentTypes() {
    static std::once_flag s_once;
    std::call_once(s_once, [] {
        // Registered ahead of the helpers because both the custom styles and the font data have a
        // font style field. The engine's enum is registered here under a name of this library.
        Engine::ContentEnum<Engine::FontStyle>("Corvane.UI.FontStyle", {{"Normal", Engine::FontStyle::Normal},
                                                                        {"Bold", Engine::FontStyle::Bold},
                                                                        {"Italic", Engine::FontStyle::Italic},
                                                                        {"BoldAndItalic", Engine::FontStyle::BoldAndItalic}});
        // The text component comes after the fonts and image sets that its own data refers to.
        RegisterPalette();
        RegisterAppliers();
        RegisterFontsAndStyles();
        RegisterImageSets();
        RegisterSmartText();
        RegisterDensityHelpers();
    });
}

}  // namespace Corvane::UI
