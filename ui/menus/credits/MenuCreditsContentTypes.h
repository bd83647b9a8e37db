#pragma once
// Registers the credits data, the credits screen and its lines for content.
namespace Vitrel::UI {

void RegisterMenuCreditsContentTypes();

}  // namespace Vitrel::UI
