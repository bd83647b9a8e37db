#pragma once
// Registers the ".png" file loader, so Resources::Load<Texture2D>(path) reads
// the image Resources/<path>.png (RegisterRenderContent calls it).
namespace Engine {

void RegisterTextureFileLoader();

}  // namespace Engine
