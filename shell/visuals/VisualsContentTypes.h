#pragma once
// Registers the quality manager, its listeners and the blur effect with the
// content system. Safe to call more than once.
namespace Vitrel {

void RegisterVisualsContentTypes();

}  // namespace Vitrel
