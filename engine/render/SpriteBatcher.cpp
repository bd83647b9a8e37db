#include "engine/render/SpriteBatcher.h"

#include <typeinfo>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ShaderBinder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Transform.h"

namespace Engine {
namespace {

// Position, colour, first texture coordinates: the layout a sprite's own
// mesh uploads.
constexpr int kStride = 3 + 4 + 2;
constexpr VertexAttribute kAttributes[] = {
    {VertexSlot::Position, 3, 0},
    {VertexSlot::Color, 4, 3 * sizeof(float)},
    {VertexSlot::TexCoord0, 2, 7 * sizeof(float)},
};

}  // namespace

SpriteBatcher::~SpriteBatcher() {
    for (auto& chunk : m_chunks)
        if (GpuHandle h = chunk->mesh.Take()) IRenderDevice::Current()->DestroyMesh(h);
}

size_t SpriteBatcher::Chunk::vertexCount() const { return vertices.size() / kStride; }

SpriteRenderer* SpriteBatcher::Joinable(Renderer* renderer, Key& key) {
    // Sprite renderers are final: the exact type says it all, without a cast search.
    if (typeid(*renderer) != typeid(SpriteRenderer)) return nullptr;
    auto* sr = static_cast<SpriteRenderer*>(renderer);
    const auto& sprite = sr->sprite();
    if (!sprite || sprite->IsDestroyed()) return nullptr;
    if (sr->HasPropertyBlock() || sr->HasPropertyBlock(0)) return nullptr;
    const auto& materials = sr->sharedMaterials();
    if (materials.empty()) return nullptr;
    Material* material = materials[0].get();
    if (material != m_checkedMaterial) {
        m_checkedMaterial = material;
        m_checkedJoins = material && !material->IsDestroyed() && material->shader() && material->passCount() == 1 &&
                         material->GetTag("DisableBatching", true, "False") != "True";
    }
    if (!m_checkedJoins) return nullptr;
    const SpriteMeshData& data = sr->meshData();
    // Meshes a sprite's own mesh refuses (too many vertices) stay drawn alone.
    if (data.indices.empty() || data.positions.size() > Mesh::kMaxVertices) return nullptr;
    key = {material, sprite->texture().get()};
    return sr;
}

SpriteBatcher::Chunk& SpriteBatcher::OpenChunk() {
    if (m_chunksUsed == m_chunks.size()) m_chunks.push_back(std::make_unique<Chunk>());
    Chunk& chunk = *m_chunks[m_chunksUsed++];
    chunk.vertices.clear();
    chunk.indices.clear();
    return chunk;
}

void SpriteBatcher::AppendRun(std::span<SpriteRenderer* const> run) {
    Chunk* chunk = m_chunksUsed ? m_chunks[m_chunksUsed - 1].get() : &OpenChunk();
    Step step;
    auto startStep = [&](SpriteRenderer* first) {
        step = {};
        step.first = first;
        step.chunk = m_chunksUsed - 1;
        step.firstIndex = static_cast<int>(chunk->indices.size());
    };
    startStep(run[0]);
    for (SpriteRenderer* sr : run) {
        const SpriteMeshData& data = sr->meshData();
        const size_t n = data.positions.size();
        if (chunk->vertexCount() + n > Mesh::kMaxVertices) {
            // The chunk is full: the run goes on in a new one, in a draw of its own.
            if (step.indexCount > 0) m_steps.push_back(step);
            chunk = &OpenChunk();
            startStep(sr);
        }
        const auto base = static_cast<uint16_t>(chunk->vertexCount());
        const Matrix4x4 world = sr->transform()->localToWorldMatrix();
        const float* m = world.m;
        const Color c = sr->color();
        const Vector2* uv = data.uvs.size() == n ? data.uvs.data() : nullptr;
        const size_t at = chunk->vertices.size();
        chunk->vertices.resize(at + n * kStride);
        float* out = chunk->vertices.data() + at;
        for (size_t i = 0; i < n; ++i, out += kStride) {
            const Vector3 p = data.positions[i];
            // The vertex stage's matrix times (p, 1): columns scaled and
            // added in this order, so each coordinate rounds the same way.
            out[0] = m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12];
            out[1] = m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13];
            out[2] = m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14];
            out[3] = c.r;
            out[4] = c.g;
            out[5] = c.b;
            out[6] = c.a;
            out[7] = uv ? uv[i].x : 0.0f;
            out[8] = uv ? uv[i].y : 0.0f;
        }
        const size_t firstIndex = chunk->indices.size();
        chunk->indices.resize(firstIndex + data.indices.size());
        uint16_t* indexOut = chunk->indices.data() + firstIndex;
        for (uint16_t index : data.indices) *indexOut++ = static_cast<uint16_t>(base + index);
        step.indexCount += static_cast<int>(data.indices.size());
    }
    m_steps.push_back(step);
}

void SpriteBatcher::Upload(IRenderDevice& device) {
    for (size_t i = 0; i < m_chunksUsed; ++i) {
        Chunk& chunk = *m_chunks[i];
        GpuHandle h = chunk.mesh.Get();
        if (!h) {
            h = device.CreateMesh();
            chunk.mesh.Assign(h);
        }
        device.UploadMesh(h, MeshUpload{chunk.vertices, kStride, kAttributes, chunk.indices, true});
    }
}

void SpriteBatcher::Draw(IRenderDevice& device, const CameraRenderState& camera, std::span<Renderer* const> ordered) {
    if (m_drawing) {
        // A camera drawn from inside a renderer's draw: the outer pass owns
        // the plan, so this one draws everything alone.
        for (Renderer* r : ordered) r->Render(device, camera);
        return;
    }
    m_drawing = true;
    m_steps.clear();
    m_chunksUsed = 0;
    m_checkedMaterial = nullptr;

    // Plan the pass: runs of two or more joinable sprites with one key are
    // joined; everything else is drawn alone, exactly as without batching.
    Key runKey;
    auto endRun = [&] {
        if (m_run.size() == 1) m_steps.push_back({m_run[0]});
        else if (m_run.size() > 1) AppendRun(m_run);
        m_run.clear();
    };
    for (Renderer* r : ordered) {
        Key key;
        SpriteRenderer* sr = Joinable(r, key);
        if (!sr) {
            endRun();
            m_steps.push_back({r});
            continue;
        }
        if (!m_run.empty() && !(key == runKey)) endRun();
        runKey = key;
        m_run.push_back(sr);
    }
    endRun();
    if (m_chunksUsed) Upload(device);

    static const int s_mainTex = Shader::PropertyToID("_MainTex");
    DrawMatrices matrices{Matrix4x4::identity(), camera.view,  camera.projection, camera.viewProjection,
                          camera.time,           camera.screenParams};
    for (const Step& step : m_steps) {
        if (step.alone) {
            step.alone->Render(device, camera);
            continue;
        }
        const GpuHandle mesh = m_chunks[step.chunk]->mesh.Get();
        if (!mesh) continue;
        // The block each sprite would draw with: its texture as "_MainTex".
        m_block.SetTexture(s_mainTex, step.first->sprite()->texture());
        ShaderBinder::Draw(device, *step.first->sharedMaterial(), 0, &m_block, matrices, mesh, step.firstIndex,
                           step.indexCount);
    }
    m_block.Clear();  // holds no texture past the pass
    m_drawing = false;
}

}  // namespace Engine
