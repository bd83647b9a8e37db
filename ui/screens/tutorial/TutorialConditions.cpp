/*
 * Answers whether a tutorial is done by asking the running TutorialManager, and registers the
 * condition types with their authored fields so that content can use them.
 */
#include "ui/screens/tutorial/TutorialConditions.h"

#include "engine/content/ContentType.h"
#include "ui/screens/tutorial/TutorialManager.h"

namespace Corvane::Tutorial {

// Without a runner the answer is false, so an InvertCondition around this one then reads as met.
bool TutorialCompletedCondition::IsConditionMet() {
    TutorialManager* runner = TutorialManager::Instance();
    return runner && runner->IsTutorialFinished(m_tutorialId);
}

void RegisterConditionContentTypes() {
    Engine::ContentType<CommentCondition>("Corvane.Tutorial.CommentCondition").Field("m_comment", &CommentCondition::m_comment);
    Engine::ContentType<InvertCondition>("Corvane.Tutorial.InvertCondition")
        .Field("m_condition", &InvertCondition::m_condition);
    Engine::ContentType<OrCondition>("Corvane.Tutorial.OrCondition")
        .Field("m_condition1", &OrCondition::m_condition1)
        .Field("m_condition2", &OrCondition::m_condition2);
    Engine::ContentType<TutorialCompletedCondition>("Corvane.Tutorial.TutorialCompletedCondition")
        .Field("m_tutorialId", &TutorialCompletedCondition::m_tutorialId);
}

}  // namespace Corvane::Tutorial
