#pragma once
// Registers the engine's own authored types: vectors, rotations, colours,
// rectangles, the transform, templates and scenes. Runs by itself before the
// first type lookup.
namespace Engine {

void RegisterEngineContentTypes();

}  // namespace Engine
