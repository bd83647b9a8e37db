#pragma once
// The library's instant steps: they act inside Perform.
#include <string>

#include "ui/screens/tutorial/ATutorialAction.h"

namespace Corvane::Tutorial {

// Does nothing; an authoring note.
class CommentAction : public AInstantAction {
public:
    std::string m_comment;

protected:
    void PerformInstant() override {}
};

// Logs the message at level Info in the library's category.
class DebugLogAction : public AInstantAction {
public:
    std::string m_messageToLog;

protected:
    void PerformInstant() override;
};

class CompleteTutorialAction : public AInstantAction {
public:
    std::string m_tutorialId;

protected:
    void PerformInstant() override;
};

class ResetTutorialAction : public AInstantAction {
public:
    std::string m_tutorialId;

protected:
    void PerformInstant() override;
};

// A begin step and a later end step turn the saves between them into one write.
class TutorialBulkSaveAction : public AInstantAction {
public:
    bool m_isBegin = true;

protected:
    void PerformInstant() override;
};

class HideArrowAction : public AInstantAction {
protected:
    void PerformInstant() override;
};

class HideDarkenatorAction : public AInstantAction {
protected:
    void PerformInstant() override;
};

void RegisterInstantActionContentTypes();

}  // namespace Corvane::Tutorial
