#pragma once
// The measured frame rate in the text label on the same object, as
// "60.00 fps", once per measuring window. Windows are counted in real time
// (the game's time scale does not slow them) and their ends stay on the
// grid that starts when the counter is enabled, so a late frame does not
// push every later window back. Enabling the object starts a fresh
// measurement.
#include "base/Routine.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/MeshTextLabel.h"

namespace Corvane::UI {

class FPSCounter : public Engine::Cloneable<FPSCounter> {
public:
    // Authored: the length of a window in seconds.
    float m_updateFrequency = 0.5f;
    // Found on the same object when the component is created.
    Engine::Ref<Engine::MeshTextLabel> m_text;

    bool IsEnabled() const;
    void ToggleDisplay(bool value);

    // Where the window after one closed at `now` ends: the first grid point
    // of `step` after `now`, counted from `nextTime`.
    static double NextWindowEnd(double nextTime, double now, double step);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Base::Routine Measure();
};

}  // namespace Corvane::UI
