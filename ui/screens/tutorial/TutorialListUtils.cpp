/*
 * Folds a condition list into one answer, all or any; both loops pass over null entries, so a list
 * holding nothing else gives true for all and false for any.
 */
#include "ui/screens/tutorial/TutorialListUtils.h"

namespace Corvane::Tutorial {

bool TutorialListUtils::AllConditionsMet(const TutorialConditions& conditions) {
    for (const auto& condition : conditions)
        if (condition && !condition->IsConditionMet()) return false;
    return true;
}

bool TutorialListUtils::AnyConditionMet(const TutorialConditions& conditions) {
    for (const auto& condition : conditions)
        if (condition && condition->IsConditionMet()) return true;
    return false;
}

}  // namespace Corvane::Tutorial
