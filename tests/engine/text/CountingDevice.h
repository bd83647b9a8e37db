/*
 * Lets text tests tell how often pixels are sent to textures, without any graphics hardware.
 * Texture creation and updates raise a counter and then go on to an inner null device; the other
 * calls are passed on uncounted, apart from isNull, which answers by itself. Handles come from
 * that inner device, so they are valid only with the CountingDevice that returned them.
 */
#pragma once
// The null device, counting the texture uploads it is asked for, and made
// current while it lives.
#include "engine/render/NullRenderDevice.h"

namespace TextTests {

class CountingDevice final : public Engine::IRenderDevice {
public:
    // The body runs after m_inner is built, so this device is the current one once construction
    // ends. Objects that should be counted must be created after it.
    CountingDevice() { SetCurrent(this); }
    ~CountingDevice() override = default;

    int created = 0;  // textures made (each with its first pixels)
    int updated = 0;  // pixel uploads to an existing texture

    // Answered here and not passed on, since nothing is drawn behind this device either.
    bool isNull() const override { return true; }
    int backbufferWidth() const override { return m_inner.backbufferWidth(); }
    int backbufferHeight() const override { return m_inner.backbufferHeight(); }
    // Counted before the call, and counted even when rgba is null, so created tells the number of
    // requests and not of successes.
    Engine::GpuHandle CreateTexture(const Engine::TextureDesc& desc, const uint8_t* rgba) override {
        ++created;
        return m_inner.CreateTexture(desc, rgba);
    }
    // Counts once per call whatever the size, so a small change and a whole texture weigh the
    // same.
    void UpdateTexture(Engine::GpuHandle texture, int width, int height, const uint8_t* rgba) override {
        ++updated;
        m_inner.UpdateTexture(texture, width, height, rgba);
    }
    void SetTextureSampling(Engine::GpuHandle t, Engine::FilterMode f, Engine::TextureWrapMode w) override {
        m_inner.SetTextureSampling(t, f, w);
    }
    void DestroyTexture(Engine::GpuHandle texture) override { m_inner.DestroyTexture(texture); }
    // A render target's colour texture is not included in created.
    Engine::GpuHandle CreateRenderTarget(const Engine::RenderTargetDesc& desc) override {
        return m_inner.CreateRenderTarget(desc);
    }
    Engine::GpuHandle RenderTargetColor(Engine::GpuHandle target) const override { return m_inner.RenderTargetColor(target); }
    void DestroyRenderTarget(Engine::GpuHandle target) override { m_inner.DestroyRenderTarget(target); }
    Engine::GpuHandle CreateProgram(std::string_view vertex, std::string_view fragment, std::string& log) override {
        return m_inner.CreateProgram(vertex, fragment, log);
    }
    // The reference points into the inner device, so it must not be used after this object is
    // gone.
    const std::vector<Engine::ProgramUniform>& ProgramUniforms(Engine::GpuHandle program) const override {
        return m_inner.ProgramUniforms(program);
    }
    void DestroyProgram(Engine::GpuHandle program) override { m_inner.DestroyProgram(program); }
    Engine::GpuHandle CreateMesh() override { return m_inner.CreateMesh(); }
    void UploadMesh(Engine::GpuHandle mesh, const Engine::MeshUpload& upload) override { m_inner.UploadMesh(mesh, upload); }
    void DestroyMesh(Engine::GpuHandle mesh) override { m_inner.DestroyMesh(mesh); }
    void BeginFrame() override { m_inner.BeginFrame(); }
    void BindRenderTarget(Engine::GpuHandle target) override { m_inner.BindRenderTarget(target); }
    Engine::GpuHandle boundRenderTarget() const override { return m_inner.boundRenderTarget(); }
    void SetViewport(int x, int y, int width, int height) override { m_inner.SetViewport(x, y, width, height); }
    void Clear(bool color, const float rgba[4], bool depth, float depthValue, bool stencil, int stencilValue) override {
        m_inner.Clear(color, rgba, depth, depthValue, stencil, stencilValue);
    }
    void Draw(const Engine::DrawCommand& command) override { m_inner.Draw(command); }
    bool ReadPixels(int x, int y, int width, int height, Engine::Image& out) override {
        return m_inner.ReadPixels(x, y, width, height, out);
    }
    void Present() override { m_inner.Present(); }
    void SetSwapInterval(int interval) override { m_inner.SetSwapInterval(interval); }

private:
    // Owns the state behind the handles. A new method of IRenderDevice has to be passed on to it
    // here as well.
    Engine::NullRenderDevice m_inner;
};

}  // namespace TextTests
