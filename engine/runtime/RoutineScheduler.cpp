/*
 * Keeps routines in start order and advances each from one wait to the next. Start runs the first
 * stretch at once; while the routine is unfinished, Arm turns its new wait into a phase, a frame
 * and a deadline, and a later Pass asks Ready whether those are met before stepping it again.
 * Finished and stopped entries are only flagged, because a routine may start or stop others while
 * it runs; Sweep frees them when no pass is under way.
 */
#include "engine/runtime/RoutineScheduler.h"

#include <algorithm>
#include <type_traits>
#include <variant>

#include "engine/runtime/Debug.h"
#include "engine/runtime/Time.h"

namespace Engine {

RoutineScheduler::~RoutineScheduler() { Clear(); }

Coroutine RoutineScheduler::Start(Component* owner, Base::Routine routine) {
    if (routine.Done()) return {};
    auto entry = std::make_unique<Entry>();
    entry->id = m_nextId++;
    entry->owner = owner;
    entry->routine = std::move(routine);
    // Entries live on the heap, so this pointer survives m_entries reallocating when the first
    // step starts more routines.
    Entry* e = entry.get();
    m_entries.push_back(std::move(entry));
    Step(*e);
    // Take the id before sweeping: a routine that finished in its first step is freed by Sweep.
    Coroutine handle(e->id);
    if (m_passDepth == 0) Sweep();
    return handle;
}

void RoutineScheduler::Stop(Coroutine handle) {
    Entry* e = handle ? Find(handle.id()) : nullptr;
    if (!e || e->stopped) return;
    e->stopped = true;
    // A routine stopping itself is still executing, so its frame can't be destroyed here; the flag
    // leaves it to a later sweep.
    if (m_passDepth == 0 && !e->running) Sweep();
}

void RoutineScheduler::StopAll(const Component* owner) {
    // A null owner marks the engine's own routines, which this call must not stop.
    if (!owner) return;
    bool any = false;
    for (auto& e : m_entries)
        if (e->owner == owner && !e->stopped) {
            e->stopped = true;
            any = true;
        }
    if (any && m_passDepth == 0) Sweep();
}

bool RoutineScheduler::IsRunning(Coroutine handle) const {
    Entry* e = handle ? Find(handle.id()) : nullptr;
    return e && !e->stopped;
}

size_t RoutineScheduler::Count() const {
    return static_cast<size_t>(std::count_if(m_entries.begin(), m_entries.end(), [](const auto& e) { return !e->stopped; }));
}

size_t RoutineScheduler::CountOwnedBy(const Component* owner) const {
    return static_cast<size_t>(std::count_if(m_entries.begin(), m_entries.end(),
                                             [owner](const auto& e) { return !e->stopped && e->owner == owner; }));
}

void RoutineScheduler::Step(Entry& entry) {
    entry.running = true;
    try {
        entry.routine.Step();
    } catch (...) {
        Debug::LogException(std::current_exception());
    }
    entry.running = false;
    if (entry.routine.Done()) {
        entry.stopped = true;
        return;
    }
    Arm(entry);
}

// Records what the routine now waits for and when the wait began.
void RoutineScheduler::Arm(Entry& entry) {
    entry.frame = m_clock.frameCount;
    entry.stamp = m_stamp;
    entry.realtime = false;
    entry.deadline = 0;
    std::visit(
        [&](const auto& wait) {
            using W = std::decay_t<decltype(wait)>;
            if constexpr (std::is_same_v<W, Base::WaitForFixedUpdate>) {
                entry.phase = Phase::Fixed;
            } else if constexpr (std::is_same_v<W, Base::WaitForEndOfFrame>) {
                entry.phase = Phase::EndOfFrame;
            } else if constexpr (std::is_same_v<W, Base::WaitForSeconds>) {
                entry.phase = Phase::Frame;
                // Counted from the time of arming: a 0.5 s wait begun at 2.0 is due at 2.5.
                entry.deadline = m_clock.time + wait.seconds;
            } else if constexpr (std::is_same_v<W, Base::WaitForSecondsRealtime>) {
                entry.phase = Phase::Frame;
                entry.realtime = true;
                entry.deadline = m_clock.unscaledTime + wait.seconds;
            } else {
                entry.phase = Phase::Frame;
            }
        },
        entry.routine.CurrentWait());
}

bool RoutineScheduler::Ready(Entry& entry, Phase phase, uint64_t passStamp) {
    // The running test keeps a pass made from inside a routine from re-entering that routine.
    if (entry.stopped || entry.running || entry.phase != phase) return false;
    // A wait that began during this pass (or, for frame waits, this frame)
    // resumes at the next opportunity, not in the same one.
    if (entry.stamp >= passStamp) return false;
    if (phase != Phase::Frame) return true;
    // The stamp alone would let through a wait begun after a fixed step of frame 10 when the
    // update pass of frame 10 comes; this holds it until frame 11.
    if (entry.frame >= m_clock.frameCount) return false;
    const Base::Routine::Wait& wait = entry.routine.CurrentWait();
    // Waits are given in float seconds; a wait that ends within a few
    // microseconds of this frame's time counts as over.
    constexpr double kTolerance = 1e-5;
    if (std::holds_alternative<Base::WaitForSeconds>(wait)) return m_clock.time + kTolerance >= entry.deadline;
    if (std::holds_alternative<Base::WaitForSecondsRealtime>(wait))
        return m_clock.unscaledTime + kTolerance >= entry.deadline;
    if (const auto* until = std::get_if<Base::WaitUntil>(&wait)) {
        // A WaitUntil without a predicate acts as a one-frame wait.
        if (!until->predicate) return true;
        try {
            return until->predicate();
        } catch (...) {
            Debug::LogException(std::current_exception());
            entry.stopped = true;
            return false;
        }
    }
    return true;
}

void RoutineScheduler::Pass(Phase phase) {
    // With m_stamp at 4 the pass takes 5. Waits armed during it also record 5 and are refused;
    // waits armed after it record 6, which the next pass, 7, accepts.
    uint64_t passStamp = ++m_stamp;
    ++m_passDepth;
    // Sweeps hold off while the depth is nonzero, so routines started by a step are appended
    // without shifting the indices below count.
    size_t count = m_entries.size();  // routines started during the pass wait for the next one
    for (size_t i = 0; i < count; ++i) {
        Entry& e = *m_entries[i];
        if (Ready(e, phase, passStamp)) Step(e);
    }
    --m_passDepth;
    ++m_stamp;
    if (m_passDepth == 0) Sweep();
}

void RoutineScheduler::ResumeAfterFixedStep() { Pass(Phase::Fixed); }
void RoutineScheduler::ResumeAfterUpdate() { Pass(Phase::Frame); }
void RoutineScheduler::ResumeAtEndOfFrame() { Pass(Phase::EndOfFrame); }

void RoutineScheduler::Sweep() {
    // Erasing destroys coroutine frames, whose locals may stop or start other
    // routines: take the dead ones out first, then let them go.
    std::vector<std::unique_ptr<Entry>> dead;
    for (auto& e : m_entries)
        if (e->stopped && !e->running) dead.push_back(std::move(e));
    if (dead.empty()) return;
    // Moving the dead entries out left null pointers in their places.
    std::erase_if(m_entries, [](const auto& e) { return e == nullptr; });
    // The raised depth keeps Start and Stop calls made by dying locals from sweeping again inside
    // this one.
    ++m_passDepth;
    dead.clear();
    --m_passDepth;
}

void RoutineScheduler::Clear() {
    // Flag and detach everything before destroying it, so that frame locals calling Stop or
    // IsRunning find no entry.
    for (auto& e : m_entries) e->stopped = true;
    std::vector<std::unique_ptr<Entry>> all = std::move(m_entries);
    m_entries.clear();
    all.clear();
}

RoutineScheduler::Entry* RoutineScheduler::Find(uint64_t id) const {
    for (const auto& e : m_entries)
        if (e->id == id) return e.get();
    return nullptr;
}

}  // namespace Engine
