#pragma once
// The sprite form of a resource field, used by images that load their
// sprite from a bundle. Its fields share the sprite table.
#include "bundles/BundleResourceField.h"
#include "engine/render/Sprite.h"

namespace Corvane::AssetBundleManager {

class SpriteResourceField : public BundleResourceField<Engine::Sprite> {
public:
    SpriteResourceField() = default;
};

}  // namespace Corvane::AssetBundleManager
