#pragma once
// Registers fonts with content, once at start-up: the "Font" asset
// (FontAsset.h) and the ".ttf" and ".otf" file loaders, so
// Resources::Load<Font>("Fonts/DejaVuSans") and {"$ref": "Fonts/..."} give a
// dynamic font.
namespace Engine {

void RegisterTextContent();

}  // namespace Engine
