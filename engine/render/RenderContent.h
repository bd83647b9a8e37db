#pragma once
// Registers the render types with content, once at start-up, so cameras,
// renderers, sprites and materials load from content files and templates.
//
// Art by name: content draws every entity with the placeholder shapes,
// named as resource paths under "Placeholder/": "Placeholder/Solid",
// "Placeholder/Circle", "Placeholder/RoundedRect", "Placeholder/SoftGlow"
// and "Placeholder/Ring". A sprite member {"$ref": "Placeholder/Circle"} is
// that shape one world unit across, centred; a texture member (a sprite
// asset's texture, a material's textures) is the shape's texture. No file
// backs these paths. Any other texture path is a PNG image under
// content/Resources, loaded and cached by Resources (registered here as the
// ".png" file loader, so Resources::Load<Texture2D>(path) reads it too);
// other sprite and material paths are "Sprite" and "Material" assets
// (SpriteAsset.h, MaterialAsset.h).
//
// Authored names ("$type" and members):
//   Camera: orthographic, orthographicSize, fieldOfView, nearClipPlane,
//     farClipPlane, rect, depth, cullingMask, clearFlags ("Skybox",
//     "SolidColor", "Depth", "Nothing"), backgroundColor
//   every renderer: sharedMaterial, sharedMaterials, sortingLayerName,
//     sortingOrder
//   SpriteRenderer: sprite, color, flipX, flipY
//   MeshFilter: no members yet (meshes are made in code);
//   MeshRenderer: the renderer members
//   Sprite, Material (data assets): see SpriteAsset.h, MaterialAsset.h
namespace Engine {

void RegisterRenderContent();

}  // namespace Engine
