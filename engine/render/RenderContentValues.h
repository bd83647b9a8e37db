#pragma once
// How content members holding render objects are read. Textures, sprites,
// materials and meshes are engine objects rather than content assets, so
// each has its own reader; a member is null or a reference {"$ref": path}:
//   Texture, Texture2D  "Placeholder/<Name>" (PlaceholderArt::Find), else the
//                       image Resources/<path>.png through Resources
//                       (Texture2D::LoadFromContent)
//   Sprite              "Placeholder/<Name>": the whole placeholder texture as
//                       one world unit; else a "Sprite" asset (SpriteAsset.h)
//   Material            a "Material" asset (MaterialAsset.h)
//   Mesh                a "Mesh" asset (MeshAsset.h)
// A reference that does not resolve is an error of the file being read.
// The headers of these types include this one, so every registration sees
// these readers.
#include <memory>

#include "engine/content/ContentValue.h"

namespace Engine {

class Texture;
class Texture2D;
class Sprite;
class Material;
class Mesh;

template <>
struct ContentValue<std::shared_ptr<Texture>> {
    static void Read(const ContentNode& node, std::shared_ptr<Texture>& value, ContentReader& reader);
};

template <>
struct ContentValue<std::shared_ptr<Texture2D>> {
    static void Read(const ContentNode& node, std::shared_ptr<Texture2D>& value, ContentReader& reader);
};

template <>
struct ContentValue<std::shared_ptr<Sprite>> {
    static void Read(const ContentNode& node, std::shared_ptr<Sprite>& value, ContentReader& reader);
};

template <>
struct ContentValue<std::shared_ptr<Material>> {
    static void Read(const ContentNode& node, std::shared_ptr<Material>& value, ContentReader& reader);
};

template <>
struct ContentValue<std::shared_ptr<Mesh>> {
    static void Read(const ContentNode& node, std::shared_ptr<Mesh>& value, ContentReader& reader);
};

}  // namespace Engine
