/*
 * Walks one tutorial through its steps and keeps its state. StartTutorial resets the index,
 * StartNextAction hooks and performs a step, and the step's OnComplete leads through
 * OnStepCompleted back to StartNextAction until the list runs out and CompleteTutorial raises the
 * tutorial's own OnComplete. The state gates the start and skip checks, which both need Idle.
 */
#include "ui/screens/tutorial/TutorialLogic.h"

#include "ui/screens/tutorial/TutorialListUtils.h"

namespace Corvane::Tutorial {

TutorialLogic::TutorialLogic(std::shared_ptr<TutorialData> data) : m_data(std::move(data)) {}

bool TutorialLogic::IsCompleted() const {
    return m_currentState == TutorialStates::UnsavedComplete || m_currentState == TutorialStates::Completed ||
           !m_data->IsEnabled();
}

bool TutorialLogic::CheckStartConditions() const {
    return m_data->IsEnabled() && m_currentState == TutorialStates::Idle &&
           TutorialListUtils::AllConditionsMet(m_data->Conditions());
}

bool TutorialLogic::CheckSkipConditions() const {
    // The empty check matters because AllConditionsMet is true for an empty list: without it an
    // idle tutorial with no skip conditions would count as skippable at once.
    return m_data->IsEnabled() && m_currentState == TutorialStates::Idle && !m_data->SkipConditions().empty() &&
           TutorialListUtils::AllConditionsMet(m_data->SkipConditions());
}

void TutorialLogic::StartTutorial() {
    m_currentState = TutorialStates::Running;
    // StartNextAction increments before it reads, so -1 makes step 0 the first.
    m_actionIndex = -1;
    StartNextAction();
}

void TutorialLogic::StartNextAction() {
    ++m_actionIndex;
    const TutorialActions& actions = m_data->Actions();
    // A missing (unreadable) step is passed over rather than stopping the walk.
    while (m_actionIndex < static_cast<int>(actions.size()) && !actions[static_cast<size_t>(m_actionIndex)])
        ++m_actionIndex;
    if (m_actionIndex < static_cast<int>(actions.size())) {
        m_currentAction = actions[static_cast<size_t>(m_actionIndex)];
        // Hooked before Perform, so a step that reports its end inside Perform is still heard.
        // Such a step has already moved the walk on when Perform returns, so nothing may use
        // m_currentAction after it.
        m_currentAction->OnComplete.Add(Base::Event<>::Handler(this, &TutorialLogic::OnStepCompleted));
        m_currentAction->Perform();
        return;
    }
    m_currentAction = nullptr;
    CompleteTutorial();
}

void TutorialLogic::OnStepCompleted() {
    if (m_currentAction) m_currentAction->OnComplete.Remove(Base::Event<>::Handler(this, &TutorialLogic::OnStepCompleted));
    StartNextAction();
}

void TutorialLogic::CompleteTutorial() {
    // A step may already have marked it completed.
    if (m_currentState != TutorialStates::Completed)
        m_currentState = m_data->SaveOnComplete() ? TutorialStates::Completed : TutorialStates::UnsavedComplete;
    // Raised after the state is final, because the manager's handler saves from that state.
    OnComplete.Invoke();
}

void TutorialLogic::MarkCompleteAndTidyUp() {
    m_currentState = TutorialStates::Completed;
    if (m_currentAction) m_currentAction->TidyUp();
}

void TutorialLogic::OnLoaded(bool isComplete) {
    if (isComplete)
        MarkCompleteAndTidyUp();
    else
        m_currentState = TutorialStates::Idle;
}

void TutorialLogic::UpdateActionStates(bool isComplete) {
    for (const auto& action : m_data->Actions())
        if (action) action->OnLoaded(isComplete);
}

void TutorialLogic::TidyUp() {
    if (!m_currentAction) return;
    m_currentAction->OnComplete.Remove(Base::Event<>::Handler(this, &TutorialLogic::OnStepCompleted));
    m_currentAction->TidyUp();
}

}  // namespace Corvane::Tutorial
