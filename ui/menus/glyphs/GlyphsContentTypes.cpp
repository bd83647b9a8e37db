/*
 * Describes this folder's components and data types to the content system under text names,
 * pairing each listed field name with a member pointer. The whole table is built by one function
 * that does its work a single time, however often it is called. The entries cover public members
 * that content can fill in; working state such as rebuild flags, paired devices and run-time image
 * lists is left out. A type that extends another registered one names it as its base and lists
 * just its own additions.
 */
#include "ui/menus/glyphs/GlyphsContentTypes.h"

#include <mutex>

#include "engine/content/ContentType.h"
#include "ui/menus/glyphs/BindingSpriteComponent.h"
#include "ui/menus/glyphs/ControlSchemeObjects.h"
#include "ui/menus/glyphs/CoopInputSelectScreen.h"
#include "ui/menus/glyphs/InputSelectionUI.h"
#include "ui/menus/glyphs/OnScreenControls.h"
#include "ui/menus/glyphs/ControlsMenuRows.h"
#include "ui/menus/glyphs/DisplayGlyph.h"
#include "ui/menus/glyphs/DisplayGlyphsForConnectedControllers.h"
#include "ui/menus/glyphs/DynamicInlineImageSet.h"
#include "ui/menus/glyphs/InputGlyphHandler.h"
#include "ui/menus/glyphs/TranslateKeyMultiGlyph.h"

