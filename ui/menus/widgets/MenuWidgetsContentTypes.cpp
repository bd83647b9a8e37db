/*
 * Describes the menu widgets to the content system: each type gets the name content uses for it,
 * and its authored members are bound to keys. The bindings are member pointers or getter and
 * setter pairs, so a renamed member needs its binding changed here, while the key string can stay
 * as it is. Everything runs inside a single once-only block, which also registers the sheen
 * shaders and the text bindings.
 */
#include "ui/menus/widgets/CanvasDPI.h"
#include "ui/menus/widgets/DPICanvasScaler.h"
#include "ui/menus/widgets/InchBox.h"
#include "ui/menus/widgets/MenuWidgetsContentTypes.h"

#include <mutex>

#include "engine/content/ContentType.h"
#include "ui/menus/widgets/ButtonSelectionDisabler.h"
#include "ui/menus/widgets/ControlsConsoleLocales.h"
#include "ui/menus/widgets/Hint.h"
#include "ui/menus/widgets/LoopingScrollRect.h"
#include "ui/menus/widgets/MeshedImage.h"
#include "ui/menus/widgets/SheenShaders.h"
#include "ui/menus/widgets/UISheen.h"
#include "ui/menus/widgets/PointCounterMesh.h"
#include "ui/menus/widgets/PointerDisabler.h"
#include "ui/menus/widgets/ProgressBar.h"
#include "ui/menus/widgets/RestartLoadingScreen.h"
#include "ui/menus/widgets/SelectorFrame.h"
#include "ui/menus/widgets/SpriteAssetChooser.h"
#include "ui/menus/widgets/TextBindingsContentTypes.h"
#include "ui/menus/widgets/TimeScaleIndependentAnimation.h"
#include "ui/menus/widgets/UIElementRectZOverride.h"
#include "ui/menus/widgets/UIScaler.h"
#include "ui/menus/widgets/VersionLabel.h"

