/*
 * Supplies the platform gate, the registration of the shared authored fields and the conversion of
 * four older switches into one flag set. The gate reads only the flag set, so a switch has no
 * effect until the conversion has folded it in.
 */
#include "ui/screens/framework/AbstractUIAction.h"

#include <mutex>

#include "engine/content/ContentType.h"
#include "ui/screens/framework/UIActionsContext.h"  // the context type the field names

namespace Vitrel::UI::Actions {

using Corvane::Core::PlatformUtility;

bool AbstractUIAction::Do(const std::shared_ptr<Data::IUIItemData>&) { return IsEnabledOnPlatform(); }

bool AbstractUIAction::IsEnabledOnPlatform() const {
    return PlatformUtility::IsValidForActivePlatform(m_enabledPlatformFlags);
}

void MigratePlatformFlags(AbstractUIAction& action) {
    // The fold starts from Everything and not from the current flags, so without this guard a
    // second run would overwrite flags edited since the first.
    if (action.m_migrated) return;
    int32_t flags = static_cast<int32_t>(PlatformUtility::Platform::Everything);
    auto clear = [&flags](bool disabled, PlatformUtility::Platform platform) {
        // Removes just this platform's bits: with the PC and PS4 switches on, the result is
        // Everything without those two.
        if (disabled) flags &= ~static_cast<int32_t>(platform);
    };
    clear(action._disabledOnPc, PlatformUtility::Platform::PC);
    clear(action._disabledOnPs4, PlatformUtility::Platform::PS4);
    clear(action._disabledOnXBox, PlatformUtility::Platform::XBoxOne);
    clear(action._disabledOnNintendo, PlatformUtility::Platform::Switch);
    action.m_enabledPlatformFlags = static_cast<PlatformUtility::Platform>(flags);
    action.m_migrated = true;
}

void AbstractUIAction::RegisterContentType() {
    static std::once_flag s_once;
    // However often registration is called, the first call does the work; callers on other threads
    // wait until it has finished.
    std::call_once(s_once, [] {
        Engine::ContentType<AbstractUIAction>("Vitrel.UI.Actions.AbstractUIAction")
            .Field("_context", &AbstractUIAction::_context)
            .Field("m_enabledPlatformFlags", &AbstractUIAction::m_enabledPlatformFlags)
            .Field("_disabledOnPc", &AbstractUIAction::_disabledOnPc)
            .Field("_disabledOnPs4", &AbstractUIAction::_disabledOnPs4)
            .Field("_disabledOnXBox", &AbstractUIAction::_disabledOnXBox)
            .Field("_disabledOnNintendo", &AbstractUIAction::_disabledOnNintendo)
            .Field("m_migrated", &AbstractUIAction::m_migrated);
    });
}

}  // namespace Vitrel::UI::Actions
