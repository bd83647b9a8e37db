/*
 * Describes the focus model's types to the content system: each authored type name is tied to a
 * C++ type and each field name to the member it fills. The work happens in one guarded pass, so
 * callers may ask for it repeatedly. Base types are described before the controls that build on
 * them. Members left out, such as an option's current index, are runtime state and keep their C++
 * defaults.
 */
#include "ui/screens/generic/GenericScreenContentTypes.h"

#include <mutex>

#include "engine/content/ContentType.h"
#include "ui/screens/generic/GenericScreen.h"
#include "ui/screens/generic/SelectableOption.h"
#include "ui/screens/generic/SelectableSlider.h"
#include "ui/screens/generic/SelectableWidget.h"
#include "ui/screens/generic/SelectionGroupHandler.h"
#include "ui/screens/generic/UIInput.h"

namespace Vitrel::UI {

void RegisterGenericScreenContentTypes() {
    static std::once_flag s_once;
    // Concurrent callers wait until the first pass is complete, and later calls skip it. If the
    // pass throws, the flag stays unset and the next call runs it again.
    std::call_once(s_once, [] {
        using Engine::ContentEnum;
        using Engine::ContentType;
        // The strings are the authored spellings of the modes. A new NavigationMode value needs a
        // pair here before content can name it.
        ContentEnum<NavigationMode>("Vitrel.UI.NavigationMode", {{"None", NavigationMode::None},
                                                                 {"Horizontal", NavigationMode::Horizontal},
                                                                 {"Vertical", NavigationMode::Vertical},
                                                                 {"Automatic", NavigationMode::Automatic},
                                                                 {"Explicit", NavigationMode::Explicit}});
        // The names are given as strings apart from the member pointers, so renaming a C++ member
        // does not by itself change the authored name. Changing a string does, and existing
        // content would have to follow.
        ContentType<SelectableWidgetNavigation>("Vitrel.UI.SelectableWidgetNavigation")
            .Field("Mode", &SelectableWidgetNavigation::Mode)
            .Field("WrapAround", &SelectableWidgetNavigation::WrapAround)
            .Field("Left", &SelectableWidgetNavigation::Left)
            .Field("Right", &SelectableWidgetNavigation::Right)
            .Field("Up", &SelectableWidgetNavigation::Up)
            .Field("Down", &SelectableWidgetNavigation::Down);
        ContentType<SelectableWidget>("Vitrel.UI.SelectableWidget")
            .Field("m_navigation", &SelectableWidget::m_navigation)
            .Field("m_selectable", &SelectableWidget::m_selectable)
            .Field("m_submitAction", &SelectableWidget::m_submitAction)
            .Field("m_buttonAudio", &SelectableWidget::m_buttonAudio);
        // Navigation and selectable are listed here again, as they are for SelectableWidget,
        // because neither entry names a base.
        ContentType<SelectionGroupHandler>("Vitrel.UI.SelectionGroupHandler")
            .Field("m_navigation", &SelectionGroupHandler::m_navigation)
            .Field("m_selectable", &SelectionGroupHandler::m_selectable)
            .Field("m_defaultSelection", &SelectionGroupHandler::m_defaultSelection);
        ContentType<OptionData>("Vitrel.UI.OptionData")
            .Field("Label", &OptionData::Label)
            .Field("Actions", &OptionData::Actions);
        // Base brings in the group's navigation, selectable and default selection, so only the
        // control's own fields follow. The audio controller is absent because it is handed over at
        // runtime through SetAudioController.
        ContentType<SelectableControl>("Vitrel.UI.SelectableControl")
            .Base<SelectionGroupHandler>()
            .Field("m_selectedState", &SelectableControl::m_selectedState)
            .Field("m_selectionAudio", &SelectableControl::m_selectionAudio);
        // The chain runs from option to control to group, so an authored option can also set the
        // selected look, the selection sound and the group's fields.
        ContentType<SelectableOption>("Vitrel.UI.SelectableOption")
            .Base<SelectableControl>()
            .Field("m_disableLeftRightNavigation", &SelectableOption::m_disableLeftRightNavigation)
            .Field("m_value", &SelectableOption::m_value)
            .Field("m_leftButton", &SelectableOption::m_leftButton)
            .Field("m_rightButton", &SelectableOption::m_rightButton)
            .Field("m_options", &SelectableOption::m_options)
            .Field("m_pressEvent", &SelectableOption::m_pressEvent);
        ContentType<SelectableSlider>("Vitrel.UI.SelectableSlider")
            .Base<SelectableControl>()
            .Field("m_slider", &SelectableSlider::m_slider)
            .Field("m_slideAudio", &SelectableSlider::m_slideAudio);
        // These four members are declared in AGenericScreen, which has no entry of its own here;
        // another screen built on that template has to list them itself.
        ContentType<GenericScreen>("Vitrel.UI.GenericScreen")
            .Field("m_selectionHandler", &GenericScreen::m_selectionHandler)
            .Field("m_leftHint", &GenericScreen::m_leftHint)
            .Field("m_rightHint", &GenericScreen::m_rightHint)
            .Field("m_flipInputForRTLLanguage", &GenericScreen::m_flipInputForRTLLanguage);
        ContentType<UIInput>("Vitrel.UI.UIInput")
            .Field("_submitButton", &UIInput::_submitButton)
            .Field("_cancelButton", &UIInput::_cancelButton)
            .Field("_pauseButton", &UIInput::_pauseButton)
            .Field("_restartButton", &UIInput::_restartButton)
            .Field("_prevVButton", &UIInput::_prevVButton)
            .Field("_nextVButton", &UIInput::_nextVButton)
            .Field("_prevHButton", &UIInput::_prevHButton)
            .Field("_nextHButton", &UIInput::_nextHButton)
            .Field("_nonactive", &UIInput::_nonactive);
    });
}

}  // namespace Vitrel::UI
