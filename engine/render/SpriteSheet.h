#pragma once
// A texture cut into named sprites, loaded by path ("$type": "SpriteSheet"):
//   {"$type": "SpriteSheet", "texture": {"$ref": "Logos/logo_sheet"}, "pixelsPerUnit": 100,
//    "sprites": [{"name": "LumoraLogo", "rect": {"x": 0, "y": 0, "width": 256, "height": 128},
//                 "pivot": {"x": 0.5, "y": 0.5}, "border": {"x": 0, "y": 0, "z": 0, "w": 0}}]}
// Its sprites are its sub-assets: an asset-bundle load with sub-assets
// answers the sheet and one Sprite asset per region, by region name.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/render/SpriteAsset.h"

namespace Engine {

struct SpriteSheetRegion {
    std::string name;
    Rect rect;
    Vector2 pivot{0.5f, 0.5f};
    Vector4 border;
};

class SpriteSheet : public DataAsset {
public:
    std::shared_ptr<Texture2D> texture;
    float pixelsPerUnit = 100.0f;
    std::vector<SpriteSheetRegion> sprites;

    // The sprite of the region of that name; null when there is none.
    std::shared_ptr<Sprite> GetSprite(std::string_view name) const;
    // One sprite asset per region, made on first use, named after it.
    const std::vector<std::shared_ptr<SpriteAsset>>& spriteAssets() const;
    void CollectSubAssets(std::vector<std::shared_ptr<Asset>>& out) const override;

    static void Register();

private:
    mutable std::vector<std::shared_ptr<SpriteAsset>> m_spriteAssets;
    mutable bool m_made = false;
};

}  // namespace Engine
