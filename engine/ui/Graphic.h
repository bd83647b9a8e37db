#pragma once
// The base of everything a canvas draws. A graphic keeps its colour,
// material and raycast settings; when something changes it marks itself
// dirty (layout, vertices, material) and is rebuilt once in the next canvas
// rebuild: the vertices through OnPopulateMesh into a vertex helper, then
// the mesh modifiers of its object; the material through the material
// modifiers. The result goes to the object's canvas renderer.
#include <memory>
#include <vector>

#include "base/Delegate.h"
#include "base/Routine.h"
#include "engine/runtime/Color.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Vector4.h"
#include "engine/ui/CanvasMesh.h"
#include "engine/ui/ICanvasElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/VertexHelper.h"

namespace Engine {

class Camera;
class Canvas;
class CanvasRenderer;
class Material;
class Texture;

class Graphic : public UIBehaviour, public ICanvasElement {
public:
    ~Graphic() override;

    Color color() const { return m_Color; }
    void SetColor(Color value);
    bool raycastTarget() const { return m_RaycastTarget; }
    void SetRaycastTarget(bool value) { m_RaycastTarget = value; }
    // Grows (negative) or shrinks the hit area: left, bottom, right, top.
    Vector4 raycastPadding() const { return m_RaycastPadding; }
    void SetRaycastPadding(Vector4 value) { m_RaycastPadding = value; }

    // Draw position among its canvas's renderers (-1 before the first draw or raycast).
    int depth() const;
    RectTransform* rectTransform() const { return dynamic_cast<RectTransform*>(Component::transform()); }
    // The nearest enabled canvas at or above the object.
    Canvas* canvas() const;
    // The object's canvas renderer, added when missing.
    CanvasRenderer* canvasRenderer() const;

    virtual std::shared_ptr<Material> defaultMaterial() const;
    virtual std::shared_ptr<Material> material() const;
    virtual void SetMaterial(std::shared_ptr<Material> value);
    // The material after the object's material modifiers.
    virtual std::shared_ptr<Material> materialForRendering() const;
    virtual std::shared_ptr<Texture> mainTexture() const;
    // The canvas's plain white texture and default material.
    static std::shared_ptr<Texture> s_WhiteTexture;
    static std::shared_ptr<Material> defaultGraphicMaterial();

    void SetAllDirty();
    virtual void SetLayoutDirty();
    virtual void SetVerticesDirty();
    virtual void SetMaterialDirty();
    // Callbacks run each time the matching dirty mark is set.
    void RegisterDirtyLayoutCallback(Base::Delegate<void()> action);
    void UnregisterDirtyLayoutCallback(const Base::Delegate<void()>& action);
    void RegisterDirtyVerticesCallback(Base::Delegate<void()> action);
    void UnregisterDirtyVerticesCallback(const Base::Delegate<void()>& action);
    void RegisterDirtyMaterialCallback(Base::Delegate<void()> action);
    void UnregisterDirtyMaterialCallback(const Base::Delegate<void()>& action);

    // The rebuild-element contract.
    void Rebuild(CanvasUpdate update) override;
    Transform* transform() const override { return Component::transform(); }
    void LayoutComplete() override {}
    void GraphicUpdateComplete() override {}
    bool IsDestroyed() const override { return UIBehaviour::IsDestroyed(); }

    // True when the screen point hits the graphic (its object's raycast
    // filters and canvas groups agreeing).
    virtual bool Raycast(Vector2 screenPoint, const Camera* eventCamera);
    // Rect or point snapped to whole pixels when the canvas is pixel perfect.
    Rect GetPixelAdjustedRect() const;
    Vector2 PixelAdjustPoint(Vector2 point) const;
    virtual void SetNativeSize() {}
    // The vertex data as last built.
    static CanvasMesh& workerMesh();

    // Fades the renderer's colour (or alpha) to the target over `duration`.
    void CrossFadeColor(Color targetColor, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB = true);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

    // Hooks.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnRectTransformDimensionsChange() override;
    void OnBeforeTransformParentChanged() override;
    void OnTransformParentChanged() override;
    void OnCanvasHierarchyChanged() override;
    void OnDidApplyAnimationProperties() override { SetAllDirty(); }
    virtual void OnCullingChanged();
    virtual void OnRebuildRequested() { SetAllDirty(); }

    virtual void UpdateGeometry();
    virtual void UpdateMaterial();
    // Fills the vertex helper; the default is one quad over the pixel-adjusted rect.
    virtual void OnPopulateMesh(VertexHelper& vh);

    bool isVerticesDirty() const { return m_VertsDirty; }
    bool isMaterialDirty() const { return m_MaterialDirty; }

protected:
    Graphic();
    Graphic(const Graphic& other);
    void DoMeshGeneration();

    std::shared_ptr<Material> m_Material;
    Color m_Color = Color::white();
    bool m_RaycastTarget = true;
    Vector4 m_RaycastPadding;
    // One-shot: the next SetAllDirty leaves the layout (material) alone.
    bool m_SkipLayoutUpdate = false;
    bool m_SkipMaterialUpdate = false;
    bool useLegacyMeshGeneration = false;
    static VertexHelper s_VertexHelper;

private:
    Base::Routine ColorTween(Color from, Color to, float duration, bool ignoreTimeScale);
    void StopTween();

    bool m_VertsDirty = false;
    bool m_MaterialDirty = false;
    std::vector<Base::Delegate<void()>> m_OnDirtyLayoutCallback;
    std::vector<Base::Delegate<void()>> m_OnDirtyVertsCallback;
    std::vector<Base::Delegate<void()>> m_OnDirtyMaterialCallback;
    Coroutine m_tween;
};

}  // namespace Engine
