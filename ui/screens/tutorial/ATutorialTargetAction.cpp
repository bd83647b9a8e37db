/*
 * Resolves the authored tag and index at each request and keeps no pointer between calls.
 */
#include "ui/screens/tutorial/ATutorialTargetAction.h"

#include "engine/content/ContentType.h"

namespace Corvane::Tutorial {

TutorialTarget* ATutorialTargetAction::GetTarget() const {
    if (m_targetTag.empty()) return nullptr;
    // The last argument makes the target required; ATutorialView passes true there and accepts a
    // missing one.
    return TutorialTarget::GetTarget(m_targetTag, m_targetIndex, false);
}

void ATutorialTargetAction::RegisterContentType() {
    Engine::ContentType<ATutorialTargetAction>("Corvane.Tutorial.ATutorialTargetAction")
        .Field("m_targetTag", &ATutorialTargetAction::m_targetTag)
        .Field("m_targetIndex", &ATutorialTargetAction::m_targetIndex);
}

}  // namespace Corvane::Tutorial
