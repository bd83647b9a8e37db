#include "engine/ui/CanvasBatcher.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "engine/render/ShaderBinder.h"
#include "engine/render/Texture.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/SceneRevision.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/UIShader.h"

namespace Engine {
namespace {
constexpr int kStride = 18;  // position 3, colour 4, uv0 4, uv1 4, normal 3
constexpr size_t kMaxChunkVertices = 65535;
// How far back, and past how many pieces of geometry, a sub-mesh looks for
// a batch to join: bounds the cost of a frame with many switches.
constexpr int kMaxBatchesBack = 16;
constexpr size_t kMaxPiecesPassed = 512;

// Touching counts as overlapping: only geometry with room between can be
// drawn in either order. Written as "not apart" so bounds that are not
// numbers count as touching everything.
bool Touches(const Rect& a, const Rect& b) {
    const bool apart = a.xMax() < b.xMin() || b.xMax() < a.xMin() || a.yMax() < b.yMin() || b.yMax() < a.yMin();
    return !apart;
}

// Drawn with no alpha, a sub-mesh of the UI shader leaves the target as it
// was: the shader multiplies its output by the vertex alpha, blends by that
// alpha and writes no depth. Only a stencil write would still show, and the
// UI's stencil writers discard what has no alpha.
bool InvisibleWithoutAlpha(const Material& material) {
    return material.shader() == UIShader::shader() &&
           (material.GetFloat("_StencilOp") == 0.0f || material.IsKeywordEnabled(UIShader::kAlphaClipKeyword));
}

Rect Union(const Rect& a, const Rect& b) {
    return Rect::MinMaxRect(std::min(a.xMin(), b.xMin()), std::min(a.yMin(), b.yMin()), std::max(a.xMax(), b.xMax()),
                            std::max(a.yMax(), b.yMax()));
}

const VertexAttribute kAttributes[] = {
    {VertexSlot::Position, 3, 0},
    {VertexSlot::Color, 4, 3 * 4},
    {VertexSlot::TexCoord0, 4, 7 * 4},
    {VertexSlot::TexCoord1, 4, 11 * 4},
    {VertexSlot::Normal, 3, 15 * 4},
};

// A clip variant is a copy of its material: it takes the material's values
// and keywords again whenever they changed since (a soft mask rewrites its
// material's parameters as it moves, a reveal effect animates its range),
// also on a replayed frame.
void KeepClipVariantCurrent(Material& variant, const Material& source) {
    const int index = variant.shader() ? variant.shader()->KeywordIndex(UIShader::kClipRectKeyword) : -1;
    const uint32_t clipBit = index >= 0 ? 1u << index : 0u;
    if (variant.values().version() == source.values().version() &&
        (variant.keywordMask() & ~clipBit) == (source.keywordMask() & ~clipBit))
        return;
    variant.CopyPropertiesFromMaterial(source);
    variant.EnableKeyword(UIShader::kClipRectKeyword);
}

// Bit for bit: a matrix that changed at all is a new view.
bool SameMatrix(const Matrix4x4& a, const Matrix4x4& b) { return std::memcmp(&a, &b, sizeof(Matrix4x4)) == 0; }

Rect WorldClip(const Rect& canvasSpace, Canvas* root) {
    Matrix4x4 m = root->transform()->localToWorldMatrix();
    Vector3 a = m.MultiplyPoint3x4({canvasSpace.xMin(), canvasSpace.yMin(), 0});
    Vector3 b = m.MultiplyPoint3x4({canvasSpace.xMax(), canvasSpace.yMax(), 0});
    return Rect::MinMaxRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}
}  // namespace

CanvasBatcher& CanvasBatcher::instance() {
    static CanvasBatcher s_instance;
    return s_instance;
}

void CanvasBatcher::RenderOverlay(RenderSystem& system) { DrawAll(system.device(), Screen::width(), Screen::height()); }

void CanvasBatcher::DrawAll(IRenderDevice& device, int width, int height) {
    m_width = width;
    m_height = height;
    m_projection = Matrix4x4::Ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height), -10000.0f, 10000.0f);
    m_drawCount = 0;
    m_renderers = 0;
    std::vector<Canvas*> roots;
    for (Canvas* c : Canvas::activeCanvases())
        if (c->isRootCanvas()) roots.push_back(c);
    // Canvases that sort on their own join the roots, then all go by order.
    std::vector<Canvas*> order = roots;
    for (size_t i = 0; i < order.size(); ++i) {
        std::vector<Canvas*> nested;
        for (Canvas* c : Canvas::activeCanvases())
            if (!c->isRootCanvas() && c->overrideSorting() && c->rootCanvas() == order[i]) nested.push_back(c);
        for (Canvas* n : nested)
            if (std::find(order.begin(), order.end(), n) == order.end()) order.push_back(n);
    }
    std::stable_sort(order.begin(), order.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
    if (RecordingStillHolds(device, order)) {
        Replay(device);
        return;
    }

    Recording& r = m_recording;
    r.valid = false;
    // Chunks are numbered across the frame, so each keeps what it drew.
    m_chunk = 0;
    r.commands.clear();
    r.mainTextures.clear();
    r.views.clear();
    for (Canvas* c : order) {
        r.views.push_back(ViewOf(c));
        DrawCanvas(device, c);
    }
    m_lastBatches = m_drawCount;
    m_lastRenderers = m_renderers;

    r.device = &device;
    r.generation = IRenderDevice::CurrentGeneration();
    r.sceneRevision = SceneRevision::Current();
    r.componentRevision = GameObject::componentListRevision();
    r.width = width;
    r.height = height;
    r.order = std::move(order);
    r.batches = m_drawCount;
    r.renderers = m_renderers;
    r.valid = true;
}

