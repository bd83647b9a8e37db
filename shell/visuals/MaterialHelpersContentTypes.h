#pragma once
// Registers the material and shader helpers with the content system. Safe
// to call more than once.
namespace Vitrel {

void RegisterMaterialHelpersContentTypes();

}  // namespace Vitrel
