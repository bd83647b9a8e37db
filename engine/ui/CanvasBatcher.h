#pragma once
// Draws the canvases over everything the cameras drew: each root canvas
// (and each nested canvas that sorts on its own) by sorting order, its
// renderers in hierarchy order, parents before children, a mask's
// after-children materials after its children. Sub-meshes with the same
// material, texture and clip rect are merged into one draw: neighbours
// always, and on a screen-overlay canvas also an earlier batch when nothing
// drawn since overlaps the new geometry (so the order of every overlapping
// pair, and with it every pixel, stays the same). A canvas costs a few draw
// calls, not one per graphic or per switch between images and labels.
// Renderers that a canvas draws itself (Renderer::drawnByCanvas: particle
// systems) draw in their place in the hierarchy, in the canvas's view,
// after the batches before them; a fully transparent group hides them.
//
// A frame in which nothing the draws were built from has changed (no pose,
// hierarchy, activation or renderer change in the scene, the same screen,
// cameras and device) repeats the last frame's draws from the meshes
// already on the device, without walking the canvases.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ShaderBinder.h"
#include "engine/runtime/Matrix4x4.h"
#include "engine/runtime/Rect.h"

namespace Engine {

class Canvas;
class CanvasRenderer;
class GameObject;
class Material;
class PropertyBag;
class Texture;

class CanvasBatcher final : public IRenderOverlay {
public:
    static CanvasBatcher& instance();

    void RenderOverlay(RenderSystem& system) override;
    // Draws every canvas into the bound target of `device`, `width` x `height` pixels.
    void DrawAll(IRenderDevice& device, int width, int height);

    int lastBatchCount() const { return m_lastBatches; }
    int lastRendererCount() const { return m_lastRenderers; }

private:
    struct Batch {
        const Material* material;
        std::shared_ptr<Material> materialRef;
        std::shared_ptr<Texture> texture;
        bool clip;
        Rect clipRect;  // world space
        // Its slot in the per-batch lists below (kept between frames).
        size_t slot;
        // The union of its geometry's bounds, world space.
        Rect bounds;
        // In the chunk's index list, set when the chunk is drawn.
        int firstIndex;
        int indexCount;
    };

    // How a canvas is seen: through its camera (with the camera's pixel
    // rect as viewport) or as an overlay of the whole target.
    struct View {
        Camera* camera = nullptr;
        Matrix4x4 viewProjection;
        Rect pixelRect;
    };
    // One recorded device call of a frame, in order.
    struct Command {
        bool viewport = false;
        int x = 0, y = 0, width = 0, height = 0;  // a viewport
        std::shared_ptr<Material> material{};      // a draw: its clip variant is chosen at the draw
        std::shared_ptr<Texture> texture{};
        bool clip = false;
        Vector4 clipRect{};
        DrawMatrices matrices{};
        size_t chunk = 0;
        int firstIndex = 0;
        int indexCount = 0;
        Renderer* renderer = nullptr;  // a renderer's own draw, with `state`
        CameraRenderState state{};
    };
    // What the recorded frame was built from, and its calls.
    struct Recording {
        bool valid = false;
        const IRenderDevice* device = nullptr;
        uint32_t generation = 0;
        uint64_t sceneRevision = 0;
        uint64_t componentRevision = 0;
        int width = 0;
        int height = 0;
        std::vector<Canvas*> order;
        std::vector<View> views;
        // Materials whose main texture a batch took, with that texture.
        std::vector<std::pair<const Material*, const Texture*>> mainTextures;
        std::vector<Command> commands;
        int batches = 0;
        int renderers = 0;
    };

    View ViewOf(Canvas* canvas) const;
    bool RecordingStillHolds(const IRenderDevice& device, const std::vector<Canvas*>& order) const;
    void Replay(IRenderDevice& device);
    void Draw(IRenderDevice& device, const Command& command, PropertyBag& block);
    void SetViewport(IRenderDevice& device, int x, int y, int width, int height);
    void DrawCanvas(IRenderDevice& device, Canvas* canvas);
    void Walk(IRenderDevice& device, GameObject* go, Canvas* owner, float alpha);
    void Append(IRenderDevice& device, CanvasRenderer& cr, int subMesh, const std::shared_ptr<Material>& material,
                const std::shared_ptr<Texture>& texture, float alpha);
    void Flush(IRenderDevice& device);
    void DrawRenderer(IRenderDevice& device, Renderer& renderer);
    // The batch geometry with this key and bounds may join, or -1.
    int JoinableBatch(const Material* material, const Texture* texture, bool clip, const Rect& clipRect,
                      const Rect& bounds) const;
    std::shared_ptr<Material> ClipVariant(const std::shared_ptr<Material>& material);
    void NoteMainTexture(const Material* material, const Texture* texture);

    Matrix4x4 m_projection;
    Matrix4x4 m_viewProjection;
    // What renderers drawn by the current canvas are handed.
    CameraRenderState m_rendererState;
    int m_width = 0;
    int m_height = 0;
    Canvas* m_root = nullptr;
    std::vector<float> m_vertices;
    std::vector<uint16_t> m_indices;
    std::vector<Batch> m_batches;
    // Per batch slot: its indices, and the bounds of each piece of geometry
    // in it (what later geometry must not overlap to be drawn with it).
    std::vector<std::vector<uint16_t>> m_slotIndices;
    std::vector<std::vector<Rect>> m_slotBounds;
    // Whether batches may be joined out of order (screen-overlay canvases,
    // where world space is screen space).
    bool m_reorder = false;
    std::vector<std::unique_ptr<DeviceResource>> m_meshes;
    size_t m_chunk = 0;
    std::unordered_map<const Material*, std::pair<std::weak_ptr<Material>, std::shared_ptr<Material>>> m_clipVariants;
    int m_lastBatches = 0;
    int m_lastRenderers = 0;
    int m_drawCount = 0;
    int m_renderers = 0;
    Recording m_recording;
};

}  // namespace Engine
