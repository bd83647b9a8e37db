/*
 * Declares the enums, value structs and components of the canvas UI to the content system under
 * text names. RegisterUIContent is the entry point and runs the helpers in order: enums and value
 * structs, then components, then the names that clips animate. Value structs are bound through
 * pointers to data members, while components go through getters and setters, so a value written
 * through a component's entry runs setter code as a call from C++ would. No state is kept here;
 * the functions only hand names and accessors to ContentEnum, ContentType and AnimatedProperties.
 */
#include "engine/ui/UIContent.h"

#include "engine/content/ContentType.h"
#include "engine/input/InputActionAsset.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderContentValues.h"
#include "engine/text/FontAsset.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputSystemInput.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/MeshTextLabel.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIAnimatedProperties.h"

namespace Engine::UI {
namespace {

// Pairs authored names with enumerators. The names are plain strings, so renaming an enumerator in
// C++ leaves the authored name alone, and a new enumerator has no name here until a pair is added
// for it. Enums nested in a class carry the class name and a dot, which keeps short names such as
// Type, Mode and Axis apart.
void RegisterEnums() {
    // The numbers run row by row, so a value is row * 3 + column: MiddleRight is 1 * 3 + 2 = 5,
    // and 5 / 3 and 5 % 3 give row 1 and column 2 back.
    ContentEnum<TextAnchor>("TextAnchor", {{"UpperLeft", TextAnchor::UpperLeft},
                                           {"UpperCenter", TextAnchor::UpperCenter},
                                           {"UpperRight", TextAnchor::UpperRight},
                                           {"MiddleLeft", TextAnchor::MiddleLeft},
                                           {"MiddleCenter", TextAnchor::MiddleCenter},
                                           {"MiddleRight", TextAnchor::MiddleRight},
                                           {"LowerLeft", TextAnchor::LowerLeft},
                                           {"LowerCenter", TextAnchor::LowerCenter},
                                           {"LowerRight", TextAnchor::LowerRight}});
    ContentEnum<RenderMode>("RenderMode", {{"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
                                           {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera},
                                           {"WorldSpace", RenderMode::WorldSpace}});
    using Channels = AdditionalCanvasShaderChannels;
    // The local alias shortens the C++ side only; the authored name stays the full type name.
    ContentEnum<Channels>("AdditionalCanvasShaderChannels",
                          {{"None", Channels::None}, {"TexCoord1", Channels::TexCoord1}, {"TexCoord2", Channels::TexCoord2},
                           {"TexCoord3", Channels::TexCoord3}, {"Normal", Channels::Normal}, {"Tangent", Channels::Tangent}});
    ContentEnum<CanvasScaler::ScaleMode>("CanvasScaler.ScaleMode",
                                         {{"ConstantPixelSize", CanvasScaler::ScaleMode::ConstantPixelSize},
                                          {"ScaleWithScreenSize", CanvasScaler::ScaleMode::ScaleWithScreenSize},
                                          {"ConstantPhysicalSize", CanvasScaler::ScaleMode::ConstantPhysicalSize}});
    ContentEnum<CanvasScaler::ScreenMatchMode>("CanvasScaler.ScreenMatchMode",
                                               {{"MatchWidthOrHeight", CanvasScaler::ScreenMatchMode::MatchWidthOrHeight},
                                                {"Expand", CanvasScaler::ScreenMatchMode::Expand},
                                                {"Shrink", CanvasScaler::ScreenMatchMode::Shrink}});
    ContentEnum<CanvasScaler::Unit>("CanvasScaler.Unit", {{"Centimeters", CanvasScaler::Unit::Centimeters},
                                                          {"Millimeters", CanvasScaler::Unit::Millimeters},
                                                          {"Inches", CanvasScaler::Unit::Inches},
                                                          {"Points", CanvasScaler::Unit::Points},
                                                          {"Picas", CanvasScaler::Unit::Picas}});
    // The authored names match the enumerators letter for letter, so content says TwoD and ThreeD,
    // not 2D and 3D.
    ContentEnum<GraphicRaycaster::BlockingObjects>("GraphicRaycaster.BlockingObjects",
                                                   {{"None", GraphicRaycaster::BlockingObjects::None},
                                                    {"TwoD", GraphicRaycaster::BlockingObjects::TwoD},
                                                    {"ThreeD", GraphicRaycaster::BlockingObjects::ThreeD},
                                                    {"All", GraphicRaycaster::BlockingObjects::All}});
    ContentEnum<Image::Type>("Image.Type", {{"Simple", Image::Type::Simple},
                                            {"Sliced", Image::Type::Sliced},
                                            {"Tiled", Image::Type::Tiled},
                                            {"Filled", Image::Type::Filled}});
    ContentEnum<Image::FillMethod>("Image.FillMethod", {{"Horizontal", Image::FillMethod::Horizontal},
                                                        {"Vertical", Image::FillMethod::Vertical},
                                                        {"Radial90", Image::FillMethod::Radial90},
                                                        {"Radial180", Image::FillMethod::Radial180},
                                                        {"Radial360", Image::FillMethod::Radial360}});
    ContentEnum<Selectable::Transition>("Selectable.Transition", {{"None", Selectable::Transition::None},
                                                                  {"ColorTint", Selectable::Transition::ColorTint},
                                                                  {"SpriteSwap", Selectable::Transition::SpriteSwap},
                                                                  {"Animation", Selectable::Transition::Animation}});
    ContentEnum<Navigation::Mode>("Navigation.Mode", {{"None", Navigation::Mode::None},
                                                      {"Horizontal", Navigation::Mode::Horizontal},
                                                      {"Vertical", Navigation::Mode::Vertical},
                                                      {"Automatic", Navigation::Mode::Automatic},
                                                      {"Explicit", Navigation::Mode::Explicit}});
    // Not the same enum as Selectable.Transition, which a toggle has as well. With None,
    // Toggle::Set asks PlayEffect for an instant change, which passes 0.0f to CrossFadeAlpha in
    // place of 0.1f.
    ContentEnum<Toggle::ToggleTransition>("Toggle.ToggleTransition", {{"None", Toggle::ToggleTransition::None},
                                                                      {"Fade", Toggle::ToggleTransition::Fade}});
    // The authored name is Direction while the C++ type is AxisDirection, so a search for the type
    // name alone will not find its uses in content.
    ContentEnum<AxisDirection>("Direction", {{"LeftToRight", AxisDirection::LeftToRight},
                                             {"RightToLeft", AxisDirection::RightToLeft},
                                             {"BottomToTop", AxisDirection::BottomToTop},
                                             {"TopToBottom", AxisDirection::TopToBottom}});
    ContentEnum<ScrollRect::MovementType>("ScrollRect.MovementType",
                                          {{"Unrestricted", ScrollRect::MovementType::Unrestricted},
                                           {"Elastic", ScrollRect::MovementType::Elastic},
                                           {"Clamped", ScrollRect::MovementType::Clamped}});
    // Corner shares four names with TextAnchor but is a separate enum with fewer values, so a name
    // such as UpperCenter has no match here.
    ContentEnum<GridLayoutGroup::Corner>("GridLayoutGroup.Corner", {{"UpperLeft", GridLayoutGroup::Corner::UpperLeft},
                                                                    {"UpperRight", GridLayoutGroup::Corner::UpperRight},
                                                                    {"LowerLeft", GridLayoutGroup::Corner::LowerLeft},
                                                                    {"LowerRight", GridLayoutGroup::Corner::LowerRight}});
    ContentEnum<GridLayoutGroup::Axis>("GridLayoutGroup.Axis", {{"Horizontal", GridLayoutGroup::Axis::Horizontal},
                                                                {"Vertical", GridLayoutGroup::Axis::Vertical}});
    ContentEnum<GridLayoutGroup::Constraint>("GridLayoutGroup.Constraint",
                                             {{"Flexible", GridLayoutGroup::Constraint::Flexible},
                                              {"FixedColumnCount", GridLayoutGroup::Constraint::FixedColumnCount},
                                              {"FixedRowCount", GridLayoutGroup::Constraint::FixedRowCount}});
    ContentEnum<ContentSizeFitter::FitMode>("ContentSizeFitter.FitMode",
                                            {{"Unconstrained", ContentSizeFitter::FitMode::Unconstrained},
                                             {"MinSize", ContentSizeFitter::FitMode::MinSize},
                                             {"PreferredSize", ContentSizeFitter::FitMode::PreferredSize}});
}

// Plain structs that serve as whole property values, such as the colors, spriteState and
// navigation of Selectable. Field binds a pointer to the data member, so no setter is named for a
// single field; any reaction to a change has to come from the component setter that receives the
// struct, for example Selectable::SetColors.
void RegisterValues() {
    ContentType<RectOffset>("RectOffset")
        .Field("left", &RectOffset::left)
        .Field("right", &RectOffset::right)
        .Field("top", &RectOffset::top)
        .Field("bottom", &RectOffset::bottom);
    ContentType<ColorBlock>("ColorBlock")
        .Field("normalColor", &ColorBlock::normalColor)
        .Field("highlightedColor", &ColorBlock::highlightedColor)
        .Field("pressedColor", &ColorBlock::pressedColor)
        .Field("selectedColor", &ColorBlock::selectedColor)
        .Field("disabledColor", &ColorBlock::disabledColor)
        .Field("colorMultiplier", &ColorBlock::colorMultiplier)
        .Field("fadeDuration", &ColorBlock::fadeDuration);
    // Four sprites against the five colours of ColorBlock: there is no key for the normal state.
    ContentType<SpriteState>("SpriteState")
        .Field("highlightedSprite", &SpriteState::highlightedSprite)
        .Field("pressedSprite", &SpriteState::pressedSprite)
        .Field("selectedSprite", &SpriteState::selectedSprite)
        .Field("disabledSprite", &SpriteState::disabledSprite);
    ContentType<Navigation>("Navigation")
        .Field("mode", &Navigation::mode)
        .Field("wrapAround", &Navigation::wrapAround)
        .Field("selectOnUp", &Navigation::selectOnUp)
        .Field("selectOnDown", &Navigation::selectOnDown)
        .Field("selectOnLeft", &Navigation::selectOnLeft)
        .Field("selectOnRight", &Navigation::selectOnRight);
}

// Binds the rect, the canvas and the components that scale, group and raycast. The strings are the
// authored keys, while the member pointers are checked by the compiler: renaming a C++ accessor
// breaks the build here, whereas changing a string still compiles and alters the key that content
// must use.
void RegisterCanvas() {
    // Clips can drive pivot, anchoredPosition and sizeDelta too, one component at a time as in
    // "m_Pivot.x", through the same setters. The anchors and offsets are bound for content only.
    ContentType<RectTransform>("RectTransform")
        .Base<Transform>()
        .Property("anchorMin", &RectTransform::anchorMin, &RectTransform::SetAnchorMin)
        .Property("anchorMax", &RectTransform::anchorMax, &RectTransform::SetAnchorMax)
        .Property("pivot", &RectTransform::pivot, &RectTransform::SetPivot)
        .Property("anchoredPosition", &RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition)
        .Property("sizeDelta", &RectTransform::sizeDelta, &RectTransform::SetSizeDelta)
        .Property("offsetMin", &RectTransform::offsetMin, &RectTransform::SetOffsetMin)
        .Property("offsetMax", &RectTransform::offsetMax, &RectTransform::SetOffsetMax);
    // CanvasScaler has scaleFactor and referencePixelsPerUnit keys as well. Those are bound to the
    // scaler's accessors and these to the canvas's own, so check which type an authored value sits
    // under before tracing it.
    ContentType<Canvas>("Canvas")
        .Property("renderMode", &Canvas::renderMode, &Canvas::SetRenderMode)
        .Property("scaleFactor", &Canvas::scaleFactor, &Canvas::SetScaleFactor)
        .Property("referencePixelsPerUnit", &Canvas::referencePixelsPerUnit, &Canvas::SetReferencePixelsPerUnit)
        .Property("pixelPerfect", &Canvas::pixelPerfect, &Canvas::SetPixelPerfect)
        .Property("overrideSorting", &Canvas::overrideSorting, &Canvas::SetOverrideSorting)
        .Property("sortingOrder", &Canvas::sortingOrder, &Canvas::SetSortingOrder)
        .Property("worldCamera", &Canvas::worldCamera, &Canvas::SetWorldCamera)
        .Property("planeDistance", &Canvas::planeDistance, &Canvas::SetPlaneDistance)
        .Property("additionalShaderChannels", &Canvas::additionalShaderChannels,
                  &Canvas::SetAdditionalShaderChannels);
    // Two keys differ from the names of their setters: referencePixelsPerUnit is written through
    // SetReferencePixelsPerUnitSetting and scaleFactor through SetScaleFactorSetting. The Canvas
    // setters for the same keys have no such suffix.
    ContentType<CanvasScaler>("CanvasScaler")
        .Property("uiScaleMode", &CanvasScaler::uiScaleMode, &CanvasScaler::SetUiScaleMode)
        .Property("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit,
                  &CanvasScaler::SetReferencePixelsPerUnitSetting)
        .Property("scaleFactor", &CanvasScaler::scaleFactor, &CanvasScaler::SetScaleFactorSetting)
        .Property("referenceResolution", &CanvasScaler::referenceResolution, &CanvasScaler::SetReferenceResolution)
        .Property("screenMatchMode", &CanvasScaler::screenMatchMode, &CanvasScaler::SetScreenMatchMode)
        .Property("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight, &CanvasScaler::SetMatchWidthOrHeight)
        .Property("physicalUnit", &CanvasScaler::physicalUnit, &CanvasScaler::SetPhysicalUnit)
        .Property("fallbackScreenDPI", &CanvasScaler::fallbackScreenDPI, &CanvasScaler::SetFallbackScreenDPI)
        .Property("defaultSpriteDPI", &CanvasScaler::defaultSpriteDPI, &CanvasScaler::SetDefaultSpriteDPI)
        .Property("dynamicPixelsPerUnit", &CanvasScaler::dynamicPixelsPerUnit, &CanvasScaler::SetDynamicPixelsPerUnit);
    // alpha uses the same SetAlpha as the clip property "m_Alpha", so authored and animated writes
    // follow one path.
    ContentType<CanvasGroup>("CanvasGroup")
        .Property("alpha", &CanvasGroup::alpha, &CanvasGroup::SetAlpha)
        .Property("interactable", &CanvasGroup::interactable, &CanvasGroup::SetInteractable)
        .Property("blocksRaycasts", &CanvasGroup::blocksRaycasts, &CanvasGroup::SetBlocksRaycasts)
        .Property("ignoreParentGroups", &CanvasGroup::ignoreParentGroups, &CanvasGroup::SetIgnoreParentGroups);
    ContentType<GraphicRaycaster>("GraphicRaycaster")
        .Property("ignoreReversedGraphics", &GraphicRaycaster::ignoreReversedGraphics,
                  &GraphicRaycaster::SetIgnoreReversedGraphics)
        .Property("blockingObjects", &GraphicRaycaster::blockingObjects, &GraphicRaycaster::SetBlockingObjects);
}

// Builds the chain from Graphic to MaskableGraphic to Image, Text and MeshTextLabel, with each
// step below Graphic naming its parent through Base. A property that suits all graphics belongs on
// the Graphic entry, once, rather than on each leaf. Mask and RectMask2D name no base and bind one
// property each.
void RegisterGraphics() {
    // Content sets color as one whole value. The clip properties "m_Color.r", "g", "b" and "a"
    // reach the same SetColor one channel at a time, so a clip that drives only "a" leaves the
    // authored red, green and blue in place.
    ContentType<Graphic>("Graphic")
        .Property("color", &Graphic::color, &Graphic::SetColor)
        .Property("material", &Graphic::material, &Graphic::SetMaterial)
        .Property("raycastTarget", &Graphic::raycastTarget, &Graphic::SetRaycastTarget)
        .Property("raycastPadding", &Graphic::raycastPadding, &Graphic::SetRaycastPadding);
    ContentType<MaskableGraphic>("MaskableGraphic")
        .Base<Graphic>()
        .Property("maskable", &MaskableGraphic::maskable, &MaskableGraphic::SetMaskable);
    // The fill keys are bound independently of type; nothing here ties fillAmount or fillOrigin to
    // the Filled type.
    ContentType<Image>("Image")
        .Base<MaskableGraphic>()
        .Property("sprite", &Image::sprite, &Image::SetSprite)
        .Property("type", &Image::type, &Image::SetType)
        .Property("preserveAspect", &Image::preserveAspect, &Image::SetPreserveAspect)
        .Property("fillCenter", &Image::fillCenter, &Image::SetFillCenter)
        .Property("fillMethod", &Image::fillMethod, &Image::SetFillMethod)
        .Property("fillAmount", &Image::fillAmount, &Image::SetFillAmount)
        .Property("fillClockwise", &Image::fillClockwise, &Image::SetFillClockwise)
        .Property("fillOrigin", &Image::fillOrigin, &Image::SetFillOrigin)
        .Property("useSpriteMesh", &Image::useSpriteMesh, &Image::SetUseSpriteMesh)
        .Property("pixelsPerUnitMultiplier", &Image::pixelsPerUnitMultiplier, &Image::SetPixelsPerUnitMultiplier)
        .Property("alphaHitTestMinimumThreshold", &Image::alphaHitTestMinimumThreshold,
                  &Image::SetAlphaHitTestMinimumThreshold);
    // The font key uses lambdas in place of member pointers. Its getter gives an empty pointer for
    // any Text, so the value read says nothing about the font in use.
    ContentType<Text>("Text")
        .Base<MaskableGraphic>()
        .Property("text", &Text::text, &Text::SetText)
        // Read without asking the label for its font, which would load the default ones.
        .Property("font", [](const Text&) { return std::shared_ptr<Font>(); },
                  [](Text& text, std::shared_ptr<Font> font) {
                      // An empty pointer is skipped, which keeps the current font. This matters
                      // because the getter above returns one: reading the property and writing the
                      // result back hands over an empty font, and without the test SetFont would
                      // receive it. The pointer arrived by value, so it can be moved on instead of
                      // copied.
                      if (font) text.SetFont(std::move(font));
                  })
        .Property("fontSize", &Text::fontSize, &Text::SetFontSize)
        .Property("alignment", &Text::alignment, &Text::SetAlignment)
        .Property("lineSpacing", &Text::lineSpacing, &Text::SetLineSpacing);
    // Shares no name with TextAnchor: the middle of the top row is Top here and UpperCenter there,
    // and the left of the middle row is Left here and MiddleLeft there. An alignment authored for
    // a Text therefore has to be renamed for a MeshTextLabel. This enum and the next are
    // registered beside the label that uses them, not in RegisterEnums.
    ContentEnum<MeshTextAlignment>("MeshTextAlignment", {{"TopLeft", MeshTextAlignment::TopLeft},
                                                         {"Top", MeshTextAlignment::Top},
                                                         {"TopRight", MeshTextAlignment::TopRight},
                                                         {"Left", MeshTextAlignment::Left},
                                                         {"Center", MeshTextAlignment::Center},
                                                         {"Right", MeshTextAlignment::Right},
                                                         {"BottomLeft", MeshTextAlignment::BottomLeft},
                                                         {"Bottom", MeshTextAlignment::Bottom},
                                                         {"BottomRight", MeshTextAlignment::BottomRight}});
    // Combined styles are authored as their number (17: bold upper case).
    ContentEnum<MeshTextFontStyles>("MeshTextFontStyles", {{"Normal", MeshTextFontStyles::Normal},
                                                           {"Bold", MeshTextFontStyles::Bold},
                                                           {"Italic", MeshTextFontStyles::Italic},
                                                           {"UpperCase", MeshTextFontStyles::UpperCase}});
    // The text, font, fontSize and alignment keys are bound again because this entry has
    // MaskableGraphic as its base and not Text. Of the Text keys, lineSpacing has no counterpart
    // here.
    ContentType<MeshTextLabel>("MeshTextLabel")
        .Base<MaskableGraphic>()
        .Property("text", &MeshTextLabel::text, &MeshTextLabel::SetText)
        .Property("richText", &MeshTextLabel::richText, &MeshTextLabel::SetRichText)
        .Property("font", [](const MeshTextLabel&) { return std::shared_ptr<Font>(); },
                  [](MeshTextLabel& label, std::shared_ptr<Font> font) {
                      // Same rule as for Text: an empty font leaves the label's current one in
                      // place, so the empty pointer from the getter above can be written back
                      // without effect.
                      if (font) label.SetFont(std::move(font));
                  })
        .Property("fontSize", &MeshTextLabel::fontSize, &MeshTextLabel::SetFontSize)
        .Property("enableAutoSizing", &MeshTextLabel::enableAutoSizing, &MeshTextLabel::SetEnableAutoSizing)
        .Property("fontSizeMin", &MeshTextLabel::fontSizeMin, &MeshTextLabel::SetFontSizeMin)
        .Property("fontSizeMax", &MeshTextLabel::fontSizeMax, &MeshTextLabel::SetFontSizeMax)
        .Property("fontStyle", &MeshTextLabel::fontStyle, &MeshTextLabel::SetFontStyle)
        .Property("alignment", &MeshTextLabel::alignment, &MeshTextLabel::SetAlignment);
    ContentType<Mask>("Mask").Property("showMaskGraphic", &Mask::showMaskGraphic, &Mask::SetShowMaskGraphic);
    ContentType<RectMask2D>("RectMask2D").Property("padding", &RectMask2D::padding, &RectMask2D::SetPadding);
}

// Selectable carries what Button and Toggle share, so both name it as their base. The toggle's
// onValueChanged event has no key here, so its listeners have to be attached from code.
void RegisterControls() {
    ContentType<Selectable>("Selectable")
        .Property("interactable", &Selectable::interactable, &Selectable::SetInteractable)
        .Property("transition", &Selectable::transition, &Selectable::SetTransition)
        .Property("colors", &Selectable::colors, &Selectable::SetColors)
        .Property("spriteState", &Selectable::spriteState, &Selectable::SetSpriteState)
        .Property("targetGraphic", &Selectable::targetGraphic, &Selectable::SetTargetGraphic)
        .Property("navigation", &Selectable::navigation, &Selectable::SetNavigation);
    // Adds no key of its own, but gives Button a name in content, with the Selectable entry as its
    // base.
    ContentType<Button>("Button").Base<Selectable>();
    // isOn is written without notifying. A new toggle is on, so an authored false reaches
    // Set(false, false), which stores the value and updates the graphic but does not invoke
    // onValueChanged. group goes through SetGroup, which remembers the group at once but registers
    // with it only while the toggle is active; otherwise that is left to OnEnable. Registering
    // with a group that refuses all-off and has none on still turns the toggle on, and that does
    // fire the event.
    ContentType<Toggle>("Toggle")
        .Base<Selectable>()
        .Property("isOn", &Toggle::isOn, &Toggle::SetIsOnWithoutNotify)
        .Property("group", &Toggle::group, &Toggle::SetGroup)
        .Property("graphic", &Toggle::graphic, &Toggle::SetGraphic)
        .Property("toggleTransition", &Toggle::toggleTransition, &Toggle::SetToggleTransition);
    // The members are not a key: toggles refer to their group and add themselves to it while
    // active. SetAllowSwitchOff only stores the flag, so writing false turns nothing on by itself;
    // the rule takes effect at the next registration, switch-off or EnsureValidState call.
    ContentType<ToggleGroup>("ToggleGroup")
        .Property("allowSwitchOff", &ToggleGroup::allowSwitchOff, &ToggleGroup::SetAllowSwitchOff);
    ContentType<ScrollRect>("ScrollRect")
        .Property("content", &ScrollRect::content, &ScrollRect::SetContent)
        .Property("viewport", &ScrollRect::viewport, &ScrollRect::SetViewport)
        .Property("horizontal", &ScrollRect::horizontal, &ScrollRect::SetHorizontal)
        .Property("vertical", &ScrollRect::vertical, &ScrollRect::SetVertical)
        .Property("movementType", &ScrollRect::movementType, &ScrollRect::SetMovementType)
        .Property("elasticity", &ScrollRect::elasticity, &ScrollRect::SetElasticity)
        .Property("inertia", &ScrollRect::inertia, &ScrollRect::SetInertia)
        .Property("decelerationRate", &ScrollRect::decelerationRate, &ScrollRect::SetDecelerationRate)
        .Property("scrollSensitivity", &ScrollRect::scrollSensitivity, &ScrollRect::SetScrollSensitivity)
        .Property("horizontalScrollbar", &ScrollRect::horizontalScrollbar, &ScrollRect::SetHorizontalScrollbar)
        .Property("verticalScrollbar", &ScrollRect::verticalScrollbar, &ScrollRect::SetVerticalScrollbar);
    // Slider and Scrollbar bind themselves through static functions of their own classes, so a new
    // key for either belongs in its RegisterContent. As members, those functions may name private
    // parts of their class.
    Slider::RegisterContent();
    Scrollbar::RegisterContent();
}

// LayoutGroup holds padding and childAlignment, the shared horizontal and vertical entry adds
// spacing and the child flags, and the concrete groups sit below. LayoutElement and
// ContentSizeFitter name no base, so they do not get the padding or alignment keys from here.
void RegisterLayout() {
    ContentType<LayoutGroup>("LayoutGroup")
        .Property("padding", &LayoutGroup::padding, &LayoutGroup::SetPadding)
        .Property("childAlignment", &LayoutGroup::childAlignment, &LayoutGroup::SetChildAlignment);
    using HV = HorizontalOrVerticalLayoutGroup;
    // The HV alias shortens the member pointers only; the string keeps the full class name. The
    // child flags come in width and height pairs, and both are bound whichever way the group runs.
    ContentType<HV>("HorizontalOrVerticalLayoutGroup")
        .Base<LayoutGroup>()
        .Property("spacing", &HV::spacing, &HV::SetSpacing)
        .Property("childForceExpandWidth", &HV::childForceExpandWidth, &HV::SetChildForceExpandWidth)
        .Property("childForceExpandHeight", &HV::childForceExpandHeight, &HV::SetChildForceExpandHeight)
        .Property("childControlWidth", &HV::childControlWidth, &HV::SetChildControlWidth)
        .Property("childControlHeight", &HV::childControlHeight, &HV::SetChildControlHeight)
        .Property("childScaleWidth", &HV::childScaleWidth, &HV::SetChildScaleWidth)
        .Property("childScaleHeight", &HV::childScaleHeight, &HV::SetChildScaleHeight)
        .Property("reverseArrangement", &HV::reverseArrangement, &HV::SetReverseArrangement);
    // Neither this entry nor the vertical one adds a key, so whatever both need goes on HV; a key
    // put on one of them alone would not reach the other.
    ContentType<HorizontalLayoutGroup>("HorizontalLayoutGroup").Base<HV>();
    ContentType<VerticalLayoutGroup>("VerticalLayoutGroup").Base<HV>();
    // Has LayoutGroup as its base, not HV, so flags such as childForceExpandWidth are not bound
    // for it. Its spacing is a separate key with its own GridLayoutGroup accessors, and a change
    // to the HV spacing does not touch it.
    ContentType<GridLayoutGroup>("GridLayoutGroup")
        .Base<LayoutGroup>()
        .Property("startCorner", &GridLayoutGroup::startCorner, &GridLayoutGroup::SetStartCorner)
        .Property("startAxis", &GridLayoutGroup::startAxis, &GridLayoutGroup::SetStartAxis)
        .Property("cellSize", &GridLayoutGroup::cellSize, &GridLayoutGroup::SetCellSize)
        .Property("spacing", &GridLayoutGroup::spacing, &GridLayoutGroup::SetSpacing)
        .Property("constraint", &GridLayoutGroup::constraint, &GridLayoutGroup::SetConstraint)
        .Property("constraintCount", &GridLayoutGroup::constraintCount, &GridLayoutGroup::SetConstraintCount);
    ContentType<LayoutElement>("LayoutElement")
        .Property("ignoreLayout", &LayoutElement::ignoreLayout, &LayoutElement::SetIgnoreLayout)
        .Property("minWidth", &LayoutElement::minWidth, &LayoutElement::SetMinWidth)
        .Property("minHeight", &LayoutElement::minHeight, &LayoutElement::SetMinHeight)
        .Property("preferredWidth", &LayoutElement::preferredWidth, &LayoutElement::SetPreferredWidth)
        .Property("preferredHeight", &LayoutElement::preferredHeight, &LayoutElement::SetPreferredHeight)
        .Property("flexibleWidth", &LayoutElement::flexibleWidth, &LayoutElement::SetFlexibleWidth)
        .Property("flexibleHeight", &LayoutElement::flexibleHeight, &LayoutElement::SetFlexibleHeight)
        .Property("layoutPriority", &LayoutElement::layoutPriority, &LayoutElement::SetLayoutPriority);
    // The two axes are set apart, so content can ask for PreferredSize vertically while
    // horizontalFit is Unconstrained.
    ContentType<ContentSizeFitter>("ContentSizeFitter")
        .Property("horizontalFit", &ContentSizeFitter::horizontalFit, &ContentSizeFitter::SetHorizontalFit)
        .Property("verticalFit", &ContentSizeFitter::verticalFit, &ContentSizeFitter::SetVerticalFit);
}

void RegisterEvents() {
    // The key firstSelected is shorter than its accessors, so look for both spellings when tracing
    // the value.
    ContentType<EventSystem>("EventSystem")
        .Property("firstSelected", &EventSystem::firstSelectedGameObject, &EventSystem::SetFirstSelectedGameObject)
        .Property("sendNavigationEvents", &EventSystem::sendNavigationEvents, &EventSystem::SetSendNavigationEvents)
        .Property("pixelDragThreshold", &EventSystem::pixelDragThreshold, &EventSystem::SetPixelDragThreshold);
    using Module = StandaloneInputModule;
    // As with HV, the alias is local and content uses the full class name.
    ContentType<Module>("StandaloneInputModule")
        .Property("horizontalAxis", &Module::horizontalAxis, &Module::SetHorizontalAxis)
        .Property("verticalAxis", &Module::verticalAxis, &Module::SetVerticalAxis)
        .Property("submitButton", &Module::submitButton, &Module::SetSubmitButton)
        .Property("cancelButton", &Module::cancelButton, &Module::SetCancelButton)
        .Property("inputActionsPerSecond", &Module::inputActionsPerSecond, &Module::SetInputActionsPerSecond)
        .Property("repeatDelay", &Module::repeatDelay, &Module::SetRepeatDelay)
        .Property("forceModuleActive", &Module::forceModuleActive, &Module::SetForceModuleActive);
    ContentType<InputSystemInput>("InputSystemInput")
        .Property("actions", &InputSystemInput::actions, &InputSystemInput::SetActions)
        .Property("actionMap", &InputSystemInput::actionMap, &InputSystemInput::SetActionMap);
}

}  // namespace

// Enums and value structs go ahead of the components whose properties use them, and a base
// registered here comes before the entries that name it: Graphic before Image, Selectable before
// Toggle, LayoutGroup before GridLayoutGroup. Keep to that order when adding an entry.
void RegisterUIContent() {
    RegisterEnums();
    RegisterValues();
    RegisterCanvas();
    RegisterGraphics();
    RegisterControls();
    RegisterLayout();
    RegisterEvents();
    // Separate from the content keys above: a clip property is a single float, so sizeDelta in
    // content is "m_SizeDelta.x" and "m_SizeDelta.y" to a clip. Adding a content property does not
    // make it animatable; it needs its own registration there.
    RegisterUIAnimatedProperties();
}

}  // namespace Engine::UI
