#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/runtime/GameObject.h"

namespace Engine {
namespace {
std::vector<Camera*>& Live() {
    static std::vector<Camera*> s_live;
    return s_live;
}
}  // namespace

Camera* Camera::main() {
    for (Camera* c : Live())
        if (c->gameObject() && c->gameObject()->CompareTag("MainCamera")) return c;
    return nullptr;
}

const std::vector<Camera*>& Camera::allCameras() { return Live(); }

Camera::Camera(const Camera& other) : Cloneable<Camera>(other) {
    m_orthographic = other.m_orthographic;
    m_orthographicSize = other.m_orthographicSize;
    m_fieldOfView = other.m_fieldOfView;
    m_near = other.m_near;
    m_far = other.m_far;
    m_aspect = other.m_aspect;
    m_rect = other.m_rect;
    m_depth = other.m_depth;
    m_cullingMask = other.m_cullingMask;
    m_clearFlags = other.m_clearFlags;
    m_background = other.m_background;
    m_target = other.m_target;
    m_customProjection = other.m_customProjection;
    m_hasCustomProjection = other.m_hasCustomProjection;
}

Camera::~Camera() {
    if (m_listed) std::erase(Live(), this);
}

void Camera::OnEnable() {
    if (!m_listed) Live().push_back(this);
    m_listed = true;
}

void Camera::OnDisable() {
    if (m_listed) std::erase(Live(), this);
    m_listed = false;
}

int Camera::targetWidth() const { return m_target ? m_target->width() : Screen::width(); }
int Camera::targetHeight() const { return m_target ? m_target->height() : Screen::height(); }

Rect Camera::pixelRect() const {
    const float w = static_cast<float>(targetWidth()), h = static_cast<float>(targetHeight());
    const float x0 = std::clamp(m_rect.x, 0.0f, 1.0f), y0 = std::clamp(m_rect.y, 0.0f, 1.0f);
    const float x1 = std::clamp(m_rect.xMax(), 0.0f, 1.0f), y1 = std::clamp(m_rect.yMax(), 0.0f, 1.0f);
    return Rect::MinMaxRect(x0 * w, y0 * h, x1 * w, y1 * h);
}

float Camera::aspect() const {
    if (m_aspect > 0.0f) return m_aspect;
    Rect r = pixelRect();
    return r.height > 0 ? r.width / r.height : 1.0f;
}

Matrix4x4 Camera::projectionMatrix() const {
    if (m_hasCustomProjection) return m_customProjection;
    const float a = aspect();
    if (m_orthographic) {
        const float h = m_orthographicSize, w = h * a;
        return Matrix4x4::Ortho(-w, w, -h, h, m_near, m_far);
    }
    return PerspectiveMatrix(m_fieldOfView, a, m_near, m_far);
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    const Transform* t = transform();
    Matrix4x4 camToWorld = Matrix4x4::TRS(t->position(), t->rotation(), Vector3::one());
    return Matrix4x4::Scale({1, 1, -1}) * camToWorld.inverse();
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Matrix4x4 view = worldToCameraMatrix();
    const Vector3 v = view.MultiplyPoint3x4(world);
    const Vector4 clip = projectionMatrix() * Vector4(v.x, v.y, v.z, 1.0f);
    const float w = clip.w != 0.0f ? clip.w : 1.0f;
    return {(clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, -v.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 p) const {
    const Rect r = pixelRect();
    return {r.x + p.x * r.width, r.y + p.y * r.height, p.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 p) const {
    const Rect r = pixelRect();
    return {r.width > 0 ? (p.x - r.x) / r.width : 0.0f, r.height > 0 ? (p.y - r.y) / r.height : 0.0f, p.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
    // Unproject the point on the near and the far plane.
    const Matrix4x4 inv = (projectionMatrix() * worldToCameraMatrix()).inverse();
    const float x = viewport.x * 2.0f - 1.0f, y = viewport.y * 2.0f - 1.0f;
    const Vector3 nearPoint = inv.MultiplyPoint({x, y, -1.0f});
    const Vector3 farPoint = inv.MultiplyPoint({x, y, 1.0f});
    return Ray(nearPoint, farPoint - nearPoint);
}

Ray Camera::ScreenPointToRay(Vector3 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    // The point on the viewport ray at the given distance along the view axis.
    const Ray ray = ViewportPointToRay(viewport);
    const Vector3 forward = transform()->forward();
    const float along = Vector3::Dot(ray.direction, forward);
    if (std::fabs(along) < 1e-8f) return ray.origin;
    const float originDepth = Vector3::Dot(ray.origin - transform()->position(), forward);
    return ray.GetPoint((viewport.z - originDepth) / along);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

void Camera::Render() {
    if (RenderSystem* system = RenderSystem::Current()) system->RenderCamera(*this);
}

}  // namespace Engine
