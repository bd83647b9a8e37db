#pragma once
#include <cstdint>

namespace Corvane::Tutorial {

enum class TutorialStates : int32_t {
    Idle = 0,
    Running = 1,
    // Finished, but not recorded as completed: done until the next load.
    UnsavedComplete = 2,
    Completed = 3,
};

}  // namespace Corvane::Tutorial
