#pragma once
// The drawing back end. Everything above it (textures, meshes, materials,
// cameras, the frame) talks to this interface only, so logic tests run on the
// null device and the game on the GL one. Device objects are opaque handles;
// a handle of another device, a destroyed one or 0 is ignored.
//
// One device is current at a time (SetCurrent); engine objects create their
// device copies lazily on the current device and notice when it changes.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/RenderTypes.h"

namespace Engine {

class IRenderDevice {
public:
    virtual ~IRenderDevice();

    // True for the device that draws nothing (logic tests).
    virtual bool isNull() const = 0;
    // Size of the default target (the window's drawable, or the offscreen one).
    virtual int backbufferWidth() const = 0;
    virtual int backbufferHeight() const = 0;

    // Textures: RGBA, 8 bits per channel, `rgba` top row first (may be null).
    virtual GpuHandle CreateTexture(const TextureDesc& desc, const uint8_t* rgba) = 0;
    virtual void UpdateTexture(GpuHandle texture, int width, int height, const uint8_t* rgba) = 0;
    virtual void SetTextureSampling(GpuHandle texture, FilterMode filter, TextureWrapMode wrap) = 0;
    virtual void DestroyTexture(GpuHandle texture) = 0;

    // Render targets: a colour texture (usable wherever a texture handle is)
    // with optional depth and stencil.
    virtual GpuHandle CreateRenderTarget(const RenderTargetDesc& desc) = 0;
    virtual GpuHandle RenderTargetColor(GpuHandle target) const = 0;
    virtual void DestroyRenderTarget(GpuHandle target) = 0;

    // Programs from GLSL ES 3.0 sources (without the version line). On
    // failure returns 0 and the compiler's log in `log`.
    virtual GpuHandle CreateProgram(std::string_view vertex, std::string_view fragment, std::string& log) = 0;
    virtual const std::vector<ProgramUniform>& ProgramUniforms(GpuHandle program) const = 0;
    virtual void DestroyProgram(GpuHandle program) = 0;

    virtual GpuHandle CreateMesh() = 0;
    virtual void UploadMesh(GpuHandle mesh, const MeshUpload& upload) = 0;
    virtual void DestroyMesh(GpuHandle mesh) = 0;

    // Frame. Target 0 is the default target.
    virtual void BeginFrame() = 0;
    virtual void BindRenderTarget(GpuHandle target) = 0;
    virtual GpuHandle boundRenderTarget() const = 0;
    virtual void SetViewport(int x, int y, int width, int height) = 0;
    virtual void Clear(bool color, const float rgba[4], bool depth, float depthValue, bool stencil,
                       int stencilValue) = 0;
    virtual void Draw(const DrawCommand& command) = 0;
    // Reads a rectangle of the bound target (x, y from its bottom-left
    // corner) into `out`, top row first. False when nothing can be read.
    virtual bool ReadPixels(int x, int y, int width, int height, Image& out) = 0;
    virtual void Present() = 0;
    virtual void SetSwapInterval(int interval) = 0;

    const DeviceStats& stats() const { return m_stats; }

    // The current device, or null. Each device has its own generation
    // number, so objects made for another device re-create theirs.
    static IRenderDevice* Current() { return s_current; }
    static uint32_t CurrentGeneration() { return s_current ? s_current->m_generation : 0; }
    static void SetCurrent(IRenderDevice* device) { s_current = device; }
    uint32_t generation() const { return m_generation; }

protected:
    IRenderDevice();
    DeviceStats m_stats;

private:
    static IRenderDevice* s_current;
    uint32_t m_generation;
};

// A device object owned by an engine object: created on the current device
// on first use, released with its owner, re-created after a device change.
class DeviceResource {
public:
    DeviceResource() = default;
    DeviceResource(const DeviceResource&) = delete;
    DeviceResource& operator=(const DeviceResource&) = delete;

    // The handle when it belongs to the current device, else 0 (the owner
    // then makes a new one and calls Assign).
    GpuHandle Get() const {
        return (m_handle && m_generation == IRenderDevice::CurrentGeneration()) ? m_handle : 0;
    }
    void Assign(GpuHandle handle) {
        m_handle = handle;
        m_generation = IRenderDevice::CurrentGeneration();
    }
    bool Valid() const { return Get() != 0; }
    // Returns the live handle (0 if it belongs to an old device) and forgets it.
    GpuHandle Take() {
        GpuHandle h = Get();
        m_handle = 0;
        return h;
    }

private:
    GpuHandle m_handle = 0;
    uint32_t m_generation = 0;
};

}  // namespace Engine
