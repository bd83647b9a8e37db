#pragma once
// The rendering properties clips may drive (RegisterRenderContent registers
// them):
//   Renderer "material.<name>" (a float) and "material.<name>.r|g|b|a" (a
//            colour channel), written on the renderer's own material copy;
//   Camera   "field of view", "orthographic size".
namespace Engine {

void RegisterRenderAnimatedProperties();

}  // namespace Engine
