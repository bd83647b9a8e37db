/*
 * Ties the debug components, their fields and one enum to the string names that content uses for
 * them, once per process.
 */
#include "ui/menus/debug/DebugContentTypes.h"

#include <mutex>

#include "engine/content/ContentType.h"
#include "ui/menus/debug/CircularMenu.h"
#include "ui/menus/debug/FakeProfilePicker.h"
#include "ui/menus/debug/OnScreenLog.h"
#include "ui/menus/debug/TempDebagToScrin.h"

namespace Vitrel::UI {

void RegisterDebugContentTypes() {
    static std::once_flag s_once;
    // Later calls do nothing, and a call made while the first is still running waits for it to
    // finish.
    std::call_once(s_once, [] {
        using Engine::ContentType;
        // No fields to fill: this overlay looks up its label on its own object.
        ContentType<TempDebagToScrin>("Vitrel.UI.TempDebagToScrin");
        ContentType<OnScreenLog>("Vitrel.UI.OnScreenLog").Field("_text", &OnScreenLog::_text);
        // The enum behind the _menuType field below, registered ahead of the type that uses it. A
        // new enumerator needs its name added to this list.
        Engine::ContentEnum<CircularMenu::MenuType>(
            "Vitrel.UI.CircularMenu.MenuType",
            {{"ModeMenu", CircularMenu::MenuType::ModeMenu}, {"WorldMenu", CircularMenu::MenuType::WorldMenu}});
        // Only the authored members are listed; the angle limits and the flags keep their C++
        // defaults.
        ContentType<CircularMenu>("Vitrel.UI.CircularMenu")
            .Field("_animator", &CircularMenu::_animator)
            .Field("_modeSelectTransform", &CircularMenu::_modeSelectTransform)
            .Field("_menuType", &CircularMenu::_menuType);
        ContentType<FakeProfileButton>("Vitrel.UI.FakeProfileButton")
            .Field("_zephronIdText", &FakeProfileButton::_zephronIdText)
            .Field("_guidText", &FakeProfileButton::_guidText);
        ContentType<FakeProfileGUIDPopup>("Vitrel.UI.FakeProfileGUIDPopup")
            .Field("_inputField", &FakeProfileGUIDPopup::_inputField)
            .Field("_submitButton", &FakeProfileGUIDPopup::_submitButton);
        ContentType<FakeProfileMenu>("Vitrel.UI.FakeProfileMenu");
        ContentType<FakeProfilePicker>("Vitrel.UI.FakeProfilePicker")
            .Field("_buttonTemplate", &FakeProfilePicker::_buttonTemplate)
            .Field("_container", &FakeProfilePicker::_container)
            .Field("_guidPopup", &FakeProfilePicker::_guidPopup);
    });
}

}  // namespace Vitrel::UI
