/*
 * Moves a tween through its delay and loops and ends it. The per-frame Advance, a sequence driving
 * its members and a completing Kill all go through Goto, which takes an absolute time, reads the
 * start values once through Begin and shows the result through Render. Finish is where a tween
 * ends. Setters and callbacks may kill the tween halfway, so Goto checks m_state again after
 * running them.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <limits>

#include "engine/runtime/Object.h"
#include "engine/runtime/Time.h"

namespace Engine {

Tween::Tween(float duration) : m_duration(std::isfinite(duration) && duration > 0.0f ? duration : 0.0f) {
    // TweenManager::Tick compares this with the current frame to hold a new tween back until the
    // next one.
    m_createdFrame = Time::frameCount();
}

std::shared_ptr<Tween> Tween::SetEase(Ease ease) {
    m_ease = ease;
    // Eased prefers a custom curve, so an old one must go before the named ease can count.
    m_customEase = nullptr;
    return shared_from_this();
}

std::shared_ptr<Tween> Tween::SetEase(EaseFunction curve) {
    m_customEase = std::move(curve);
    return shared_from_this();
}

std::shared_ptr<Tween> Tween::SetDelay(float seconds) {
    m_delay = std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f;
    return shared_from_this();
}

std::shared_ptr<Tween> Tween::SetLoops(int loops, LoopType type) {
    m_loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    m_loopType = type;
    return shared_from_this();
}

std::shared_ptr<Tween> Tween::SetIgnoreTimeScale(bool ignore) {
    m_ignoreTimeScale = ignore;
    return shared_from_this();
}

std::shared_ptr<Tween> Tween::SetTarget(const Object* target) {
    // An expired m_target looks the same as one never set; this flag tells an unbound tween from
    // one whose target is gone.
    m_hasTarget = target != nullptr;
    m_targetObject = target;
    m_target = target ? target->LifetimeToken() : std::weak_ptr<const void>();
    return shared_from_this();
}

std::shared_ptr<Tween> Tween::OnUpdate(std::function<void()> callback) {
    m_onUpdate = std::move(callback);
    return shared_from_this();
}

std::shared_ptr<Tween> Tween::OnComplete(std::function<void()> callback) {
    m_onComplete = std::move(callback);
    return shared_from_this();
}

std::shared_ptr<Tween> Tween::OnKill(std::function<void()> callback) {
    m_onKill = std::move(callback);
    return shared_from_this();
}

double Tween::totalDuration() const {
    if (m_loops < 0) return std::numeric_limits<double>::infinity();
    return m_delay + static_cast<double>(m_duration) * m_loops;
}

float Tween::Eased(float progress) const {
    if (m_customEase) return m_customEase(progress);
    return EvaluateEase(m_ease == Ease::Unset ? DefaultEase : m_ease, progress);
}

bool Tween::TargetGone() const { return m_hasTarget && m_target.expired(); }

bool Tween::HasTarget(const Object* target) const {
    // The address alone is not enough, since a new object may be created where a destroyed one
    // was.
    return m_hasTarget && target && m_targetObject == target && !m_target.expired();
}

Base::WaitUntil Tween::WaitForCompletion() const {
    // A weak reference, so a waiting routine does not keep the tween alive; a tween that is gone
    // ends the wait.
    std::weak_ptr<const Tween> self = weak_from_this();
    return Base::WaitUntil{[self] {
        auto t = self.lock();
        return !t || !t->IsPlaying();
    }};
}

void Tween::Goto(double elapsed) {
    if (m_state != State::Playing) return;
    if (TargetGone()) {
        Finish(State::Killed);
        return;
    }
    m_elapsed = elapsed;
    double t = elapsed - m_delay;
    if (t < 0.0) return;
    if (!m_begun) {
        m_begun = true;
        Begin();
    }
    // Endless loops of nothing would never end; they complete at once.
    bool endless = m_loops < 0 && m_duration > 0.0f;
    double total = endless ? std::numeric_limits<double>::infinity() : static_cast<double>(m_duration) * m_loops;
    bool done = t >= total;
    int loop;
    double local;
    if (done) {
        // The end belongs to the last loop: three loops of 1 second at t = 3 give loop 2 at local
        // time 1, not the start of a loop 3.
        loop = m_duration > 0.0f ? m_loops - 1 : 0;
        local = m_duration;
    } else {
        // With 1-second loops, t = 1.75 gives loop 1 and local time 0.75. A zero duration never
        // divides here: its total is 0, so it is already done.
        loop = static_cast<int>(std::floor(t / m_duration));
        local = t - static_cast<double>(loop) * m_duration;
    }
    if (loop != m_lastLoop) {
        // Finish the loop that was playing before starting the next one.
        Render(m_duration, m_lastLoop);
        if (m_state != State::Playing) return;
        m_lastLoop = loop;
        Rewind();
    }
    Render(local, loop);
    if (m_state != State::Playing) return;  // killed by its own setter
    if (m_onUpdate) m_onUpdate();
    if (done && m_state == State::Playing) Finish(State::Completed);
}

void Tween::Kill(bool complete) {
    if (m_state != State::Playing) return;
    if (complete && !TargetGone()) {
        // With a delay of 0.5, 2-second loops and m_lastLoop 3, the end is 0.5 + 4 * 2 = 8.5, and
        // m_loops becomes 4 so that Goto sees a finite total.
        double end = m_loops < 0 ? m_delay + (m_lastLoop + 1.0) * m_duration : totalDuration();
        if (m_loops < 0) m_loops = m_lastLoop + 1;  // an endless tween completes its current loop
        Goto(end);
        if (m_state != State::Playing) return;
    }
    Finish(State::Killed);
}

void Tween::Finish(State state) {
    // Set first, so a callback that calls Kill returns at once and OnKilled can tell completion
    // from a kill.
    m_state = state;
    if (state == State::Completed && m_onComplete) m_onComplete();
    OnKilled();
    if (m_onKill) m_onKill();
}

}  // namespace Engine
