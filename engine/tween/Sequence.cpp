/*
 * Lays tweens and callbacks out on one timeline and plays them from it. Methods that place an
 * entry pick its start time and go through Add, which keeps m_entries sorted and stretches
 * m_duration to cover the entry. Tween::Goto then calls Render with a time inside the current
 * loop, and Rewind between loops; Render hands each member its own local time through that
 * member's Goto.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Debug.h"

namespace Engine {

std::shared_ptr<Sequence> Sequence::Add(double at, std::shared_ptr<Tween> tween, std::function<void()> callback) {
    auto self = std::static_pointer_cast<Sequence>(shared_from_this());
    if (tween) {
        if (tween.get() == this || tween->m_inSequence || !tween->IsPlaying()) {
            Debug::LogWarning("A tween can join one sequence once, while it is alive, and never itself");
            return self;
        }
        // An endless tween has an infinite totalDuration, which would make the sequence infinitely
        // long too.
        if (tween->m_loops < 0) {
            Debug::LogWarning("An endless tween in a sequence plays one loop");
            tween->m_loops = 1;
        }
        tween->m_inSequence = true;
        // The member's delay and loops count: placed at 1 with a delay of 0.5 and two loops of 1
        // second, it stretches the sequence to 3.5.
        m_duration = std::max(m_duration, static_cast<float>(at + tween->totalDuration()));
    } else {
        m_duration = std::max(m_duration, static_cast<float>(at));
    }
    Entry e{at, std::move(tween), std::move(callback), false};
    // upper_bound lands after entries with the same time, so ties play in the order they were
    // added.
    auto pos = std::upper_bound(m_entries.begin(), m_entries.end(), at,
                                [](double t, const Entry& x) { return t < x.at; });
    m_entries.insert(pos, std::move(e));
    return self;
}

std::shared_ptr<Sequence> Sequence::Append(std::shared_ptr<Tween> tween) {
    // Callbacks and intervals leave m_lastStart alone, so a Join after them still starts with the
    // last tween.
    m_lastStart = m_duration;
    return Add(m_duration, std::move(tween), nullptr);
}

std::shared_ptr<Sequence> Sequence::Join(std::shared_ptr<Tween> tween) { return Add(m_lastStart, std::move(tween), nullptr); }

std::shared_ptr<Sequence> Sequence::Insert(float atSeconds, std::shared_ptr<Tween> tween) {
    m_lastStart = std::max(0.0f, atSeconds);
    return Add(m_lastStart, std::move(tween), nullptr);
}

std::shared_ptr<Sequence> Sequence::AppendInterval(float seconds) {
    if (std::isfinite(seconds) && seconds > 0.0f) m_duration += seconds;
    return std::static_pointer_cast<Sequence>(shared_from_this());
}

std::shared_ptr<Sequence> Sequence::AppendCallback(std::function<void()> callback) {
    return Add(m_duration, nullptr, std::move(callback));
}

std::shared_ptr<Sequence> Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
    return Add(std::max(0.0f, atSeconds), nullptr, std::move(callback));
}

void Sequence::Render(double localTime, int) {
    // Members and callbacks are visited in time order, so one long step
    // still finishes them in the order they were laid out.
    for (size_t i = 0; i < m_entries.size() && IsPlaying(); ++i) {
        Entry& e = m_entries[i];
        if (localTime < e.at) continue;
        if (e.tween) {
            e.tween->Goto(localTime - e.at);
        } else if (!e.fired) {
            // Set before the call: a callback that completes this sequence re-enters Render and
            // must not run again.
            e.fired = true;
            if (e.callback) e.callback();
        }
    }
}

void Sequence::Rewind() {
    // A new loop: members and callbacks play again (start values kept).
    for (Entry& e : m_entries) {
        e.fired = false;
        if (e.tween && e.tween->m_state == State::Completed) {
            e.tween->m_state = State::Playing;
            e.tween->m_lastLoop = 0;
        }
    }
}

void Sequence::OnKilled() {
    // Finish calls this on completion as well; only a real kill is passed on to the members.
    if (IsComplete()) return;
    for (Entry& e : m_entries)
        if (e.tween) e.tween->Kill(false);
}

}  // namespace Engine
