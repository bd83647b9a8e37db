#pragma once
// The frame's drawing step. Each frame it draws every live camera in depth
// order: clears as the camera asks, then the visible renderers (culling
// mask and bounds), opaque ones first, each group by sorting layer, order
// in layer, queue and distance, neighbouring sprites that share a material
// and a texture joined into one draw (SpriteBatcher.h); then the overlay
// passes (the UI). When the screen resolution is below the window's size the
// frame is drawn at that resolution and scaled up to the window at the end.
#include <memory>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteBatcher.h"
#include "engine/runtime/FrameSystem.h"

namespace Engine {

class Application;
class RenderSystem;

// Something drawn over all cameras, in order (the canvas).
class IRenderOverlay {
public:
    virtual ~IRenderOverlay() = default;
    virtual void RenderOverlay(RenderSystem& system) = 0;
};

// Work a camera's object does with its image before it reaches the camera's
// target (post-processing). A component of the camera's object.
class ICameraImageEffect {
public:
    virtual ~ICameraImageEffect() = default;
    virtual bool IsEffectActive() const = 0;
    // `source` holds what the camera drew; the effect writes `destination`
    // (a device target of width x height).
    virtual void ApplyEffect(Camera& camera, RenderTexture& source, GpuHandle destination, int width, int height) = 0;
};

class RenderSystem final : public IFrameSystem {
public:
    struct Options {
        // Show the frame (swap buffers) at the end of each frame.
        bool present = false;
    };

    // Makes `device` current. The device must outlive the system.
    explicit RenderSystem(IRenderDevice& device) : RenderSystem(device, Options{}) {}
    RenderSystem(IRenderDevice& device, Options options);
    ~RenderSystem() override;
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    // The system drawing the frame (the last one made that still exists).
    static RenderSystem* Current() { return s_current; }

    // Joins (and leaves) an application's frame.
    void Attach(Application& app, int order = 0);
    void Detach();

    IRenderDevice& device() { return m_device; }

    void Render() override { RenderFrame(); }
    void EndOfFrame() override;

    // Draws one frame now.
    void RenderFrame();
    // Draws one camera into its target now.
    void RenderCamera(Camera& camera);

    void AddOverlay(IRenderOverlay* overlay);
    void RemoveOverlay(IRenderOverlay* overlay);

    // The frame's screen image, top row first, at the screen resolution.
    Image ReadScreen();
    // The device target the screen is drawn into (0: the default target).
    GpuHandle screenTarget();

    // Joining neighbouring sprites into one draw (on by default). Off draws
    // every renderer alone; the frame looks the same either way.
    void SetSpriteBatching(bool on) { m_spriteBatching = on; }
    bool spriteBatching() const { return m_spriteBatching; }

    const DeviceStats& lastFrameStats() const { return m_lastStats; }
    // Renderers drawn in the last frame, over all cameras.
    int lastFrameRendererCount() const { return m_lastRenderers; }

private:
    void Collect(Camera& camera, const CameraRenderState& state, std::vector<Renderer*>& out);
    void DrawCamera(Camera& camera, GpuHandle target, int width, int height);
    static CameraRenderState StateFor(const Camera& camera);

    IRenderDevice& m_device;
    Options m_options;
    Application* m_app = nullptr;
    std::vector<IRenderOverlay*> m_overlays;
    std::shared_ptr<RenderTexture> m_scaledScreen;
    std::vector<Renderer*> m_visible;
    SpriteBatcher m_batcher;
    bool m_spriteBatching = true;
    DeviceStats m_lastStats;
    int m_lastRenderers = 0;
    int m_frameRenderers = 0;
    RenderSystem* m_previous = nullptr;
    static RenderSystem* s_current;
};

}  // namespace Engine
