#pragma once
// A mesh built in code: positions, normals, colours, up to four texture
// coordinate channels (2 or 4 components), tangents, and sub-meshes of
// 16-bit triangle indices. Changes reach the device at the next draw;
// MarkDynamic suits meshes rewritten every frame.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/RenderContentValues.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderMath.h"
#include "engine/runtime/Color.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/Vector4.h"

namespace Engine {

class Mesh final : public Object {
public:
    // 16-bit indices address at most this many vertices.
    static constexpr size_t kMaxVertices = 65535;

    Mesh() = default;
    ~Mesh() override;
    static std::shared_ptr<Mesh> Create() { return std::make_shared<Mesh>(); }

    const std::string& name() const override { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

    // Empties everything (the sub-mesh count goes back to 1).
    void Clear();

    int vertexCount() const { return static_cast<int>(m_positions.size()); }
    // Setting positions with more than kMaxVertices entries is refused with an error.
    bool SetVertices(std::span<const Vector3> positions);
    const std::vector<Vector3>& vertices() const { return m_positions; }
    void SetNormals(std::span<const Vector3> normals);
    const std::vector<Vector3>& normals() const { return m_normals; }
    void SetTangents(std::span<const Vector4> tangents);
    const std::vector<Vector4>& tangents() const { return m_tangents; }
    void SetColors(std::span<const Color> colors);
    const std::vector<Color>& colors() const { return m_colors; }
    // Channel 0..3.
    void SetUVs(int channel, std::span<const Vector2> uvs);
    void SetUVs(int channel, std::span<const Vector4> uvs);
    std::vector<Vector2> GetUVs(int channel) const;

    int subMeshCount() const { return static_cast<int>(m_subMeshes.size()); }
    void SetSubMeshCount(int count);
    // Indices must address existing vertices; out-of-range ones refuse the
    // whole list with an error.
    bool SetTriangles(std::span<const int> triangles, int subMesh, bool calculateBounds = true);
    bool SetIndices(std::span<const uint16_t> indices, int subMesh, bool calculateBounds = true);
    const std::vector<uint16_t>& GetIndices(int subMesh) const;

    const Bounds& bounds() const { return m_bounds; }
    void SetBounds(const Bounds& b) { m_bounds = b; }
    void RecalculateBounds();
    void MarkDynamic() { m_dynamic = true; }

    // The device mesh and the range of a sub-mesh in its index buffer.
    GpuHandle DeviceMesh();
    int SubMeshFirstIndex(int subMesh) const;
    int SubMeshIndexCount(int subMesh) const;

protected:
    void DestroyNow() override;

private:
    void Upload(IRenderDevice& device, GpuHandle handle);

    std::string m_name;
    std::vector<Vector3> m_positions;
    std::vector<Vector3> m_normals;
    std::vector<Vector4> m_tangents;
    std::vector<Color> m_colors;
    std::vector<Vector4> m_uvs[4];
    int m_uvComponents[4] = {2, 2, 2, 2};
    std::vector<std::vector<uint16_t>> m_subMeshes = std::vector<std::vector<uint16_t>>(1);
    Bounds m_bounds;
    bool m_dynamic = false;
    bool m_dirty = true;
    DeviceResource m_device;
    std::vector<float> m_interleaved;
    std::vector<uint16_t> m_allIndices;
};

}  // namespace Engine
