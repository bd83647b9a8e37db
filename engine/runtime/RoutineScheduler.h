#pragma once
// Runs the routines started by components and resumes each in the frame
// phase its wait calls for:
//  - after each fixed step: WaitForFixedUpdate;
//  - after the per-frame callbacks: NextFrame, WaitForSeconds (scaled time),
//    WaitForSecondsRealtime (unscaled time) and WaitUntil, never in the frame
//    the wait began;
//  - at the end of the frame: WaitForEndOfFrame.
// Routines resume in the order they were started. An exception escaping a
// routine is logged and ends that routine only.
#include <cstdint>
#include <memory>
#include <vector>

#include "base/Routine.h"
#include "engine/runtime/Coroutine.h"

namespace Engine {

class Component;
struct FrameClock;

class RoutineScheduler {
public:
    explicit RoutineScheduler(const FrameClock& clock) : m_clock(clock) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine at once up to its first wait. `owner` may be null
    // (a routine of the engine itself).
    Coroutine Start(Component* owner, Base::Routine routine);
    // Stops one routine; null and finished handles are ignored.
    void Stop(Coroutine handle);
    void StopAll(const Component* owner);
    bool IsRunning(Coroutine handle) const;
    // Routines that have neither finished nor been stopped.
    size_t Count() const;
    size_t CountOwnedBy(const Component* owner) const;

    void ResumeAfterFixedStep();
    void ResumeAfterUpdate();
    void ResumeAtEndOfFrame();
    // Drops every routine (shutdown).
    void Clear();

private:
    enum class Phase { None, Fixed, Frame, EndOfFrame };
    struct Entry {
        uint64_t id = 0;
        Component* owner = nullptr;
        Base::Routine routine;
        Phase phase = Phase::None;
        int frame = 0;        // frame in which the current wait began
        uint64_t stamp = 0;   // pass counter when the current wait began
        double deadline = 0;  // for timed waits
        bool realtime = false;
        bool stopped = false;
        bool running = false;
    };

    void Step(Entry& entry);
    void Arm(Entry& entry);
    bool Ready(Entry& entry, Phase phase, uint64_t passStamp);
    void Pass(Phase phase);
    void Sweep();
    Entry* Find(uint64_t id) const;

    const FrameClock& m_clock;
    std::vector<std::unique_ptr<Entry>> m_entries;
    uint64_t m_nextId = 1;
    uint64_t m_stamp = 0;
    int m_passDepth = 0;
};

}  // namespace Engine
