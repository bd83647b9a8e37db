#pragma once
// A small mesh authored in content, loaded by path ("$type": "Mesh"): one
// sub-mesh of triangles over the listed vertices, with optional texture
// coordinates and colours (one per vertex when given):
//   {"$type": "Mesh",
//    "vertices": [{"x": -0.5, "y": -0.5, "z": 0}, ...],
//    "uv": [{"x": 0, "y": 0}, ...],
//    "colors": [{"r": 1, "g": 1, "b": 1, "a": 1}, ...],
//    "triangles": [0, 1, 2, 0, 2, 3]}
// A list whose length does not match the vertices, or a triangle index
// outside them, is an error of the file. Members referring to the asset
// ({"$ref": path}) share the one Mesh it makes.
#include <memory>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/render/Mesh.h"

namespace Engine {

class MeshAsset : public DataAsset {
public:
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    std::vector<Color> colors;
    std::vector<int> triangles;

    // The mesh, made on first use.
    std::shared_ptr<Mesh> mesh();

    static void Register();

private:
    std::shared_ptr<Mesh> m_mesh;
};

}  // namespace Engine
