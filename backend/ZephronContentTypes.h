#pragma once
// Registers the backend library's authored types with the content system.
// Safe to call more than once; start-up calls it before the ConfigManager
// is first used, since the registry's list holds the connection settings.
namespace Corvane::Zephron {

void RegisterContentTypes();

}  // namespace Corvane::Zephron
