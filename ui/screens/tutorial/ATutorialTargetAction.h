#pragma once
// An instant step that acts on a tagged interface element.
#include <string>

#include "ui/screens/tutorial/ATutorialAction.h"
#include "ui/screens/tutorial/TutorialTarget.h"

namespace Corvane::Tutorial {

class ATutorialTargetAction : public AInstantAction {
public:
    // None for an empty tag; otherwise the registered target, with an error
    // logged when nothing is registered under the tag and index.
    TutorialTarget* GetTarget() const;

    // The fields every target step shares; concrete steps read them first.
    static void RegisterContentType();

    std::string m_targetTag;
    // -1: a single target; 0 and above: that element of a tagged array.
    int m_targetIndex = -1;

protected:
    ATutorialTargetAction() = default;
};

}  // namespace Corvane::Tutorial
