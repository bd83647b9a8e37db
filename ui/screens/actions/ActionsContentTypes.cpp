/*
 * Gives the UI actions, and three enums they use, their content types by calling one registration
 * after another. RegisterActionsContentTypes runs the whole sequence once: the base class, then
 * the actions that move between screens, then one helper for the game flow and one for lists and
 * settings. Each helper registers its enums ahead of its actions. Nothing here finds classes by
 * itself, so a new action needs its include and a call in one of these lists.
 */
#include "ui/screens/actions/ActionsContentTypes.h"

#include <mutex>

#include "engine/content/ContentType.h"
#include "gameplay/data/VitrelHintId.h"
#include "input/RumbleResources.h"
#include "localisation/Language.h"

#include "ui/screens/actions/AudioActions.h"
#include "ui/screens/actions/ConditionActions.h"
#include "ui/screens/actions/LanguageActions.h"
#include "ui/screens/actions/LogActions.h"
#include "ui/screens/actions/QualityActions.h"
#include "ui/screens/actions/RumbleActions.h"
#include "ui/screens/actions/ScoreModeActions.h"
#include "ui/screens/actions/SettingsSaveActions.h"
#include "ui/screens/actions/BackScreenAction.h"
#include "ui/screens/actions/CleanStackUiWithMultipleTargetAction.h"
#include "ui/screens/actions/CleanUIStackToTargetAction.h"
#include "ui/screens/actions/ExitToMainMenuAction.h"
#include "ui/screens/actions/ShowDatadScreenAction.h"
#include "ui/screens/actions/ShowMainMenuAction.h"
#include "ui/screens/actions/ShowSelectInputAction.h"
#include "ui/screens/actions/StartGameAction.h"
#include "ui/screens/actions/ChangeControllerAction.h"
#include "ui/screens/actions/ContactUsAction.h"
#include "ui/screens/actions/ContinueToNextWorldAction.h"
#include "ui/screens/actions/DarkenatorActions.h"
#include "ui/screens/actions/ExitGameAction.h"
#include "ui/screens/actions/FlashScreenAction.h"
#include "ui/screens/actions/GameOverCountdownShowAction.h"
#include "ui/screens/actions/GameOverScreenShowAction.h"
#include "ui/screens/actions/PauseAction.h"
#include "ui/screens/actions/PausedConditionalAction.h"
#include "ui/screens/actions/PlayIntroAction.h"
#include "ui/screens/actions/PlayOutroAction.h"
#include "ui/screens/actions/RestartLevelAction.h"
#include "ui/screens/actions/RestartWorldAction.h"
#include "ui/screens/actions/ResultsScreenDisplayAction.h"
#include "ui/screens/actions/ShowGameHelpScreenAction.h"
#include "ui/screens/actions/ShowGameHintScreenAction.h"
#include "ui/screens/actions/ShowGameModeHintAction.h"
#include "ui/screens/actions/ShowHintLockedAction.h"
#include "ui/screens/actions/ShowProgressionHints.h"
#include "ui/screens/actions/ShowUnlockingInfoAction.h"
#include "ui/screens/actions/SkipTutorialAction.h"
#include "ui/screens/actions/StopCinematicAndExitToMenu.h"
#include "ui/screens/actions/StopIntroAction.h"
#include "ui/screens/actions/StopOutroAction.h"
#include "ui/screens/actions/UnPauseAction.h"
#include "ui/screens/actions/WorldPlayAction.h"
#include "ui/screens/actions/WorldStopAction.h"

