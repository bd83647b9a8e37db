#pragma once
// A grey-level mask for the canvas graphics below it. Each masked graphic
// carries a SoftMaskable, which asks the nearest enabled mask for a
// replacement of its material whose shader reads the mask parameters; the
// graphic then keeps, at each point, the share of its alpha the mask's
// image gives there. Masks nest: a graphic is masked by its nearest
// enabled mask and up to three enabled masks above that one.
//
// Every frame, just before the canvases render, a mask that changed
// recomputes its parameters and writes them into the replacement materials
// it owns: everything after a change of settings, only the rectangles,
// matrices and segment tables after a move.
#include <memory>
#include <unordered_map>
#include <vector>

#include "base/Flags.h"
#include "engine/runtime/Matrix4x4.h"
#include "engine/runtime/Rect.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/UIBehaviour.h"
#include "ui/framework/masks/AllMaskParameters.h"
#include "ui/framework/masks/SoftMaskParameters.h"

namespace Engine {
class Canvas;
class Material;
class RectTransform;
class Sprite;
class Texture;
class Transform;
}  // namespace Engine

namespace Corvane::UI {

class SoftMaskable;

class SoftMask : public Engine::UIBehaviour, public SoftMaskEnums {
public:
    static constexpr int MAX_NESTED_DEPTH = 4;
    static constexpr Engine::Rect DefaultUVRect{0, 0, 1, 1};

    enum class ShaderType : int32_t { SupportedAuto = 0, SupportedManual = 1, Unsupported = 2 };
    enum class ImageErrors : int32_t { NoError = 0, TightPackedSprite = 1, AlphaSplitSprite = 2 };
    // The shader property ids the mask writes.
    using Ids = AllMaskParameters::Ids;

    SoftMask() = default;
    ~SoftMask() override;
    std::unique_ptr<Engine::Component> CloneComponent() const override;

    // Authored fields.
    MaskSource m_source = MaskSource::Sprite;
    Engine::Ref<Engine::RectTransform> m_separateMask;
    std::shared_ptr<Engine::Sprite> m_sprite;
    BorderMode m_spriteBorderMode = BorderMode::Simple;
    std::shared_ptr<Engine::Texture> m_texture;
    Engine::Rect m_textureUVRect = DefaultUVRect;
    bool m_invertOutsides = false;
    bool m_preserveAspect = false;

    // The separate mask when set, else the mask's own rect transform.
    Engine::RectTransform* MaskTransform();
    // The first active and enabled canvas at or above the mask.
    Engine::Canvas* Canvas();
    const std::shared_ptr<Engine::Sprite>& Sprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<Engine::Sprite> sprite);
    BorderMode SpriteBorderMode() const { return m_spriteBorderMode; }
    void SetSpriteBorderMode(BorderMode mode);
    const std::shared_ptr<Engine::Texture>& Texture() const { return m_texture; }
    void SetTexture(std::shared_ptr<Engine::Texture> texture);
    Engine::Rect TextureUVRect() const { return m_textureUVRect; }
    void SetTextureUVRect(Engine::Rect rect);
    bool InvertMask() const { return m_invertOutsides; }
    void SetInvertMask(bool value);
    bool PreserveAspect() const { return m_preserveAspect; }
    void SetPreserveAspect(bool value);
    Engine::RectTransform* SeperateMask() const { return m_separateMask.get(); }
    void SetSeperateMask(Engine::RectTransform* mask);
    // Active, enabled and below an enabled canvas.
    bool IsMaskingEnabled();
    bool IsAlive() const { return !IsDestroyed() && !m_willBeDestroyed; }
    bool WillBeDestroyed() const { return m_willBeDestroyed; }

    // Whether the material's shader can be masked, itself or through the config's replacement.
    static bool IsValidShader(const Engine::Material& material);
    // From the shader's "SoftMaskMaterial" tag; an unknown value throws.
    static ShaderType GetShaderType(const Engine::Material& material);
    // The material that masks graphics drawn with `baseMaterial`, made once
    // per base material; null when the material cannot be masked.
    std::shared_ptr<Engine::Material> GetMaterialReplacement(const std::shared_ptr<Engine::Material>& baseMaterial);

