/*
 * Gives a menu entry its text, icon, sounds and press, and folds the older platform switches into
 * one flag set. Text passes the label to the virtual Localize, so a derived item can change how
 * its key is translated. Visibility depends on the flag set alone, which MigratePlatformFlags
 * writes.
 */
#include "ui/screens/data/UIItemData.h"

#include <cstdint>
#include <mutex>

#include "core/Log.h"
#include "engine/content/ContentType.h"
#include "ui/screens/data/ItemIcon.h"
#include "ui/screens/data/UISound.h"
#include "ui/screens/framework/AbstractUIAction.h"
#include "ui/screens/framework/LogID.h"
#include "ui/screens/framework/UIActionsContext.h"
#include "ui/screens/framework/UIResourcesProvider.h"

namespace Vitrel::UI::Data {

using Corvane::Core::PlatformUtility;

std::shared_ptr<Mirel::Localization::IRxLocale> UIItemData::Text() const {
    if (!_uiContext)
        Corvane::Core::Log::Error(LogID::UI(), "Undefined uicontext for label {0} of {1}", _label, name());
    return Localize(_label);
}

std::shared_ptr<Mirel::Localization::IRxLocale> UIItemData::Localize(const std::string& key) const {
    // Spelled out from the global namespace because the member Actions hides the namespace of that
    // name here.
    return ::Vitrel::UI::Actions::UIActionsContext::Localize(_uiContext.get(), key);
}

std::shared_ptr<Engine::Sprite> UIItemData::Icon() const { return ItemIcon(_uiResources.get(), _icon, name()); }

// Plays no sound itself, unlike ModeMenuItemData::Submit; PlayPressAudio is a separate call for
// whoever handles the press.
void UIItemData::Submit() {
    Corvane::Core::Log::Warning(LogID::UI(), "Submit");
    RunActionList(Actions, "Actions", name());
}

bool UIItemData::ShouldShow() const { return PlatformUtility::IsValidForActivePlatform(m_enabledPlatformFlags); }

void UIItemData::PlaySelectionAudio() const { PlayUISound(_uiContext.get(), m_selectionAudio); }

void UIItemData::PlayPressAudio() const { PlayUISound(_uiContext.get(), m_pressAudio); }

void MigratePlatformFlags(UIItemData& item) {
    if (item.m_migrated) return;
    // Starts with every bit set and takes bits away: -17 is -1 without bit 16.
    int32_t flags = item._disabledOnPc ? -17 : -1;
    // Replaces the value instead of editing it, so the PC case is repeated: -9 lacks bit 8, and
    // -25 lacks both 8 and 16.
    if (item._disabledOnPs4) flags = item._disabledOnPc ? -25 : -9;
    // Bit 4 is still set on every path to this line, so the XOR clears it: -1 becomes -5.
    if (item._disabledOnXBox) flags ^= 4;
    if (item._exceptOnNintendoSwitch) flags ^= 0x23;
    // Bits 1 and 2 are also part of 0x23 above. Alone, this switch turns -1 into -4; together with
    // _exceptOnNintendoSwitch, -1 becomes -36 and then -33, with both bits set again.
    if (item._disabledOnMobile) flags ^= 3;
    item.m_enabledPlatformFlags = static_cast<PlatformUtility::Platform>(flags);
    // Makes a later call return at once, so flags edited after the migration are not overwritten.
    item.m_migrated = true;
}

// Derived item classes may each call this for their base; the once flag lets a single call do the
// work.
void UIItemData::RegisterContentType() {
    static std::once_flag s_once;
    std::call_once(s_once, [] {
        Engine::ContentType<UIItemData>("Vitrel.UI.Data.UIItemData")
            .Field("_uiResources", &UIItemData::_uiResources)
            .Field("_uiContext", &UIItemData::_uiContext)
            .Field("_label", &UIItemData::_label)
            .Field("_icon", &UIItemData::_icon)
            .Field("_fontStyle", &UIItemData::_fontStyle)
            .Field("_fontSize", &UIItemData::_fontSize)
            .Field("_fontAlignment", &UIItemData::_fontAlignment)
            .Field("_vitrelFont", &UIItemData::_vitrelFont)
            .Field("_checkLock", &UIItemData::_checkLock)
            .Field("ActionsIfLockedNintendo", &UIItemData::ActionsIfLockedNintendo)
            .Field("ActionsIfLockedXbox", &UIItemData::ActionsIfLockedXbox)
            .Field("ActionsIfLockedPS4", &UIItemData::ActionsIfLockedPS4)
            .Field("Actions", &UIItemData::Actions)
            .Field("m_enabledPlatformFlags", &UIItemData::m_enabledPlatformFlags)
            .Field("m_selectionAudio", &UIItemData::m_selectionAudio)
            .Field("m_pressAudio", &UIItemData::m_pressAudio)
            .Field("_disabledOnPc", &UIItemData::_disabledOnPc)
            .Field("_disabledOnPs4", &UIItemData::_disabledOnPs4)
            .Field("_disabledOnXBox", &UIItemData::_disabledOnXBox)
            .Field("_exceptOnNintendoSwitch", &UIItemData::_exceptOnNintendoSwitch)
            .Field("_disabledOnMobile", &UIItemData::_disabledOnMobile)
            .Field("m_migrated", &UIItemData::m_migrated);
    });
}

}  // namespace Vitrel::UI::Data
