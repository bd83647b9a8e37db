#pragma once
// Draws a camera's renderers in their sorted order, with each run of
// neighbouring sprites that share a material and a texture joined into one
// draw. A sprite joins only when drawing it alone would bind nothing of its
// own but its vertices: no property block, a one-pass material, and a shader
// that does not set the "DisableBatching" tag to "True" (a shader that reads
// the object's matrices for more than placing vertices must say so).
//
// Joined vertices are moved to world space on the CPU with the vertex
// stage's own arithmetic (column by column, added left to right) and drawn
// with an identity object matrix, so the frame comes out the same pixel for
// pixel as drawing each sprite alone.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/PropertyBag.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"

namespace Engine {

class Material;
class SpriteRenderer;
class Texture;

class SpriteBatcher {
public:
    SpriteBatcher() = default;
    ~SpriteBatcher();
    SpriteBatcher(const SpriteBatcher&) = delete;
    SpriteBatcher& operator=(const SpriteBatcher&) = delete;

    // Draws `ordered` in the order given.
    void Draw(IRenderDevice& device, const CameraRenderState& camera, std::span<Renderer* const> ordered);

private:
    struct Key {
        Material* material = nullptr;
        Texture* texture = nullptr;
        bool operator==(const Key&) const = default;
    };
    // One step of the pass: a renderer drawn alone, or a range of a chunk.
    struct Step {
        Renderer* alone = nullptr;
        SpriteRenderer* first = nullptr;  // the run's first sprite (its material and texture)
        size_t chunk = 0;
        int firstIndex = 0;
        int indexCount = 0;
    };
    // Vertices of joined runs, at most 16-bit indices' worth per device mesh.
    struct Chunk {
        DeviceResource mesh;
        std::vector<float> vertices;
        std::vector<uint16_t> indices;
        size_t vertexCount() const;
    };

    SpriteRenderer* Joinable(Renderer* renderer, Key& key);
    void AppendRun(std::span<SpriteRenderer* const> run);
    Chunk& OpenChunk();
    void Upload(IRenderDevice& device);

    std::vector<Step> m_steps;
    std::vector<SpriteRenderer*> m_run;
    std::vector<std::unique_ptr<Chunk>> m_chunks;
    size_t m_chunksUsed = 0;
    PropertyBag m_block;
    // The last material asked about in this pass and whether it joins.
    const Material* m_checkedMaterial = nullptr;
    bool m_checkedJoins = false;
    bool m_drawing = false;
};

}  // namespace Engine
