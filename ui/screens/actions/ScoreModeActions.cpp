/*
 * Ties an option row to the score display of the running world. The validator reads the world's
 * mode through the session, while the two actions go through the session's score controller. No
 * view is cached here: each run and each index change looks the controller up again, so a row that
 * outlives one world acts on the next.
 */
#include "ui/screens/actions/ScoreModeActions.h"

#include "engine/content/ContentType.h"
#include "gameplay/entities/IScoreController.h"
#include "gameplay/levels/WorldController.h"
#include "gameplay/session/GameplaySessionController.h"
#include "ui/screens/actions/ContextServices.h"
#include "ui/screens/actions/GameFlowServices.h"
#include "ui/screens/actions/SettingsServices.h"
#include "ui/screens/data/UISelectItemData.h"

namespace Vitrel::UI::Actions {

namespace {

// The running world's score controller, or null between worlds.
Gameplay::IScoreController* RunningScore(const AbstractUIAction& action, const char* actionName) {
    return RequireSession(action, actionName).ScoreController();
}

}  // namespace

bool ScoreModeValidator::IsValid() {
    const UIActionsContext* context = Context().get();
    // Tested first so that a missing context or session answers false here and never reaches
    // RequireSession, which has to yield a reference.
    if (!context || !context->GameplaySessionController()) return false;
    const Gameplay::GameplaySessionController& session = RequireSession(*this, "ScoreModeValidator");
    const Gameplay::WorldController* world = session.WorldController();
    return world && world->GameMode() == Gameplay::GameMode::Classic;
}

bool InitialiseScoreModeAction::Do(const std::shared_ptr<Data::IUIItemData>& data) {
    if (!IsEnabledOnPlatform()) return false;
    constexpr const char* kName = "InitialiseScoreModeAction";
    const std::shared_ptr<Data::UISelectItemData> item = SelectItemOf(data);
    if (!item) return false;
    Gameplay::IScoreController* score = RunningScore(*this, kName);
    // Index and ScoreViewType share their numbers in both directions, so the row's options must
    // keep the enum's order; with no controller the row starts at 0. Setting it before the handler
    // is added keeps this run's handler from writing the value straight back.
    item->SetCurrentIndex(score ? static_cast<int>(score->CurrentScoreViewType()) : 0);
    // The handler holds the context weakly and does not capture the action, so it neither extends
    // the context's life nor depends on the action's.
    std::weak_ptr<UIActionsContext> context = Context();
    item->IndexChanged.Add([context](int index) {
        const std::shared_ptr<UIActionsContext> live = context.lock();
        auto* session = live ? dynamic_cast<Gameplay::GameplaySessionController*>(live->GameplaySessionController())
                             : nullptr;
        // Between worlds the change is dropped; the row keeps its index, but no controller hears
        // of it.
        if (Gameplay::IScoreController* running = session ? session->ScoreController() : nullptr)
            running->ScoreTypeSet(static_cast<Gameplay::ScoreViewType>(index));
    });
    return true;
}

bool ToggleScoreModeAction::Do(const std::shared_ptr<Data::IUIItemData>&) {
    if (!IsEnabledOnPlatform()) return false;
    // Having no controller still counts as success, so the answer is true whether or not anything
    // was toggled.
    if (Gameplay::IScoreController* score = RunningScore(*this, "ToggleScoreModeAction")) score->ScoreTypeToggle();
    return true;
}

void InitialiseScoreModeAction::RegisterContentType() {
    Engine::ContentType<InitialiseScoreModeAction>("Vitrel.UI.Actions.InitialiseScoreModeAction")
        .Base<AbstractUIAction>();
}

void ToggleScoreModeAction::RegisterContentType() {
    Engine::ContentType<ToggleScoreModeAction>("Vitrel.UI.Actions.ToggleScoreModeAction").Base<AbstractUIAction>();
}

}  // namespace Vitrel::UI::Actions
