/*
 * Draws one shared quad over a whole render target with a chosen material pass. Blit resolves a
 * RenderTexture, or the backbuffer, to a device handle and size; BlitToTarget binds it, sets the
 * viewport and passes the quad to ShaderBinder. Without a current device both return quietly. The
 * target and viewport set here are not put back, so callers must rebind before drawing elsewhere.
 */
#include "engine/render/Graphics.h"

#include "engine/render/BuiltinShaders.h"
#include "engine/render/Mesh.h"
#include "engine/render/ShaderBinder.h"

namespace Engine {
namespace {
// Built on first use and kept. UV (0, 0) lies at corner (-1, -1), and the triangles 0-1-2 and
// 2-3-0 share a diagonal.
Mesh& FullScreenQuad() {
    static std::shared_ptr<Mesh> s_quad = [] {
        auto m = Mesh::Create();
        m->SetName("FullScreenQuad");
        const Vector3 p[] = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
        const Vector2 uv[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        const uint16_t idx[] = {0, 1, 2, 2, 3, 0};
        m->SetVertices(p);
        m->SetUVs(0, uv);
        m->SetIndices(idx, 0);
        return m;
    }();
    return *s_quad;
}
}  // namespace

const std::shared_ptr<Material>& Graphics::CopyMaterial() {
    static std::shared_ptr<Material> s_copy = Material::Create(BuiltinShaders::kCopy);
    return s_copy;
}

void Graphics::BlitToTarget(Texture* source, GpuHandle target, int width, int height, const Material* material,
                            int pass, const PropertyBag* block) {
    IRenderDevice* d = IRenderDevice::Current();
    if (!d) return;
    if (!material) material = CopyMaterial().get();
    if (!material || !material->shader() || pass < 0 || pass >= material->passCount()) return;
    static const int s_mainTex = Shader::PropertyToID("_MainTex");
    // Works on a copy, so the caller's block is unchanged and source replaces a "_MainTex" set
    // there.
    PropertyBag values = block ? *block : PropertyBag();
    // Aliasing an empty owner gives a pointer that never deletes source; the caller keeps the
    // texture alive.
    if (source) values.SetTexture(s_mainTex, std::shared_ptr<Texture>(std::shared_ptr<Texture>{}, source));
    d->BindRenderTarget(target);
    d->SetViewport(0, 0, width, height);
    Mesh& quad = FullScreenQuad();
    GpuHandle mesh = quad.DeviceMesh();
    DrawMatrices m{};
    ShaderBinder::Draw(*d, *material, pass, &values, m, mesh, 0, quad.SubMeshIndexCount(0));
}

void Graphics::Blit(Texture* source, RenderTexture* destination, const Material* material, int pass) {
    IRenderDevice* d = IRenderDevice::Current();
    if (!d) return;
    GpuHandle target = destination ? destination->DeviceTarget() : 0;
    const int w = destination ? destination->width() : d->backbufferWidth();
    const int h = destination ? destination->height() : d->backbufferHeight();
    BlitToTarget(source, target, w, h, material, pass);
}

}  // namespace Engine
