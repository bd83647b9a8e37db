#pragma once
// The engine's named quality levels (by default "Low", "Medium", "High"),
// the current level, and the vertical-sync count applied to the current
// device. The target frame rate lives with the application.
#include <string>
#include <vector>

#include "base/Event.h"

namespace Engine {

class QualitySettings {
public:
    static const std::vector<std::string>& names();
    static void SetNames(std::vector<std::string> names);
    static int GetQualityLevel();
    // An index outside the list is refused with an error.
    static void SetQualityLevel(int index, bool applyExpensiveChanges = true);
    // Raised with the new index after a change.
    static Base::Event<int>& levelChanged();

    // 0: no sync; n: present every n-th vertical blank.
    static int vSyncCount();
    static void SetVSyncCount(int count);

    static void Reset();
};

}  // namespace Engine
