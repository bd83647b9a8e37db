/*
 * Resolves a mode card's text, icon and sounds through the context and resources it holds, and
 * carries out its press. Submit plays the press sound, lets PrepareInput set the player count that
 * _scoresSection calls for, and runs Actions only if that succeeded. SubmitIfLocked shares the
 * sound but has no input step.
 */
#include "ui/screens/data/ModeMenuItemData.h"

#include "core/Log.h"
#include "engine/content/ContentType.h"
#include "ui/screens/data/ItemIcon.h"
#include "shell/startup/IInputManager.h"
#include "ui/screens/data/ReactiveLabel.h"
#include "ui/screens/data/UISound.h"
#include "ui/screens/framework/AbstractUIAction.h"
#include "ui/screens/framework/LogID.h"
#include "ui/screens/framework/UIActionsContext.h"
#include "ui/screens/framework/UIResourcesProvider.h"

namespace Vitrel::UI::Data {

using Corvane::Core::PlatformUtility;
using Section = Gameplay::ScoresSection;

std::shared_ptr<Mirel::Localization::IRxLocale> ModeMenuItemData::Text() const {
    return ReactiveLabel(_uiContext.get(), _label, name());
}

std::shared_ptr<Engine::Sprite> ModeMenuItemData::Icon() const { return ItemIcon(_uiResources.get(), _icon, name()); }

bool ModeMenuItemData::ShouldShow() const { return PlatformUtility::IsValidForActivePlatform(m_enabledPlatformFlags); }

void ModeMenuItemData::PlaySelectionAudio() const { PlayUISound(_uiContext.get(), m_selectionAudio); }

bool ModeMenuItemData::PrepareInput() const {
    // Tested before the input manager is looked up, so a story card can start even with no context
    // or no manager.
    if (_scoresSection == Section::StoryMode) return true;
    IInputManager* input = _uiContext ? _uiContext->InputManager() : nullptr;
    if (!input) {
        Corvane::Core::Log::Error(LogID::UI(), "No input manager to start {0}", name());
        return false;
    }
    // The two co-op boards are the only ones that ask for two players. After a failed switch the
    // result of going back to one player is ignored: the answer is false either way, so Submit
    // runs no actions.
    if (_scoresSection == Section::EndlessCoop || _scoresSection == Section::TimeAttackCoop) {
        if (input->SwitchToCoop()) return true;
        input->SwitchToSingle(false);
        return false;
    }
    if (input->SwitchToSingle(false)) return true;
    input->SwitchToSingle(false);
    return false;
}

void ModeMenuItemData::Submit() {
    // Comes before the input step, so the sound is requested even for a press that PrepareInput
    // then turns down.
    PlayUISound(_uiContext.get(), m_pressAudio);
    if (!PrepareInput()) return;
    RunActionList(Actions, "Actions", name());
}

// Leaves the player count as it was, so ActionsIfLocked must not count on the mode's input being
// ready.
void ModeMenuItemData::SubmitIfLocked() {
    PlayUISound(_uiContext.get(), m_pressAudio);
    RunActionList(ActionsIfLocked, "ActionsIfLocked", name());
}

// The class does not derive from UIItemData, so fields of the same name there, such as _label and
// _icon, have to be listed here again.
void ModeMenuItemData::RegisterContentType() {
    Engine::ContentType<ModeMenuItemData>("Vitrel.UI.Data.ModeMenuItemData")
        .Field("_requireWorldCompleted", &ModeMenuItemData::_requireWorldCompleted)
        .Field("_requireEndlessMode", &ModeMenuItemData::_requireEndlessMode)
        .Field("_requireEndlessCoopMode", &ModeMenuItemData::_requireEndlessCoopMode)
        .Field("_showBorders", &ModeMenuItemData::_showBorders)
        .Field("_uiContext", &ModeMenuItemData::_uiContext)
        .Field("_uiResources", &ModeMenuItemData::_uiResources)
        .Field("_label", &ModeMenuItemData::_label)
        .Field("_icon", &ModeMenuItemData::_icon)
        .Field("_fontStyle", &ModeMenuItemData::_fontStyle)
        .Field("_fontSize", &ModeMenuItemData::_fontSize)
        .Field("_fontAlignment", &ModeMenuItemData::_fontAlignment)
        .Field("Actions", &ModeMenuItemData::Actions)
        .Field("ActionsIfLocked", &ModeMenuItemData::ActionsIfLocked)
        .Field("_scoresSection", &ModeMenuItemData::_scoresSection)
        .Field("m_enabledPlatformFlags", &ModeMenuItemData::m_enabledPlatformFlags)
        .Field("m_selectionAudio", &ModeMenuItemData::m_selectionAudio)
        .Field("m_pressAudio", &ModeMenuItemData::m_pressAudio);
}

}  // namespace Vitrel::UI::Data
