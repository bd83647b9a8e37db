#pragma once
// Registers the scroll grid components with content, once at start-up, so
// menus author their lists as templates.
namespace Corvane::UI {

void RegisterGridsContentTypes();

}  // namespace Corvane::UI