namespace Vitrel::UI {

void RegisterGlyphsContentTypes() {
    // Callers on several threads are safe to race here: one runs the table while the others wait
    // for it to finish, and later calls return at once. If the table throws, the flag stays unset
    // and the next call tries again.
    static std::once_flag s_once;
    std::call_once(s_once, [] {
        using Engine::ContentType;
        using DeviceGlyphSet = InputGlyphHandler::DeviceGlyphSet;
        using PlayerGlyphInfo = InputGlyphHandler::PlayerGlyphInfo;
        // The text names are written by hand and do not follow from the C++ names. Renaming a
        // member breaks its pointer at compile time, but nothing at compile time ties the string
        // to it, so a changed string compiles and simply names something else.
        ContentType<DeviceGlyphSet>("Vitrel.UI.InputGlyphHandler.DeviceGlyphSet")
            .Field("LayoutName", &DeviceGlyphSet::LayoutName)
            .Field("ImageSet", &DeviceGlyphSet::ImageSet);
        // Nested types get entries of their own, named with dots where C++ has the scope operator.
        ContentType<PlayerGlyphInfo>("Vitrel.UI.InputGlyphHandler.PlayerGlyphInfo")
            .Field("m_imageSetGroup", &PlayerGlyphInfo::m_imageSetGroup);
        ContentType<InputGlyphHandler>("Vitrel.UI.InputGlyphHandler")
            .Field("m_deviceGlyphSets", &InputGlyphHandler::m_deviceGlyphSets)
            .Field("m_fallbackSpriteAtlasPath", &InputGlyphHandler::m_fallbackSpriteAtlasPath)
            .Field("m_fallbackImageSet", &InputGlyphHandler::m_fallbackImageSet)
            .Field("m_playerImageSet", &InputGlyphHandler::m_playerImageSet);
        // No fields of its own are listed: run-time images enter through AddImage and their list
        // is private, so content describes just the authored part that comes from the base.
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
        // The rectangle and layout group may be left unset, since Awake looks them up when they
        // are null. The height serves as a fallback: Awake replaces it with the image's own height
        // when the image has a rectangle.
        ContentType<DisplayGlyph>("Vitrel.UI.DisplayGlyph")
            .Base<BindingSpriteComponent>()
            .Field("m_inputActions", &DisplayGlyph::m_inputActions)
            .Field("m_inlineImageSetGroup", &DisplayGlyph::m_inlineImageSetGroup)
            .Field("m_imageRectTransform", &DisplayGlyph::m_imageRectTransform)
            .Field("m_horizontalLayoutGroup", &DisplayGlyph::m_horizontalLayoutGroup)
            .Field("m_originalHeight", &DisplayGlyph::m_originalHeight);
        // Like DisplayGlyph, this builds on BindingSpriteComponent, so the action name, player
        // index and image fields are not repeated here.
        ContentType<InputBindingComponent>("InputBindingComponent")
            .Base<BindingSpriteComponent>()
            .Field("m_warning", &InputBindingComponent::m_warning);
        ContentType<InputDeviceComponent>("InputDeviceComponent")
            .Field("m_playerIndex", &InputDeviceComponent::m_playerIndex)
            .Field("m_isKeyboard", &InputDeviceComponent::m_isKeyboard)
            .Field("m_isController", &InputDeviceComponent::m_isController);
        ContentType<ControlSchemeComposite>("ControlSchemeComposite");
        ContentType<ControlsMenuConsolePC>("ControlsMenuConsolePC")
            .Field("m_inputActions", &ControlsMenuConsolePC::m_inputActions)
            .Field("m_sectionPlayer1", &ControlsMenuConsolePC::m_sectionPlayer1)
            .Field("m_sectionPlayer2", &ControlsMenuConsolePC::m_sectionPlayer2);
        // Maps the names content uses to enumerators. The pairing is by name and not by number, so
        // reordering the enumerators leaves it intact, while a new enumerator needs a line here
        // before content can name it.
        Engine::ContentEnum<ActiveInputType>("Vitrel.ActiveInputType",
                                             {{"None", ActiveInputType::None},
                                              {"Pointer", ActiveInputType::Pointer},
                                              {"Controller", ActiveInputType::Controller},
                                              {"Keyboard", ActiveInputType::Keyboard}});
        ContentType<ControllerSpecificGameObject>("Vitrel.UI.ControllerSpecificGameObject")
            .Field("m_targetInputType", &ControllerSpecificGameObject::m_targetInputType);
        ContentType<ControllerToggledGameObjects>("Vitrel.UI.ControllerToggledGameObjects")
            .Field("m_controllerObjects", &ControllerToggledGameObjects::m_controllerObjects)
            .Field("m_pointerObjects", &ControllerToggledGameObjects::m_pointerObjects)
            .Field("m_computerObjects", &ControllerToggledGameObjects::m_computerObjects)
            .Field("m_pcPrefersPointer", &ControllerToggledGameObjects::m_pcPrefersPointer);
        ContentType<ControlScreenToggledGameObjects>("ControlScreenToggledGameObjects")
            .Field("m_touchControllerObjects", &ControlScreenToggledGameObjects::m_touchControllerObjects)
            .Field("m_touchPointerObjects", &ControlScreenToggledGameObjects::m_touchPointerObjects)
            .Field("m_controlGridObjects", &ControlScreenToggledGameObjects::m_controlGridObjects);
        // The image list needs at least one entry, because the row clones its first image to grow
        // and takes its height from it. The key is a starting value that SetActive can replace,
        // and an unset glyph handler or layout group is looked up when the row is first shown.
        ContentType<DisplayGlyphsForConnectedControllers>("Vitrel.UI.DisplayGlyphsForConnectedControllers")
            .Field("m_defaultKey", &DisplayGlyphsForConnectedControllers::m_defaultKey)
            .Field("m_buttonImages", &DisplayGlyphsForConnectedControllers::m_buttonImages)
            .Field("m_inputGlyphHandler", &DisplayGlyphsForConnectedControllers::m_inputGlyphHandler)
            .Field("m_horizontalLayoutGroup", &DisplayGlyphsForConnectedControllers::m_horizontalLayoutGroup)
            .Field("m_originalHeight", &DisplayGlyphsForConnectedControllers::m_originalHeight)
            .Field("m_disableKeyboardAndMouse", &DisplayGlyphsForConnectedControllers::m_disableKeyboardAndMouse);
        // This type and the next register a name alone, with no fields for content to set.
        ContentType<DummyOnScreenControl>("Vitrel.UI.DummyOnScreenControl");
        ContentType<OnScreenControlResetter>("Vitrel.UI.OnScreenControlResetter");
        ContentType<InputSelectionUI>("InputSelectionUI")
            .Field("m_controllerUnassigned", &InputSelectionUI::m_controllerUnassigned)
            .Field("m_controllerAssigned", &InputSelectionUI::m_controllerAssigned)
            .Field("m_header", &InputSelectionUI::m_header)
            .Field("m_headerSplit", &InputSelectionUI::m_headerSplit)
            .Field("m_connectedControllerGlyphs", &InputSelectionUI::m_connectedControllerGlyphs)
            .Field("m_back", &InputSelectionUI::m_back);
        // The name carries no namespace prefix although the class lives in Vitrel::UI, so a prefix
        // cannot be assumed when looking up a type by name. The paired device and the ready flag
        // are private and start afresh with each screen.
        ContentType<CoopInputSelectScreen>("CoopInputSelectScreen")
            .Base<GenericScreen>()
            .Field("m_players", &CoopInputSelectScreen::m_players)
            .Field("m_continueButton", &CoopInputSelectScreen::m_continueButton)
            .Field("m_backButton", &CoopInputSelectScreen::m_backButton)
            .Field("m_title", &CoopInputSelectScreen::m_title);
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
