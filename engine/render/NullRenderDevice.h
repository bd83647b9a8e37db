/*
 * Implements the render device interface with sets of live handles and a few counters in place of
 * graphics calls. Create calls add a handle, destroy calls remove it, and the live counts read the
 * set sizes, so a test can compare them before and after. Frame statistics restart at BeginFrame,
 * while the number of presents runs on for the life of the device.
 */
#pragma once
// A device that draws nothing: it hands out handles, remembers sizes and
// counts what it was asked to do, so logic tests run the whole frame with no
// GL. Reading pixels gives a transparent image of the requested size.
#include <unordered_map>
#include <unordered_set>

#include "engine/render/RenderDevice.h"

namespace Engine {

class NullRenderDevice final : public IRenderDevice {
public:
    explicit NullRenderDevice(int width = 64, int height = 64) : m_width(width), m_height(height) {}

    bool isNull() const override { return true; }
    int backbufferWidth() const override { return m_width; }
    int backbufferHeight() const override { return m_height; }
    void SetBackbufferSize(int width, int height) {
        m_width = width;
        m_height = height;
    }

    GpuHandle CreateTexture(const TextureDesc&, const uint8_t*) override { return Make(m_textures); }
    void UpdateTexture(GpuHandle, int, int, const uint8_t*) override {}
    void SetTextureSampling(GpuHandle, FilterMode, TextureWrapMode) override {}
    // Erasing an unknown or already destroyed handle does nothing, so destroying twice does not
    // upset the live count.
    void DestroyTexture(GpuHandle texture) override { m_textures.erase(texture); }

    GpuHandle CreateRenderTarget(const RenderTargetDesc&) override;
    GpuHandle RenderTargetColor(GpuHandle target) const override;
    void DestroyRenderTarget(GpuHandle target) override;

    GpuHandle CreateProgram(std::string_view vertex, std::string_view fragment, std::string& log) override;
    // The interface returns a reference, so the empty list is a member rather than a temporary.
    const std::vector<ProgramUniform>& ProgramUniforms(GpuHandle) const override { return m_noUniforms; }
    void DestroyProgram(GpuHandle program) override { m_programs.erase(program); }

    GpuHandle CreateMesh() override { return Make(m_meshes); }
    void UploadMesh(GpuHandle, const MeshUpload&) override {}
    void DestroyMesh(GpuHandle mesh) override { m_meshes.erase(mesh); }

    void BeginFrame() override { m_stats = {}; }
    // A handle that is not a live target binds 0, the same value as when nothing is bound.
    void BindRenderTarget(GpuHandle target) override { m_bound = m_targets.count(target) ? target : 0; }
    GpuHandle boundRenderTarget() const override { return m_bound; }
    void SetViewport(int, int, int, int) override {}
    // One call counts as one clear, however many buffers it names.
    void Clear(bool, const float*, bool, float, bool, int) override { ++m_stats.clears; }
    void Draw(const DrawCommand& command) override;
    bool ReadPixels(int x, int y, int width, int height, Image& out) override;
    void Present() override { ++m_presents; }
    void SetSwapInterval(int interval) override { m_swapInterval = interval; }

    // Live objects, for leak checks in tests.
    size_t liveTextures() const { return m_textures.size(); }
    size_t liveMeshes() const { return m_meshes.size(); }
    size_t livePrograms() const { return m_programs.size(); }
    size_t liveTargets() const { return m_targets.size(); }
    int presents() const { return m_presents; }
    int swapInterval() const { return m_swapInterval; }

private:
    // Textures, meshes, programs and targets draw from one counter, so a handle of one kind is not
    // found in the set of another.
    GpuHandle Make(std::unordered_set<GpuHandle>& set) {
        GpuHandle h = m_next++;
        set.insert(h);
        return h;
    }

    int m_width;
    int m_height;
    // Handles start at 1 because 0 means no object, as in RenderTargetColor and m_bound.
    GpuHandle m_next = 1;
    GpuHandle m_bound = 0;
    int m_presents = 0;
    int m_swapInterval = 0;
    std::unordered_set<GpuHandle> m_textures, m_meshes, m_programs;
    std::unordered_map<GpuHandle, GpuHandle> m_targets;  // target -> colour texture
    std::vector<ProgramUniform> m_noUniforms;
};

}  // namespace Engine
