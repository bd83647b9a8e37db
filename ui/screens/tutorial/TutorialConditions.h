#pragma once
// The library's conditions.
#include <memory>
#include <string>

#include "ui/screens/tutorial/ATutorialCondition.h"

namespace Corvane::Tutorial {

// Always met; an authoring note.
class CommentCondition : public ATutorialCondition {
public:
    bool IsConditionMet() override { return true; }
    std::string m_comment;
};

// The opposite of the inner condition (a missing one counts as not met).
class InvertCondition : public ATutorialCondition {
public:
    bool IsConditionMet() override { return !(m_condition && m_condition->IsConditionMet()); }
    std::shared_ptr<ATutorialCondition> m_condition;
};

// The first, or else the second: the second is asked only when the first
// is not met.
class OrCondition : public ATutorialCondition {
public:
    bool IsConditionMet() override {
        return (m_condition1 && m_condition1->IsConditionMet()) || (m_condition2 && m_condition2->IsConditionMet());
    }
    std::shared_ptr<ATutorialCondition> m_condition1;
    std::shared_ptr<ATutorialCondition> m_condition2;
};

// The runner says the tutorial is done (saved or not) or disabled; false
// for an id it does not know.
class TutorialCompletedCondition : public ATutorialCondition {
public:
    bool IsConditionMet() override;
    std::string m_tutorialId;
};

void RegisterConditionContentTypes();

}  // namespace Corvane::Tutorial
