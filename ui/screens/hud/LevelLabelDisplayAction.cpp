/*
 * Stands between callers and whichever banner label is bound, passing calls down and the label's
 * events up. Listeners subscribe to this action's own events, so they need not know the label.
 * Without a label, the calls do nothing, the lengths are 0 and no event follows.
 */
#include "ui/screens/hud/LevelLabelDisplayAction.h"

#include "engine/content/ContentType.h"
#include "ui/screens/hud/LevelLabel.h"

namespace Vitrel::UI::Actions {

void LevelLabelDisplayAction::Init(Gameplay::Levels::WorldProgressController* progressController,
                                   Resources::LevelLabel* levelLabel) {
    _levelLabel = levelLabel;
    if (!levelLabel) return;
    // Has to come before any message, as the label drops every delayed step until it has been
    // initialised.
    levelLabel->Init(progressController, _context);
    levelLabel->GameOverShowed.Add(Base::Action(this, &LevelLabelDisplayAction::ForwardGameOverShowed));
    levelLabel->GameOverHided.Add(Base::Action(this, &LevelLabelDisplayAction::ForwardGameOverHided));
    levelLabel->MessageHided.Add(Base::Action(this, &LevelLabelDisplayAction::ForwardMessageHided));
}

// Drops the listeners of this action's own events. The label stays bound, and its events are still
// forwarded to whoever subscribes next.
void LevelLabelDisplayAction::ClearActions() {
    GameOverShowed.Clear();
    GameOverHided.Clear();
    MessageHided.Clear();
}

void LevelLabelDisplayAction::ShowMessage(const std::string& localeKey) {
    if (Resources::LevelLabel* label = _levelLabel.get()) label->ShowMessage(localeKey, 0);
}

float LevelLabelDisplayAction::ShowGameOverLivesLost(const std::string& livesLostLocalKey) {
    Resources::LevelLabel* label = _levelLabel.get();
    return label ? label->ShowGameOverLivesLost(livesLostLocalKey) : 0.0f;
}

float LevelLabelDisplayAction::ShowGameOverScores(const std::string& livesLostLocalKey,
                                                  const std::string& scoreLocalKey, int64_t scores) {
    Resources::LevelLabel* label = _levelLabel.get();
    return label ? label->ShowGameOverScores(livesLostLocalKey, scoreLocalKey, scores) : 0.0f;
}

void LevelLabelDisplayAction::HideGameOverScores(bool immediately) {
    if (Resources::LevelLabel* label = _levelLabel.get()) label->HideGameOverScores(immediately);
}

void LevelLabelDisplayAction::RegisterContentType() {
    Engine::ContentType<LevelLabelDisplayAction>("Vitrel.UI.Actions.LevelLabelDisplayAction").Base<AbstractUIAction>();
}

}  // namespace Vitrel::UI::Actions
