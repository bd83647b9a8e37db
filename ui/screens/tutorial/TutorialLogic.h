#pragma once
// The run-time record of one tutorial: its state and the step it is on.
// Owned by the runner; it walks the steps one after another, each started
// when the one before reports its end.
#include <memory>
#include <string>

#include "base/Event.h"
#include "ui/screens/tutorial/TutorialData.h"
#include "ui/screens/tutorial/TutorialStates.h"

namespace Corvane::Tutorial {

class TutorialLogic {
public:
    explicit TutorialLogic(std::shared_ptr<TutorialData> data);

    // Raised when the last step has ended.
    Base::Event<> OnComplete;

    const std::string& TutorialId() const { return m_data->TutorialId(); }
    TutorialStates CurrentState() const { return m_currentState; }
    // Done (saved or not), or disabled.
    bool IsCompleted() const;
    const TutorialData& Data() const { return *m_data; }
    ATutorialAction* CurrentAction() const { return m_currentAction.get(); }

    // Enabled, idle and every start condition holds.
    bool CheckStartConditions() const;
    // Enabled, idle, a skip list that is not empty and all of it holds.
    bool CheckSkipConditions() const;

    void StartTutorial();
    void StartNextAction();
    void OnStepCompleted();
    void CompleteTutorial();
    void MarkComplete() { m_currentState = TutorialStates::Completed; }
    void MarkCompleteAndTidyUp();
    // Completed in the save: marked and tidied; otherwise idle.
    void OnLoaded(bool isComplete);
    void UpdateActionStates(bool isComplete);
    // Lets go of the current step (which stays recorded); the state stays.
    void TidyUp();
    void Reset() { m_currentState = TutorialStates::Idle; }

private:
    TutorialStates m_currentState = TutorialStates::Idle;
    std::shared_ptr<ATutorialAction> m_currentAction;
    int m_actionIndex = -1;
    std::shared_ptr<TutorialData> m_data;
};

}  // namespace Corvane::Tutorial
