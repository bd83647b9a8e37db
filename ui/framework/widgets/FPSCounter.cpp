/*
 * Runs a coroutine that counts frames until a window ends, writes the average to the label and
 * picks the next end. It lives from OnEnable to OnDisable, so hiding the object also stops the
 * measuring.
 */
#include "ui/framework/widgets/FPSCounter.h"

#include <cmath>

#include "base/Format.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"

namespace Corvane::UI {

bool FPSCounter::IsEnabled() const { return gameObject()->activeSelf(); }

void FPSCounter::ToggleDisplay(bool value) { gameObject()->SetActive(value); }

// With nextTime 10.5, step 0.5 and now 11.2, floor(1.4) + 1 is 2, so the window ends at 11.5 and
// the missed end at 11.0 is skipped.
double FPSCounter::NextWindowEnd(double nextTime, double now, double step) {
    // A step of zero or less, or NaN, has no usable grid; returning now makes each frame its own
    // window.
    if (!(step > 0.0)) return now;
    // Strictly after `now`: a frame that lands on a grid point starts a
    // whole window, not one that ends on the next frame.
    return nextTime + step * (std::floor((now - nextTime) / step) + 1.0);
}

void FPSCounter::Awake() { m_text = GetComponent<Engine::MeshTextLabel>(); }

void FPSCounter::OnEnable() { StartCoroutine(Measure()); }

void FPSCounter::OnDisable() { StopAllCoroutines(); }

Base::Routine FPSCounter::Measure() {
    double now = Engine::Time::realtimeSinceStartupAsDouble();
    double lastTime = now;
    double nextTime = now + m_updateFrequency;
    while (true) {
        int frameCount = 0;
        do {
            co_yield Base::NextFrame{};
            ++frameCount;
            now = Engine::Time::realtimeSinceStartupAsDouble();
        } while (now < nextTime);
        // The time really taken, not the nominal window: 31 frames in 0.52 s show 59.62 fps.
        const double elapsed = now - lastTime;
        if (m_text && elapsed > 0.0) m_text->SetText(Base::Format("{0:F2} fps", frameCount / elapsed));
        nextTime = NextWindowEnd(nextTime, now, m_updateFrequency);
        lastTime = now;
    }
}

}  // namespace Corvane::UI