    void AttachSoftMaskable(SoftMaskable* maskable);
    void DetachSoftMaskable(SoftMaskable* maskable);
    void AttachChildMask(SoftMask* mask);
    void DetachChildMask(SoftMask* mask);

    // This mask's parameters and those of its enabled parent masks, nearest
    // first, at most four.
    void GetSingleMaskParameters(std::vector<const SingleMaskParameters*>& chain);
    void CalculateMaskParameters(bool full);
    void DoMaterialUpdate(bool full);
    void DoMaterialUpdateIncludingParentsAndChildren(bool full);
    // Runs once per frame before the canvases render.
    void OnWillRenderCanvases();

    const SingleMaskParameters& parameters() const { return m_parameters; }
    const SourceParameters& sourceParameters() const { return m_sourceParameters; }
    bool isDirty() const { return m_dirty; }
    const std::vector<SoftMask*>& parentMasks() const { return m_parentMasks; }
    const std::vector<SoftMask*>& childMasks() const { return m_childMasks; }
    const std::vector<SoftMaskable*>& softMaskables() const { return m_softMaskables; }
    size_t replacementCount() const { return m_replacementMaterials.size(); }

    // Authoring checks; the running game never calls them.
    static void FindNestedMasksTooDeep(Engine::Transform* transform, int depth, int& count);
    int GetMaskDepth() const;
    static void FindChildrenWithoutMaskables(Engine::Transform* transform, std::vector<Engine::Transform*>& list);
    void FindUnsupportedSoftmaskables(std::vector<SoftMaskable*>& list);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnRectTransformDimensionsChange() override;
    void OnDidApplyAnimationProperties() override { m_dirty = true; }
    void OnTransformParentChanged() override;
    void OnCanvasHierarchyChanged() override;

private:
    MaskParameterInputs Inputs();
    void RecalculateIfEnabled();
    void ApplyCurrentParameters(Engine::Material& material);
    void FindParentMasks();
    void DetachFromParents();
    void InvalidateMaskables();
    void SetPairedRectClipping(bool enabled);
    bool MaskTransformChanged();
    void RememberMaskTransform();

    SingleMaskParameters m_parameters;
    SourceParameters m_sourceParameters;
    bool m_dirty = false;
    Engine::Ref<Engine::RectTransform> m_maskTransform;
    Engine::Ref<Engine::Canvas> m_canvas;
    std::vector<SoftMaskable*> m_softMaskables;
    std::unordered_map<SoftMaskable*, size_t> m_softMaskablesDictionary;
    std::unordered_map<std::shared_ptr<Engine::Material>, std::shared_ptr<Engine::Material>> m_replacementMaterials;
    std::vector<SoftMask*> m_parentMasks;
    std::vector<SoftMask*> m_childMasks;
    bool m_maskParamsHaveBeenCalculated = false;
    bool m_doFullUpdateForNextTransformChange = false;
    bool m_willBeDestroyed = false;
    bool m_subscribed = false;
    // The mask transform's pose and rect as the last update saw them.
    Engine::Matrix4x4 m_lastWorldToLocal = Engine::Matrix4x4::zero();
    Engine::Rect m_lastRect;
    uint64_t m_lastSceneRevision = ~uint64_t{0};
    bool m_maskTransformChanged = true;
};

}  // namespace Corvane::UI

namespace Corvane::UI {

VITREL_FLAGS(SoftMask::ImageErrors)

// Authoring check of a mask's source image.
struct ImageDiagnostics {
    // TightPackedSprite for a sprite packed in tight mode (its padding
    // cannot be read back); there are no alpha-split textures here.
    static SoftMask::ImageErrors GetErrors(SoftMask& mask);
};

}  // namespace Corvane::UI