CanvasBatcher::View CanvasBatcher::ViewOf(Canvas* canvas) const {
    View view;
    Canvas* root = canvas->rootCanvas();
    // Camera-mode (and world) canvases are seen through their camera.
    Camera* cam = root->renderMode() == RenderMode::ScreenSpaceOverlay ? nullptr : root->eventCamera();
    if (cam && cam->targetTexture()) cam = nullptr;
    view.camera = cam;
    view.viewProjection = cam ? cam->projectionMatrix() * cam->worldToCameraMatrix() : m_projection;
    if (cam) view.pixelRect = cam->pixelRect();
    return view;
}

bool CanvasBatcher::RecordingStillHolds(const IRenderDevice& device, const std::vector<Canvas*>& order) const {
    const Recording& r = m_recording;
    if (!r.valid || r.device != &device || r.generation != IRenderDevice::CurrentGeneration()) return false;
    if (r.sceneRevision != SceneRevision::Current() || r.componentRevision != GameObject::componentListRevision())
        return false;
    if (r.width != m_width || r.height != m_height || r.order != order) return false;
    // Cameras change their projections without touching the scene.
    for (size_t i = 0; i < order.size(); ++i) {
        const View now = ViewOf(order[i]);
        const View& then = r.views[i];
        if (now.camera != then.camera || !SameMatrix(now.viewProjection, then.viewProjection) ||
            !(now.pixelRect == then.pixelRect))
            return false;
    }
    for (const auto& [material, texture] : r.mainTextures)
        if (material->mainTexture().get() != texture) return false;
    for (const Command& c : r.commands)
        if (!c.viewport && (c.chunk >= m_meshes.size() || !m_meshes[c.chunk]->Valid())) return false;
    return true;
}

void CanvasBatcher::Draw(IRenderDevice& device, const Command& c, PropertyBag& block) {
    static const int kMainTex = Shader::PropertyToID("_MainTex");
    static const int kClipRect = Shader::PropertyToID("_ClipRect");
    block.Clear();
    if (c.texture) block.SetTexture(kMainTex, c.texture);
    if (c.clip) block.SetVector(kClipRect, c.clipRect);
    const Material& material = c.clip ? *ClipVariant(c.material) : *c.material;
    ShaderBinder::Draw(device, material, 0, &block, c.matrices, m_meshes[c.chunk]->Get(), c.firstIndex, c.indexCount);
}

void CanvasBatcher::Replay(IRenderDevice& device) {
    PropertyBag block;
    for (const Command& c : m_recording.commands) {
        if (c.renderer)
            c.renderer->Render(device, c.state);
        else if (c.viewport)
            device.SetViewport(c.x, c.y, c.width, c.height);
        else
            Draw(device, c, block);
    }
    m_lastBatches = m_recording.batches;
    m_lastRenderers = m_recording.renderers;
}