namespace Vitrel::UI::Actions {

namespace {

// The actions that start, pause and end worlds, play the cinematics and show
// the hints.
void RegisterGameFlowActions() {
    // The quoted names are written by hand and do not follow the C++ enumerators. Renaming an
    // enumerator leaves its quoted name as it was, and a new enumerator has no name here until a
    // pair is added for it.
    Engine::ContentEnum<Gameplay::VitrelHintId>("Vitrel.Gameplay.VitrelHintId",
                                                {{"Continue", Gameplay::VitrelHintId::Continue},
                                                 {"ScoreToggle", Gameplay::VitrelHintId::ScoreToggle}});
    WorldPlayAction::RegisterContentType();
    WorldStopAction::RegisterContentType();
    RestartLevelAction::RegisterContentType();
    RestartWorldAction::RegisterContentType();
    ContinueToNextWorldAction::RegisterContentType();
    PauseAction::RegisterContentType();
    UnPauseAction::RegisterContentType();
    PausedConditionalAction::RegisterContentType();
    SkipTutorialAction::RegisterContentType();
    ExitGameAction::RegisterContentType();
    ContactUsAction::RegisterContentType();
    PlayIntroAction::RegisterContentType();
    PlayOutroAction::RegisterContentType();
    StopIntroAction::RegisterContentType();
    StopOutroAction::RegisterContentType();
    StopCinematicAndExitToMenu::RegisterContentType();
    ShowProgressionHints::RegisterContentType();
    ShowGameHintScreenAction::RegisterContentType();
    ShowHintLockedAction::RegisterContentType();
    ShowGameModeHintAction::RegisterContentType();
    // One field of this action is a VitrelHintId, the enum registered at the top of this function.
    // Keep the enum ahead of it.
    ChangeControllerAction::RegisterContentType();
    ShowGameHelpScreenAction::RegisterContentType();
    ShowDarkenatorAction::RegisterContentType();
    HideDarkenatorAction::RegisterContentType();
}

// The branches, sounds and log lines of the authored lists, and the
// options' settings actions.
void RegisterListAndSettingsActions() {
    using Mirel::Localization::Language;
    // The registered name follows the namespace of the enum, "Mirel.Localization", and not the
    // "Vitrel" prefix of the other two enums. Undefined has a name as well, so it can be written
    // out like the real languages.
    Engine::ContentEnum<Language>("Mirel.Localization.Language",
                                  {{"Undefined", Language::Undefined}, {"En", Language::En}, {"Ru", Language::Ru},
                                   {"Fr", Language::Fr}, {"Ge", Language::Ge}, {"It", Language::It},
                                   {"Sp", Language::Sp}});
    using Strength = Input::RumbleResources::RumbleStrength;
    // RumbleStrength is nested in RumbleResources, and the registered name spells out that nesting
    // with dots.
    Engine::ContentEnum<Strength>("Vitrel.Input.RumbleResources.RumbleStrength",
                                  {{"Off", Strength::Off}, {"Low", Strength::Low}, {"Medium", Strength::Medium},
                                   {"High", Strength::High}});
    // This action and the four after it work through authored lists: two choose a list by a
    // condition, ReconnectCoopAction chooses by the result of a switch to coop, and the last two
    // run their single list.
    IfFirstBootAction::RegisterContentType();
    IfDuringGameplay::RegisterContentType();
    ReconnectCoopAction::RegisterContentType();
    ReconnectCoopControllersAction::RegisterContentType();
    OnControllerDisconnectLaunchPopupAction::RegisterContentType();
    // PlayAudioAction and PlayAudioLoopAction have the same two fields. Whether the sound loops is
    // decided by the class, not by a field, which is why they are registered as separate types.
    PlayAudioAction::RegisterContentType();
    PlayAudioLoopAction::RegisterContentType();
    PlayAudioEventAction::RegisterContentType();
    LogAction::RegisterContentType();
    ErrorAction::RegisterContentType();
    ChangeLanguageAction::RegisterContentType();
    InitializeLanguageAction::RegisterContentType();
    SetSavedLanguageAction::RegisterContentType();
    ChangeVolumeAction::RegisterContentType();
    InitializeVolumeAction::RegisterContentType();
    InitializeQualityAction::RegisterContentType();
    SetQualityAction::RegisterContentType();
    InitializeRumbleAction::RegisterContentType();
    SetVibrationAction::RegisterContentType();
    SetSavedRumbleSettingsAction::RegisterContentType();
    SaveSettingsAction::RegisterContentType();
    SaveControlsAction::RegisterContentType();
    ToggleInputModeAction::RegisterContentType();
    // Spelt "Initialise", unlike the "Initialize" actions above. The spelling is part of the class
    // name, so search for both.
    InitialiseScoreModeAction::RegisterContentType();
    ToggleScoreModeAction::RegisterContentType();
}

}  // namespace

void RegisterActionsContentTypes() {
    // The flag is shared by all callers. A second call does nothing, a call made at the same time
    // from another thread waits for the first to finish, and if a registration throws, the flag
    // stays unset and the next call starts again from the top.
    static std::once_flag s_once;
    std::call_once(s_once, [] {
        // Comes first because the actions name it as their base when they register, as
        // BackScreenAction does with Base<AbstractUIAction>().
        AbstractUIAction::RegisterContentType();
        BackScreenAction::RegisterContentType();
        // This type and the next differ in their field: one target id here, a list of ids there.
        // Both pass their targets to the same CleanUIStack.
        CleanUIStackToTargetAction::RegisterContentType();
        CleanStackUiWithMultipleTargetAction::RegisterContentType();
        ShowDatadScreenAction::RegisterContentType();
        ShowMainMenuAction::RegisterContentType();
        ShowSelectInputAction::RegisterContentType();
        StartGameAction::RegisterContentType();
        ExitToMainMenuAction::RegisterContentType();
        ResultsScreenDisplayAction::RegisterContentType();
        GameOverScreenShowAction::RegisterContentType();
        GameOverCountdownShowAction::RegisterContentType();
        FlashScreenAction::RegisterContentType();
        ShowUnlockingInfoAction::RegisterContentType();
        // The two helpers have no guard of their own, so they are called from inside the once
        // block and nowhere else in this file.
        RegisterGameFlowActions();
        RegisterListAndSettingsActions();
    });
}

}  // namespace Vitrel::UI::Actions
