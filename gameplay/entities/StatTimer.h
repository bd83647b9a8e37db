#pragma once
// A player's set of pausable stopwatches over the scaled game clock. Entity
// code starts the ball-count timers; scoring reads and resets them.
#include <array>
#include <cstdint>

namespace Vitrel::Gameplay {

class StatTimer {
public:
    enum class Type : int32_t {
        TOTAL_PLAYED = 0,
        GUST_USED = 1,
        VORTEX_USED = 2,
        BALLS_2_PLUS = 3,
        BALLS_MAX = 4,
        LEVEL_PLAYED = 5,
    };
    static constexpr int kTypeCount = 6;

    // One stopwatch. While stopped the number is the accumulated total; while
    // running it is the clock reading at which it would have started had it
    // never paused, so the total is always the clock minus the number.
    struct Timer {
        double m_startOrTotalTime = 0.0;
        bool m_started = false;

        void Start();
        // The total after stopping (as it was when already stopped).
        float Stop();
        void Reset();
        float GetTime() const;
    };

    // Starts the stopwatch unless it already runs (a stopped one resumes).
    void Start(Type type) { At(type).Start(); }
    // Stops it when it runs, keeping its total.
    void Stop(Type type) { At(type).Stop(); }
    float GetTime(Type type) const { return timers[Index(type)].GetTime(); }
    // Stopped at 0.
    void Reset(Type type) { At(type).Reset(); }
    void StopAll();
    bool IsRunning(Type type) const { return timers[Index(type)].m_started; }

    std::array<Timer, kTypeCount> timers{};

private:
    static int Index(Type type);
    Timer& At(Type type) { return timers[Index(type)]; }
};

}  // namespace Vitrel::Gameplay