void CanvasBatcher::SetViewport(IRenderDevice& device, int x, int y, int width, int height) {
    device.SetViewport(x, y, width, height);
    m_recording.commands.push_back(Command{.viewport = true, .x = x, .y = y, .width = width, .height = height});
}

void CanvasBatcher::DrawCanvas(IRenderDevice& device, Canvas* canvas) {
    if (!canvas->gameObject()) return;
    m_root = canvas->rootCanvas();
    const View view = ViewOf(canvas);
    Camera* cam = view.camera;
    m_viewProjection = view.viewProjection;
    CameraRenderState& state = m_rendererState;
    state = CameraRenderState{};
    state.canvas = true;
    state.viewProjection = m_viewProjection;
    state.screenParams = {static_cast<float>(m_width), static_cast<float>(m_height), 1.0f + 1.0f / m_width,
                          1.0f + 1.0f / m_height};
    if (cam) {
        const Transform* t = cam->transform();
        state.view = cam->worldToCameraMatrix();
        state.projection = cam->projectionMatrix();
        state.position = t->position();
        state.right = t->right();
        state.up = t->up();
        state.forward = t->forward();
        state.orthographic = cam->orthographic();
    } else {
        // Screen space: x right, y up, seen along +z.
        state.view = Matrix4x4::identity();
        state.projection = m_projection;
        state.right = {1, 0, 0};
        state.up = {0, 1, 0};
        state.forward = {0, 0, 1};
    }
    if (cam) {
        const Rect& px = view.pixelRect;
        SetViewport(device, static_cast<int>(px.x), static_cast<int>(px.y), static_cast<int>(px.width),
                    static_cast<int>(px.height));
    }
    m_reorder = cam == nullptr;
    m_vertices.clear();
    m_indices.clear();
    m_batches.clear();
    float alpha = CanvasGroup::InheritedAlpha(canvas->transform()->parent());
    Walk(device, canvas->gameObject(), canvas, alpha);
    Flush(device);
    if (cam) SetViewport(device, 0, 0, m_width, m_height);
}

void CanvasBatcher::Walk(IRenderDevice& device, GameObject* go, Canvas* owner, float alpha) {
    if (!go->activeInHierarchy()) return;
    if (Canvas* c = go->GetComponent<Canvas>(); c && c != owner && c->isActiveAndEnabled() && c->overrideSorting())
        return;  // drawn in its own turn
    for (CanvasGroup* g : go->GetComponents<CanvasGroup>())
        if (g->isActiveAndEnabled()) alpha = g->ignoreParentGroups() ? g->alpha() : alpha * g->alpha();
    CanvasRenderer* cr = go->GetComponent<CanvasRenderer>();
    bool drawn = cr && !cr->cull() && !cr->mesh().empty();
    if (drawn) {
        cr->SetInheritedAlpha(alpha);
        ++m_renderers;
        const bool transparent = alpha * cr->GetAlpha() <= 0.0f;
        if (!(cr->cullTransparentMesh() && transparent)) {
            int subMeshes = static_cast<int>(cr->mesh().subMeshes.size());
            for (int k = 0; k < subMeshes && k < cr->materialCount(); ++k) {
                std::shared_ptr<Material> material = cr->GetMaterial(k);
                // A hidden full-screen overlay would otherwise cost a full-screen blend each frame.
                if (!material || (transparent && InvisibleWithoutAlpha(*material))) continue;
                std::shared_ptr<Texture> texture = k == 0 && cr->texture() ? cr->texture() : material->mainTexture();
                if (!(k == 0 && cr->texture())) NoteMainTexture(material.get(), texture.get());
                Append(device, *cr, k, material, texture, alpha);
            }
        }
    }
    if (Renderer* r = go->GetComponent<Renderer>(); r && alpha > 0.0f && r->isActiveAndEnabled() && r->drawnByCanvas())
        DrawRenderer(device, *r);
    for (size_t i = 0; i < go->childCount(); ++i) Walk(device, go->GetChildAt(i), owner, alpha);
    if (drawn && cr->hasPopInstruction())
        for (int k = 0; k < cr->popMaterialCount(); ++k)
            if (auto material = cr->GetPopMaterial(k)) Append(device, *cr, 0, material, nullptr, alpha);
}

