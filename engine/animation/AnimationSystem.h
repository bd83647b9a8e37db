#pragma once
// Advances the animated components (animators and legacy animations) once
// per frame in the frame's animation step. Components join while they are
// enabled on an active object; the system adds itself to the running
// application while any component is in it and takes itself out when the
// last one leaves (at the latest when the application unloads its scenes).
#include <cstddef>
#include <vector>

#include "engine/runtime/FrameSystem.h"

namespace Engine {

class Application;

// A component the animation step advances.
class IAnimationFrame {
public:
    virtual ~IAnimationFrame() = default;
    // Advances by the frame's scaled or unscaled delta time.
    virtual void AnimationFrame() = 0;
};

class AnimationSystem final : public IFrameSystem {
public:
    static void Add(IAnimationFrame* component);
    static void Remove(IAnimationFrame* component);
    // Components currently advanced each frame.
    static size_t Count();

    void AnimationUpdate() override;

private:
    static AnimationSystem& Instance();

    std::vector<IAnimationFrame*> m_components;  // removed entries are nulled during a walk
    Application* m_app = nullptr;
    size_t m_live = 0;
    int m_walking = 0;
};

}  // namespace Engine
