#pragma once
// The library's steps on a tagged element.
#include "ui/screens/tutorial/ATutorialTargetAction.h"
#include "ui/screens/tutorial/HighlightOrientation.h"

namespace Corvane::Tutorial {

// Shows or hides the target's object.
class SetActiveAction : public ATutorialTargetAction {
public:
    bool m_isActive = true;

protected:
    void PerformInstant() override;
};

// Sets the interactable flag of the selectable control on the target's object.
class SetInteractableAction : public ATutorialTargetAction {
public:
    bool m_isInteractable = true;

protected:
    void PerformInstant() override;
};

// One more arrow, at the target.
class ShowArrowAction : public ATutorialTargetAction {
public:
    HighlightOrientation m_orientation = HighlightOrientation::Above;

protected:
    void PerformInstant() override;
};

// The dim, fully opaque, with its hole around the target (a missing target
// is allowed here: the hole then sits off screen).
class ShowDarkenatorAction : public ATutorialTargetAction {
protected:
    void PerformInstant() override;
};

void RegisterTargetActionContentTypes();

}  // namespace Corvane::Tutorial
