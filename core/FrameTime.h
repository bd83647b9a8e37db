#pragma once
// How long the current frame has been running, for work that spreads itself
// over frames (pool prewarming). The stopwatch restarts at the first engine
// callback of every frame (a physics step when the frame has one, else the
// frame update); the component runs only while some user has counted in.
//
//   FrameTime::RateLimiter limiter(60);         // 16 ms per frame
//   while (more) {
//       if (!limiter.CanProcessMoreInThisFrame()) { co_yield Base::WaitForEndOfFrame{}; continue; }
//       MakeOne();
//   }
#include <cstdint>

#include "core/BaseSingleton.h"

namespace Corvane::Core {

class FrameTime : public SingletonBehaviour<FrameTime> {
public:
    // Limits the work of one frame to 1000 / targetFPS whole milliseconds
    // (0: no limit). Counts a user in to FrameTime for its lifetime.
    class RateLimiter {
    public:
        explicit RateLimiter(uint32_t targetFPS);
        ~RateLimiter() { Dispose(); }
        RateLimiter(const RateLimiter&) = delete;
        RateLimiter& operator=(const RateLimiter&) = delete;

        bool CanProcessMoreInThisFrame() const;
        // Counts the user out; a second call does nothing.
        void Dispose();

        int64_t TickInterval() const { return m_tickInterval; }

    private:
        int64_t m_tickInterval;
        bool m_disposed = false;
    };

    void Awake() override;
    void Update() override { Restart(); }
    void FixedUpdate() override { Restart(); }
    void OnDisable() override;

    void BeginFrameTimeCapture();
    void EndFrameTimeCapture();

    // True once the stopwatch was restarted since the component was enabled.
    bool IsReady() const { return m_isReady; }
    int64_t FrameElapsedMilliseconds() const;
    int FrameTimeUsers() const { return m_frameTimeStack; }

private:
    void Restart();

    bool m_isReady = false;
    // The stopwatch reads the engine's real time since start-up: monotonic
    // while the game runs, and the simulated real clock under RunFrames.
    double m_stopwatchStart = 0;
    int m_lastFrameCount = -1;
    int m_frameTimeStack = 0;
};

}  // namespace Corvane::Core
