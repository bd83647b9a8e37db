#pragma once
// Registers the timing and self-destruct components, the flower spawn
// helper, the debug overlay and the debug menus. Safe to call more than once.
namespace Vitrel {

void RegisterTimingContentTypes();

}  // namespace Vitrel
