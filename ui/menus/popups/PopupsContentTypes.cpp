/*
 * Ties the type names of the popup screens to their classes, and their authored field names to the
 * members that hold them. Each entry starts from one shared helper for the generic screen's fields
 * and then chains the fields of its own class. A once flag guards the whole list, so calling the
 * registration again adds nothing.
 */
#include "ui/menus/popups/PopupsContentTypes.h"

#include <mutex>

#include "engine/content/ContentType.h"
#include "ui/menus/popups/ConfirmationScreen.h"
#include "ui/menus/popups/ConfirmationScreenPlaystationPCControllers.h"
#include "ui/menus/popups/OKMenuScreen.h"
#include "ui/menus/popups/OKScreenXboxControllers.h"
#include "ui/menus/popups/PopupInGameScreen.h"
#include "ui/menus/popups/PopupScreen.h"
#include "ui/menus/popups/RateGamePopup.h"

namespace Vitrel::UI {

namespace {

// The generic screen's authored fields, read first by every screen here.
template <typename T>
Engine::ContentType<T> Screen(const char* name) {
    // The builder is a temporary that dies with this statement, so it goes out by value; the move
    // applies to the result of the whole chain.
    return std::move(Engine::ContentType<T>(name)
                         .Field("m_selectionHandler", &T::m_selectionHandler)
                         .Field("m_leftHint", &T::m_leftHint)
                         .Field("m_rightHint", &T::m_rightHint)
                         .Field("m_flipInputForRTLLanguage", &T::m_flipInputForRTLLanguage));
}

}  // namespace

void RegisterPopupsContentTypes() {
    static std::once_flag s_once;
    // Callers on other threads wait here until the first has finished. If the lambda throws, the
    // flag stays unset and the next call runs the list from the start.
    std::call_once(s_once, [] {
        // The compiler checks the member pointers but not the strings. Renaming a member leaves
        // its string as it was, and a misspelt string still compiles.
        Screen<PopupScreen>("Vitrel.UI.PopupScreen")
            .Field("m_header", &PopupScreen::m_header)
            .Field("m_content", &PopupScreen::m_content)
            .Field("m_touchContent", &PopupScreen::m_touchContent);
        // Header, content and touch content are inherited from PopupScreen, yet this entry does
        // not build on the one above, so they are listed again. A field added to PopupScreen has
        // to go into both.
        Screen<PopupInGameScreen>("Vitrel.UI.PopupInGameScreen")
            .Field("m_header", &PopupInGameScreen::m_header)
            .Field("m_content", &PopupInGameScreen::m_content)
            .Field("m_touchContent", &PopupInGameScreen::m_touchContent)
            .Field("m_animation", &PopupInGameScreen::m_animation)
            .Field("m_showAnimation", &PopupInGameScreen::m_showAnimation)
            .Field("m_hideAnimation", &PopupInGameScreen::m_hideAnimation);
        Screen<ConfirmationScreen>("Vitrel.UI.ConfirmationScreen")
            .Field("m_text", &ConfirmationScreen::m_text)
            .Field("m_yesButton", &ConfirmationScreen::m_yesButton)
            .Field("m_noButton", &ConfirmationScreen::m_noButton);
        Screen<OKMenuScreen>("Vitrel.UI.OKMenuScreen")
            .Field("m_text", &OKMenuScreen::m_text)
            .Field("m_button", &OKMenuScreen::m_button);
        Screen<OKScreenXboxControllers>("Vitrel.UI.OKScreenXboxControllers")
            .Field("m_text", &OKScreenXboxControllers::m_text)
            .Field("m_continueButtonText", &OKScreenXboxControllers::m_continueButtonText)
            .Field("m_continueButton", &OKScreenXboxControllers::m_continueButton);
        using Reconnect = ConfirmationScreenPlaystationPCControllers;
        // The alias shortens only the C++ side; the registered string keeps the full class name.
        Screen<Reconnect>("Vitrel.UI.ConfirmationScreenPlaystationPCControllers")
            .Field("m_text", &Reconnect::m_text)
            .Field("m_continueButtonText", &Reconnect::m_continueButtonText)
            .Field("m_mainMenuButtonText", &Reconnect::m_mainMenuButtonText)
            .Field("m_continueButton", &Reconnect::m_continueButton);
        Screen<RateGamePopup>("Vitrel.UI.RateGamePopup")
            .Field("m_havingFunBlock", &RateGamePopup::m_havingFunBlock)
            .Field("m_greatToHearBlock", &RateGamePopup::m_greatToHearBlock)
            .Field("m_sorryToHearBlockApple", &RateGamePopup::m_sorryToHearBlockApple)
            .Field("m_sorryToHearBlockGoogle", &RateGamePopup::m_sorryToHearBlockGoogle);
    });
}

}  // namespace Vitrel::UI
