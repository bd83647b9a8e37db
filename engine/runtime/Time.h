#pragma once
// The clocks of the current application. Time reads them statically, as game
// code does; during a fixed step time() and deltaTime() answer the fixed
// clock.
namespace Engine {

struct FrameClock {
    int frameCount = 0;
    double time = 0;               // scaled
    double deltaTime = 0;          // scaled, capped by maximumDeltaTime
    double unscaledTime = 0;
    double unscaledDeltaTime = 0;
    double realtime = 0;           // simulated real time since start-up
    double fixedTime = 0;
    double fixedAccumulator = 0;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    float timeScale = 1.0f;
    bool inFixedStep = false;
};

class Time {
public:
    static int frameCount();
    static float time();
    static double timeAsDouble();
    static float deltaTime();
    static float unscaledTime();
    static float unscaledDeltaTime();
    static float realtimeSinceStartup();
    static double realtimeSinceStartupAsDouble();
    static float fixedTime();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);  // > 0, else refused with an error
    // The real time one fixed step stands for: the step over the time scale
    // (the step itself while the time scale is 0 and no steps run).
    static float fixedUnscaledDeltaTime();
    // The most scaled time one frame may feed to the fixed steps, so a long
    // frame at a high time scale runs a bounded number of steps.
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);
    static float timeScale();
    static void SetTimeScale(float scale);  // >= 0, else refused with an error
    static bool inFixedTimeStep();
};

}  // namespace Engine
