#pragma once
// The mesh a sprite renderer draws, built on the CPU so whatever batches
// sprites can take it as it is:
//  - Simple: the sprite's own geometry;
//  - Sliced: nine parts by the sprite's border; the corners keep their size
//    (shrunk evenly only where the drawn size is smaller than two borders),
//    the edges stretch along one axis and the centre along both;
//  - Tiled: corners and edges as for Sliced, while the centre and edges
//    repeat the middle of the sprite at its own size (the last tile cut).
// Positions are in world units with the sprite's pivot at the origin.
#include <cstdint>
#include <vector>

#include "engine/runtime/Vector2.h"
#include "engine/runtime/Vector3.h"

namespace Engine {

class Sprite;

enum class SpriteDrawMode : int32_t { Simple = 0, Sliced = 1, Tiled = 2 };

struct SpriteMeshData {
    std::vector<Vector3> positions;
    std::vector<Vector2> uvs;
    std::vector<uint16_t> indices;
    void Clear() {
        positions.clear();
        uvs.clear();
        indices.clear();
    }
};

class SpriteGeometry {
public:
    // Tiled sprites needing more quads than 16-bit indices can address are
    // drawn sliced instead (a mesh holds at most 65,535 vertices, four a quad).
    static constexpr size_t kMaxQuads = 65535 / 4;

    // `size` is the drawn size in world units (ignored for Simple); a mirror
    // keeps the triangles front-facing.
    static void Build(const Sprite& sprite, SpriteDrawMode mode, Vector2 size, bool flipX, bool flipY,
                      SpriteMeshData& out);
};

}  // namespace Engine
