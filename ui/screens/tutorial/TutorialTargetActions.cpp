/*
 * Implements the steps that act on a tagged target or point a view at it. The first two resolve
 * the target themselves and change its object or its Selectable; the two Show steps pass the tag
 * and index on to a view owned through TutorialViewController. Where the target, component,
 * controller or view is missing, the step does nothing.
 */
#include "ui/screens/tutorial/TutorialTargetActions.h"

#include "engine/content/ContentType.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Selectable.h"
#include "ui/screens/tutorial/TutorialArrowController.h"
#include "ui/screens/tutorial/TutorialDarkenator.h"
#include "ui/screens/tutorial/TutorialViewController.h"

namespace Corvane::Tutorial {

void SetActiveAction::PerformInstant() {
    if (TutorialTarget* target = GetTarget()) target->gameObject()->SetActive(m_isActive);
}

void SetInteractableAction::PerformInstant() {
    TutorialTarget* target = GetTarget();
    if (!target) return;
    // The Selectable is sought from the target component, and a target without one is left
    // unchanged.
    if (auto* selectable = target->GetComponent<Engine::Selectable>()) selectable->SetInteractable(m_isInteractable);
}

void ShowArrowAction::PerformInstant() {
    TutorialViewController* views = TutorialViewController::Instance();
    // The arrow gets the tag and index, not a resolved target, so this step does not check whether
    // the target exists.
    if (views && views->Arrows()) views->Arrows()->Show(m_orientation, m_targetTag, m_targetIndex);
}

void ShowDarkenatorAction::PerformInstant() {
    TutorialViewController* views = TutorialViewController::Instance();
    if (!views || !views->Darkenator()) return;
    TutorialDarkenator* darkenator = views->Darkenator();
    // The target is set before showing, so the darkenator is not shown with the one from an
    // earlier step.
    darkenator->SetTarget(m_targetTag, m_targetIndex);
    darkenator->ShowSolid();
}

void RegisterTargetActionContentTypes() {
    Engine::ContentEnum<HighlightOrientation>("Corvane.Tutorial.HighlightOrientation",
                                              {{"Above", HighlightOrientation::Above},
                                               {"Below", HighlightOrientation::Below},
                                               {"Left", HighlightOrientation::Left},
                                               {"Right", HighlightOrientation::Right}});
    Engine::ContentType<SetActiveAction>("Corvane.Tutorial.SetActiveAction")
        .Base<ATutorialTargetAction>()
        .Field("m_isActive", &SetActiveAction::m_isActive);
    Engine::ContentType<SetInteractableAction>("Corvane.Tutorial.SetInteractableAction")
        .Base<ATutorialTargetAction>()
        .Field("m_isInteractable", &SetInteractableAction::m_isInteractable);
    Engine::ContentType<ShowArrowAction>("Corvane.Tutorial.ShowArrowAction")
        .Base<ATutorialTargetAction>()
        .Field("m_orientation", &ShowArrowAction::m_orientation);
    // Registers no field of its own; its authored values come through the base type.
    Engine::ContentType<ShowDarkenatorAction>("Corvane.Tutorial.ShowDarkenatorAction").Base<ATutorialTargetAction>();
}

}  // namespace Corvane::Tutorial
