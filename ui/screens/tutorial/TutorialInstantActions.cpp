/*
 * Carries out one-shot tutorial steps. Apart from the log step, they pass the work on to the
 * tutorial runner or to a view, found through Instance when the step runs; if it is missing, the
 * step does nothing. The registration at the end makes the steps and their authored fields known
 * to content.
 */
#include "ui/screens/tutorial/TutorialInstantActions.h"

#include "core/Log.h"
#include "engine/content/ContentType.h"
#include "ui/screens/tutorial/LogID.h"
#include "ui/screens/tutorial/TutorialArrowController.h"
#include "ui/screens/tutorial/TutorialDarkenator.h"
#include "ui/screens/tutorial/TutorialManager.h"
#include "ui/screens/tutorial/TutorialViewController.h"

namespace Corvane::Tutorial {

void DebugLogAction::PerformInstant() { Core::Log::Info(LogID::Utils(), m_messageToLog); }

void CompleteTutorialAction::PerformInstant() {
    if (TutorialManager* runner = TutorialManager::Instance()) runner->MarkAndSaveCompleted(m_tutorialId);
}

void ResetTutorialAction::PerformInstant() {
    if (TutorialManager* runner = TutorialManager::Instance()) runner->ResetTutorial(m_tutorialId);
}

// One type serves as both ends of a bulk save, told apart by m_isBegin, so an authored begin needs
// a matching end step after it.
void TutorialBulkSaveAction::PerformInstant() {
    TutorialManager* runner = TutorialManager::Instance();
    if (!runner) return;
    if (m_isBegin)
        runner->StartBulkSave();
    else
        runner->EndBulkSave();
}

void HideArrowAction::PerformInstant() {
    TutorialViewController* views = TutorialViewController::Instance();
    if (views && views->Arrows()) views->Arrows()->Hide();
}

// Runs the darkenator's full Hide, which also kills a running pulse, so the dim cannot fade back
// in from it.
void HideDarkenatorAction::PerformInstant() {
    TutorialViewController* views = TutorialViewController::Instance();
    if (views && views->Darkenator()) views->Darkenator()->Hide();
}

void RegisterInstantActionContentTypes() {
    Engine::ContentType<CommentAction>("Corvane.Tutorial.CommentAction").Field("m_comment", &CommentAction::m_comment);
    Engine::ContentType<DebugLogAction>("Corvane.Tutorial.DebugLogAction")
        .Field("m_messageToLog", &DebugLogAction::m_messageToLog);
    Engine::ContentType<CompleteTutorialAction>("Corvane.Tutorial.CompleteTutorialAction")
        .Field("m_tutorialId", &CompleteTutorialAction::m_tutorialId);
    Engine::ContentType<ResetTutorialAction>("Corvane.Tutorial.ResetTutorialAction")
        .Field("m_tutorialId", &ResetTutorialAction::m_tutorialId);
    Engine::ContentType<TutorialBulkSaveAction>("Corvane.Tutorial.TutorialBulkSaveAction")
        .Field("m_isBegin", &TutorialBulkSaveAction::m_isBegin);
    // This type and the next have no authored fields but are registered all the same, so that
    // content can name them.
    Engine::ContentType<HideArrowAction>("Corvane.Tutorial.HideArrowAction");
    Engine::ContentType<HideDarkenatorAction>("Corvane.Tutorial.HideDarkenatorAction");
}

}  // namespace Corvane::Tutorial
