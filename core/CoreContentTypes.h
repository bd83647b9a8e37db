#pragma once
// Registers the core library's authored types with the content system.
// Safe to call more than once; the registries call it before their first
// load, and start-up calls it before any content is read.
namespace Corvane::Core {

void RegisterContentTypes();

}  // namespace Corvane::Core
