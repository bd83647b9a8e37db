/*
 * Times the current frame and lets rate limiters ask whether their share of it is used up. A
 * limiter counts itself in on construction and out on disposal, and that count switches the
 * component on and off. While it is on, the engine callbacks restart the stopwatch that the
 * limiters read.
 */
#include "core/FrameTime.h"

#include <cmath>

#include "engine/runtime/Time.h"

namespace Corvane::Core {

void FrameTime::Awake() {
    SingletonBehaviour<FrameTime>::Awake();
    // Runs only while counted in.
    if (m_frameTimeStack == 0) SetEnabled(false);
}

void FrameTime::Restart() {
    int frame = Engine::Time::frameCount();
    // With two physics steps and an update in one frame, only the first of the three calls
    // restarts the clock.
    if (frame == m_lastFrameCount) return;
    m_lastFrameCount = frame;
    m_stopwatchStart = Engine::Time::realtimeSinceStartupAsDouble();
    m_isReady = true;
}

void FrameTime::OnDisable() {
    m_isReady = false;
    m_stopwatchStart = 0;
    // A frame restarted before the pause must not count as the current one.
    m_lastFrameCount = -1;
}

int64_t FrameTime::FrameElapsedMilliseconds() const {
    if (!m_isReady) return 0;
    double elapsed = Engine::Time::realtimeSinceStartupAsDouble() - m_stopwatchStart;
    // The 1e-9 keeps rounding error from losing a millisecond: 15.9999999995 counts as 16.
    return static_cast<int64_t>(std::floor(elapsed * 1000.0 + 1e-9));
}

void FrameTime::BeginFrameTimeCapture() {
    ++m_frameTimeStack;
    SetEnabled(true);
}

void FrameTime::EndFrameTimeCapture() {
    if (m_frameTimeStack > 0) --m_frameTimeStack;
    SetEnabled(m_frameTimeStack > 0);
}

FrameTime::RateLimiter::RateLimiter(uint32_t targetFPS)
    : m_tickInterval(targetFPS != 0 ? static_cast<int64_t>(1000 / targetFPS) : -1) {
    if (FrameTime* clock = FrameTime::Instance()) {
        clock->BeginFrameTimeCapture();
    } else {
        m_disposed = true;  // no application: nothing to count in
    }
}

bool FrameTime::RateLimiter::CanProcessMoreInThisFrame() const {
    if (m_tickInterval == -1) return true;
    if (!FrameTime::Exists()) return false;
    const FrameTime* clock = FrameTime::Instance();
    // Until the next Update or FixedUpdate there is no start time to measure from, so the answer
    // is no.
    if (!clock->IsReady()) return false;
    return clock->FrameElapsedMilliseconds() < m_tickInterval;
}

void FrameTime::RateLimiter::Dispose() {
    if (m_disposed) return;
    m_disposed = true;
    if (FrameTime::Exists()) FrameTime::Instance()->EndFrameTimeCapture();
}

}  // namespace Corvane::Core
