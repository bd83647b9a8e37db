/*
 * Turns a sheet's regions into sprite assets and finds them by name. Lookup and sub-asset
 * collection both go through spriteAssets(), which builds the list once and keeps it.
 */
#include "engine/render/SpriteSheet.h"

#include "engine/content/ContentType.h"
#include "engine/render/TextureContent.h"

namespace Engine {

const std::vector<std::shared_ptr<SpriteAsset>>& SpriteSheet::spriteAssets() const {
    // Changes to the regions, texture or pixelsPerUnit after the first call do not reach the
    // assets already made.
    if (m_made) return m_spriteAssets;
    m_made = true;
    for (const SpriteSheetRegion& region : sprites) {
        auto asset = std::make_shared<SpriteAsset>();
        asset->texture = texture;
        asset->rect = region.rect;
        asset->pivot = region.pivot;
        asset->pixelsPerUnit = pixelsPerUnit;
        asset->border = region.border;
        asset->SetName(region.name);
        m_spriteAssets.push_back(std::move(asset));
    }
    return m_spriteAssets;
}

std::shared_ptr<Sprite> SpriteSheet::GetSprite(std::string_view name) const {
    // Searches in region order, so the first of two equal names wins.
    for (const auto& asset : spriteAssets())
        if (asset->name() == name) return asset->sprite();
    return nullptr;
}

void SpriteSheet::CollectSubAssets(std::vector<std::shared_ptr<Asset>>& out) const {
    for (const auto& asset : spriteAssets()) out.push_back(asset);
}

void SpriteSheet::Register() {
    // These strings are the keys written in content files, so renaming one breaks existing sheets.
    ContentType<SpriteSheetRegion>("SpriteSheetRegion")
        .Field("name", &SpriteSheetRegion::name)
        .Field("rect", &SpriteSheetRegion::rect)
        .Field("pivot", &SpriteSheetRegion::pivot)
        .Field("border", &SpriteSheetRegion::border);
    ContentType<SpriteSheet>("SpriteSheet")
        .Field("texture", &SpriteSheet::texture)
        .Field("pixelsPerUnit", &SpriteSheet::pixelsPerUnit)
        .Field("sprites", &SpriteSheet::sprites);
}

}  // namespace Engine
