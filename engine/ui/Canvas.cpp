/*
 * Tracks the enabled canvases, finds a canvas's root by walking up its parents, and fits a
 * screen-space root to the screen or to its camera's view. Changing the mode, scale factor or
 * camera refits at once, but only on an enabled root, as nested canvases are not fitted here.
 * Enabling and disabling tell the UI components below that their nearest canvas may differ.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Mathf.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine {

Base::Event<> Canvas::willRenderCanvases;

namespace {
// Canvases below this object (itself included) have a new nearest canvas.
void SendCanvasHierarchyChanged(GameObject* go) {
    go->VisitTree([](GameObject* o) {
        // The count is read again on each pass, so the loop stays in range if a handler changes
        // the component list.
        for (size_t i = 0; i < o->componentCount(); ++i)
            if (auto* ui = dynamic_cast<UIBehaviour*>(o->GetComponentAt(i)); ui && ui->isLive())
                ui->OnCanvasHierarchyChanged();
    });
}
// The renderers the canvases draw themselves: those under an enabled canvas
// whose root is seen on the screen (world-space canvases stay with the cameras).
bool InScreenSpaceCanvas(const GameObject& object) {
    // The nearest enabled canvas ends the search, but the mode is taken from its root, so a nested
    // canvas's own mode has no effect here.
    for (const Transform* t = object.transform(); t; t = t->parent())
        if (const Canvas* c = t->gameObject()->GetComponent<Canvas>(); c && c->isActiveAndEnabled())
            return c->rootCanvas()->renderMode() != RenderMode::WorldSpace;
    return false;
}
}  // namespace

bool Canvas::isRootCanvas() const {
    // Starts at the parent and skips disabled canvases, so a canvas under a disabled one still
    // counts as root.
    for (Transform* t = transform() ? transform()->parent() : nullptr; t; t = t->parent())
        for (Canvas* c : t->gameObject()->GetComponents<Canvas>())
            if (c->isActiveAndEnabled()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() const {
    const Canvas* root = this;
    // Does not stop at the first match: each enabled canvas higher up replaces the last, which
    // leaves the outermost. With none above, the canvas is its own root.
    for (Transform* t = transform() ? transform()->parent() : nullptr; t; t = t->parent())
        for (Canvas* c : t->gameObject()->GetComponents<Canvas>())
            if (c->isActiveAndEnabled()) root = c;
    return const_cast<Canvas*>(root);
}

void Canvas::SetRenderMode(RenderMode mode) {
    m_renderMode = mode;
    if (isActiveAndEnabled() && isRootCanvas()) UpdateRootRect();
}

float Canvas::scaleFactor() const {
    // The recursion ends after one step, because the outermost enabled canvas has none above it. A
    // nested canvas's own factor is stored but not reported.
    if (!isRootCanvas()) return rootCanvas()->scaleFactor();
    return m_scaleFactor;
}

void Canvas::SetScaleFactor(float value) {
    // UpdateRootRect divides by this factor, so zero and negative values become 1.
    m_scaleFactor = value > 0.0f ? value : 1.0f;
    if (isActiveAndEnabled() && isRootCanvas()) UpdateRootRect();
}

void Canvas::SetWorldCamera(Camera* camera) {
    m_worldCamera = camera;
    if (isActiveAndEnabled() && isRootCanvas()) UpdateRootRect();
}

Camera* Canvas::eventCamera() const {
    Canvas* root = rootCanvas();
    if (root->m_renderMode == RenderMode::ScreenSpaceCamera) return root->m_worldCamera.get();
    // Only world space falls back to the main camera; a camera-mode root without a camera returns
    // null, as an overlay does.
    if (root->m_renderMode == RenderMode::WorldSpace) return root->m_worldCamera ? root->m_worldCamera.get() : Camera::main();
    return nullptr;
}

void Canvas::UpdateRootRect() {
    if (m_renderMode == RenderMode::WorldSpace) return;
    RectTransform* rt = rectTransform();
    if (!rt) return;
    float s = m_scaleFactor;
    Camera* cam = m_renderMode == RenderMode::ScreenSpaceCamera ? m_worldCamera.get() : nullptr;
    if (cam) {
        // Spans the camera's view at the plane distance, facing it.
        Rect px = cam->pixelRect();
        // A view of 1920 by 1080 pixels at scale factor 2 gives a rect of 960 by 540 canvas units.
        Vector2 size{px.width / s, px.height / s};
        // An orthographic view is as tall at any distance, while a perspective one grows with it:
        // 60 degrees at distance 100 gives about 115.5 world units.
        float viewHeight = cam->orthographic()
                               ? 2.0f * cam->orthographicSize()
                               : 2.0f * m_planeDistance * std::tan(cam->fieldOfView() * 0.5f * Mathf::Deg2Rad);
        // World units per canvas unit. With a view height of 10, 1080 pixels and factor 2 this is
        // about 0.0185, and 540 canvas units then span the 10 units again.
        float unit = px.height > 0.0f ? viewHeight / px.height * s : 1.0f;
        Transform* ct = cam->transform();
        rt->SetAnchorsAndOffsets(Vector2::zero(), Vector2::zero(), rt->anchoredPosition(), size, {0.5f, 0.5f});
        rt->SetPosition(ct->position() + ct->forward() * m_planeDistance);
        rt->SetRotation(ct->rotation());
        Transform* parent = rt->parent();
        Vector3 parentScale = parent ? parent->lossyScale() : Vector3::one();
        // Dividing by the parent's world scale cancels it: under a parent scaled by 2 the local
        // scale is halved, and the canvas still fills the view.
        rt->SetLocalScale({unit / parentScale.x, unit / parentScale.y, unit / parentScale.z});
        return;
    }
    float w = static_cast<float>(Screen::width());
    float h = static_cast<float>(Screen::height());
    // Screen pixels: the rect spans the screen, its lower-left corner at the
    // origin. A camera-mode canvas without its own camera draws the same way.
    Vector2 size{w / s, h / s};
    // This runs every frame, so each property is compared first and a canvas that already fits is
    // not written to.
    if (!(rt->sizeDelta() == size) || !(rt->anchorMin() == Vector2::zero()) || !(rt->anchorMax() == Vector2::zero()) ||
        !(rt->pivot() == Vector2(0.5f, 0.5f)))
        rt->SetAnchorsAndOffsets(Vector2::zero(), Vector2::zero(), rt->anchoredPosition(), size, {0.5f, 0.5f});
    // The pivot is the centre, so half the screen size puts the lower-left corner at the origin:
    // 960 by 540 units scaled by 2 and centred on (960, 540) cover 0 to 1920 and 0 to 1080.
    Vector3 position{w * 0.5f, h * 0.5f, 0.0f};
    if (!(rt->localPosition() == position)) rt->SetLocalPosition(position);
    Vector3 scale{s, s, s};
    if (!(rt->localScale() == scale)) rt->SetLocalScale(scale);
    if (!(rt->localRotation() == Quaternion::identity())) rt->SetLocalRotation(Quaternion::identity());
}

void Canvas::OnEnable() {
    s_canvases.push_back(this);
    Renderer::SetCanvasTest(&InScreenSpaceCanvas);
    CanvasSystem::instance().CanvasEnabled();
    // The rect is fitted before the components below are notified, so their handlers see the new
    // size.
    if (isRootCanvas()) UpdateRootRect();
    if (gameObject()) SendCanvasHierarchyChanged(gameObject());
}

void Canvas::OnDisable() {
    // Erasing keeps the order of the rest, which activeCanvases() promises to be the order of
    // enabling.
    std::erase(s_canvases, this);
    CanvasSystem::instance().CanvasDisabled();
    if (gameObject()) SendCanvasHierarchyChanged(gameObject());
}

void Canvas::ForceUpdateCanvases() { CanvasUpdateRegistry::instance().PerformUpdate(); }

}  // namespace Engine