namespace Vitrel::UI {

// Call this before loading content that names these types. Repeated calls are harmless, and a call
// made while another thread is registering waits for it to finish.
void RegisterMenuWidgetsContentTypes() {
    static std::once_flag s_once;
    // If the block throws, the flag stays unset and the next call runs the whole block again from
    // the top.
    std::call_once(s_once, [] {
        using Engine::ContentType;
        // The DPI helpers; the scaler keeps no namespace in content.
        ContentType<DPICanvasScaler>("DPICanvasScaler")
            .Base<Engine::CanvasScaler>()
            .Field("m_minPhysicalHeight", &DPICanvasScaler::m_minPhysicalHeight)
            .Field("m_consoleAndPCFixedDPI", &DPICanvasScaler::m_consoleAndPCFixedDPI);
        // Only the authored reference is bound; the measured DPI is left out because Start works
        // it out for the screen in use.
        ContentType<CanvasDPI>("Vitrel.UI.CanvasDPI").Field("m_canvas", &CanvasDPI::m_canvas);
        // The CanvasDPI reference is not bound, since InchBox looks it up among its parents in
        // Start.
        ContentType<InchBox>("Vitrel.UI.InchBox").Field("m_image", &InchBox::m_image);
        // The digit-mesh counter and its pulsing holder.
        ContentType<PointCounterAnimation>("Vitrel.UI.PointCounterAnimation")
            .Field("_defaultScale", &PointCounterAnimation::m_defaultScale)
            .Field("_multyScale", &PointCounterAnimation::m_multiScale)
            .Field("_increaseSpeed", &PointCounterAnimation::m_increaseSpeed)
            .Field("_decreaseSpeed", &PointCounterAnimation::m_decreaseSpeed)
            .Field("_increaseMaxCount", &PointCounterAnimation::m_increaseMaxCount);
        // The keys start with an underscore where the members start with m_. The two spellings are
        // independent, so the strings must keep matching the content even if the members are
        // renamed.
        ContentType<PointCounterMesh>("Vitrel.UI.PointCounterMesh")
            .Field("_withDebugLog", &PointCounterMesh::m_withDebugLog)
            .Field("_letterMaterial", &PointCounterMesh::m_letterMaterial)
            .Field("_letterImages", &PointCounterMesh::m_letterImages)
            .Field("_letterCommas", &PointCounterMesh::m_letterCommas)
            .Field("_shaderLetterDistanceVal", &PointCounterMesh::m_shaderLetterDistanceVal)
            .Field("_shaderLetterOffsetName", &PointCounterMesh::m_shaderLetterOffsetName)
            .Field("_letterSpeed", &PointCounterMesh::m_letterSpeed)
            .Field("_holderAnimation", &PointCounterMesh::m_holderAnimation)
            .Field("_hideOnFinish", &PointCounterMesh::m_hideOnFinish)
            .Field("_alwaysClosestWay", &PointCounterMesh::m_alwaysClosestWay)
            .Field("_showAllDigits", &PointCounterMesh::m_showAllDigits);
        // The type name carries its namespace, unlike the canvas scaler's above, and has to match
        // the content's spelling exactly.
        ContentType<RestartLoadingScreen>("Vitrel.UI.RestartLoadingScreen")
            .Field("m_canvasGroup", &RestartLoadingScreen::m_canvasGroup);
        // Placed ahead of UISheen, whose shader property is resolved by name through Shader::Find.
        SheenShaders::Register();
        // Gives the blend modes their text names. Reordering the C++ enumerators leaves these
        // names valid, but a new mode needs a line here to have one. UISheen's m_blendMode below
        // is of this type.
        Engine::ContentEnum<UISheen::BlendMode>("Vitrel.UI.UISheen.BlendMode",
                                                {{"SheenAlphaBlend", UISheen::BlendMode::SheenAlphaBlend},
                                                 {"SheenAdditive", UISheen::BlendMode::SheenAdditive},
                                                 {"SheenOverlay", UISheen::BlendMode::SheenOverlay}});
        // Most members are bound directly, but two go through functions. The shader is written as
        // its name, or an empty string when none is set, and found again by that name on reading.
        // The sheen value goes through SetSheenValue, so any work the setter does also happens
        // when content sets it.
        ContentType<UISheen>("Vitrel.UI.UISheen")
            // The shader by its registered name.
            .Property(
                "m_shaderFX",
                [](const UISheen& s) { return s.m_shaderFX ? s.m_shaderFX->name() : std::string(); },
                [](UISheen& s, std::string name) { s.m_shaderFX = Engine::Shader::Find(name); })
            .Field("m_sheenTexture", &UISheen::m_sheenTexture)
            .Field("m_sheenColour", &UISheen::m_sheenColour)
            .Field("m_sheenThickness", &UISheen::m_sheenThickness)
            .Field("m_shear", &UISheen::m_shear)
            .Property("m_sheenValue", &UISheen::SheenValue, &UISheen::SetSheenValue)
            .Field("m_sheenMasked", &UISheen::m_sheenMasked)
            .Field("m_blendMode", &UISheen::m_blendMode)
            .Field("m_autoAnimate", &UISheen::m_autoAnimate)
            .Field("m_delay", &UISheen::m_delay)
            .Field("m_duration", &UISheen::m_duration)
            .Field("m_ignoreTimeScale", &UISheen::m_ignoreTimeScale);
        // Naming the base links this type to the image type it extends, so only the member it adds
        // is listed here.
        ContentType<MeshedImage>("Vitrel.UI.MeshedImage")
            .Base<Engine::UI::Image>()
            .Field("_wSlices", &MeshedImage::_wSlices);
        // Only the authored tuning values are bound. The drag state, the current speeds and the
        // tween belong to a running view: Awake sets the automatic speed from m_constantVelocity,
        // and the rest start from their defaults.
        ContentType<LoopingScrollRect>("Vitrel.UI.LoopingScrollRect")
            .Base<Engine::ScrollRect>()
            .Field("m_constantVelocity", &LoopingScrollRect::m_constantVelocity)
            .Field("m_constantVelocityEaseOnDragRelease", &LoopingScrollRect::m_constantVelocityEaseOnDragRelease)
            .Field("m_dragInertiaDecelerationRate", &LoopingScrollRect::m_dragInertiaDecelerationRate)
            .Field("m_controllerMoveForce", &LoopingScrollRect::m_controllerMoveForce)
            .Field("m_controllerMoveMaxVelocity", &LoopingScrollRect::m_controllerMoveMaxVelocity);
        // The state name is bound along with the m_playOnStart flag, so both can be set in content
        // without code.
        ContentType<TimeScaleIndependentAnimation>("Vitrel.UI.TimeScaleIndependentAnimation")
            .Field("m_playOnStart", &TimeScaleIndependentAnimation::m_playOnStart)
            .Field("m_playOnStartStateName", &TimeScaleIndependentAnimation::m_playOnStartStateName)
            .Field("m_animation", &TimeScaleIndependentAnimation::m_animation);
        ContentType<UIScaler>("Vitrel.UI.UIScaler").Field("factor", &UIScaler::factor);
        // These keys equal the member names, underscores included.
        ContentType<UIElementRectZOverride>("Vitrel.UI.UIElementRectZOverride")
            .Field("_zCoordOverrideOnStart", &UIElementRectZOverride::_zCoordOverrideOnStart)
            .Field("_rect", &UIElementRectZOverride::_rect);
        ContentType<PointerDisabler>("Vitrel.UI.PointerDisabler").Field("m_inputModule", &PointerDisabler::m_inputModule);
        // Has no authored members, but still needs its entry so that content can name the type.
        ContentType<ButtonSelectionDisabler>("Vitrel.UI.ButtonSelectionDisabler");
        ContentType<SelectorFrame>("Vitrel.UI.SelectorFrame").Field("_animator", &SelectorFrame::_animator);
        // Holds one key per console choice, plus _forceSelectAsset; a further console would need
        // both a member and a line here.
        ContentType<SpriteAssetChooser>("Vitrel.UI.SpriteAssetChooser")
            .Field("_text", &SpriteAssetChooser::_text)
            .Field("_switch", &SpriteAssetChooser::_switch)
            .Field("_xbox", &SpriteAssetChooser::_xbox)
            .Field("_ps4", &SpriteAssetChooser::_ps4)
            .Field("_forceSelectAsset", &SpriteAssetChooser::_forceSelectAsset);
        // The whole table is bound as one map field, so new wording needs only a content change
        // and no new binding.
        ContentType<ControlsConsoleLocales>("Vitrel.UI.ControlsConsoleLocales").Field("_dic", &ControlsConsoleLocales::_dic);
        // The running tween is not bound; Hint's copy constructor leaves it out too, so a copy
        // never shares a fade with its source.
        ContentType<Components::Hint>("Vitrel.UI.Components.Hint")
            .Field("m_localiseSmartText", &Components::Hint::m_localiseSmartText)
            .Field("m_canvasGroup", &Components::Hint::m_canvasGroup);
        // Like Hint, this type sits in the nested Components namespace, and its content name
        // includes that part.
        ContentType<Components::VersionLabel>("Vitrel.UI.Components.VersionLabel")
            .Field("m_text", &Components::VersionLabel::m_text);
        ContentType<ProgressBar>("Vitrel.UI.ProgressBar")
            .Field("_animator", &ProgressBar::_animator)
            .Field("_mask", &ProgressBar::_mask)
            .Field("_fill", &ProgressBar::_fill)
            .Field("_currentPlaceMarker", &ProgressBar::_currentPlaceMarker);
        // Runs under the same once flag, so the text bindings are registered together with the
        // widgets, and not again by a later call to this function.
        RegisterTextBindingsContentTypes();
    });
}

}  // namespace Vitrel::UI
