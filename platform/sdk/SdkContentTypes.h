#pragma once
// Registers the platform SDK layer's authored types (the SDK pump).
namespace Lumora::Games {
void RegisterContentTypes();
}
