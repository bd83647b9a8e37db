/*
 * Answers time queries from the frame clock of the current application, fetched anew on each call.
 * With no application, reads fall back to a default clock and writes are dropped. During a fixed
 * step the scaled time and delta switch to their fixed counterparts, while the unscaled values do
 * not.
 */
#include "engine/runtime/Time.h"

#include <cmath>

#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"

namespace Engine {
namespace {
// The idle clock is const and keeps its defaults, so a read without an application gives frame 0,
// a 0.02 s fixed step and a time scale of 1.
const FrameClock& Clock() {
    static const FrameClock s_idle{};
    Application* app = Application::Current();
    return app ? app->clock() : s_idle;
}
FrameClock* MutableClock() {
    Application* app = Application::Current();
    return app ? &app->mutableClock() : nullptr;
}
}  // namespace

int Time::frameCount() { return Clock().frameCount; }
float Time::time() { return static_cast<float>(timeAsDouble()); }
// Kept in double because float grows coarse: after 16384 s its neighbouring values are already
// about 2 ms apart.
double Time::timeAsDouble() { return Clock().inFixedStep ? Clock().fixedTime : Clock().time; }
float Time::deltaTime() {
    return Clock().inFixedStep ? Clock().fixedDeltaTime : static_cast<float>(Clock().deltaTime);
}
float Time::unscaledTime() { return static_cast<float>(Clock().unscaledTime); }
float Time::unscaledDeltaTime() { return static_cast<float>(Clock().unscaledDeltaTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(realtimeSinceStartupAsDouble()); }
double Time::realtimeSinceStartupAsDouble() {
    Application* app = Application::Current();
    return app ? app->RealtimeSinceStartup() : 0.0;
}
float Time::fixedTime() { return static_cast<float>(Clock().fixedTime); }
float Time::fixedDeltaTime() { return Clock().fixedDeltaTime; }
float Time::fixedUnscaledDeltaTime() {
    const FrameClock& c = Clock();
    // A 0.02 s step at scale 2 stands for 0.01 s; the test also keeps a zero scale from dividing.
    return c.timeScale > 0.0f ? c.fixedDeltaTime / c.timeScale : c.fixedDeltaTime;
}
float Time::maximumDeltaTime() { return Clock().maximumDeltaTime; }
float Time::timeScale() { return Clock().timeScale; }
bool Time::inFixedTimeStep() { return Clock().inFixedStep; }

void Time::SetFixedDeltaTime(float seconds) {
    // Written as a negated comparison so that NaN, which fails every ordering, is refused too.
    if (!(seconds > 0.0f) || !std::isfinite(seconds)) {
        Debug::LogError("Time.fixedDeltaTime must be positive");
        return;
    }
    if (FrameClock* c = MutableClock()) c->fixedDeltaTime = seconds;
}

void Time::SetMaximumDeltaTime(float seconds) {
    if (!(seconds > 0.0f) || !std::isfinite(seconds)) {
        Debug::LogError("Time.maximumDeltaTime must be positive");
        return;
    }
    if (FrameClock* c = MutableClock()) c->maximumDeltaTime = seconds;
}

void Time::SetTimeScale(float scale) {
    if (!(scale >= 0.0f) || !std::isfinite(scale)) {
        Debug::LogError("Time.timeScale is out of range. Needs to be between 0 and infinity");
        return;
    }
    if (FrameClock* c = MutableClock()) c->timeScale = scale;
}

}  // namespace Engine
