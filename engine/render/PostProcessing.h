#pragma once
// A small post-processing stack: named profiles of effect settings, volumes
// that hold a profile (the global volume of highest priority applies), and
// a layer on a camera with an antialiasing mode that runs the effects on the
// camera's image. Effects are written as a settings type with its renderer,
// which draws full-screen passes between temporary targets:
//
//   struct Tint : PostProcessEffectSettings { ... CreateRenderer() ... };
//   struct TintRenderer : PostProcessEffectRendererOf<Tint> {
//       void Render(PostProcessRenderContext& ctx) override {
//           auto& sheet = ctx.GetSheet("My/Shader");
//           ctx.BlitFullscreenTriangle(ctx.source(), ctx.destination(), sheet, 0);
//       }
//   };
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Component.h"

namespace Engine {

class PostProcessEffectRenderer;
class PostProcessRenderContext;

// Read from content as an inline "$type" of a profile's settings list
// (PostProcessContent.h).
class PostProcessEffectSettings : public ContentObject {
public:
    virtual ~PostProcessEffectSettings() = default;
    bool enabled = true;
    virtual std::unique_ptr<PostProcessEffectRenderer> CreateRenderer() const = 0;
    // Whether the effect as set leaves anything to see; a layer whose
    // effects leave nothing draws its camera straight to the target.
    virtual bool ChangesImage() const { return true; }
};

class PostProcessEffectRenderer {
public:
    virtual ~PostProcessEffectRenderer() = default;
    virtual void Render(PostProcessRenderContext& context) = 0;
    const PostProcessEffectSettings* baseSettings = nullptr;
};

template <typename TSettings>
class PostProcessEffectRendererOf : public PostProcessEffectRenderer {
protected:
    const TSettings& settings() const { return *static_cast<const TSettings*>(baseSettings); }
};

class PostProcessProfile final : public Object {
public:
    static std::shared_ptr<PostProcessProfile> Create(std::string name) {
        auto p = std::make_shared<PostProcessProfile>();
        p->m_name = std::move(name);
        return p;
    }
    const std::string& name() const override { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    template <typename T>
    T& AddSettings() {
        auto s = std::make_shared<T>();
        T& ref = *s;
        m_settings.push_back(std::move(s));
        return ref;
    }
    void AddSettings(std::shared_ptr<PostProcessEffectSettings> settings) {
        if (settings) m_settings.push_back(std::move(settings));
    }
    template <typename T>
    T* TryGetSettings() const {
        for (const auto& s : m_settings)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }
    const std::vector<std::shared_ptr<PostProcessEffectSettings>>& settings() const { return m_settings; }

protected:
    void DestroyNow() override { EndObjectLifetime(); }

private:
    std::string m_name;
    std::vector<std::shared_ptr<PostProcessEffectSettings>> m_settings;
};

class PostProcessVolume final : public Cloneable<PostProcessVolume> {
public:
    bool isGlobal = true;
    float priority = 0.0f;
    float weight = 1.0f;
    const std::shared_ptr<PostProcessProfile>& profile() const { return m_profile; }
    void SetProfile(std::shared_ptr<PostProcessProfile> profile) { m_profile = std::move(profile); }
    const std::shared_ptr<PostProcessProfile>& sharedProfile() const { return m_profile; }
    void SetSharedProfile(std::shared_ptr<PostProcessProfile> profile) { m_profile = std::move(profile); }

    // The profile that applies now: the live global volume of highest
    // priority with a profile (earliest on ties), or null.
    static PostProcessProfile* ActiveProfile();

    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<PostProcessProfile> m_profile;
    bool m_listed = false;
};

enum class PostProcessAntialiasing : int32_t {
    None = 0,
    FastApproximateAntialiasing = 1,
    SubpixelMorphologicalAntialiasing = 2,
    TemporalAntialiasing = 3,
};

// A pass target: a render texture, or the context's final destination.
struct PostProcessTarget {
    std::shared_ptr<RenderTexture> texture;
    bool isDestination = false;
};

// A material for full-screen passes of one shader.
class PropertySheet {
public:
    explicit PropertySheet(std::shared_ptr<Material> material) : m_material(std::move(material)) {}
    Material& material() { return *m_material; }
    MaterialPropertyBlock& properties() { return m_properties; }

private:
    std::shared_ptr<Material> m_material;
    MaterialPropertyBlock m_properties;
};

// One full-screen draw of a context, as issued (for diagnostics and tests).
struct PostProcessDraw {
    const Texture* source = nullptr;
    const RenderTexture* target = nullptr;  // null when drawn into the destination
    bool toDestination = false;
    bool isCopy = false;  // a plain texture copy, no sheet
    int pass = 0;
    PropertyBag properties;  // the sheet's values at the time of the draw
};

class PostProcessRenderContext {
public:
    PostProcessRenderContext(Camera& camera, std::shared_ptr<RenderTexture> source, GpuHandle destination, int width,
                             int height);
    ~PostProcessRenderContext();

    Camera& camera() { return m_camera; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    PostProcessTarget source() const { return {m_source, false}; }
    PostProcessTarget destination() const { return {nullptr, true}; }

    // A temporary target by property id, kept until the camera's effects end.
    PostProcessTarget GetTemporaryRT(int id, int width, int height, FilterMode filter = FilterMode::Bilinear);
    // The sheet of a registered shader (null material when there is none).
    PropertySheet& GetSheet(const std::string& shaderName);
    void BlitFullscreenTriangle(const PostProcessTarget& source, const PostProcessTarget& destination,
                                PropertySheet& sheet, int pass);
    void CopyTexture(const PostProcessTarget& source, const PostProcessTarget& destination);
    void SetGlobalTexture(int id, const PostProcessTarget& texture);
    // Full-screen draws issued so far.
    int blitCount() const { return static_cast<int>(m_draws.size()); }
    const std::vector<PostProcessDraw>& draws() const { return m_draws; }

    // Used by the layer between effects.
    void SwapSource(std::shared_ptr<RenderTexture> source) { m_source = std::move(source); }
    void RedirectDestination(GpuHandle target) { m_destination = target; }

private:
    void Draw(const PostProcessTarget& source, const PostProcessTarget& destination, const Material* material,
              const PropertyBag* block, int pass);

    Camera& m_camera;
    std::shared_ptr<RenderTexture> m_source;
    GpuHandle m_destination;
    int m_width, m_height;
    std::vector<std::pair<int, std::shared_ptr<RenderTexture>>> m_temporaries;
    std::vector<std::pair<std::string, std::unique_ptr<PropertySheet>>> m_sheets;
    std::vector<PostProcessDraw> m_draws;
};

// On a camera's object: the camera's image goes through the active
// profile's enabled effects, in order, then reaches the camera's target.
// Antialiasing modes other than None keep the layer working; the stand-in
// does no edge smoothing of its own.
class PostProcessLayer final : public Cloneable<PostProcessLayer>, public ICameraImageEffect {
public:
    PostProcessAntialiasing antialiasingMode = PostProcessAntialiasing::None;

    bool IsEffectActive() const override;
    void ApplyEffect(Camera& camera, RenderTexture& source, GpuHandle destination, int width, int height) override;
    // Full-screen draws of the last ApplyEffect.
    int lastBlitCount() const { return m_lastBlits; }

private:
    int m_lastBlits = 0;
};

}  // namespace Engine
