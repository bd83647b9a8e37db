/*
 * Decides whether level-start help is still due and, if so, keeps the controllers it would work
 * with. Init passes the world's mode first, then compares the saved count of shown help with the
 * number of authored screens.
 */
#include "ui/screens/actions/ShowGameHelpScreenAction.h"

#include "engine/content/ContentType.h"
#include "gameplay/data/WorldData.h"
#include "gameplay/levels/GameplayProgression.h"
#include "gameplay/levels/WorldProgressController.h"
#include "gameplay/session/GameplaySessionController.h"
#include "ui/screens/framework/UIActionsContext.h"

namespace Vitrel::UI::Actions {

void ShowGameHelpScreenAction::Init(Gameplay::Levels::WorldProgressController* progressController,
                                    ITimeController* timeController) {
    const Gameplay::WorldData* world = progressController ? progressController->CurrentWorldData() : nullptr;
    if (!world || world->GameMode() != Gameplay::GameMode::Classic) return;
    auto* session = _context ? dynamic_cast<Gameplay::GameplaySessionController*>(_context->GameplaySessionController())
                             : nullptr;
    Gameplay::GameplayProgression* progression = session ? session->GameplayProgression() : nullptr;
    _progressionData = progression ? progression->ProgressionData : nullptr;
    // With three authored screens, a saved count of 2 keeps the controllers and a count of 3 does
    // not; an empty list never keeps them for a count of 0 or more.
    if (_progressionData && _progressionData->HowToPlaysShown() < static_cast<int>(_helpScreensDatas.size())) {
        // Both pointers are borrowed: this action neither owns nor deletes them.
        _progressController = progressController;
        _timeController = timeController;
    }
}

// Only the authored data is registered; the controllers and the progression come from Init at run
// time.
void ShowGameHelpScreenAction::RegisterContentType() {
    Engine::ContentType<ShowGameHelpScreenAction>("Vitrel.UI.Actions.ShowGameHelpScreenAction")
        .Base<AbstractUIAction>()
        .Field("_helpScreensDatas", &ShowGameHelpScreenAction::_helpScreensDatas)
        .Field("_networkDisconnectData", &ShowGameHelpScreenAction::_networkDisconnectData);
}

}  // namespace Vitrel::UI::Actions
