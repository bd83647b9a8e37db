/*
 * Tells the content system which widget types exist, under which names, and which members content
 * can set. RegisterWidgetsContentTypes is the single entry point and runs five helpers, one for
 * each family of widgets. Each helper ties a string name to a C++ type and its field names to
 * member pointers, so renaming a member in C++ leaves the content name alone. Enums and nested
 * value types are registered ahead of the types that hold them when both sit in the same helper.
 */
#include "ui/framework/widgets/WidgetsContentTypes.h"

#include <mutex>

#include "core/pool/Poolable.h"
#include "engine/content/ContentType.h"
#include "engine/ui/Button.h"
#include "ui/framework/widgets/ButtonStateToggleVisual.h"
#include "ui/framework/widgets/ButtonTypeGraphicTintVisual.h"
#include "ui/framework/widgets/ConsoleViewer.h"
#include "ui/framework/widgets/CreditsData.h"
#include "ui/framework/widgets/FPSCounter.h"
#include "ui/framework/widgets/InverseTitleSafeArea.h"
#include "ui/framework/widgets/SpriteAsyncImage.h"
#include "ui/framework/widgets/SuperButton.h"
#include "ui/framework/widgets/SuperButtonConfig.h"
#include "ui/framework/widgets/SuperButtonContentHandlers.h"
#include "ui/framework/widgets/SuperToggle.h"
#include "ui/framework/widgets/SuperToggleGroup.h"
#include "ui/framework/widgets/TitleSafeArea.h"

