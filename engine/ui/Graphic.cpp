/*
 * Turns a UI element's state into a mesh, material and texture on its CanvasRenderer. Setters and
 * hierarchy callbacks only set dirty flags and register with CanvasUpdateRegistry; the work
 * happens later in Rebuild, at the PreRender stage. Geometry goes from OnPopulateMesh through the
 * object's mesh modifiers to the renderer, and the material passes through its material modifiers.
 * Mesh building uses one static vertex helper and one static mesh for all graphics, so two meshes
 * must never be built at once. Raycast filters and colour fades work apart from the dirty flags.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/MeshModifiers.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UIShader.h"
#include "engine/render/Texture.h"

namespace Engine {

std::shared_ptr<Texture> Graphic::s_WhiteTexture;
VertexHelper Graphic::s_VertexHelper;

Graphic::Graphic() = default;
// Copies the settings only: dirty callbacks, dirty flags and a running tween are not carried over
// to the copy.
Graphic::Graphic(const Graphic& other)
    : UIBehaviour(other),
      ICanvasElement(other),
      m_Material(other.m_Material),
      m_Color(other.m_Color),
      m_RaycastTarget(other.m_RaycastTarget),
      m_RaycastPadding(other.m_RaycastPadding),
      useLegacyMeshGeneration(other.useLegacyMeshGeneration) {}

// The registry is given raw pointers to this object, so it must be told before the memory goes
// away.
Graphic::~Graphic() { CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(this); }

// The scratch mesh DoMeshGeneration fills and hands to the renderer; its content lasts only until
// the next graphic is built.
CanvasMesh& Graphic::workerMesh() {
    static CanvasMesh s_mesh;
    return s_mesh;
}

void Graphic::SetColor(Color value) {
    if (m_Color == value) return;
    m_Color = value;
    SetVerticesDirty();
}

int Graphic::depth() const {
    GameObject* go = gameObject();
    auto* cr = go ? go->GetComponent<CanvasRenderer>() : nullptr;
    // Without a renderer the depth is -1. The renderer is looked up directly, as canvasRenderer()
    // would add one.
    return cr ? cr->absoluteDepth() : -1;
}

// Finds the nearest active and enabled canvas, starting with this object itself. It walks the
// parents on each call, so keep the result when it is needed more than once.
Canvas* Graphic::canvas() const {
    for (Transform* t = Component::transform(); t; t = t->parent())
        if (Canvas* c = t->gameObject()->GetComponent<Canvas>(); c && c->isActiveAndEnabled()) return c;
    return nullptr;
}

// Adds the renderer if the object has none, so despite being const this can change the object. It
// returns null only without a game object or if adding fails.
CanvasRenderer* Graphic::canvasRenderer() const {
    GameObject* go = gameObject();
    if (!go) return nullptr;
    if (auto* cr = go->GetComponent<CanvasRenderer>()) return cr;
    return go->AddComponent<CanvasRenderer>();
}

std::shared_ptr<Material> Graphic::defaultMaterial() const { return defaultGraphicMaterial(); }
std::shared_ptr<Material> Graphic::material() const { return m_Material ? m_Material : defaultMaterial(); }

void Graphic::SetMaterial(std::shared_ptr<Material> value) {
    if (m_Material == value) return;
    m_Material = std::move(value);
    SetMaterialDirty();
}

std::shared_ptr<Material> Graphic::materialForRendering() const {
    std::shared_ptr<Material> mat = material();
    GameObject* go = gameObject();
    if (!go) return mat;
    for (size_t i = 0; i < go->componentCount(); ++i) {
        Component* c = go->GetComponentAt(i);
        if (auto* modifier = dynamic_cast<IMaterialModifier*>(c)) {
            // Disabled modifier components are passed over, as in the mesh path.
            auto* behaviour = dynamic_cast<Behaviour*>(c);
            if (behaviour && !behaviour->enabled()) continue;
            // Each modifier gets the result of the one before it, so component order matters.
            mat = modifier->GetModifiedMaterial(mat);
        }
    }
    return mat;
}

std::shared_ptr<Texture> Graphic::mainTexture() const { return s_WhiteTexture ? s_WhiteTexture : UIShader::whiteTexture(); }

void Graphic::SetAllDirty() {
    // Each skip flag holds for one call: it suppresses its part once and is cleared. Vertices have
    // no such flag and are marked on every call.
    if (m_SkipLayoutUpdate)
        m_SkipLayoutUpdate = false;
    else
        SetLayoutDirty();
    if (m_SkipMaterialUpdate)
        m_SkipMaterialUpdate = false;
    else
        SetMaterialDirty();
    SetVerticesDirty();
}

namespace {
void RunAll(const std::vector<Base::Delegate<void()>>& callbacks) {
    auto copy = callbacks;  // a callback may unregister itself
    for (auto& cb : copy)
        if (cb && !cb.IsTargetDestroyed()) cb();
}
}  // namespace

void Graphic::SetLayoutDirty() {
    // Changes made while inactive are not recorded here or in the two methods below; OnEnable
    // marks everything dirty instead.
    if (!IsActive()) return;
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
    RunAll(m_OnDirtyLayoutCallback);
}

void Graphic::SetVerticesDirty() {
    if (!IsActive()) return;
    // The flag says what to rebuild, the registration that a rebuild is due. Both are needed,
    // since Rebuild skips whatever is not flagged.
    m_VertsDirty = true;
    CanvasUpdateRegistry::RegisterCanvasElementForGraphicRebuild(this);
    RunAll(m_OnDirtyVertsCallback);
}

void Graphic::SetMaterialDirty() {
    if (!IsActive()) return;
    m_MaterialDirty = true;
    CanvasUpdateRegistry::RegisterCanvasElementForGraphicRebuild(this);
    RunAll(m_OnDirtyMaterialCallback);
}

void Graphic::RegisterDirtyLayoutCallback(Base::Delegate<void()> action) { m_OnDirtyLayoutCallback.push_back(action); }
void Graphic::RegisterDirtyVerticesCallback(Base::Delegate<void()> action) { m_OnDirtyVertsCallback.push_back(action); }
void Graphic::RegisterDirtyMaterialCallback(Base::Delegate<void()> action) {
    m_OnDirtyMaterialCallback.push_back(action);
}

namespace {
// Removes one registration, the latest, so a callback added twice needs two removals. With the
// list A, B, A the search from the back finds index 2; next(it).base() turns the reverse iterator
// into a forward one at that same element, leaving A, B.
void RemoveLast(std::vector<Base::Delegate<void()>>& list, const Base::Delegate<void()>& action) {
    auto it = std::find(list.rbegin(), list.rend(), action);
    if (it != list.rend()) list.erase(std::next(it).base());
}
}  // namespace

void Graphic::UnregisterDirtyLayoutCallback(const Base::Delegate<void()>& a) { RemoveLast(m_OnDirtyLayoutCallback, a); }
void Graphic::UnregisterDirtyVerticesCallback(const Base::Delegate<void()>& a) { RemoveLast(m_OnDirtyVertsCallback, a); }
void Graphic::UnregisterDirtyMaterialCallback(const Base::Delegate<void()>& a) {
    RemoveLast(m_OnDirtyMaterialCallback, a);
}

void Graphic::Rebuild(CanvasUpdate update) {
    CanvasRenderer* cr = canvasRenderer();
    // A culled graphic keeps its dirty flags, and OnCullingChanged registers it again once it
    // becomes visible.
    if (!cr || cr->cull()) return;
    if (update != CanvasUpdate::PreRender) return;
    if (m_VertsDirty) {
        UpdateGeometry();
        // Cleared after the work, so a SetVerticesDirty call made while the geometry is being
        // built does not leave the flag set.
        m_VertsDirty = false;
    }
    if (m_MaterialDirty) {
        UpdateMaterial();
        m_MaterialDirty = false;
    }
}

void Graphic::UpdateMaterial() {
    if (!IsActive()) return;
    CanvasRenderer* cr = canvasRenderer();
    // The slot must exist before material 0 is assigned to it.
    cr->SetMaterialCount(1);
    cr->SetMaterial(materialForRendering(), 0);
    cr->SetTexture(mainTexture());
}

void Graphic::UpdateGeometry() { DoMeshGeneration(); }

void Graphic::DoMeshGeneration() {
    RectTransform* rt = rectTransform();
    // A rect with negative width or height gives an empty mesh; a size of zero still calls
    // OnPopulateMesh. Without the Clear the helper would still hold the previous graphic's
    // vertices.
    if (rt && rt->rect().width >= 0.0f && rt->rect().height >= 0.0f)
        OnPopulateMesh(s_VertexHelper);
    else
        s_VertexHelper.Clear();
    GameObject* go = gameObject();
    for (size_t i = 0; go && i < go->componentCount(); ++i) {
        Component* c = go->GetComponentAt(i);
        if (auto* modifier = dynamic_cast<IMeshModifier*>(c)) {
            auto* behaviour = dynamic_cast<Behaviour*>(c);
            if (behaviour && !behaviour->isActiveAndEnabled()) continue;
            // Modifiers work on the shared helper in component order, each seeing the changes of
            // those before it. They also run on an empty mesh, so they must cope with no vertices.
            modifier->ModifyMesh(s_VertexHelper);
        }
    }
    CanvasMesh& mesh = workerMesh();
    s_VertexHelper.FillMesh(mesh);
    canvasRenderer()->SetMesh(mesh);
}

// The default shape is one coloured quad covering the rect. Corners go bottom-left, top-left,
// top-right, bottom-right: a rect at (0, 0) sized 100 by 50 gives (0, 0), (0, 50), (100, 50),
// (100, 0). Overrides must clear the helper themselves, as it is shared.
void Graphic::OnPopulateMesh(VertexHelper& vh) {
    Rect r = GetPixelAdjustedRect();
    Color32 c = m_Color;
    vh.Clear();
    vh.AddVert({r.xMin(), r.yMin()}, c, {0, 0});
    vh.AddVert({r.xMin(), r.yMax()}, c, {0, 1});
    vh.AddVert({r.xMax(), r.yMax()}, c, {1, 1});
    vh.AddVert({r.xMax(), r.yMin()}, c, {1, 0});
    // The two triangles share the diagonal from corner 0 to corner 2 and have the same winding.
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
}

Rect Graphic::GetPixelAdjustedRect() const {
    RectTransform* rt = rectTransform();
    if (!rt) return {};
    Canvas* c = canvas();
    // Pixel snapping needs a canvas that asks for it, is not in world space and has a non-zero
    // scale factor; otherwise the plain rect is used. PixelAdjustPoint applies the same test, so
    // points and rect are treated alike.
    if (!c || c->renderMode() == RenderMode::WorldSpace || c->scaleFactor() == 0.0f || !c->pixelPerfect())
        return rt->rect();
    return RectTransformUtility::PixelAdjustRect(rt, c);
}

Vector2 Graphic::PixelAdjustPoint(Vector2 point) const {
    Canvas* c = canvas();
    if (!c || c->renderMode() == RenderMode::WorldSpace || c->scaleFactor() == 0.0f || !c->pixelPerfect())
        return point;
    return RectTransformUtility::PixelAdjustPoint(point, Component::transform(), c);
}

// Asks every active filter on this object and its ancestors whether the point counts; the first
// refusal ends the walk with false. With no filters the answer is true. The rect itself is not
// tested here, so the caller has to do that.
bool Graphic::Raycast(Vector2 sp, const Camera* eventCamera) {
    if (!isActiveAndEnabled()) return false;
    Transform* t = Component::transform();
    bool ignoreParentGroups = false;
    bool continueTraversal = true;
    while (t) {
        GameObject* go = t->gameObject();
        for (size_t i = 0; i < go->componentCount(); ++i) {
            Component* comp = go->GetComponentAt(i);
            if (auto* c = dynamic_cast<Canvas*>(comp); c && c->isActiveAndEnabled() && c->overrideSorting())
                continueTraversal = false;
            auto* filter = dynamic_cast<ICanvasRaycastFilter*>(comp);
            if (!filter) continue;
            auto* behaviour = dynamic_cast<Behaviour*>(comp);
            if (behaviour && !behaviour->isActiveAndEnabled()) continue;
            bool valid = true;
            if (auto* group = dynamic_cast<CanvasGroup*>(comp)) {
                // Groups above one that ignores its parents no longer count.
                if (ignoreParentGroups) continue;
                // Set before this group is asked, yet the group itself still counts; only groups
                // met later are skipped. Other kinds of filter further up are still asked, so a
                // group that ignores its parents does not escape those.
                if (group->ignoreParentGroups()) ignoreParentGroups = true;
                valid = filter->IsRaycastLocationValid(sp, eventCamera);
            } else {
                valid = filter->IsRaycastLocationValid(sp, eventCamera);
            }
            if (!valid) return false;
        }
        t = continueTraversal ? t->parent() : nullptr;
    }
    return true;
}

void Graphic::OnEnable() {
    // Called for its side effect: it makes sure the renderer exists before anything is marked
    // dirty.
    canvasRenderer();
    SetAllDirty();
}

void Graphic::OnDisable() {
    CanvasUpdateRegistry::DisableCanvasElementForRebuild(this);
    // Looked up directly, so that disabling never adds a renderer just to clear it.
    if (GameObject* go = gameObject())
        if (auto* cr = go->GetComponent<CanvasRenderer>()) cr->Clear();
    // Goes straight to the rebuilder because SetLayoutDirty returns early for an inactive graphic,
    // and the parent layout must still close the gap.
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void Graphic::OnDestroy() {
    CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(this);
    UIBehaviour::OnDestroy();
}

void Graphic::OnRectTransformDimensionsChange() {
    if (!IsActive()) return;
    // During the layout pass the layout is being settled already.
    if (CanvasUpdateRegistry::IsRebuildingLayout()) {
        SetVerticesDirty();
    } else {
        SetVerticesDirty();
        SetLayoutDirty();
    }
}

// Marks the layout under the old parent, while the graphic is still there;
// OnTransformParentChanged then marks it under the new one.
void Graphic::OnBeforeTransformParentChanged() { LayoutRebuilder::MarkLayoutForRebuild(rectTransform()); }

void Graphic::OnTransformParentChanged() {
    if (!IsActive()) return;
    SetAllDirty();
}

void Graphic::OnCanvasHierarchyChanged() {
    if (!IsActive()) return;
    SetAllDirty();
}

void Graphic::OnCullingChanged() {
    CanvasRenderer* cr = canvasRenderer();
    // Catches up on the rebuild that Rebuild skipped while the graphic was culled. With nothing
    // dirty, no registration is needed.
    if (cr && !cr->cull() && (m_VertsDirty || m_MaterialDirty))
        CanvasUpdateRegistry::RegisterCanvasElementForGraphicRebuild(this);
}

void Graphic::StopTween() {
    if (m_tween) StopCoroutine(m_tween);
    m_tween = {};
}

// Fades the renderer's colour, not m_Color, so no mesh is rebuilt. It waits a frame before each
// step: with a duration of 0.5 and frames of 0.2 the ratios are 0.4, 0.8 and 1.2, the last step
// being the one that reaches or passes the end. The parameters are taken by value because the
// coroutine outlives the call.
Base::Routine Graphic::ColorTween(Color from, Color to, float duration, bool ignoreTimeScale) {
    float elapsed = 0.0f;
    while (elapsed < duration) {
        co_yield Base::NextFrame{};
        elapsed += ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
        if (CanvasRenderer* cr = canvasRenderer()) cr->SetColor(Color::Lerp(from, to, elapsed / duration));
    }
    m_tween = {};
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB) {
    CanvasRenderer* cr = canvasRenderer();
    if (!cr || (!useRGB && !useAlpha)) return;
    // Starts from what the renderer shows now, so a fade that interrupts another continues from
    // the colour reached so far.
    Color current = cr->GetColor();
    if (current == target) {
        StopTween();
        return;
    }
    Color to = target;
    // Channels that are not to fade keep their current value. From (1, 0, 0, 1),
    // CrossFadeAlpha(0.5) passes (1, 1, 1, 0.5) and gets (1, 0, 0, 0.5) here.
    if (!useRGB) to = {current.r, current.g, current.b, target.a};
    if (!useAlpha) to.a = current.a;
    // The previous fade has to stop first, or both would write the renderer's colour each frame.
    StopTween();
    // With no time to fade, or on an inactive graphic, the final colour is set at once.
    if (duration <= 0.0f || !isActiveAndEnabled()) {
        cr->SetColor(to);
        return;
    }
    m_tween = StartCoroutine(ColorTween(current, to, duration, ignoreTimeScale));
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    // The white here is only a filler: with useRGB false its colour channels are replaced by the
    // current ones.
    CrossFadeColor({1, 1, 1, alpha}, duration, ignoreTimeScale, true, false);
}

std::shared_ptr<Material> Graphic::defaultGraphicMaterial() { return UIShader::defaultMaterial(); }

}  // namespace Engine
