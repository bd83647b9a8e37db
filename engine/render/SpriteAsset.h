#pragma once
// A sprite authored in content: a rectangle of a texture with its pivot,
// scale and nine-slice border, loaded by path ("$type": "Sprite"):
//   {"$type": "Sprite", "texture": {"$ref": "Placeholder/RoundedRect"},
//    "rect": {"x": 0, "y": 0, "width": 64, "height": 64},
//    "pivot": {"x": 0.5, "y": 0.5}, "pixelsPerUnit": 64,
//    "border": {"x": 16, "y": 16, "z": 16, "w": 16}}
// Every member but the texture is optional; without a rect the sprite covers
// the whole texture. Members referring to it ({"$ref": path}) get the one
// Sprite it makes.
#include <memory>

#include "engine/content/Asset.h"
#include "engine/render/Sprite.h"

namespace Engine {

class SpriteAsset : public DataAsset {
public:
    std::shared_ptr<Texture2D> texture;
    Rect rect;  // empty: the whole texture
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;
    Vector4 border;

    // The sprite, made on first use; null without a texture.
    std::shared_ptr<Sprite> sprite();
    // Asked for as an Engine::Sprite, the asset answers its sprite.
    std::shared_ptr<Object> engineObject() const override { return const_cast<SpriteAsset*>(this)->sprite(); }

    // The sprite that stands for a placeholder shape: the whole texture, one
    // world unit across, centred (the rounded rectangle sliced at its
    // corners). Null for a name PlaceholderArt does not know.
    static std::shared_ptr<Sprite> Placeholder(std::string_view shape);

private:
    std::shared_ptr<Sprite> m_sprite;
};

}  // namespace Engine
