#pragma once
// A camera on a scene object: it looks along its transform's forward (+z)
// axis, orthographically (orthographicSize is half the view height in world
// units) or in perspective (vertical field of view in degrees), into a
// normalised viewport rectangle of its target (a render texture, or the
// screen). It draws the live renderers whose object layer is in its culling
// mask. Cameras draw in depth order, lowest first.
//
// Screen points are pixels from the target's bottom-left corner with z the
// distance in front of the camera; viewport points are 0..1 across the
// camera's rectangle.
#include <memory>
#include <vector>

#include "engine/render/RenderMath.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Color.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Rect.h"

namespace Engine {

enum class CameraClearFlags : int32_t { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

class Camera final : public Cloneable<Camera> {
public:
    // The first live camera tagged "MainCamera", or null.
    static Camera* main();
    // Live cameras in the order they became live.
    static const std::vector<Camera*>& allCameras();
    static int allCamerasCount() { return static_cast<int>(allCameras().size()); }

    Camera() = default;
    Camera(const Camera& other);
    ~Camera() override;

    bool orthographic() const { return m_orthographic; }
    void SetOrthographic(bool v) { m_orthographic = v; }
    float orthographicSize() const { return m_orthographicSize; }
    void SetOrthographicSize(float v) { m_orthographicSize = v; }
    float fieldOfView() const { return m_fieldOfView; }
    void SetFieldOfView(float v) { m_fieldOfView = v; }
    float nearClipPlane() const { return m_near; }
    void SetNearClipPlane(float v) { m_near = v; }
    float farClipPlane() const { return m_far; }
    void SetFarClipPlane(float v) { m_far = v; }
    // Width over height; from the pixel rectangle unless set.
    float aspect() const;
    void SetAspect(float v) { m_aspect = v; }
    void ResetAspect() { m_aspect = 0.0f; }

    Rect rect() const { return m_rect; }
    void SetRect(Rect normalized) { m_rect = normalized; }
    Rect pixelRect() const;
    int pixelWidth() const { return static_cast<int>(pixelRect().width); }
    int pixelHeight() const { return static_cast<int>(pixelRect().height); }

    float depth() const { return m_depth; }
    void SetDepth(float v) { m_depth = v; }
    int cullingMask() const { return m_cullingMask; }
    void SetCullingMask(int mask) { m_cullingMask = mask; }
    CameraClearFlags clearFlags() const { return m_clearFlags; }
    void SetClearFlags(CameraClearFlags f) { m_clearFlags = f; }
    Color backgroundColor() const { return m_background; }
    void SetBackgroundColor(Color c) { m_background = c; }

    const std::shared_ptr<RenderTexture>& targetTexture() const { return m_target; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> target) { m_target = std::move(target); }

    Matrix4x4 projectionMatrix() const;
    // A projection of the caller's until ResetProjectionMatrix.
    void SetProjectionMatrix(const Matrix4x4& m) {
        m_customProjection = m;
        m_hasCustomProjection = true;
    }
    void ResetProjectionMatrix() { m_hasCustomProjection = false; }
    // World to camera space, which looks down -z (the world forward axis
    // flipped), as projections expect.
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const { return worldToCameraMatrix().inverse(); }

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    Ray ViewportPointToRay(Vector3 viewport) const;
    Ray ScreenPointToRay(Vector3 screen) const;

    // Draws this camera now (outside the frame's own pass).
    void Render();

    // Size of the target in pixels.
    int targetWidth() const;
    int targetHeight() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    bool m_orthographic = false;
    float m_orthographicSize = 5.0f;
    float m_fieldOfView = 60.0f;
    float m_near = 0.3f;
    float m_far = 1000.0f;
    float m_aspect = 0.0f;
    Rect m_rect{0, 0, 1, 1};
    float m_depth = 0.0f;
    int m_cullingMask = -1;
    CameraClearFlags m_clearFlags = CameraClearFlags::Skybox;
    Color m_background{0.19f, 0.3f, 0.47f, 0.0f};
    std::shared_ptr<RenderTexture> m_target;
    Matrix4x4 m_customProjection;
    bool m_hasCustomProjection = false;
    bool m_listed = false;
};

}  // namespace Engine