void CanvasBatcher::NoteMainTexture(const Material* material, const Texture* texture) {
    auto& seen = m_recording.mainTextures;
    // Most canvases share a material or two: the last one is the likely match.
    for (auto it = seen.rbegin(); it != seen.rend(); ++it)
        if (it->first == material) return;
    seen.emplace_back(material, texture);
}

std::shared_ptr<Material> CanvasBatcher::ClipVariant(const std::shared_ptr<Material>& material) {
    auto it = m_clipVariants.find(material.get());
    if (it != m_clipVariants.end() && it->second.first.lock() == material) {
        // The source changed since it was copied (an effect animates its
        // values): the variant follows, also when a frame is replayed.
        KeepClipVariantCurrent(*it->second.second, *material);
        return it->second.second;
    }
    auto variant = Material::Copy(*material);
    variant->EnableKeyword(UIShader::kClipRectKeyword);
    m_clipVariants[material.get()] = {material, variant};
    return variant;
}

void CanvasBatcher::Append(IRenderDevice& device, CanvasRenderer& cr, int subMesh,
                           const std::shared_ptr<Material>& material, const std::shared_ptr<Texture>& texture,
                           float alpha) {
    const CanvasMesh& mesh = cr.mesh();
    const std::vector<int>& indices = mesh.subMeshes[static_cast<size_t>(subMesh)];
    if (indices.empty()) return;
    if (m_vertices.size() / kStride + mesh.vertices.size() > kMaxChunkVertices) Flush(device);
    if (mesh.vertices.size() > kMaxChunkVertices) return;

    bool clip = cr.hasRectClipping();
    Rect clipRect = clip ? WorldClip(cr.clipRect(), m_root) : Rect();
    const uint16_t base = static_cast<uint16_t>(m_vertices.size() / kStride);
    Matrix4x4 toWorld = cr.transform()->localToWorldMatrix();
    Color tint = cr.GetColor();
    tint.a *= alpha;
    m_vertices.reserve(m_vertices.size() + mesh.vertices.size() * kStride);
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool first = true;
    for (const UIVertex& v : mesh.vertices) {
        Vector3 p = toWorld.MultiplyPoint3x4(v.position);
        Color c = Color(v.color) * tint;
        // Normals go to world space with the positions: effects that move
        // vertices along them (a glyph grown about its centre) stay right
        // under any canvas scale or rotation.
        const Vector3 n = toWorld.MultiplyVector(v.normal);
        const float data[kStride] = {p.x, p.y, p.z, c.r, c.g, c.b, c.a, v.uv0.x, v.uv0.y, v.uv0.z, v.uv0.w,
                                     v.uv1.x, v.uv1.y, v.uv1.z, v.uv1.w, n.x, n.y, n.z};
        m_vertices.insert(m_vertices.end(), data, data + kStride);
        minX = first ? p.x : std::min(minX, p.x);
        minY = first ? p.y : std::min(minY, p.y);
        maxX = first ? p.x : std::max(maxX, p.x);
        maxY = first ? p.y : std::max(maxY, p.y);
        first = false;
    }
    // The sub-mesh's own vertices bound what it can cover.
    for (int i : indices) {
        if (i < 0 || static_cast<size_t>(i) >= mesh.vertices.size()) {
            // An index outside the mesh: no bounds to trust, so nothing
            // may be drawn across it.
            minX = minY = -std::numeric_limits<float>::infinity();
            maxX = maxY = std::numeric_limits<float>::infinity();
            break;
        }
    }
    const Rect bounds = Rect::MinMaxRect(minX, minY, maxX, maxY);

    int target = JoinableBatch(material.get(), texture.get(), clip, clipRect, bounds);
    if (target < 0) {
        const size_t slot = m_batches.size();
        if (slot >= m_slotIndices.size()) {
            m_slotIndices.emplace_back();
            m_slotBounds.emplace_back();
        }
        m_slotIndices[slot].clear();
        m_slotBounds[slot].clear();
        m_batches.push_back({material.get(), material, texture, clip, clipRect, slot, bounds, 0, 0});
        target = static_cast<int>(m_batches.size()) - 1;
    }
    Batch& batch = m_batches[static_cast<size_t>(target)];
    std::vector<uint16_t>& out = m_slotIndices[batch.slot];
    for (int i : indices) out.push_back(static_cast<uint16_t>(base + i));
    m_slotBounds[batch.slot].push_back(bounds);
    batch.bounds = Union(batch.bounds, bounds);
}

