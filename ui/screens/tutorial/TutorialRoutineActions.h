#pragma once
// The library's routine steps: they end when their per-frame routine ends.
#include <cstdint>
#include <memory>

#include "ui/screens/tutorial/ATutorialAction.h"
#include "ui/screens/tutorial/ATutorialCondition.h"

namespace Corvane::Tutorial {

class SimpleCoroutineAction : public ACoroutineAction {
public:
    enum class CoroutineTypes : int32_t { None = 0, WaitForEndOfFrame = 1, WaitForNextFrame = 2 };
    CoroutineTypes m_type = CoroutineTypes::None;

protected:
    Base::Routine PerformRoutine() override;
};

// Asks the condition at once and then once a frame; ends in the first frame
// it is met.
class WaitForConditionAction : public ACoroutineAction {
public:
    std::shared_ptr<ATutorialCondition> m_condition;

protected:
    Base::Routine PerformRoutine() override;
};

// 0 or less ends at once.
class WaitForFramesAction : public ACoroutineAction {
public:
    int m_frames = 1;

protected:
    Base::Routine PerformRoutine() override;
};

// Real time, or game time (which stands still while the game is paused).
class WaitForSecondsAction : public ACoroutineAction {
public:
    float m_duration = 0.0f;
    bool m_realtime = true;

protected:
    Base::Routine PerformRoutine() override;
};

void RegisterRoutineActionContentTypes();

}  // namespace Corvane::Tutorial