namespace Corvane::UI {

namespace {

// Covers the safe-area component and its inverse, each with one authored field whose enum is
// registered first.
void RegisterSafeArea() {
    using Engine::ContentEnum;
    using Engine::ContentType;
    using Padding = TitleSafeArea::EdgeCentrePadding;
    // The names stand for the enum's values, so content does not depend on the numbers behind
    // them.
    ContentEnum<Padding>("Corvane.UI.TitleSafeArea.EdgeCentrePadding",
                         {{"None", Padding::None}, {"Horizontal", Padding::Horizontal}, {"Vertical", Padding::Vertical}});
    using Edge = InverseTitleSafeArea::Edge;
    ContentEnum<Edge>("Corvane.UI.InverseTitleSafeArea.Edge", {{"None", Edge::None},
                                                                {"Left", Edge::Left},
                                                                {"Top", Edge::Top},
                                                                {"Right", Edge::Right},
                                                                {"Bottom", Edge::Bottom},
                                                                {"All", Edge::All}});
    // Only the padding choice is authored; the tracker and the have-safe-area state belong to the
    // running component and are left out.
    ContentType<TitleSafeArea>("Corvane.UI.TitleSafeArea").Field("m_edgeCentrePadding", &TitleSafeArea::m_edgeCentrePadding);
    ContentType<InverseTitleSafeArea>("Corvane.UI.InverseTitleSafeArea").Field("m_edge", &InverseTitleSafeArea::m_edge);
}

// Registers the two button content types and the selection state enum. ButtonStateToggleVisual's
// state sets are registered later, in RegisterButtonHandlers.
void RegisterButtonContent() {
    using Engine::ContentEnum;
    using Engine::ContentType;
    ContentType<SuperButtonText>("Corvane.UI.SuperButtonText").Field("Text", &SuperButtonText::Text);
    ContentType<SuperButtonImage>("Corvane.UI.SuperButtonImage").Field("Image", &SuperButtonImage::Image);
    using State = SuperButtonSelectionState;
    // The content name places the enum under SuperButtonVisual, while the C++ type is
    // SuperButtonSelectionState. The string is what content refers to, so the two need not match.
    // ToggleOn is the flag that SuperToggle adds to its button state.
    ContentEnum<State>("Corvane.UI.SuperButtonVisual.SelectionState", {{"None", State::None},
                                                                       {"Normal", State::Normal},
                                                                       {"Highlighted", State::Highlighted},
                                                                       {"Pressed", State::Pressed},
                                                                       {"Selected", State::Selected},
                                                                       {"Disabled", State::Disabled},
                                                                       {"ToggleOn", State::ToggleOn}});
}

// Registers the visuals, the config, and the button types from the base down: SuperButton on
// Engine::Button, then SuperToggle on SuperButton.
void RegisterButtons() {
    using Engine::ContentType;
    // Base names the parent type explicitly, here the poolable one.
    ContentType<SuperButtonVisual>("Corvane.UI.SuperButtonVisual")
        .Base<Core::Poolable>()
        .Field("m_buttonTypeMask", &SuperButtonVisual::m_buttonTypeMask);
    // Visual templates are named by path, in display order.
    ContentType<SuperButtonConfig>("Corvane.UI.SuperButtonConfig")
        .Property("m_sortedVisuals", &SuperButtonConfig::visualTemplates, &SuperButtonConfig::SetVisualTemplates);
    // m_config refers to a config whose visual templates are registered just above.
    ContentType<SuperButton>("Corvane.UI.SuperButton")
        .Base<Engine::Button>()
        .Field("m_contents", &SuperButton::m_contents)
        .Field("m_type", &SuperButton::m_type)
        .Field("m_config", &SuperButton::m_config);
    // Content binds to m_isOn itself and not to SetIsOn, so no listener or group hears of an
    // authored value at that point. A toggle authored as on tells its group when OnEnable
    // registers it. OnValueChanged has no content name; its listeners are added in code.
    ContentType<SuperToggle>("Corvane.UI.SuperToggle")
        .Base<SuperButton>()
        .Field("m_isOn", &SuperToggle::m_isOn)
        .Field("m_group", &SuperToggle::m_group);
    // The member list is not authored here, since toggles register themselves through their own
    // m_group.
    ContentType<SuperToggleGroup>("Corvane.UI.SuperToggleGroup").Field("AllowSwitchOff", &SuperToggleGroup::AllowSwitchOff);
}

// Registers the handlers for text and image content and the two visuals from SuperButtonVisuals,
// each visual preceded by the nested type that its set is built from.
void RegisterButtonHandlers() {
    using Engine::ContentType;
    ContentType<SuperButtonTextHandler>("Corvane.UI.SuperButtonTextHandler")
        .Field("m_text", &SuperButtonTextHandler::m_text)
        .Field("m_smartText", &SuperButtonTextHandler::m_smartText);
    ContentType<SuperButtonImageHandler>("Corvane.UI.SuperButtonImageHandler")
        .Field("m_image", &SuperButtonImageHandler::m_image);

    using SuperButtonVisuals::ButtonStateToggleVisual;
    using ToggleStateSet = ButtonStateToggleVisual::ToggleStateSet;
    // The dotted name repeats the C++ nesting, which keeps this nested type's name apart from
    // those of other visuals.
    ContentType<ToggleStateSet>("Corvane.UI.SuperButtonVisuals.ButtonStateToggleVisual.ToggleStateSet")
        .Field("State", &ToggleStateSet::State)
        .Field("ExplicitOff", &ToggleStateSet::ExplicitOff)
        .Field("Target", &ToggleStateSet::Target);
    ContentType<ButtonStateToggleVisual>("Corvane.UI.SuperButtonVisuals.ButtonStateToggleVisual")
        .Field("m_toggleStateSet", &ButtonStateToggleVisual::m_toggleStateSet);

    using SuperButtonVisuals::ButtonTypeGraphicTintVisual;
    using TintColour = ButtonTypeGraphicTintVisual::TintColour;
    // One entry pairs a button type with a colour; m_buttonTypeColourSet below refers to such
    // entries.
    ContentType<TintColour>("Corvane.UI.SuperButtonVisuals.ButtonTypeGraphicTintVisual.TintColour")
        .Field("ButtonType", &TintColour::ButtonType)
        .Field("Colour", &TintColour::Colour);
    ContentType<ButtonTypeGraphicTintVisual>("Corvane.UI.SuperButtonVisuals.ButtonTypeGraphicTintVisual")
        .Field("m_buttonTypeColourSet", &ButtonTypeGraphicTintVisual::m_buttonTypeColourSet)
        .Field("m_graphics", &ButtonTypeGraphicTintVisual::m_graphics)
        .Field("m_tweenDuration", &ButtonTypeGraphicTintVisual::m_tweenDuration)
        .Field("m_handleDisabledColour", &ButtonTypeGraphicTintVisual::m_handleDisabledColour)
        .Field("m_disabledColour", &ButtonTypeGraphicTintVisual::m_disabledColour);
}

// Gathers the remaining widgets, which do not depend on the buttons or safe areas, and the credits
// data.
void RegisterPeriphery() {
    using Engine::ContentType;
    ContentType<ConsoleViewer>("Corvane.UI.ConsoleViewer")
        .Field("m_panel", &ConsoleViewer::m_panel)
        .Field("m_text", &ConsoleViewer::m_text)
        .Field("m_maxLogs", &ConsoleViewer::m_maxLogs);
    ContentType<FPSCounter>("Corvane.UI.FPSCounter").Field("m_updateFrequency", &FPSCounter::m_updateFrequency);
    using Timing = SpriteAsyncImage::UnloadTiming;
    // The name says AAsyncImage although the C++ enum is reached through SpriteAsyncImage. Content
    // uses the string, so changing it would break existing references.
    Engine::ContentEnum<Timing>("Corvane.UI.AAsyncImage.UnloadTiming",
                                {{"WhenDisabled", Timing::WhenDisabled}, {"WhenDestroyed", Timing::WhenDestroyed}});
    ContentType<SpriteAsyncImage>("Corvane.UI.SpriteAsyncImage")
        .Field("m_unload", &SpriteAsyncImage::m_unload)
        .Field("m_image", &SpriteAsyncImage::m_image);
    using Credits::CreditsData;
    ContentType<CreditsData>("Corvane.UI.Credits.CreditsData")
        .Field("m_coreTeam", &CreditsData::m_coreTeam)
        .Field("m_management", &CreditsData::m_management)
        .Field("m_supportAndPublishing", &CreditsData::m_supportAndPublishing)
        .Field("m_specialThanks", &CreditsData::m_specialThanks);
}

}  // namespace

// May be called repeatedly and from several threads: later calls do nothing, and a caller that
// arrives during the first run waits until it has finished. If a helper throws, the flag stays
// unset and the next call starts again from the first helper.
void RegisterWidgetsContentTypes() {
    static std::once_flag s_once;
    std::call_once(s_once, [] {
        RegisterSafeArea();
        RegisterButtonContent();
        RegisterButtons();
        RegisterButtonHandlers();
        RegisterPeriphery();
    });
}

}  // namespace Corvane::UI
