#pragma once
// The standard image graphic whose quads in the simple, sliced and tiled
// modes are cut into vertical strips of equal width, so that effects that
// bend or warp vertices have vertices across the image's width. Filled
// images and images drawing their sprite's own mesh are drawn as the
// standard image draws them.
#include "engine/runtime/Color.h"
#include "engine/runtime/Vector2.h"
#include "engine/ui/Image.h"

namespace Vitrel::UI {

class MeshedImage final : public Engine::Cloneable<MeshedImage, Engine::UI::Image> {
public:
    // Strips per drawn quad; below 1 the stripped quads draw nothing.
    int _wSlices = 1;

    int wSlices() const { return _wSlices; }
    void SetWSlices(int value);

    void OnPopulateMesh(Engine::VertexHelper& vh) override;

    // One quad from `posMin` to `posMax` as `strips` strips: 2 × (strips + 1)
    // vertices, the columns left to right, each bottom then top, and two
    // triangles a strip.
    static void AddStrips(Engine::VertexHelper& vh, Engine::Vector2 posMin, Engine::Vector2 posMax,
                          Engine::Color32 color, Engine::Vector2 uvMin, Engine::Vector2 uvMax, int strips);

private:
    // Every quad of the standard image's mesh, cut into strips.
    void StripQuadsOf(Engine::VertexHelper& vh);
    // The standard image's tiles and edge pieces as strips, the tile limit
    // counting every strip's vertices.
    void GenerateTiledStrips(Engine::VertexHelper& vh);
};

}  // namespace Vitrel::UI
