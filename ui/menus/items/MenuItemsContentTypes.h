#pragma once
// The authored types of the first-generation menu entries and their factory.
namespace Vitrel::UI {

void RegisterMenuItemsContentTypes();

}  // namespace Vitrel::UI
