#pragma once
// The render device over OpenGL ES 3.0, drawing through a GLContext that is
// current on the calling thread (the main thread). The context must outlive
// the device.
#include <memory>

#include "engine/render/RenderDevice.h"

namespace Engine {

class GLContext;

class GLRenderDevice final : public IRenderDevice {
public:
    explicit GLRenderDevice(GLContext& context);
    ~GLRenderDevice() override;

    bool isNull() const override { return false; }
    int backbufferWidth() const override;
    int backbufferHeight() const override;

    GpuHandle CreateTexture(const TextureDesc& desc, const uint8_t* rgba) override;
    void UpdateTexture(GpuHandle texture, int width, int height, const uint8_t* rgba) override;
    void SetTextureSampling(GpuHandle texture, FilterMode filter, TextureWrapMode wrap) override;
    void DestroyTexture(GpuHandle texture) override;

    GpuHandle CreateRenderTarget(const RenderTargetDesc& desc) override;
    GpuHandle RenderTargetColor(GpuHandle target) const override;
    void DestroyRenderTarget(GpuHandle target) override;

    GpuHandle CreateProgram(std::string_view vertex, std::string_view fragment, std::string& log) override;
    const std::vector<ProgramUniform>& ProgramUniforms(GpuHandle program) const override;
    void DestroyProgram(GpuHandle program) override;

    GpuHandle CreateMesh() override;
    void UploadMesh(GpuHandle mesh, const MeshUpload& upload) override;
    void DestroyMesh(GpuHandle mesh) override;

    void BeginFrame() override;
    void BindRenderTarget(GpuHandle target) override;
    GpuHandle boundRenderTarget() const override;
    void SetViewport(int x, int y, int width, int height) override;
    void Clear(bool color, const float rgba[4], bool depth, float depthValue, bool stencil, int stencilValue) override;
    void Draw(const DrawCommand& command) override;
    bool ReadPixels(int x, int y, int width, int height, Image& out) override;
    void Present() override;
    void SetSwapInterval(int interval) override;

    // Version and renderer strings of the driver.
    std::string driverDescription() const;

    // Presented frames the driver may still be drawing; Present keeps at
    // most kMaxFramesInFlight of them.
    static constexpr int kMaxFramesInFlight = 2;
    int framesInFlight() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace Engine
