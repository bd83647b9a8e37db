#pragma once
// Registers the object pool's authored types (the manager, the scope
// handler, Poolable and prewarm profiles) with the content system. Safe to
// call more than once.
namespace Corvane::Core {

void RegisterPoolContentTypes();

}  // namespace Corvane::Core
