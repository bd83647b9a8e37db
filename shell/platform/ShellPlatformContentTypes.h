#pragma once
namespace Vitrel {
// Registers the light-bar settings and the platform object components.
void RegisterPlatformContentTypes();
}  // namespace Vitrel
