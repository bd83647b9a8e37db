#pragma once
// The root of a tree of canvas graphics. A root canvas in a screen-space
// mode sizes its rect to the screen (divided by its scale factor) and is
// drawn over everything; a nested canvas draws inline with its parent
// unless it overrides sorting, in which case it is drawn as a root of its
// own, ordered by its sorting order.
#include <cstdint>
#include <vector>

#include "base/Event.h"
#include "base/Flags.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

class Camera;

enum class RenderMode : int32_t { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

// Vertex channels a canvas passes to its shaders beyond position, colour and uv0.
enum class AdditionalCanvasShaderChannels : int32_t {
    None = 0,
    TexCoord1 = 1,
    TexCoord2 = 2,
    TexCoord3 = 4,
    Normal = 8,
    Tangent = 16,
};
VITREL_FLAGS(AdditionalCanvasShaderChannels)

class Canvas : public Behaviour {
public:
    std::unique_ptr<Component> CloneComponent() const override { return std::unique_ptr<Component>(new Canvas(*this)); }
    RenderMode renderMode() const { return m_renderMode; }
    void SetRenderMode(RenderMode mode);
    // Canvas units to screen pixels (screen-space roots); 1 elsewhere unless set.
    float scaleFactor() const;
    void SetScaleFactor(float value);
    float referencePixelsPerUnit() const { return m_referencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float value) { m_referencePixelsPerUnit = value; }
    bool pixelPerfect() const { return m_pixelPerfect; }
    void SetPixelPerfect(bool value) { m_pixelPerfect = value; }
    bool overrideSorting() const { return m_overrideSorting; }
    void SetOverrideSorting(bool value) { m_overrideSorting = value; }
    int sortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int value) { m_sortingOrder = value; }
    // The camera a camera-mode canvas is drawn by (in front of it, at the
    // plane distance); without one it draws as an overlay.
    Camera* worldCamera() const { return m_worldCamera.get(); }
    void SetWorldCamera(Camera* camera);
    // The camera events on this canvas are seen through: the world camera
    // in camera mode, none for an overlay.
    Camera* eventCamera() const;
    float planeDistance() const { return m_planeDistance; }
    void SetPlaneDistance(float value) { m_planeDistance = value; }
    AdditionalCanvasShaderChannels additionalShaderChannels() const { return m_additionalShaderChannels; }
    void SetAdditionalShaderChannels(AdditionalCanvasShaderChannels v) { m_additionalShaderChannels = v; }

    // No enabled canvas above this one.
    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // The canvas this one draws with: itself when root or sorting on its own.
    bool drawsAsRoot() const { return isRootCanvas() || m_overrideSorting; }

    RectTransform* rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

    // The enabled canvases, in the order they were enabled.
    static const std::vector<Canvas*>& activeCanvases() { return s_canvases; }
    // Raised once per frame just before the canvases rebuild and draw.
    static Base::Event<> willRenderCanvases;
    // Runs the rebuild now (layout and graphics), as the frame would.
    static void ForceUpdateCanvases();

    // Sizes a screen-space root to the screen; runs every frame.
    void UpdateRootRect();

    void OnEnable() override;
    void OnDisable() override;

private:
    RenderMode m_renderMode = RenderMode::ScreenSpaceOverlay;
    float m_scaleFactor = 1.0f;
    float m_referencePixelsPerUnit = 100.0f;
    bool m_pixelPerfect = false;
    bool m_overrideSorting = false;
    int m_sortingOrder = 0;
    float m_planeDistance = 100.0f;
    Ref<Camera> m_worldCamera;
    AdditionalCanvasShaderChannels m_additionalShaderChannels = AdditionalCanvasShaderChannels::None;

    static inline std::vector<Canvas*> s_canvases;
};

}  // namespace Engine