int CanvasBatcher::JoinableBatch(const Material* material, const Texture* texture, bool clip, const Rect& clipRect,
                                 const Rect& bounds) const {
    const auto same = [&](const Batch& b) {
        return b.material == material && b.texture.get() == texture && b.clip == clip &&
               (!clip || b.clipRect == clipRect);
    };
    if (m_batches.empty()) return -1;
    const int last = static_cast<int>(m_batches.size()) - 1;
    if (same(m_batches.back())) return last;
    if (!m_reorder) return -1;
    // Further back, past batches none of whose geometry the new one touches.
    size_t passed = 0;
    for (int i = last; i >= 0 && i > last - kMaxBatchesBack; --i) {
        const Batch& b = m_batches[static_cast<size_t>(i)];
        if (i < last && same(b)) return i;
        if (!Touches(b.bounds, bounds)) continue;
        const std::vector<Rect>& pieces = m_slotBounds[b.slot];
        passed += pieces.size();
        if (passed > kMaxPiecesPassed) return -1;
        for (const Rect& piece : pieces)
            if (Touches(piece, bounds)) return -1;
    }
    return -1;
}

void CanvasBatcher::DrawRenderer(IRenderDevice& device, Renderer& renderer) {
    // What came before it in the hierarchy is drawn first.
    Flush(device);
    renderer.Render(device, m_rendererState);
    ++m_drawCount;
    ++m_renderers;
    m_recording.commands.push_back(Command{.renderer = &renderer, .state = m_rendererState});
}

void CanvasBatcher::Flush(IRenderDevice& device) {
    // The chunk's index list, batch by batch.
    m_indices.clear();
    for (Batch& b : m_batches) {
        const std::vector<uint16_t>& indices = m_slotIndices[b.slot];
        b.firstIndex = static_cast<int>(m_indices.size());
        b.indexCount = static_cast<int>(indices.size());
        m_indices.insert(m_indices.end(), indices.begin(), indices.end());
    }
    if (m_batches.empty() || m_indices.empty()) {
        m_vertices.clear();
        m_indices.clear();
        m_batches.clear();
        return;
    }
    if (m_chunk >= m_meshes.size()) m_meshes.push_back(std::make_unique<DeviceResource>());
    DeviceResource& res = *m_meshes[m_chunk++];
    if (!res.Valid()) res.Assign(device.CreateMesh());
    MeshUpload upload;
    upload.vertices = m_vertices;
    upload.strideFloats = kStride;
    upload.attributes = kAttributes;
    upload.indices = m_indices;
    upload.dynamic = true;
    device.UploadMesh(res.Get(), upload);

    DrawMatrices matrices;
    matrices.projection = m_viewProjection;
    matrices.viewProjection = m_viewProjection;
    matrices.screenParams = {static_cast<float>(m_width), static_cast<float>(m_height), 1.0f + 1.0f / m_width,
                             1.0f + 1.0f / m_height};
    PropertyBag block;
    for (const Batch& b : m_batches) {
        const Vector4 clipRect = b.clip ? Vector4(b.clipRect.xMin(), b.clipRect.yMin(), b.clipRect.xMax(), b.clipRect.yMax())
                                        : Vector4();
        Command c{.material = b.materialRef, .texture = b.texture, .clip = b.clip,
                  .clipRect = clipRect, .matrices = matrices, .chunk = m_chunk - 1, .firstIndex = b.firstIndex,
                  .indexCount = b.indexCount};
        Draw(device, c, block);
        ++m_drawCount;
        m_recording.commands.push_back(std::move(c));
    }
    m_vertices.clear();
    m_indices.clear();
    m_batches.clear();
}

}  // namespace Engine
