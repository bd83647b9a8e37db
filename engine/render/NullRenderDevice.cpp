/*
 * Keeps the bookkeeping of a device without graphics: render targets own a colour texture handle,
 * and draws are only counted.
 */
#include "engine/render/NullRenderDevice.h"

namespace Engine {

GpuHandle NullRenderDevice::CreateRenderTarget(const RenderTargetDesc&) {
    // The colour texture takes its own handle from the same counter, so a first target on a new
    // device gets texture 1 and target 2. It counts as a live texture until the target is
    // destroyed.
    GpuHandle color = Make(m_textures);
    GpuHandle h = m_next++;
    m_targets[h] = color;
    return h;
}

GpuHandle NullRenderDevice::RenderTargetColor(GpuHandle target) const {
    auto it = m_targets.find(target);
    return it == m_targets.end() ? 0 : it->second;
}

void NullRenderDevice::DestroyRenderTarget(GpuHandle target) {
    auto it = m_targets.find(target);
    if (it == m_targets.end()) return;
    m_textures.erase(it->second);
    // A destroyed target must not stay bound, so the binding falls back to 0.
    if (m_bound == target) m_bound = 0;
    m_targets.erase(it);
}

GpuHandle NullRenderDevice::CreateProgram(std::string_view, std::string_view, std::string&) {
    return Make(m_programs);
}

void NullRenderDevice::Draw(const DrawCommand& command) {
    // Draws naming a destroyed program or mesh, or no indices, are left out of the statistics.
    if (!m_programs.count(command.program) || !m_meshes.count(command.mesh) || command.indexCount <= 0) return;
    ++m_stats.drawCalls;
    if (command.topology == Topology::Triangles) m_stats.triangles += command.indexCount / 3;
}

bool NullRenderDevice::ReadPixels(int, int, int width, int height, Image& out) {
    if (width <= 0 || height <= 0) return false;
    out.Resize(width, height);
    return true;
}

}  // namespace Engine
