/*
 * Registers the authored fields of a tutorial and of the list that holds the tutorials, so that
 * content can fill them.
 */
#include "ui/screens/tutorial/TutorialData.h"

#include "engine/content/ContentType.h"

namespace Corvane::Tutorial {

void TutorialData::RegisterContentType() {
    // The id is not among the fields because TutorialId returns the asset's name; renaming the
    // asset therefore changes the id.
    Engine::ContentType<TutorialData>("Corvane.Tutorial.TutorialData")
        .Field("m_skipConditions", &TutorialData::m_skipConditions)
        .Field("m_conditions", &TutorialData::m_conditions)
        .Field("m_actions", &TutorialData::m_actions)
        .Field("m_saveOnComplete", &TutorialData::m_saveOnComplete)
        .Field("m_isEnabled", &TutorialData::m_isEnabled)
        .Field("m_editorColor", &TutorialData::m_editorColor)
        .Field("m_editorDescription", &TutorialData::m_editorDescription);
}

void TutorialDataFile::RegisterContentType() {
    Engine::ContentType<TutorialDataFile>("Corvane.Tutorial.TutorialDataFile")
        .Field("m_allTutorials", &TutorialDataFile::m_allTutorials);
}

}  // namespace Corvane::Tutorial
