#pragma once
// Conditions asked in list order, stopping as soon as the answer is known.
#include "ui/screens/tutorial/TutorialData.h"

namespace Corvane::Tutorial {

class TutorialListUtils {
public:
    // True when none is false (an empty list holds). A missing entry holds.
    static bool AllConditionsMet(const TutorialConditions& conditions);
    // True at the first true one (an empty list does not hold).
    static bool AnyConditionMet(const TutorialConditions& conditions);
};

}  // namespace Corvane::Tutorial
