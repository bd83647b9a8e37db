/*
 * Ties the names used in content files to the render types, so that authored text can fill in
 * sprites, cameras and renderers. Some types are described here, while others register themselves
 * through their own functions, called from here. Asset members are bound directly to fields,
 * whereas component members go through a getter and setter pair, so loading a value runs the same
 * setter code as a call from the game.
 */
#include "engine/render/RenderContent.h"

#include "engine/content/ContentType.h"
#include "engine/render/Camera.h"
#include "engine/render/MaterialAsset.h"
#include "engine/render/MeshAsset.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PostProcessContent.h"
#include "engine/render/RenderAnimatedProperties.h"
#include "engine/render/SpriteAsset.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/TextureContent.h"

namespace Engine {

void RegisterRenderContent() {
    RegisterTextureFileLoader();
    RegisterRenderAnimatedProperties();
    // The strings are the authored spellings. Renaming an enumerator in C++ leaves content files
    // valid, but changing a string here breaks the files that use it.
    ContentEnum<SpriteDrawMode>("SpriteDrawMode", {{"Simple", SpriteDrawMode::Simple},
                                                   {"Sliced", SpriteDrawMode::Sliced},
                                                   {"Tiled", SpriteDrawMode::Tiled}});
    // The authored name "Sprite" stands for the data asset SpriteAsset, not for the runtime Sprite
    // class that renderers hold.
    ContentType<SpriteAsset>("Sprite")
        .Field("texture", &SpriteAsset::texture)
        .Field("rect", &SpriteAsset::rect)
        .Field("pivot", &SpriteAsset::pivot)
        .Field("pixelsPerUnit", &SpriteAsset::pixelsPerUnit)
        .Field("border", &SpriteAsset::border);
    SpriteSheet::Register();
    MaterialAsset::Register();
    MeshAsset::Register();

    ContentEnum<CameraClearFlags>("CameraClearFlags", {{"Skybox", CameraClearFlags::Skybox},
                                                       {"SolidColor", CameraClearFlags::SolidColor},
                                                       {"Depth", CameraClearFlags::Depth},
                                                       {"Nothing", CameraClearFlags::Nothing}});
    // Each entry pairs an authored name with a getter and a setter of the same value. A new camera
    // setting needs both on Camera, and an entry here before content can name it.
    ContentType<Camera>("Camera")
        .Property("orthographic", &Camera::orthographic, &Camera::SetOrthographic)
        .Property("orthographicSize", &Camera::orthographicSize, &Camera::SetOrthographicSize)
        .Property("fieldOfView", &Camera::fieldOfView, &Camera::SetFieldOfView)
        .Property("nearClipPlane", &Camera::nearClipPlane, &Camera::SetNearClipPlane)
        .Property("farClipPlane", &Camera::farClipPlane, &Camera::SetFarClipPlane)
        .Property("rect", &Camera::rect, &Camera::SetRect)
        .Property("depth", &Camera::depth, &Camera::SetDepth)
        .Property("cullingMask", &Camera::cullingMask, &Camera::SetCullingMask)
        .Property("clearFlags", &Camera::clearFlags, &Camera::SetClearFlags)
        .Property("backgroundColor", &Camera::backgroundColor, &Camera::SetBackgroundColor);

    // The members common to renderers are described once here, and the two concrete types below
    // take them in through Base<Renderer>(). A member added here therefore becomes available to
    // both.
    ContentType<Renderer>("Renderer")
        .Property("sharedMaterial", &Renderer::sharedMaterial, &Renderer::SetSharedMaterial)
        .Property("sharedMaterials", &Renderer::sharedMaterials, &Renderer::SetSharedMaterials)
        .Property("sortingLayerName", &Renderer::sortingLayerName, &Renderer::SetSortingLayerName)
        .Property("sortingOrder", &Renderer::sortingOrder, &Renderer::SetSortingOrder);
    // Only what a sprite adds is listed; its material and sorting members come from the base.
    ContentType<SpriteRenderer>("SpriteRenderer")
        .Base<Renderer>()
        .Property("sprite", &SpriteRenderer::sprite, &SpriteRenderer::SetSprite)
        .Property("color", &SpriteRenderer::color, &SpriteRenderer::SetColor)
        .Property("flipX", &SpriteRenderer::flipX, &SpriteRenderer::SetFlipX)
        .Property("flipY", &SpriteRenderer::flipY, &SpriteRenderer::SetFlipY)
        .Property("drawMode", &SpriteRenderer::drawMode, &SpriteRenderer::SetDrawMode)
        .Property("size", &SpriteRenderer::size, &SpriteRenderer::SetSize);
    // Adds no members of its own, but still needs its entry so that content can name the type.
    ContentType<MeshRenderer>("MeshRenderer").Base<Renderer>();
    RegisterPostProcessContent();
}

}  // namespace Engine
