#pragma once
// Registers the soft and inverse stencil masks and the soft mask's shader
// pairs with content, once at start-up; also registers the soft-masked
// default shader, so content and the pairs find it by name.
namespace Corvane::UI {

void RegisterMasksContentTypes();

}  // namespace Corvane::UI
