/*
 * Implements the steps that take time as coroutines: a step lasts as long as its PerformRoutine,
 * and what the routine yields decides when it resumes. A routine that reaches its end without
 * yielding costs no frame. The registration function at the end names the types and their authored
 * fields for content.
 */
#include "ui/screens/tutorial/TutorialRoutineActions.h"

#include "core/Log.h"
#include "engine/content/ContentType.h"
#include "ui/screens/tutorial/LogID.h"

namespace Corvane::Tutorial {

Base::Routine SimpleCoroutineAction::PerformRoutine() {
    // The type None matches neither branch, so the routine ends without waiting.
    if (m_type == CoroutineTypes::WaitForEndOfFrame)
        co_yield Base::WaitForEndOfFrame{};
    else if (m_type == CoroutineTypes::WaitForNextFrame)
        co_yield Base::NextFrame{};
}

Base::Routine WaitForConditionAction::PerformRoutine() {
    // A step without its condition is an authoring error: waiting on it
    // would hold the tutorial for ever, so the step ends.
    if (!m_condition) {
        Core::Log::Error(LogID::Utils(), "The wait step {0} has no condition", name());
        co_return;
    }
    while (!m_condition->IsConditionMet()) co_yield Base::NextFrame{};
}

Base::Routine WaitForFramesAction::PerformRoutine() {
    // With m_frames at 3 it yields three times; with 0 or a negative count the loop body does not
    // run.
    for (int frame = 0; frame < m_frames; ++frame) co_yield Base::NextFrame{};
}

Base::Routine WaitForSecondsAction::PerformRoutine() {
    // The realtime wait goes on while the time scale is 0; the other one stands still then.
    if (m_realtime)
        co_yield Base::WaitForSecondsRealtime(m_duration);
    else
        co_yield Base::WaitForSeconds(m_duration);
}

void RegisterRoutineActionContentTypes() {
    using Types = SimpleCoroutineAction::CoroutineTypes;
    // The strings are independent of the C++ identifiers, so renaming a member in code leaves the
    // registered name as it was.
    Engine::ContentEnum<Types>("Corvane.Tutorial.SimpleCoroutineAction.CoroutineTypes",
                               {{"None", Types::None},
                                {"WaitForEndOfFrame", Types::WaitForEndOfFrame},
                                {"WaitForNextFrame", Types::WaitForNextFrame}});
    Engine::ContentType<SimpleCoroutineAction>("Corvane.Tutorial.SimpleCoroutineAction")
        .Field("m_type", &SimpleCoroutineAction::m_type);
    Engine::ContentType<WaitForConditionAction>("Corvane.Tutorial.WaitForConditionAction")
        .Field("m_condition", &WaitForConditionAction::m_condition);
    Engine::ContentType<WaitForFramesAction>("Corvane.Tutorial.WaitForFramesAction")
        .Field("m_frames", &WaitForFramesAction::m_frames);
    Engine::ContentType<WaitForSecondsAction>("Corvane.Tutorial.WaitForSecondsAction")
        .Field("m_duration", &WaitForSecondsAction::m_duration)
        .Field("m_realtime", &WaitForSecondsAction::m_realtime);
}

}  // namespace Corvane::Tutorial
