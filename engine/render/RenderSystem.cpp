/*
 * Turns the live cameras and renderers into device calls, one frame at a time. RenderFrame sorts
 * the cameras by depth and hands the enabled ones to RenderCamera, which picks the target and runs
 * an active image effect; DrawCamera then clears, lets Collect cull and sort, and draws. Overlays
 * follow on the screen target, and scaling up to the window comes last. RenderFrame, RenderCamera
 * and ReadScreen first make this system's device current, because engine objects create their
 * device copies on whichever device is current.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <array>

#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"

namespace Engine {

RenderSystem* RenderSystem::s_current = nullptr;

namespace {

struct Plane {
    float a, b, c, d;
};

// The six clip planes of a view-projection matrix, in world space.
std::array<Plane, 6> FrustumPlanes(const Matrix4x4& m) {
    auto row = [&](int r) { return std::array<float, 4>{m(r, 0), m(r, 1), m(r, 2), m(r, 3)}; };
    const auto r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
    auto make = [](const std::array<float, 4>& a, const std::array<float, 4>& b, float sign) {
        return Plane{a[0] + sign * b[0], a[1] + sign * b[1], a[2] + sign * b[2], a[3] + sign * b[3]};
    };
    // A point is inside when x, y and z all lie between -w and w in clip space, so r3 + r0 stands
    // for x + w >= 0 and r3 - r0 for w - x >= 0. The normals point inward and are not unit length,
    // which is enough for a test of sign.
    return {make(r3, r0, 1), make(r3, r0, -1), make(r3, r1, 1), make(r3, r1, -1), make(r3, r2, 1), make(r3, r2, -1)};
}

// Rejects a box only when it lies wholly behind a single plane. A box near a corner of the frustum
// can pass although no part of it shows; that costs a draw but never loses a visible renderer.
bool Visible(const std::array<Plane, 6>& planes, const Bounds& b) {
    for (const Plane& p : planes) {
        // The box corner furthest along the plane normal.
        const float r = std::fabs(p.a) * b.extents.x + std::fabs(p.b) * b.extents.y + std::fabs(p.c) * b.extents.z;
        const float dist = p.a * b.center.x + p.b * b.center.y + p.c * b.center.z + p.d;
        // With dist -3 and r 2 the nearest corner is still at -1, so the box is out; with r 4 it
        // reaches 1 and stays.
        if (dist + r < 0) return false;
    }
    return true;
}

// Sort keys are gathered once per renderer, so the comparison reads plain values and calls
// nothing.
struct SortItem {
    Renderer* renderer;
    bool transparent;
    int layer;
    int order;
    int queue;
    float depth;
    size_t sequence;
};

}  // namespace

RenderSystem::RenderSystem(IRenderDevice& device, Options options) : m_device(device), m_options(options) {
    IRenderDevice::SetCurrent(&device);
    // Kept so that the destructor can make the earlier system current again.
    m_previous = s_current;
    s_current = this;
    // Screen facts that are already set win; otherwise the backbuffer's size serves as the
    // screen's, provided the device reports one.
    if (!Screen::hasNativeFacts() && device.backbufferWidth() > 0 && device.backbufferHeight() > 0)
        Screen::SetNativeFacts(device.backbufferWidth(), device.backbufferHeight(), 160.0f, {});
}

RenderSystem::~RenderSystem() {
    Detach();
    m_scaledScreen.reset();
    if (s_current == this) s_current = m_previous;
}

void RenderSystem::Attach(Application& app, int order) {
    // Leaving first keeps the system registered with one application at most.
    Detach();
    m_app = &app;
    app.AddFrameSystem(this, order);
}

void RenderSystem::Detach() {
    // The pointer is compared before it is used: an application that is no longer current may be
    // gone, and then it is only forgotten.
    if (m_app && Application::Current() == m_app) m_app->RemoveFrameSystem(this);
    m_app = nullptr;
}

void RenderSystem::AddOverlay(IRenderOverlay* overlay) {
    // Null and repeated overlays are ignored, so an overlay is drawn once per frame.
    if (overlay && std::find(m_overlays.begin(), m_overlays.end(), overlay) == m_overlays.end())
        m_overlays.push_back(overlay);
}

void RenderSystem::RemoveOverlay(IRenderOverlay* overlay) { std::erase(m_overlays, overlay); }

GpuHandle RenderSystem::screenTarget() {
    const int w = Screen::width(), h = Screen::height();
    if (w == m_device.backbufferWidth() && h == m_device.backbufferHeight()) {
        // Dropping the texture also turns off the scaling step at the end of RenderFrame, which
        // tests this pointer.
        m_scaledScreen.reset();
        return 0;
    }
    // Made anew only when the size changes: a 1280x720 screen on a 1920x1080 backbuffer keeps one
    // 1280x720 texture from frame to frame.
    if (!m_scaledScreen || m_scaledScreen->width() != w || m_scaledScreen->height() != h) {
        m_scaledScreen = RenderTexture::Create(w, h, 24);
        m_scaledScreen->SetName("ScaledScreen");
    }
    return m_scaledScreen->DeviceTarget();
}

CameraRenderState RenderSystem::StateFor(const Camera& camera) {
    CameraRenderState s;
    s.view = camera.worldToCameraMatrix();
    s.projection = camera.projectionMatrix();
    s.viewProjection = s.projection * s.view;
    const Transform* t = camera.transform();
    s.position = t->position();
    s.right = t->right();
    s.up = t->up();
    s.forward = t->forward();
    s.orthographic = camera.orthographic();
    const float time = Time::time();
    s.time = {time / 20.0f, time, time * 2.0f, time * 3.0f};
    const Rect r = camera.pixelRect();
    // At least one pixel each way keeps the divisions below finite; a width of 200 gives 1.005 as
    // the third parameter.
    const float w = std::max(r.width, 1.0f), h = std::max(r.height, 1.0f);
    s.screenParams = {w, h, 1.0f + 1.0f / w, 1.0f + 1.0f / h};
    return s;
}

void RenderSystem::Collect(Camera& camera, const CameraRenderState& state, std::vector<Renderer*>& out) {
    const auto planes = FrustumPlanes(state.viewProjection);
    // Keeps its capacity between calls, so a steady scene does not allocate here each frame.
    static thread_local std::vector<SortItem> items;
    items.clear();
    size_t seq = 0;
    for (Renderer* r : Renderer::liveRenderers()) {
        // Counted before the filters, so the number is the renderer's place in the live list
        // whatever gets culled.
        ++seq;
        GameObject* go = r->gameObject();
        if (!go || !r->isActiveAndEnabled()) continue;
        if ((camera.cullingMask() & (1 << go->layer())) == 0) continue;
        if (r->drawnByCanvas()) continue;  // its canvas draws it
        const Bounds b = r->bounds();
        if (!Visible(planes, b)) continue;
        const auto& materials = r->sharedMaterials();
        const Material* mat = materials.empty() ? nullptr : materials[0].get();
        const int queue = mat ? mat->renderQueue() : 2000;
        // Distance along the view direction, not in a straight line: an object 10 ahead and 10 to
        // the side has depth 10.
        const float depth = Vector3::Dot(b.center - state.position, state.forward);
        // Queue 2500 still counts as opaque, 2501 as transparent.
        items.push_back({r, queue > 2500, SortingLayer::GetLayerValueFromID(r->sortingLayerID()), r->sortingOrder(), queue,
                         depth, seq});
    }
    const auto before = [](const SortItem& a, const SortItem& b) {
        // This key outranks the sorting layer: an opaque renderer in layer 3 is drawn before a
        // transparent one in layer 0.
        if (a.transparent != b.transparent) return !a.transparent;
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.queue != b.queue) return a.queue < b.queue;
        // Transparent: far to near; opaque: near to far.
        if (a.depth != b.depth) return a.transparent ? a.depth > b.depth : a.depth < b.depth;
        return a.sequence < b.sequence;
    };
    // Scenes of alike renderers come in sorted already (the sequence breaks ties).
    if (!std::is_sorted(items.begin(), items.end(), before)) std::stable_sort(items.begin(), items.end(), before);
    out.clear();
    for (const SortItem& i : items) out.push_back(i.renderer);
}

void RenderSystem::DrawCamera(Camera& camera, GpuHandle target, int width, int height) {
    const CameraRenderState state = StateFor(camera);
    Rect r = camera.pixelRect();
    // The pixel rectangle is relative to the camera's own target size; scale
    // it when drawing into a target of another size (post-processing).
    const float sx = camera.targetWidth() > 0 ? static_cast<float>(width) / camera.targetWidth() : 1.0f;
    const float sy = camera.targetHeight() > 0 ? static_cast<float>(height) / camera.targetHeight() : 1.0f;
    m_device.BindRenderTarget(target);
    // For a camera target 1920 wide drawn into one 960 wide, sx is 0.5 and a rectangle 960 wide
    // becomes 480.
    m_device.SetViewport(static_cast<int>(r.x * sx), static_cast<int>(r.y * sy), static_cast<int>(r.width * sx),
                         static_cast<int>(r.height * sy));
    const Color bg = camera.backgroundColor();
    const float rgba[4] = {bg.r, bg.g, bg.b, bg.a};
    switch (camera.clearFlags()) {
        // Skybox clears to the background colour exactly as SolidColor does.
        case CameraClearFlags::Skybox:
        case CameraClearFlags::SolidColor: m_device.Clear(true, rgba, true, 1.0f, true, 0); break;
        case CameraClearFlags::Depth: m_device.Clear(false, rgba, true, 1.0f, true, 0); break;
        case CameraClearFlags::Nothing: break;
    }
    Collect(camera, state, m_visible);
    for (Renderer* renderer : m_visible) renderer->MarkVisible();
    if (m_spriteBatching) {
        m_batcher.Draw(m_device, state, m_visible);
    } else {
        for (Renderer* renderer : m_visible) renderer->Render(m_device, state);
    }
    // Added up per camera, so a renderer seen by two cameras counts twice.
    m_frameRenderers += static_cast<int>(m_visible.size());
}

void RenderSystem::RenderCamera(Camera& camera) {
    IRenderDevice::SetCurrent(&m_device);
    GpuHandle target = 0;
    int w = camera.targetWidth(), h = camera.targetHeight();
    if (camera.targetTexture()) {
        target = camera.targetTexture()->DeviceTarget();
        // Going on with 0 would draw this camera into the window instead of its texture.
        if (!target) return;
    } else {
        target = screenTarget();
    }
    ICameraImageEffect* effect = camera.gameObject() ? camera.gameObject()->GetComponent<ICameraImageEffect>() : nullptr;
    if (effect && effect->IsEffectActive()) {
        // The camera draws into a temporary image of its own size, and the effect alone writes the
        // real target.
        auto source = RenderTexture::GetTemporary(w, h, 24);
        if (GpuHandle src = source->DeviceTarget()) {
            DrawCamera(camera, src, w, h);
            effect->ApplyEffect(camera, *source, target, w, h);
        }
        RenderTexture::ReleaseTemporary(source);
        return;
    }
    DrawCamera(camera, target, w, h);
}

void RenderSystem::RenderFrame() {
    IRenderDevice::SetCurrent(&m_device);
    m_device.BeginFrame();
    Renderer::BeginFrameVisibility();
    m_frameRenderers = 0;
    GpuHandle screen = screenTarget();

    std::vector<Camera*> cameras = Camera::allCameras();
    // A stable sort on a copy: cameras of equal depth keep their order in the list, and the list
    // itself is not touched.
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth() < b->depth(); });
    bool drewScreen = false;
    for (Camera* c : cameras) drewScreen |= !c->targetTexture();
    if (!drewScreen) {
        // Nothing draws the screen: show black rather than stale content.
        m_device.BindRenderTarget(screen);
        m_device.SetViewport(0, 0, Screen::width(), Screen::height());
        const float black[4] = {0, 0, 0, 1};
        m_device.Clear(true, black, true, 1.0f, true, 0);
    }
    for (Camera* c : cameras)
        if (c->isActiveAndEnabled()) RenderCamera(*c);

    // The last camera may have left its own texture and viewport bound, so the screen is bound
    // again for the overlays.
    m_device.BindRenderTarget(screen);
    m_device.SetViewport(0, 0, Screen::width(), Screen::height());
    // Loops over a copy, so an overlay may add or remove overlays while it draws without breaking
    // the loop.
    for (IRenderOverlay* o : std::vector<IRenderOverlay*>(m_overlays)) o->RenderOverlay(*this);

    // Runs after the overlays, so they are scaled up with the rest of the frame.
    if (m_scaledScreen) {
        // Scale the lower-resolution frame up to the window.
        Graphics::BlitToTarget(m_scaledScreen.get(), 0, m_device.backbufferWidth(), m_device.backbufferHeight(), nullptr, 0);
    }
    // Copied at the very end, so the counters include the scaling and readers see a finished
    // frame's numbers.
    m_lastStats = m_device.stats();
    m_lastRenderers = m_frameRenderers;
}

void RenderSystem::EndOfFrame() {
    if (m_options.present) m_device.Present();
}

Image RenderSystem::ReadScreen() {
    Image out;
    IRenderDevice::SetCurrent(&m_device);
    GpuHandle previous = m_device.boundRenderTarget();
    m_device.BindRenderTarget(screenTarget());
    m_device.ReadPixels(0, 0, Screen::width(), Screen::height(), out);
    // Restores the earlier target, so reading in the middle of a frame does not redirect later
    // draws.
    m_device.BindRenderTarget(previous);
    return out;
}

}  // namespace Engine
