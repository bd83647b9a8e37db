/*
 * Chooses the active post-processing profile and runs its effects over the camera image. Enabled
 * volumes sit in one process-wide list, from which ActiveProfile picks; PostProcessLayer takes the
 * effects that change the image and chains them through temporary targets, the last one drawing to
 * the real destination. Effects draw through a PostProcessRenderContext, which lends them
 * temporaries and property sheets and records each draw.
 */
#include "engine/render/PostProcessing.h"

#include <algorithm>

#include "engine/render/Graphics.h"

namespace Engine {
namespace {
std::vector<PostProcessVolume*>& Volumes() {
    static std::vector<PostProcessVolume*> s_volumes;
    return s_volumes;
}
}  // namespace

void PostProcessVolume::OnEnable() {
    // m_listed keeps a volume from being entered twice, and OnDisable removes it so that the list
    // does not keep a pointer to a disabled volume.
    if (!m_listed) Volumes().push_back(this);
    m_listed = true;
}

void PostProcessVolume::OnDisable() {
    if (m_listed) std::erase(Volumes(), this);
    m_listed = false;
}

PostProcessProfile* PostProcessVolume::ActiveProfile() {
    PostProcessVolume* best = nullptr;
    for (PostProcessVolume* v : Volumes())
        if (v->isGlobal && v->m_profile && v->weight > 0 && (!best || v->priority > best->priority)) best = v;
    return best ? best->m_profile.get() : nullptr;
}

PostProcessRenderContext::PostProcessRenderContext(Camera& camera, std::shared_ptr<RenderTexture> source,
                                                   GpuHandle destination, int width, int height)
    : m_camera(camera), m_source(std::move(source)), m_destination(destination), m_width(width), m_height(height) {}

PostProcessRenderContext::~PostProcessRenderContext() {
    // Temporaries last as long as the context, so effects do not release what GetTemporaryRT gave
    // them.
    for (auto& [id, rt] : m_temporaries) RenderTexture::ReleaseTemporary(rt);
}

PostProcessTarget PostProcessRenderContext::GetTemporaryRT(int id, int width, int height, FilterMode filter) {
    for (auto& [tid, rt] : m_temporaries)
        if (tid == id) return {rt, false};
    // Sizes are raised to at least 1, so an effect that keeps halving a small image still gets a
    // valid target.
    auto rt = RenderTexture::GetTemporary(std::max(width, 1), std::max(height, 1), 0);
    rt->SetFilterMode(filter);
    m_temporaries.emplace_back(id, rt);
    return {rt, false};
}

PropertySheet& PostProcessRenderContext::GetSheet(const std::string& shaderName) {
    for (auto& [name, sheet] : m_sheets)
        if (name == shaderName) return *sheet;
    // Sheets are cached per shader for the life of the process.
    static std::vector<std::pair<std::string, std::shared_ptr<Material>>> s_materials;
    std::shared_ptr<Material> mat;
    for (auto& [name, m] : s_materials)
        if (name == shaderName) mat = m;
    if (!mat) {
        mat = Material::Create(shaderName);
        // If no material can be made for the name, the error shader's takes its place and is
        // cached under the same name, so the lookup is not repeated.
        if (!mat) mat = Material::Create(Shader::Find("Vitrel/Error"));
        s_materials.emplace_back(shaderName, mat);
    }
    // Sheets belong to this context while the material is shared across contexts. Holding the
    // sheet by unique_ptr keeps the returned reference good when m_sheets grows.
    m_sheets.emplace_back(shaderName, std::make_unique<PropertySheet>(mat));
    return *m_sheets.back().second;
}

void PostProcessRenderContext::Draw(const PostProcessTarget& source, const PostProcessTarget& destination,
                                    const Material* material, const PropertyBag* block, int pass) {
    Texture* src = source.texture.get();
    if (destination.isDestination) {
        Graphics::BlitToTarget(src, m_destination, m_width, m_height, material, pass, block);
    } else if (destination.texture) {
        Graphics::BlitToTarget(src, destination.texture->DeviceTarget(), destination.texture->width(),
                               destination.texture->height(), material, pass, block);
    }
    PostProcessDraw record;
    record.source = src;
    record.target = destination.isDestination ? nullptr : destination.texture.get();
    record.toDestination = destination.isDestination;
    record.isCopy = material == nullptr;
    record.pass = pass;
    // The block is copied, so the record keeps the values of this draw even if the effect changes
    // its sheet for the next one.
    if (block) record.properties = *block;
    m_draws.push_back(std::move(record));
}

void PostProcessRenderContext::BlitFullscreenTriangle(const PostProcessTarget& source,
                                                      const PostProcessTarget& destination, PropertySheet& sheet,
                                                      int pass) {
    Draw(source, destination, &sheet.material(), &sheet.properties().values(), pass);
}

void PostProcessRenderContext::CopyTexture(const PostProcessTarget& source, const PostProcessTarget& destination) {
    Draw(source, destination, nullptr, nullptr, 0);
}

void PostProcessRenderContext::SetGlobalTexture(int id, const PostProcessTarget& texture) {
    Shader::SetGlobalTexture(id, texture.texture);
}

bool PostProcessLayer::IsEffectActive() const {
    if (!isActiveAndEnabled()) return false;
    // Antialiasing alone makes the layer active, even without a profile; ApplyEffect then finds no
    // effects and copies the image.
    if (antialiasingMode != PostProcessAntialiasing::None) return true;
    PostProcessProfile* profile = PostProcessVolume::ActiveProfile();
    if (!profile) return false;
    return std::any_of(profile->settings().begin(), profile->settings().end(),
                       [](const auto& s) { return s && s->enabled && s->ChangesImage(); });
}

void PostProcessLayer::ApplyEffect(Camera& camera, RenderTexture& source, GpuHandle destination, int width, int height) {
    std::vector<const PostProcessEffectSettings*> effects;
    if (PostProcessProfile* profile = PostProcessVolume::ActiveProfile())
        for (const auto& s : profile->settings())
            if (s && s->enabled && s->ChangesImage()) effects.push_back(s.get());

    // The camera's image, owned here only for the duration of the chain.
    std::shared_ptr<RenderTexture> current(std::shared_ptr<RenderTexture>{}, &source);
    PostProcessRenderContext ctx(camera, current, destination, width, height);
    // The destination still has to receive the image when no effect runs, hence the plain copy.
    if (effects.empty()) {
        ctx.CopyTexture(ctx.source(), ctx.destination());
        m_lastBlits = ctx.blitCount();
        return;
    }
    // Every effect but the last draws into an intermediate target that
    // becomes the next one's source.
    std::vector<std::shared_ptr<RenderTexture>> chain;
    // With three effects the path is source to A, A to B, B to destination, using two temporaries.
    for (size_t i = 0; i < effects.size(); ++i) {
        const bool last = i + 1 == effects.size();
        std::shared_ptr<RenderTexture> next;
        if (!last) {
            next = RenderTexture::GetTemporary(width, height, 0);
            chain.push_back(next);
            ctx.RedirectDestination(next->DeviceTarget());
        } else {
            ctx.RedirectDestination(destination);
        }
        std::unique_ptr<PostProcessEffectRenderer> renderer = effects[i]->CreateRenderer();
        if (renderer) {
            renderer->baseSettings = effects[i];
            renderer->Render(ctx);
        } else {
            // An effect without a renderer passes the image on unchanged; otherwise the next step
            // would read a target nobody had drawn to.
            ctx.CopyTexture(ctx.source(), ctx.destination());
        }
        // The swap comes after the draw, since this effect still needed the old source.
        if (next) ctx.SwapSource(next);
    }
    m_lastBlits = ctx.blitCount();
    // Intermediate targets go back only after the last effect, so none can be handed out again
    // while the chain still reads it.
    for (auto& rt : chain) RenderTexture::ReleaseTemporary(rt);
}

}  // namespace Engine
