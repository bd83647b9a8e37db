#pragma once
// A module's part in the frame. Modules above the runtime (physics,
// animation, UI canvas, rendering, input, audio) register one with the
// application; its hooks run in frame order, systems by their registration
// order value (lower first), each hook once per frame unless noted.
namespace Engine {

class IFrameSystem {
public:
    virtual ~IFrameSystem() = default;

    // 1. Read platform events and input devices.
    virtual void PollEvents() {}
    // 2. Per fixed step, after the components' fixed callbacks: advance the
    //    simulation by `step` seconds, then report contacts and triggers.
    virtual void FixedStep(float step) { (void)step; }
    virtual void AfterFixedStep() {}
    // 4. Advance animation.
    virtual void AnimationUpdate() {}
    // 6. Canvas "will render" event, then the canvas rebuild.
    virtual void CanvasWillRender() {}
    virtual void CanvasRebuild() {}
    // 7. Draw, then the GUI pass (after the components' OnGUI).
    virtual void Render() {}
    virtual void Gui() {}
    // 8. After end-of-frame routines and deferred destroys.
    virtual void EndOfFrame() {}
};

}  // namespace Engine
