#pragma once
// The authored types of the second-generation screens' focus model.
namespace Vitrel::UI {

void RegisterGenericScreenContentTypes();

}  // namespace Vitrel::UI
