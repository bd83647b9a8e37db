/*
 * Keeps mesh data in CPU arrays and copies it to the render device when the mesh is asked for. The
 * vertex and index setters replace an array and raise m_dirty; DeviceMesh makes a device mesh if
 * there is none and, while m_dirty is set, calls Upload, which packs the arrays into one
 * interleaved vertex buffer and one joined index buffer. Indices are checked against the current
 * vertex count, so positions have to be set before triangles. The sub-mesh range methods count in
 * the same order in which Upload joins the index lists.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <string>

#include "base/Assert.h"
#include "engine/runtime/Debug.h"

namespace Engine {

Mesh::~Mesh() {
    GpuHandle h = m_device.Take();
    // A zero handle means there is nothing to destroy, so the current device is not asked for at
    // all.
    if (h) IRenderDevice::Current()->DestroyMesh(h);
}

// Frees the device mesh while shared pointers may still hold this object. The IsDestroyed check in
// DeviceMesh keeps a destroyed mesh from being created on the device again.
void Mesh::DestroyNow() {
    GpuHandle h = m_device.Take();
    if (h) IRenderDevice::Current()->DestroyMesh(h);
    EndObjectLifetime();
}

void Mesh::Clear() {
    m_positions.clear();
    m_normals.clear();
    m_tangents.clear();
    m_colors.clear();
    for (auto& uv : m_uvs) uv.clear();
    // One empty sub-mesh stays, so SetTriangles on sub-mesh 0 works right after a Clear.
    m_subMeshes.assign(1, {});
    m_bounds = {};
    m_dirty = true;
}

bool Mesh::SetVertices(std::span<const Vector3> positions) {
    // The highest index is one less than the count: 65535 vertices use indices 0 to 65534, which
    // uint16_t holds.
    if (positions.size() > kMaxVertices) {
        Debug::LogError("Mesh " + m_name + ": " + std::to_string(positions.size()) +
                        " vertices do not fit 16-bit indices; the vertices were not changed");
        return false;
    }
    // The bounds and the other channels do not follow the new positions here. RecalculateBounds
    // refreshes the former.
    m_positions.assign(positions.begin(), positions.end());
    m_dirty = true;
    return true;
}

void Mesh::SetNormals(std::span<const Vector3> normals) {
    m_normals.assign(normals.begin(), normals.end());
    m_dirty = true;
}

void Mesh::SetTangents(std::span<const Vector4> tangents) {
    m_tangents.assign(tangents.begin(), tangents.end());
    m_dirty = true;
}

void Mesh::SetColors(std::span<const Color> colors) {
    m_colors.assign(colors.begin(), colors.end());
    m_dirty = true;
}

void Mesh::SetUVs(int channel, std::span<const Vector2> uvs) {
    if (!VITREL_CHECK(channel >= 0 && channel < 4)) return;
    auto& out = m_uvs[channel];
    out.clear();
    out.reserve(uvs.size());
    // Both overloads store Vector4; the component count of 2 makes Upload write x and y and skip
    // the filler 0 and 1.
    for (Vector2 v : uvs) out.push_back({v.x, v.y, 0, 1});
    m_uvComponents[channel] = 2;
    m_dirty = true;
}

void Mesh::SetUVs(int channel, std::span<const Vector4> uvs) {
    if (!VITREL_CHECK(channel >= 0 && channel < 4)) return;
    m_uvs[channel].assign(uvs.begin(), uvs.end());
    m_uvComponents[channel] = 4;
    m_dirty = true;
}

std::vector<Vector2> Mesh::GetUVs(int channel) const {
    std::vector<Vector2> out;
    if (channel < 0 || channel >= 4) return out;
    for (const Vector4& v : m_uvs[channel]) out.push_back({v.x, v.y});
    return out;
}

void Mesh::SetSubMeshCount(int count) {
    // A negative count acts as 0. Shrinking drops the indices of the removed sub-meshes, and added
    // ones start empty.
    m_subMeshes.resize(static_cast<size_t>(std::max(count, 0)));
    m_dirty = true;
}

bool Mesh::SetTriangles(std::span<const int> triangles, int subMesh, bool calculateBounds) {
    std::vector<uint16_t> idx;
    idx.reserve(triangles.size());
    for (int i : triangles) {
        if (i < 0 || i >= vertexCount()) {
            Debug::LogError("Mesh " + m_name + ": triangle index " + std::to_string(i) + " is out of range (" +
                            std::to_string(vertexCount()) + " vertices)");
            return false;
        }
        // The cast cannot lose bits, because i is below vertexCount(), which SetVertices holds to
        // kMaxVertices.
        idx.push_back(static_cast<uint16_t>(i));
    }
    return SetIndices(idx, subMesh, calculateBounds);
}

bool Mesh::SetIndices(std::span<const uint16_t> indices, int subMesh, bool calculateBounds) {
    if (subMesh < 0 || subMesh >= subMeshCount()) {
        Debug::LogError("Mesh " + m_name + ": sub-mesh " + std::to_string(subMesh) + " does not exist");
        return false;
    }
    // The whole list is checked before anything is assigned, so a refused list leaves the old
    // indices in place.
    for (uint16_t i : indices)
        if (i >= vertexCount()) {
            Debug::LogError("Mesh " + m_name + ": index " + std::to_string(i) + " is out of range");
            return false;
        }
    m_subMeshes[subMesh].assign(indices.begin(), indices.end());
    if (calculateBounds) RecalculateBounds();
    m_dirty = true;
    return true;
}

const std::vector<uint16_t>& Mesh::GetIndices(int subMesh) const {
    // The result is a reference, so the empty answer needs a vector that outlives the call.
    static const std::vector<uint16_t> s_none;
    return subMesh >= 0 && subMesh < subMeshCount() ? m_subMeshes[subMesh] : s_none;
}

void Mesh::RecalculateBounds() {
    if (m_positions.empty()) {
        m_bounds = {};
        return;
    }
    // Starting from the first vertex rather than zero keeps the origin out of the box: x values 5
    // and 7 give 5 to 7, not 0 to 7. Vertices that no triangle uses count too.
    Vector3 lo = m_positions[0], hi = m_positions[0];
    for (const Vector3& p : m_positions) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    m_bounds.SetMinMax(lo, hi);
}

// Adds up the sizes of the sub-meshes before this one. With sizes 6, 3 and 12, sub-mesh 2 starts
// at 9.
int Mesh::SubMeshFirstIndex(int subMesh) const {
    int first = 0;
    for (int i = 0; i < subMesh && i < subMeshCount(); ++i) first += static_cast<int>(m_subMeshes[i].size());
    return first;
}

int Mesh::SubMeshIndexCount(int subMesh) const {
    return subMesh >= 0 && subMesh < subMeshCount() ? static_cast<int>(m_subMeshes[subMesh].size()) : 0;
}

GpuHandle Mesh::DeviceMesh() {
    if (IsDestroyed()) return 0;
    IRenderDevice* d = IRenderDevice::Current();
    if (!d) return 0;
    GpuHandle h = m_device.Get();
    if (!h) {
        h = d->CreateMesh();
        m_device.Assign(h);
        // A new device mesh holds no data yet, so it needs an upload even if the arrays have not
        // changed since the last one.
        m_dirty = true;
    }
    if (m_dirty) Upload(*d, h);
    return h;
}

void Mesh::Upload(IRenderDevice& device, GpuHandle handle) {
    m_dirty = false;
    const size_t n = m_positions.size();
    // Channels whose length does not match the positions are left out (the
    // shader then reads its constant default).
    const bool normals = m_normals.size() == n, tangents = m_tangents.size() == n, colors = m_colors.size() == n;
    VertexAttribute attrs[kVertexSlotCount];
    int count = 0, stride = 0;
    // Stride is counted in floats and the attribute offset in bytes. With position, normal and a
    // 2-component UV, the UV offset is 6 * 4 = 24 bytes and the final stride is 8 floats.
    auto add = [&](VertexSlot slot, int comps) {
        attrs[count++] = {slot, comps, stride * static_cast<int>(sizeof(float))};
        stride += comps;
    };
    add(VertexSlot::Position, 3);
    if (normals) add(VertexSlot::Normal, 3);
    if (tangents) add(VertexSlot::Tangent, 4);
    if (colors) add(VertexSlot::Color, 4);
    bool uv[4];
    for (int c = 0; c < 4; ++c) {
        // An unset channel has size 0, which would match a mesh without vertices; n > 0 rules that
        // out.
        uv[c] = m_uvs[c].size() == n && n > 0;
        if (uv[c]) add(static_cast<VertexSlot>(static_cast<int>(VertexSlot::TexCoord0) + c), m_uvComponents[c]);
    }
    m_interleaved.resize(n * stride);
    float* out = m_interleaved.data();
    // The write order has to match the order of the add calls above, and each float written has to
    // be counted in stride, or the attributes would be read from the wrong offsets.
    for (size_t i = 0; i < n; ++i) {
        *out++ = m_positions[i].x;
        *out++ = m_positions[i].y;
        *out++ = m_positions[i].z;
        if (normals) {
            *out++ = m_normals[i].x;
            *out++ = m_normals[i].y;
            *out++ = m_normals[i].z;
        }
        if (tangents) {
            const Vector4& t = m_tangents[i];
            *out++ = t.x;
            *out++ = t.y;
            *out++ = t.z;
            *out++ = t.w;
        }
        if (colors) {
            const Color& c = m_colors[i];
            *out++ = c.r;
            *out++ = c.g;
            *out++ = c.b;
            *out++ = c.a;
        }
        for (int c = 0; c < 4; ++c) {
            if (!uv[c]) continue;
            const Vector4& v = m_uvs[c][i];
            *out++ = v.x;
            *out++ = v.y;
            if (m_uvComponents[c] == 4) {
                *out++ = v.z;
                *out++ = v.w;
            }
        }
    }
    // Index values are joined unchanged, since each sub-mesh addresses the same vertex array.
    m_allIndices.clear();
    for (const auto& sub : m_subMeshes) m_allIndices.insert(m_allIndices.end(), sub.begin(), sub.end());
    // The attribute span views the local attrs array, so it is valid only until Upload returns.
    MeshUpload up{m_interleaved, stride, std::span<const VertexAttribute>(attrs, static_cast<size_t>(count)),
                  m_allIndices, m_dynamic};
    device.UploadMesh(handle, up);
}

}  // namespace Engine
